/*
 * Opens and reads data files without blocking on anything that is not a regular file. OpenChecked
 * opens the path, examines the open descriptor and hands it over only if the type and size are
 * acceptable; ReadDataFile then reads it to the end, while IsReadableDataFile just closes it.
 * Whoever receives an Ok from OpenChecked owns the descriptor and must close it.
 */
#include "platform/DataFile.h"

#include "platform/Paths.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

namespace PLATFORM
{
namespace
{
// Called once S_ISREG has failed; the last return covers any type not tested above it.
const char* KindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return "a folder";
    if (S_ISFIFO(mode))
        return "a named pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return "a device";
    if (S_ISSOCK(mode))
        return "a socket";
    return "not a regular file";
}

// The reason must be a phrase that follows the file name, such as "is a folder, not a file".
void Refuse(const std::string& path, const std::string& why)
{
    std::cout << "Data file \"" << path << "\" " << why << "; it is not read." << std::endl;
}

// Opens without ever waiting: O_NONBLOCK makes the open of a pipe with no writer return at once (a plain open would
// wait for one for ever), and regular files ignore the flag. fd is -1 unless the result is Ok.
DataFileStatus OpenChecked(const std::string& path, size_t maxBytes, int& fd, size_t& size)
{
    fd = -1;
    size = 0;
    if (path.empty())
        return DataFileStatus::Missing;
    // O_NOCTTY keeps a terminal at this path from becoming the controlling one, and O_CLOEXEC
    // keeps the descriptor out of programs started by exec.
    const int opened = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (opened < 0)
    {
        const int error = errno;
        // ENOTDIR means that a parent in the path is not a folder, so there is no such file
        // either.
        if (error == ENOENT || error == ENOTDIR)
            return DataFileStatus::Missing;
        Refuse(path, std::string("cannot be opened (") + std::strerror(error) + ")");
        return DataFileStatus::Unreadable;
    }
    struct stat info = {};
    // Examining the descriptor, not the path, means the checks apply to the very file that is
    // read, even if the name is replaced meanwhile.
    if (fstat(opened, &info) != 0)
    {
        Refuse(path, std::string("cannot be examined (") + std::strerror(errno) + ")");
        close(opened);
        return DataFileStatus::Unreadable;
    }
    if (!S_ISREG(info.st_mode))
    {
        Refuse(path, std::string("is ") + KindOf(info.st_mode) + ", not a file");
        close(opened);
        return DataFileStatus::NotAFile;
    }
    // The cap itself is allowed: with maxBytes 100, a file of 100 bytes passes and one of 101 is
    // refused.
    if (info.st_size < 0 || static_cast<unsigned long long>(info.st_size) > maxBytes)
    {
        Refuse(path, "is " + std::to_string(static_cast<long long>(info.st_size)) +
                         " bytes long, more than the " + std::to_string(maxBytes) + " a data file may have");
        close(opened);
        return DataFileStatus::TooLarge;
    }
    fd = opened;
    size = static_cast<size_t>(info.st_size);
    return DataFileStatus::Ok;
}
} // namespace

DataFileStatus ReadDataFile(const std::string& gamePath, std::string& contents, size_t maxBytes)
{
    // Cleared before anything can fail, so no early return leaves old contents behind.
    contents.clear();
    const std::string path = NativePath(gamePath);
    int fd = -1;
    size_t size = 0;
    const DataFileStatus status = OpenChecked(path, maxBytes, fd, size);
    if (status != DataFileStatus::Ok)
        return status;

    // The size is only a hint: the file may change while it is read. The cap holds whatever it turns out to be.
    contents.reserve(size);
    char buffer[65536];
    for (;;)
    {
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got == 0)
            break;
        if (got < 0)
        {
            // A signal interrupted the read before it delivered data, so it is simply tried again.
            if (errno == EINTR)
                continue;
            // Kept before close, which may change errno.
            const int error = errno;
            close(fd);
            contents.clear();
            Refuse(path, std::string("could not be read (") + std::strerror(error) + ")");
            return DataFileStatus::Unreadable;
        }
        // Tested before appending, so contents never exceeds the cap: with a cap of 100 and 60
        // bytes held, 40 more fit and 41 are refused.
        if (contents.size() + static_cast<size_t>(got) > maxBytes)
        {
            close(fd);
            contents.clear();
            Refuse(path, "grew past the " + std::to_string(maxBytes) + " bytes a data file may have");
            return DataFileStatus::TooLarge;
        }
        contents.append(buffer, static_cast<size_t>(got));
    }
    close(fd);
    return DataFileStatus::Ok;
}

bool IsReadableDataFile(const std::string& gamePath, size_t maxBytes)
{
    int fd = -1;
    size_t size = 0;
    if (OpenChecked(NativePath(gamePath), maxBytes, fd, size) != DataFileStatus::Ok)
        return false;
    close(fd);
    return true;
}
} // namespace PLATFORM
