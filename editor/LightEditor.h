// The light editor: the "Light Manager Controls" bar at the window's right edge, which edits the level's lights.
#pragma once

#include "platform/TweakBar.h"

namespace ZENDAR
{
class LightEditor
{
public:
    static LightEditor& Instance()
    {
        static LightEditor editor;
        return editor;
    }

    // From the editor's key handling, every frame in editor mode. The bar itself belongs to the light editor;
    // until it is built there is nothing to keep in place.
    void Update() {}

    TwBar* m_Bar = nullptr;
};
} // namespace ZENDAR
