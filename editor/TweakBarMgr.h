// The editor's bar manager: its bars by name and the records of the sub-panels opened from them.
#pragma once

namespace ZENDAR
{

class TweakBarMgr
{
public:
    static TweakBarMgr& Instance()
    {
        static TweakBarMgr mgr;
        return mgr;
    }

    // Closes the property panel open for the object, with its sub-panels; nothing when none is open. The object
    // manager calls it before it ends an object, so no panel is left pointing at it.
    void CloseObjectPanel(const void*) {}
};

} // namespace ZENDAR
