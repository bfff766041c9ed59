// The bar manager is one object for the whole run: each panel test starts it from nothing.
#pragma once

#include "editor/TweakBarMgr.h"

namespace editortest
{
inline void ForgetPanelState()
{
    ZENDAR::TweakBarMgr& m = ZENDAR::TweakBarMgr::Instance();
    m.m_Bars.clear();
    m.m_Entries.clear();
    m.m_Labels.clear();
    m.m_OpenBar = nullptr;
    m.m_Object = nullptr;
    m.m_Name.clear();
    m.m_FillPanel = nullptr;
    m.m_RefreshPanel = nullptr;
    m.m_SelectedObject = nullptr;
    m.m_EditedEffect = nullptr;
    m.m_RefreshRequested = false;
}
} // namespace editortest
