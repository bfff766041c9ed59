// GL tests read the game's own Resources with the relative paths the game uses: run them from the repository root.
#pragma once

#include <unistd.h>

#include <string>

namespace fixture
{
// Changes to the repository root for the lifetime of the object.
class InSourceDir
{
public:
    InSourceDir()
    {
        char buffer[4096];
        m_Previous = getcwd(buffer, sizeof buffer) ? buffer : ".";
        m_Ok = chdir(TOVALINE_SOURCE_DIR) == 0;
    }
    ~InSourceDir()
    {
        if (chdir(m_Previous.c_str()) != 0)
            m_Ok = false;
    }
    InSourceDir(const InSourceDir&) = delete;
    InSourceDir& operator=(const InSourceDir&) = delete;
    bool Ok() const { return m_Ok; }

private:
    std::string m_Previous;
    bool m_Ok = false;
};
} // namespace fixture
