/*
 * Converts decimal text to fixed-width numbers, writing the target only after every check has
 * passed. Three converters call the C library and detect failure through its end pointer and
 * errno; ToTypeHash walks the digits itself, so its limit does not depend on the width of long.
 */
#include "reflection/NumberText.h"

#include <cctype>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace ZENDAR
{
namespace NumberText
{
bool ToFloat(const char* text, float* out)
{
    if (text == nullptr)
        return false;
    char* end = nullptr;
    // The library sets errno on a range error but never clears it, so a stale ERANGE would refuse
    // good text.
    errno = 0;
    const double value = std::strtod(text, &end);
    if (end == text || errno == ERANGE)
        return false;
    // Converting a double beyond the float range is undefined, so the infinity is made explicitly.
    if (value > static_cast<double>(FLT_MAX))
        *out = HUGE_VALF;
    else if (value < -static_cast<double>(FLT_MAX))
        *out = -HUGE_VALF;
    else
        *out = static_cast<float>(value);
    return true;
}

bool ToInt(const char* text, int32_t* out)
{
    if (text == nullptr)
        return false;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text, &end, 10);
    // Where long has 64 bits, 3000000000 raises no ERANGE, and only the explicit bounds refuse it.
    if (end == text || errno == ERANGE || value < INT32_MIN || value > INT32_MAX)
        return false;
    *out = static_cast<int32_t>(value);
    return true;
}

bool ToUInt32Low(const char* text, uint32_t* out)
{
    if (text == nullptr)
        return false;
    char* end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(text, &end, 10);
    if (end == text || errno == ERANGE)
        return false;
    *out = static_cast<uint32_t>(value);
    return true;
}

bool ToTypeHash(const char* text, uint32_t* out)
{
    if (text == nullptr)
        return false;
    const char* p = text;
    while (std::isspace(static_cast<unsigned char>(*p)))
        ++p;
    bool negative = false;
    if (*p == '+' || *p == '-')
        negative = (*p++ == '-');
    if (!std::isdigit(static_cast<unsigned char>(*p)))
        return false;
    uint64_t magnitude = 0;
    for (; std::isdigit(static_cast<unsigned char>(*p)); ++p)
    {
        magnitude = magnitude * 10 + static_cast<uint64_t>(*p - '0');
        // Checking after each digit keeps the 64-bit sum from wrapping, however long the text is.
        if (magnitude > UINT32_MAX)
            return false;
    }
    // For "-5" the magnitude 5 becomes 0 - 5 = 4294967291, the same bits as a signed -5.
    const uint32_t value = static_cast<uint32_t>(magnitude);
    *out = negative ? 0u - value : value;
    return true;
}
} // namespace NumberText
} // namespace ZENDAR
