/*
 * Checks which OpenGL versions are accepted at startup, by passing plain major and minor numbers
 * to CheckGLVersion. Each VersionCase runs as a test of its own: a null error means the version is
 * accepted, otherwise the exact message has to match. Major versions below 3 get a different
 * message from 3.0 to 3.2.
 */
#include <gtest/gtest.h>

#include "engine/OpenGLStartup.h"

#include <string>

using namespace ZENDAR;

namespace
{
struct VersionCase
{
    int major;
    int minor;
    const char* error; // null: accepted
};

class VersionRule : public ::testing::TestWithParam<VersionCase>
{
};

TEST_P(VersionRule, NeedsThreeThree)
{
    const VersionCase& c = GetParam();
    const char* error = CheckGLVersion(c.major, c.minor);
    if (!c.error)
        EXPECT_EQ(error, nullptr) << c.major << "." << c.minor << ": " << error;
    else
        EXPECT_STREQ(error, c.error) << c.major << "." << c.minor;
}

// 4.0 is here because its minor number is below 3 and it must still pass: the minor number counts
// for major version 3 alone.
INSTANTIATE_TEST_SUITE_P(OpenGLStartup, VersionRule,
                         ::testing::Values(VersionCase{0, 0, "Failed to initialize OpenGL"},
                                           VersionCase{2, 1, "Failed to initialize OpenGL"},
                                           VersionCase{3, 0, "OpenGL 3.3 not supported"},
                                           VersionCase{3, 2, "OpenGL 3.3 not supported"},
                                           VersionCase{3, 3, nullptr}, VersionCase{4, 0, nullptr},
                                           VersionCase{4, 6, nullptr}));
} // namespace
