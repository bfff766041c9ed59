/*
 * Keeps the editor's list of level objects in step with the level and writes out the help text.
 * The level's events reach the one EditorObjectList, which adds and removes buttons through
 * EditorBar and passes endings and level clears on to TweakBarMgr and LevelEditor. A button
 * carries its object's pointer and opens that object's panel, so it must be gone before the object
 * is. Object buttons go to the bar of LevelEditor's m_ObjectList; only the help rows go to an
 * EditorBar's own bar.
 */
#include "editor/EditorBar.h"

#include "editor/EditorControls.h"
#include "editor/LevelEditor.h"
#include "editor/TweakBarMgr.h"
#include "world/Companion.h"
#include "world/GameObjInst.h"
#include "world/Player.h"

#include <string>

namespace ZENDAR
{
namespace
{
// The help text: a key, its description and the group it stands in. A row without a description is one whole line.
struct InstructionRow
{
    const char* key;
    const char* description;
    // Handed to TwAddButton as it stands; rows with the same group text stand together under one
    // heading.
    const char* definition;
};

// The texts are the editor's help as designers know it, typos and all; what the keys really do is in the README.
const InstructionRow kInstructions[] = {
    {"WELCOME TO EDITOR MODE!", nullptr, ""},
    {"Kindly inform the development team if there is/are any bug(s) found.", nullptr, ""},
    {"<ESC>", "Exit without saving", "group='System'"},
    {"<R>", "Restart without saving", "group='System'"},
    {"<F1>", "Toggle Window Mode", "group='System'"},
    {"<F5>", "Go back to game mode", "group='System'"},
    {"<CTRL + S>", "Save level", "group='System'"},
    {" <I>", "Toggle Instruction Panel", "group='System'"},
    {"<Mouse wheel>", "Zoom In/out", "group='Camera Navigations'"},
    {"<W or S>", "Move Forward or backward", "group='Camera Navigations'"},
    {"<A or D>", "Move left or right", "group='Camera Navigations'"},
    {"<Q or E>", "Move up or down", "group='Camera Navigations'"},
    {"HOLD Right mouse button", "Panning", "group='Camera Navigations'"},
    {"HOLD TAB", "Speed up camera", "group='Camera Navigations'"},
    {" <1>", "Toggle Skybox", "group='Others'"},
    {"Left mouse click", "Select Object", "group='Others'"},
    {"ALT +Left Mouse click", "Delete Object", "group='Camera Navigations'"},
    {"<Mouse Left + Drag>", "Move Object", "group='Others'"},
    {"SHIFT", "Center Object", "group='Others'"},
    {"DELETE", "Delete Object", "group='Camera Navigations'"},
    {"SPACE", "SWitch SRT gizmo", "group='Others'"},
    {"CRTL + C", "Copy selected object", "group='Camera Navigations'"},
    {"CRTL + V", "Paste selected object at mouse position", "group='Camera Navigations'"},
    {"CRTL + S", "Save", "group='Camera Navigations'"},
    {"CRTL + O", "Open", "group='Camera Navigations'"},
    {"CRTL + Left Mouse click", "Groups objects", "group='Camera Navigations'"},
};

// Characters a key is padded to, so that in a fixed-width font the descriptions start in one
// column.
constexpr std::size_t kKeyColumn = 40;

std::string InstructionLabel(const InstructionRow& row)
{
    std::string label = row.key;
    if (row.description == nullptr)
        return label;
    // "<F5>" has 4 characters and gets 36 spaces. A key of 40 or more gets none, and the test also
    // keeps the unsigned subtraction from wrapping round.
    if (label.size() < kKeyColumn)
        label.append(kKeyColumn - label.size(), ' ');
    return label + row.description;
}
} // namespace

EditorBar::~EditorBar()
{
    if (m_Bar != nullptr)
        TwDeleteBar(m_Bar);
}

void EditorBar::AddObjectButton(GameObjInst* object)
{
    const std::string& className = object->GetClassName();
    const std::string definition =
        className == Player::kClassName || className == Companion::kClassName ? "" : "group='" + className + "'";
    // The unique name doubles as the button's key on the bar. RemoveObjectButton finds the button
    // by it, so the name must not change while the button stands.
    TwAddButton(LevelEditor::Instance().m_ObjectList.m_Bar, object->m_GoInstID.c_str(), OnSelectObjectButton, object,
                definition.c_str());
}

void EditorBar::RemoveObjectButton(const std::string& uniqueName)
{
    TwRemoveVar(LevelEditor::Instance().m_ObjectList.m_Bar, uniqueName.c_str());
}

void EditorBar::AddInstructions()
{
    if (m_Bar == nullptr)
        return;
    // With a null callback a button does nothing when clicked and serves as a line of text.
    for (const InstructionRow& row : kInstructions)
        TwAddButton(m_Bar, InstructionLabel(row).c_str(), nullptr, nullptr, row.definition);
}

void EditorBar::OnSelectObjectButton(void* object)
{
    OpenObjectPanel(static_cast<GameObjInst*>(object));
}

// ---- EditorObjectList -----------------------------------------------------------------------------------------

EditorObjectList& EditorObjectList::Instance()
{
    static EditorObjectList list;
    return list;
}

void EditorObjectList::OnObjectAdded(GameObjInst* object)
{
    EditorBar::AddObjectButton(object);
}

void EditorObjectList::OnObjectEnding(GameObjInst* object)
{
    // The panel is closed before the editor drops its pointers. The list button stays until
    // OnObjectRemoved, which is an event of its own.
    TweakBarMgr::Instance().CloseObjectPanel(object);
    LevelEditor::Instance().Forget(object);
}

void EditorObjectList::OnObjectRemoved(GameObjInst* object)
{
    // The name is read from the object, so it must still be alive when this event arrives. Forget
    // is repeated below so that an object leaving the lists without an ending event is dropped
    // too.
    EditorBar::RemoveObjectButton(object->m_GoInstID);
    LevelEditor::Instance().Forget(object);
}

void EditorObjectList::OnLevelCleared()
{
    LevelEditor::Instance().OnLevelCleared();
}
} // namespace ZENDAR
