// LevelEditor: saving the level, and opening and saving layout files through the file dialog.
#include "editor/LevelEditor.h"

#include "editor/EditorHooks.h"
#include "platform/MessageBox.h"
#include "platform/ModalDialog.h"
#include "platform/XmlFile.h"
#include "world/GameObjMgr.h"

#include <tinyxml2.h>

#include <iostream>
#include <string>
#include <vector>

namespace ZENDAR
{
namespace
{
PLATFORM::FileDialogOptions LayoutDialog(bool save)
{
    PLATFORM::FileDialogOptions options;
    options.save = save;
    options.filters = {{"Xml files", "*.xml"}, {"All files", "*.*"}};
    if (save)
    {
        options.title = "A File-Save Dialog";
        options.okLabel = "Save";
        options.fileName = "level.xml";
        options.defaultExtension = "xml";
    }
    else
        options.title = "A Single-Selection Dialog";
    return options;
}

// A layout is a list of objects, each an element with its class name. Anything else (a light file, the manifest)
// would load an empty level, which the next save would write over the file chosen by mistake.
bool IsLayoutFile(const std::string& path)
{
    tinyxml2::XMLDocument document;
    if (!PLATFORM::LoadXmlFile(document, path))
        return false;
    const tinyxml2::XMLElement* first = document.FirstChildElement();
    return first != nullptr && first->Attribute("ClassName") != nullptr;
}

void Tell(const std::string& text, const char* caption)
{
    std::cout << text << std::endl;
    MessageBoxA(nullptr, text.c_str(), caption, MB_OK);
}
} // namespace

void LevelEditor::UseLayoutFile(const std::string& path)
{
    m_LevelFilePath = path;
    if (g_EditorHooks.useLayoutFile)
        g_EditorHooks.useLayoutFile(path);
}

void LevelEditor::OpenLevelFile()
{
    std::string path;
    if (!PLATFORM::ShowFileDialog(LayoutDialog(false), path))
        return;
    if (!IsLayoutFile(path))
    {
        Tell("\"" + path + "\" is not a level layout; nothing was opened.", "Open");
        return;
    }
    const std::string question = "Open \"" + path + "\"?\n Changes will NOT be saved!";
    if (MessageBoxA(nullptr, question.c_str(), "Confirm Open", MB_YESNOCANCEL) != IDYES)
        return;
    UseLayoutFile(path);
    g_EditorHooks.RestartLevel();
    std::cout << "Load file: " << path << std::endl;
}

void LevelEditor::SaveLevelFileAs()
{
    std::string path;
    if (!PLATFORM::ShowFileDialog(LayoutDialog(true), path))
        return;
    std::cout << "Save file: " << path << std::endl;
    if (!GameObjMgr::Instance().SaveGameObjects(path))
    {
        Tell("The level was not saved: \"" + path + "\" could not be written.", "Save failed.");
        return;
    }
    UseLayoutFile(path);
}

void LevelEditor::Save()
{
    std::cout << "   ***   LevelEditor::Save()   ***   " << std::endl;
    if (MessageBoxA(nullptr, "Do you want to save?", "Confirm Save", MB_YESNOCANCEL) != IDYES)
        return;
    std::vector<std::string> failed;
    const bool saved = g_EditorHooks.saveLevel != nullptr && g_EditorHooks.saveLevel(failed);
    if (saved)
    {
        std::cout << "Data saved." << std::endl;
        MessageBoxA(nullptr, "Data saved.", "Save success.", MB_OKCANCEL);
        return;
    }
    // What was not saved, and why. Each file is written whole or not at all, so the ones named kept what they held;
    // a level whose layout or lights did not load whole is not written at all, and the list says so.
    std::string text = "Not saved:";
    for (const std::string& file : failed)
        text += "\n" + file;
    if (failed.empty())
        text += "\nthe level (nothing could write it)";
    Tell(text, "Save failed.");
}
} // namespace ZENDAR
