/*
 * Writes the places of panel rows, other panel parts and dialog buttons to standard output, one
 * line each, and only when they change. Each function compares the new text with the last one it
 * wrote. They do not ask PanelTraceOn themselves; that is left to the caller.
 */
#include "PanelTrace.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>

namespace PLATFORM
{
namespace
{
std::string Rect(const TwRect& rect)
{
    // Fractions are cut off, so a move from 10.2 to 10.9 is no change.
    return std::to_string(static_cast<int>(rect.x)) + " " + std::to_string(static_cast<int>(rect.y)) + " " +
           std::to_string(static_cast<int>(rect.w)) + " " + std::to_string(static_cast<int>(rect.h));
}

std::string& LastDialog()
{
    static std::string last;
    return last;
}
}  // namespace

bool PanelTraceOn()
{
    // The environment is read once, on the first call; later changes have no effect.
    static const bool on = [] {
        const char* value = std::getenv("TOVALINE_TRACE_PANELS");
        return value != nullptr && std::strcmp(value, "1") == 0;
    }();
    return on;
}

void TracePanelRow(int rowId, const std::string& bar, const std::string& row, const TwRect& rect)
{
    static std::map<int, std::string> written;
    const std::string place = Rect(rect);
    // A new id starts with an empty text, which no place equals, so its first place is written.
    std::string& last = written[rowId];
    if (last == place)
        return;
    last = place;
    std::printf("panel row %s|%s %s\n", bar.c_str(), row.c_str(), place.c_str());
    // Flushed at once, so a program reading the output through a pipe need not wait for a full
    // buffer.
    std::fflush(stdout);
}

void TracePanelPlace(const std::string& what, const TwRect& rect)
{
    static std::map<std::string, std::string> written;
    const std::string place = Rect(rect);
    std::string& last = written[what];
    if (last == place)
        return;
    last = place;
    std::printf("%s %s\n", what.c_str(), place.c_str());
    std::fflush(stdout);
}

void TraceDialogButtons(const std::string& text)
{
    if (text == LastDialog())
        return;
    LastDialog() = text;
    std::fputs(text.c_str(), stdout);
    std::fflush(stdout);
}

void EndTracedDialog()
{
    // Without this, a second dialog with the same buttons in the same places would not be written.
    LastDialog().clear();
}
}  // namespace PLATFORM
