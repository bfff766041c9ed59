#include "engine/DataSite.h"

#include <vector>

namespace ZENDAR
{
namespace
{
// Everything runs on the GLUT thread; sites nest as the calls do.
std::vector<std::string>& Sites()
{
    static std::vector<std::string> sites;
    return sites;
}
} // namespace

ScopedDataSite::ScopedDataSite(std::string site)
{
    Sites().push_back(std::move(site));
}

ScopedDataSite::~ScopedDataSite()
{
    Sites().pop_back();
}

std::string AskedBy()
{
    return Sites().empty() || Sites().back().empty() ? std::string() : " (asked for by " + Sites().back() + ")";
}
} // namespace ZENDAR
