#pragma once

// What the converter tests read back out of a dialog file: its entries and comment lines in file order.

#include "DialogScriptConverter.h"

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace QuilletTest
{

struct Entry
{
    std::string key, text, next, area, time, font;
};

inline bool operator==(const Entry& a, const Entry& b)
{
    return a.key == b.key && a.text == b.text && a.next == b.next && a.area == b.area && a.time == b.time &&
           a.font == b.font;
}

inline std::ostream& operator<<(std::ostream& os, const Entry& e)
{
    return os << "{" << e.key << " | " << e.text << " | " << e.next << " | " << e.area << " | " << e.time << " | "
              << e.font << "}";
}

// The VALUE attributes of one PAIR in order: key, text, next key, area, display time, delay, font.
inline std::vector<Entry> EntriesOf(const std::string& xml)
{
    std::vector<Entry> entries;
    std::size_t at = 0;
    while ((at = xml.find("<PAIR>", at)) != std::string::npos)
    {
        const std::size_t end = xml.find("</PAIR>", at);
        std::vector<std::string> values;
        for (std::size_t v = xml.find("VALUE=\"", at); v < end; v = xml.find("VALUE=\"", v))
        {
            v += 7;
            values.push_back(xml.substr(v, xml.find('"', v) - v));
        }
        if (values.size() == 7)
            entries.push_back({values[0], values[1], values[2], values[3], values[4], values[6]});
        at = end;
    }
    return entries;
}

// Keys and comment lines after the fixed opening, in the order the file holds them.
inline std::vector<std::string> OrderOf(const std::string& xml)
{
    std::vector<std::string> order;
    std::istringstream lines(xml.substr(xml.find("anyway. -->\n\n") + 13));
    std::string line;
    bool keyNext = false;
    while (std::getline(lines, line))
    {
        if (line.empty() || line.compare(0, 5, "\t<!--") == 0)
            order.push_back(line);
        else if (keyNext)
            order.push_back(line.substr(line.find('"') + 1, line.rfind('"') - line.find('"') - 1));
        keyNext = line == "\t\t<VARIABLE NAME=\"KEY\">";
    }
    return order;
}

inline std::string ConvertToXml(const std::string& script, const std::string& base = "L")
{
    std::istringstream in(script);
    std::ostringstream out;
    QUILLET::ConvertDialogScript(in, base, out);
    return out.str();
}

inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

} // namespace QuilletTest
