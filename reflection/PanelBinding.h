// What putting reflected members on panels needs of the panels' owner, the editor: the button that opens a nested
// object's panel, a nested object's rows on the same bar, the button that opens a list's panel, and the copy
// function of text rows. The editor implements it (TweakBarMgr) and the composition root installs it; until one is
// installed, nested objects and lists add nothing and text rows keep whatever copy function was set.
#pragma once

#include "platform/TweakBar.h"

#include <string>

namespace ZENDAR
{
class IMetaProperty;

class IPanelBinding
{
public:
    virtual ~IPanelBinding() = default;
    // A button labelled `label` on the bar that opens and closes the panel of the nested object at `nested`, of
    // the reflected type typeID, which `owner` holds.
    virtual void AddSubPanelButton(void* owner, void* nested, int typeID, TwBar* bar, const std::string& label) = 0;
    // The members of the nested object's class chain as rows of the bar itself.
    virtual void AddNestedRows(TwBar* bar, void* nested, int typeID) = 0;
    // A button that opens the panel of the list at `list`, which `owner` holds and `property` edits.
    virtual void AddListButton(void* owner, const IMetaProperty* property, TwBar* bar, const std::string& label,
                               void* list) = 0;
    // The function through which a text row writes edited text into its member.
    virtual TwCopyStdStringToClient StringCopier() const = 0;
};

// The installed binding, or null.
IPanelBinding* GetPanelBinding();
void SetPanelBinding(IPanelBinding* binding);
} // namespace ZENDAR
