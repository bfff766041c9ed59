/*
 * Turns the lines of list files into entries, and entries into textures held by identifier. A
 * plain list is loaded in one go, an interleave list from its back, one entry a call, and a demand
 * list entry when GetTexture first misses its name; all three end in LoadEntry. PNG pictures of
 * the first two are queued with the decoder beforehand, and LoadEntry takes or drops one for each
 * entry, so the queue empties along with the lists.
 */
#include "engine/TextureMgr.h"

#include "engine/DataSite.h"
#include "engine/Utilities.h"

#include <algorithm>
#include <cstdio>

namespace ZENDAR
{
namespace
{
// Every line is an entry, as the lists have always been read; one that can load no image is also said, so a
// designer learns why a texture stays blank.
std::vector<TextureEntry> ReadEntries(const std::string& path)
{
    std::vector<std::string> lines;
    ReadFileLines(path.c_str(), lines);
    return TextureMgr::ParseList(lines, path);
}
} // namespace

std::vector<TextureEntry> TextureMgr::ParseList(const std::vector<std::string>& lines, const std::string& path)
{
    std::vector<TextureEntry> entries;
    entries.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
    {
        entries.push_back(TextureMgr::ParseEntry(lines[i]));
        const TextureEntry& entry = entries.back();
        // ParseEntry puts the whole line in path when there is no rest, so path alone cannot show
        // that the file is missing.
        const bool hasPath = SplitListLine(lines[i]).hasRest && !entry.path.empty();
        if (!hasPath)
            std::printf("%s line %zu: \"%s\" names no image file; no texture is loaded for it\n", path.c_str(), i + 1,
                        lines[i].c_str());
        else if (entry.extension != "tga" && entry.extension != "png")
            std::printf("%s line %zu: \"%s\" is not a .tga or .png image; no texture is loaded for it\n",
                        path.c_str(), i + 1, entry.path.c_str());
    }
    return entries;
}

TextureEntry TextureMgr::ParseEntry(const std::string& line)
{
    TextureEntry entry;
    const ListLine split = SplitListLine(line);
    entry.identifier = split.identifier;
    entry.path = split.hasRest ? split.rest : line;
    // The last dot of the whole line counts and case is kept: "TEX_A a.b.png" gives "png", while
    // "PNG" would match no loader.
    const size_t dot = line.rfind('.');
    if (dot != std::string::npos)
        entry.extension = line.substr(dot + 1);
    return entry;
}

// Only a record with a nonzero GL name and the same path counts as held, so a null record or one
// made from another file is loaded again.
bool TextureMgr::HoldsAlready(const TextureEntry& entry) const
{
    if (entry.extension != "tga" && entry.extension != "png")
        return false;
    const auto found = m_Textures.find(entry.identifier);
    return found != m_Textures.end() && found->second && found->second->m_Name != 0 &&
           found->second->m_Path == entry.path;
}

void TextureMgr::DecodeAhead(const TextureEntry& entry)
{
    if (entry.extension == "png" && !HoldsAlready(entry))
        m_Decoder.DecodeAhead(entry.path);
}

Texture* TextureMgr::LoadEntry(const TextureEntry& entry)
{
    if (HoldsAlready(entry))
    {
        // A list naming one PNG twice under one identifier queues two pictures, as neither is held
        // yet. The first load takes one; the second arrives here and must drop the other, or it
        // would stay pending.
        m_Decoder.Forget(entry.path);
        return m_Textures[entry.identifier].get();
    }
    std::unique_ptr<Texture>& slot = m_Textures[entry.identifier];
    if (!slot)
        slot = std::make_unique<Texture>();
    else
        slot->Release();
    // Cleared before loading, so a record that no loader fills cannot match its old path in
    // HoldsAlready.
    slot->m_Identifier.clear();
    slot->m_Path.clear();
    if (entry.extension == "tga")
        slot->LoadTGA(entry.path, entry.identifier);
    else if (entry.extension == "png")
    {
        if (std::optional<TextureImage> ready = m_Decoder.Take(entry.path))
            slot->LoadPNG(entry.path, entry.identifier, *ready);
        else
            slot->LoadPNG(entry.path, entry.identifier);
    }
    return slot.get();
}

void TextureMgr::LoadTextureList(const std::string& path)
{
    const std::vector<TextureEntry> entries = ReadEntries(path);
    // The worker decodes the next pictures while this thread uploads the one before.
    for (const TextureEntry& entry : entries)
        DecodeAhead(entry);
    for (const TextureEntry& entry : entries)
        LoadEntry(entry);
    std::printf("Textures loaded successfully.\n");
}

void TextureMgr::setDemandList(const std::string& path)
{
    std::printf("setDemandList(%s)\n", path.c_str());
    std::vector<TextureEntry> entries = ReadEntries(path);
    m_DemandList.insert(m_DemandList.end(), entries.begin(), entries.end());
}

void TextureMgr::setInterweaveList(const std::string& path)
{
    std::printf("setInterweaveList(%s)\n", path.c_str());
    std::vector<TextureEntry> entries = ReadEntries(path);
    // Loading goes from the back, so a list added while another is unfinished loads first: A, B
    // followed by C, D loads as D, C, B, A.
    m_InterweaveList.insert(m_InterweaveList.end(), entries.begin(), entries.end());
    m_InterweaveTime = 0.0;
    // In the order they will load, the last first: each frame's texture is then ready before its frame comes.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        DecodeAhead(*entry);
}

void TextureMgr::LoadNextInterweaveTexture()
{
    std::vector<TextureEntry>& list = m_InterweaveList;
    if (list.empty())
        return;
    const TextureEntry entry = list.back();
    list.pop_back();
    LoadEntry(entry);
}

bool TextureMgr::IsInterweaveListEmpty() const
{
    return m_InterweaveList.empty();
}

Texture* TextureMgr::GetTexture(const std::string& identifier)
{
    auto& textures = m_Textures;
    // A null record also ends the search here, so a demand list has to be set before its names are
    // asked for; after a miss only LoadEntry fills the record.
    const auto found = textures.find(identifier);
    if (found != textures.end())
        return found->second.get();

    std::vector<TextureEntry>& demand = m_DemandList;
    const auto entry = std::find_if(demand.begin(), demand.end(),
                                    [&](const TextureEntry& e) { return e.identifier == identifier; });
    if (entry != demand.end())
    {
        std::printf("Found in demand list\n");
        // Copied because erase destroys the element that LoadEntry would otherwise read.
        const TextureEntry chosen = *entry;
        demand.erase(entry);
        return LoadEntry(chosen);
    }
    std::printf("Not in demand list: \"%s\"%s\n", identifier.c_str(), AskedBy().c_str());
    std::printf("can't find texture file for : %s\n", identifier.c_str());
    textures[identifier] = nullptr;
    return nullptr;
}

void TextureMgr::ReleaseAll()
{
    auto& textures = m_Textures;
    for (auto& pair : textures)
        if (pair.second)
            pair.second->Release();
    // The swap leaves an empty map of at least 8 buckets and destroys the old records with the
    // temporary. Null records go too, so a name missed earlier is searched for again.
    decltype(m_Textures)(8).swap(textures);
    m_Decoder.Stop();
}
} // namespace ZENDAR
