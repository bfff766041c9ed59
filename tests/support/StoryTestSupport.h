// What the tests of the story share: the built converter run as a writer runs it, and points compared along the
// curves the guide and the camera fly.
#pragma once

#include <glm/glm.hpp>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace storytest
{
#ifdef QUILLET_BIN
// Runs the built converter on a script in a folder: the file name as the one argument, the folder as the working
// directory. True when it ran and exited with 0.
inline bool RunQuillet(const std::string& folder, const std::string& fileName)
{
    const pid_t child = fork();
    if (child == 0)
    {
        if (chdir(folder.c_str()) == 0)
            execl(QUILLET_BIN, QUILLET_BIN, fileName.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
#endif

inline void ExpectNear(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-4f)
{
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// The point at u of the Bezier curve p0..p3 by repeated interpolation: a reference that shares nothing with the
// Hermite form the game evaluates.
inline glm::vec3 DeCasteljau(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                             float u)
{
    const glm::vec3 a = glm::mix(p0, p1, u), b = glm::mix(p1, p2, u), c = glm::mix(p2, p3, u);
    return glm::mix(glm::mix(a, b, u), glm::mix(b, c, u), u);
}
} // namespace storytest
