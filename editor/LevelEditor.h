// The in-game level editor.
#pragma once

#include "engine/Application.h"

namespace ZENDAR
{
class LevelEditor
{
public:
    static LevelEditor& Instance()
    {
        static LevelEditor editor;
        return editor;
    }

    // Once per frame; returns at once outside editor mode and panel mode.
    void Update() {}

    // The engine's flag under the editor's name: the editor switches it, the layers below read it.
    bool& m_EditorMode = Application::m_EditorMode;
};
} // namespace ZENDAR
