// The in-game level editor.
#pragma once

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

    bool m_EditorMode = false;
};
} // namespace ZENDAR
