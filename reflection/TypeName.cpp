/*
 * Cuts one leading keyword together with its blank from a type name, so "enum ZENDAR::BVTYPE"
 * gives "ZENDAR::BVTYPE"; a name without such a keyword comes back whole.
 */
#include "reflection/TypeName.h"

#include <cstring>

namespace ZENDAR
{
namespace TypeNameDetail
{
std::string WithoutKeyword(const char* name)
{
    static const char* const keywords[] = {"class ", "struct ", "enum ", "union "};
    for (const char* keyword : keywords)
    {
        const size_t length = std::strlen(keyword);
        if (std::strncmp(name, keyword, length) == 0)
            return std::string(name + length);
    }
    return std::string(name);
}
} // namespace TypeNameDetail
} // namespace ZENDAR
