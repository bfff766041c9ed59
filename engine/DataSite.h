// Where in the game's data the code below is working, for the messages of code that cannot know it: a texture or a
// model that no list holds is asked for by one object of one layout, a dialog line by one line of one script. The
// reader or player that knows the place puts it in scope around the call; a message about what is missing adds the
// innermost place in scope.
#pragma once

#include <string>

namespace ZENDAR
{
class ScopedDataSite
{
public:
    // site: "Resources\XML\Levels\Level1-1.xml line 12, object "Floor_3"", say.
    explicit ScopedDataSite(std::string site);
    ~ScopedDataSite();
    ScopedDataSite(const ScopedDataSite&) = delete;
    ScopedDataSite& operator=(const ScopedDataSite&) = delete;
};

// " (asked for by <innermost site>)", or empty when no site (or an empty one) is in scope: what a message appends.
std::string AskedBy();
} // namespace ZENDAR
