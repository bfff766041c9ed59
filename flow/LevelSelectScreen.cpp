#include "flow/LevelSelectScreen.h"

#include "engine/Utilities.h"
#include "platform/Paths.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace ZENDAR
{
bool LevelSelectScreen::SaveUnlockedCount()
{
    // Before the screen has read the count it has no folder yet; saving then would write to the working directory
    // and leave the real save file behind.
    if (m_saveDir.empty())
        m_saveDir = GetSaveDirectory();
    const std::string path = PLATFORM::NativePath(m_saveDir + "LevelLocking.txt");
    const std::string partial = path + ".new";
    bool written = false;
    {
        std::ofstream out(partial, std::ios::binary | std::ios::trunc);
        if (out)
        {
            out << m_unlockedCount;
            out.close();
            written = static_cast<bool>(out);
        }
    }
    if (written && std::rename(partial.c_str(), path.c_str()) == 0)
        return true;
    std::remove(partial.c_str());
    std::cout << "Unable to save the unlocked levels to " << path << std::endl;
    return false;
}
} // namespace ZENDAR
