// A fresh directory for one test, removed with everything in it when the test ends; and the environment settings
// that point the game's save folder into it.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The whole contents of a file, or "" when it cannot be read.
inline std::string ReadWholeFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class TempDir
{
public:
    TempDir()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "tovaline-test.XXXXXX").string();
        if (mkdtemp(pattern.data()))
            m_Path = pattern;
    }
    ~TempDir()
    {
        std::error_code ec;
        if (!m_Path.empty())
            std::filesystem::remove_all(m_Path, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    // Empty when no directory could be made.
    const std::string& Path() const { return m_Path; }
    // The full path of a name under the directory.
    std::string Path(const std::string& relative) const { return (std::filesystem::path(m_Path) / relative).string(); }

    // Writes a file under the directory (parents made as needed) and returns its full path.
    std::string Write(const std::string& relative, const std::string& contents) const
    {
        const std::filesystem::path path = std::filesystem::path(m_Path) / relative;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << contents;
        return path.string();
    }
    std::string Write(const std::string& relative, const std::vector<uint8_t>& bytes) const
    {
        return Write(relative, std::string(bytes.begin(), bytes.end()));
    }

private:
    std::string m_Path;
};

// Sets an environment variable for one scope (a null value unsets it) and puts the old value back.
class ScopedEnv
{
public:
    ScopedEnv(const char* name, const char* value) : m_Name(name)
    {
        if (const char* old = std::getenv(name))
        {
            m_Had = true;
            m_Old = old;
        }
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ScopedEnv(const char* name, const std::string& value) : ScopedEnv(name, value.c_str()) {}
    ~ScopedEnv()
    {
        if (m_Had)
            setenv(m_Name.c_str(), m_Old.c_str(), 1);
        else
            unsetenv(m_Name.c_str());
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string m_Name;
    std::string m_Old;
    bool m_Had = false;
};

// A HOME of its own with the default configuration folder, so the save folder lands in it and never among the
// user's saves.
class TempHome
{
public:
    static constexpr const char* kSave = "Documents/Morvane/Tovaline/saves/LevelLocking.txt";
    const std::string& Path() const { return m_Dir.Path(); }
    std::string SaveFile() const { return m_Dir.Path() + "/" + kSave; }
    void WriteSave(const std::string& text) const { m_Dir.Write(kSave, text); }
    const TempDir& Dir() const { return m_Dir; }

private:
    TempDir m_Dir;
    ScopedEnv m_Home{"HOME", m_Dir.Path()};
    ScopedEnv m_Config{"XDG_CONFIG_HOME", nullptr};
};
