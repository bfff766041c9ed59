// The loaded textures by identifier, and the texture lists that fill them.
#pragma once

#include <string>

namespace ZENDAR
{
class TextureMgr
{
public:
    static TextureMgr& Instance()
    {
        static TextureMgr mgr;
        return mgr;
    }

    void LoadTextureList(const std::string&) {}
    void ReleaseAll() {}
};
} // namespace ZENDAR
