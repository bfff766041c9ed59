#include "platform/AtomicFile.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace PLATFORM
{
namespace
{
constexpr const char* kTemporaryMark = ".tmp";

// A save killed between creating its temporary file and the rename leaves that file for good; the next save of the
// same file clears it, so the folder never fills with dead copies. Only regular files of exactly that name go: a
// folder or a link so named is somebody's on purpose.
void RemoveLeftovers(const std::string& path)
{
    namespace fs = std::filesystem;
    const fs::path target(path);
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string name = target.filename().string();
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    {
        std::error_code ignored;
        if (IsLeftoverOfAtomicWrite(name, it->path().filename().string()) &&
            fs::is_regular_file(it->symlink_status(ignored)))
            fs::remove(it->path(), ignored);
    }
}
} // namespace

bool IsLeftoverOfAtomicWrite(const std::string& fileName, const std::string& candidate)
{
    const std::string prefix = fileName + kTemporaryMark;
    if (fileName.empty() || candidate.size() <= prefix.size() || candidate.compare(0, prefix.size(), prefix) != 0)
        return false;
    return std::all_of(candidate.begin() + static_cast<std::ptrdiff_t>(prefix.size()), candidate.end(),
                       [](unsigned char c) { return std::isdigit(c) != 0; });
}

bool WriteFileAtomically(const std::string& path, const std::string& contents, std::string& error)
{
    RemoveLeftovers(path);
    // Beside the target, so the rename stays within one file system.
    const std::string temporary = path + kTemporaryMark + std::to_string(static_cast<long>(getpid()));
    FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr)
    {
        error = "cannot create " + temporary + ": " + std::strerror(errno);
        return false;
    }
    bool ok = std::fwrite(contents.data(), 1, contents.size(), file) == contents.size();
    ok = std::fflush(file) == 0 && ok;
    ok = fsync(fileno(file)) == 0 && ok;
    const int writeErrno = errno;
    ok = std::fclose(file) == 0 && ok;
    if (!ok)
    {
        error = "cannot write " + temporary + ": " + std::strerror(writeErrno ? writeErrno : errno);
        std::remove(temporary.c_str());
        return false;
    }
    if (std::rename(temporary.c_str(), path.c_str()) != 0)
    {
        error = "cannot replace " + path + ": " + std::strerror(errno);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

} // namespace PLATFORM
