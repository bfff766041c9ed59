// Loads the game's 2D textures from list files and hands them out by identifier (TEX_...). A list loads all at
// once, as a demand list (each texture on its first request) or as an interleave list (one texture per call, so a
// splash screen keeps animating while it loads).
#pragma once

#include "engine/Texture.h"
#include "engine/TextureDecoder.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace ZENDAR
{
// One line of a list file: "<identifier> <path>"; the extension (after the last '.') picks the loader.
struct TextureEntry
{
    std::string identifier;
    std::string path;
    std::string extension;
};

class TextureMgr
{
public:
    static TextureMgr& Instance()
    {
        static TextureMgr mgr;
        return mgr;
    }

    // Splits one list line; a line without a space is identifier and path at once.
    static TextureEntry ParseEntry(const std::string& line);
    // Every line of a list as an entry; a line that can load no image (no path, not .tga or .png) is reported with
    // path and its line number.
    static std::vector<TextureEntry> ParseList(const std::vector<std::string>& lines, const std::string& path);

    void LoadTextureList(const std::string& path);
    void setDemandList(const std::string& path);
    void setInterweaveList(const std::string& path);
    // Loads the last entry of the interleave list and takes it off; nothing when the list is empty.
    void LoadNextInterweaveTexture();
    bool IsInterweaveListEmpty() const;

    // The texture of the identifier; on a miss the demand list is searched; otherwise null after a message (and
    // null at once, silently, on every later request).
    Texture* GetTexture(const std::string& identifier);

    // Loads one entry into the record of its identifier. A record that already holds the same file is kept as it
    // is; otherwise it is reloaded in place, so pointers that objects hold stay valid. A PNG picture decoded ahead
    // is taken from the decoder; any other is decoded now.
    Texture* LoadEntry(const TextureEntry& entry);

    // Frees every texture (the window is closing): the pointers handed out are dangling afterwards. The pictures
    // decoded ahead go too, and the decoder's worker is joined.
    void ReleaseAll();

    // Every record by identifier; a name that was asked for and never found holds null.
    const std::unordered_map<std::string, std::unique_ptr<Texture>>& GetTextures() const { return m_Textures; }
    std::vector<TextureEntry>& GetDemandList() { return m_DemandList; }
    std::vector<TextureEntry>& GetInterweaveList() { return m_InterweaveList; }
    double m_InterweaveTime = 0.0;

    TextureDecoder& GetDecoder() { return m_Decoder; }

private:
    // Has the entry's picture decoded ahead when LoadEntry will load it from a PNG.
    void DecodeAhead(const TextureEntry& entry);
    // True when LoadEntry would keep the entry's record as it is.
    bool HoldsAlready(const TextureEntry& entry) const;

    std::unordered_map<std::string, std::unique_ptr<Texture>> m_Textures{8};
    std::vector<TextureEntry> m_DemandList;
    std::vector<TextureEntry> m_InterweaveList;
    // Last, so that its worker is joined before anything else of the manager goes.
    TextureDecoder m_Decoder;
};
} // namespace ZENDAR
