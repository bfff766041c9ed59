#include "platform/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace PLATFORM
{

bool WriteFileAtomically(const std::string& path, const std::string& contents, std::string& error)
{
    // Beside the target, so the rename stays within one file system.
    const std::string temporary = path + ".tmp" + std::to_string(static_cast<long>(getpid()));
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
