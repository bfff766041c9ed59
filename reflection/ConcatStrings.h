// Joins texts in order into one string: the labels of panel entries (prefix, member name, a blank) and the
// definition strings of the editor's bars.
//
// The texts are checked by the compiler: each argument is a zero-terminated text or a string, and there is no count
// to get wrong. A null text adds nothing.
#pragma once

#include <string>
#include <string_view>

namespace ZENDAR
{
namespace ConcatStringsDetail
{
inline void Append(std::string& out, const char* text)
{
    if (text != nullptr)
        out += text;
}

inline void Append(std::string& out, std::string_view text)
{
    out.append(text.data(), text.size());
}
} // namespace ConcatStringsDetail

template <typename... Texts>
std::string ConcatStrings(const Texts&... texts)
{
    std::string out;
    (ConcatStringsDetail::Append(out, texts), ...);
    return out;
}
} // namespace ZENDAR
