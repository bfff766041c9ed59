/*
 * Turns one command-line argument into a finished dialog file or an error message. The argument is
 * first cut down to bare names, and the checks that need no output run before anything is created
 * on disk. Once the temporary file is open, every failure path removes it, so the final rename is
 * the only step that touches an earlier dialog file. Warnings are held until that rename succeeds,
 * so a failed run prints just its error.
 */
#include "QuilletCommand.h"

#include "DialogScriptConverter.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <system_error>

namespace QUILLET
{

namespace fs = std::filesystem;

namespace
{

constexpr int kConverted = 0;
constexpr int kFailed = 1;

std::string Quoted(const std::string& name)
{
    return "\"" + name + "\"";
}

std::string CurrentFolder()
{
    std::error_code ec;
    const fs::path folder = fs::current_path(ec);
    return ec ? std::string("the current folder") : "the current folder " + folder.string();
}

// The reason the last failed open gave, when the library left one.
std::string Reason(int error)
{
    return error != 0 ? std::string(": ") + std::strerror(error) : std::string();
}

bool WouldReplaceScript(const DialogFileNames& names)
{
    // Equal when the script itself ends in ".xml": "level1.xml" has the base "level1" and so the
    // output "level1.xml".
    if (names.output == names.script)
        return true;
    // Also a link between the two names: the converted file would land on the script itself.
    std::error_code ec;
    // With no dialog file there yet this is false, so a first run passes; a missing script passes
    // too and is reported when it is opened.
    return fs::equivalent(names.script, names.output, ec);
}

// A name beside the dialog file that no file holds yet, so a failed run leaves the old dialog file untouched.
std::string TemporaryNameBeside(const std::string& output)
{
    std::random_device device;
    std::mt19937_64 random((static_cast<std::uint64_t>(device()) << 32) ^ device());
    for (;;)
    {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, "%016llx", static_cast<unsigned long long>(random()));
        // The output is a bare file name, so this one lies in the same folder and the later rename
        // stays within one file system.
        const std::string name = "." + output + ".quillet-" + suffix + ".tmp";
        std::error_code ec;
        if (!fs::exists(name, ec) && !ec)
            return name;
    }
}

void RemoveQuietly(const std::string& name)
{
    std::error_code ec;
    fs::remove(name, ec);
}

} // namespace

DialogFileNames DialogFileNamesFor(const std::string& argument)
{
    // Scripts are named both the Windows way and the Linux way; only the file name counts.
    const std::size_t separator = argument.find_last_of("\\/");
    DialogFileNames names;
    // "scripts\level1.txt" gives script "level1.txt", base "level1" and output "level1.xml"; an
    // argument ending in a separator leaves the script empty, which RunQuillet refuses.
    names.script = separator == std::string::npos ? argument : argument.substr(separator + 1);
    const std::size_t dot = names.script.rfind('.');
    names.base = dot == std::string::npos ? names.script : names.script.substr(0, dot);
    names.output = names.base + ".xml";
    return names;
}

int RunQuillet(const std::vector<std::string>& arguments, std::ostream& err)
{
    if (arguments.empty())
    {
        err << "quillet: no dialog script given; usage: quillet <script file> (read from and written to the "
               "current folder)\n";
        return kFailed;
    }
    const DialogFileNames names = DialogFileNamesFor(arguments[0]);
    if (names.script.empty())
    {
        err << "quillet: " << Quoted(arguments[0]) << " names no file; give the dialog script's file name\n";
        return kFailed;
    }
    if (WouldReplaceScript(names))
    {
        err << "quillet: refusing to convert " << Quoted(names.script) << ": its dialog file "
            << Quoted(names.output) << " would replace the script itself; rename the script\n";
        return kFailed;
    }

    std::error_code ec;
    // On Linux a folder can be opened for reading and fails only at the first read, so it is
    // caught here, where the message can name the cause.
    if (fs::is_directory(names.script, ec))
    {
        err << "quillet: cannot open the dialog script " << Quoted(names.script) << " in " << CurrentFolder()
            << ": it is a folder\n";
        return kFailed;
    }
    // Cleared so that a value left by an earlier call is not reported as the reason for this open.
    errno = 0;
    std::ifstream script(names.script, std::ios::in | std::ios::binary);
    if (!script)
    {
        // Copied first, because building and printing the message can change errno.
        const int error = errno;
        err << "quillet: cannot open the dialog script " << Quoted(names.script) << " in " << CurrentFolder()
            << Reason(error) << "\n";
        return kFailed;
    }

    const std::string temporary = TemporaryNameBeside(names.output);
    errno = 0;
    std::ofstream xml(temporary, std::ios::out | std::ios::binary | std::ios::trunc);
    if (!xml)
    {
        const int error = errno;
        err << "quillet: cannot write " << Quoted(names.output) << " in " << CurrentFolder() << Reason(error)
            << "\n";
        return kFailed;
    }

    const std::vector<ScriptWarning> warnings = ConvertDialogScript(script, names.base, xml);
    // The conversion stops alike at the end of the script and at a read error; only bad() tells
    // them apart.
    if (script.bad())
    {
        // Closed before removal, since Windows does not normally delete an open file.
        xml.close();
        RemoveQuietly(temporary);
        err << "quillet: could not read the dialog script " << Quoted(names.script) << " to its end; "
            << Quoted(names.output) << " is left as it was\n";
        return kFailed;
    }
    errno = 0;
    // Closing writes out what is still buffered, so the check after it catches a full disk as well
    // as any earlier failed write.
    xml.close();
    if (!xml)
    {
        const int error = errno;
        RemoveQuietly(temporary);
        err << "quillet: could not write " << Quoted(names.output) << Reason(error) << "; it is left as it was\n";
        return kFailed;
    }
    fs::rename(temporary, names.output, ec);
    if (ec)
    {
        RemoveQuietly(temporary);
        err << "quillet: cannot write " << Quoted(names.output) << " in " << CurrentFolder() << ": "
            << ec.message() << "\n";
        return kFailed;
    }

    for (const ScriptWarning& warning : warnings)
        err << names.script << ":" << warning.line << ": " << warning.message << "\n";
    return kConverted;
}

} // namespace QUILLET
