// The "Create New Objects" bar: one button per creatable class, which makes an object of that class in front of
// the camera and opens its panel, and two settings that "Update All Props" copies into every Prop of the level.
#pragma once

#include "platform/TweakBar.h"

#include <string>
#include <vector>

namespace ZENDAR
{
class GameObjInst;

class CreateObjectsPanel
{
public:
    // The bar, and the class names of the object factory as it holds them now (start-up has registered them).
    CreateObjectsPanel();
    ~CreateObjectsPanel();
    CreateObjectsPanel(const CreateObjectsPanel&) = delete;
    CreateObjectsPanel& operator=(const CreateObjectsPanel&) = delete;

    // The class buttons, the two Prop settings and "Update All Props".
    void AddControls();

    // Client data: one of m_ClassNames. A class a level holds only one of, or one without a creator, is refused
    // with a message.
    static void TW_CALL OnCreateObject(void* className);
    // An object of the class in front of the camera, listed in the level under `uniqueName` (the factory's name
    // when empty, which the caller makes sure no listed object holds). Null, after saying why, when none can be made.
    static GameObjInst* CreateObject(const std::string& className, const std::string& uniqueName);
    // What a new object of these classes needs to be seen at once: a Trigger half transparent in deep red, an
    // Interactable as the interactable cube.
    static void ApplyCreateDefaults(GameObjInst* object, const std::string& className);
    static void TW_CALL OnUpdateAllProps(void* unused);

    TwBar* m_Bar = nullptr;
    std::vector<std::string> m_ClassNames; // the buttons point at these; never changed after construction
    static inline int s_EaseFunctionIndex = 0;
    static inline bool s_UseNonLinearMotion = false;
};

// Why an object of the class cannot be made in the editor (by create or paste), or "" when it can.
std::string WhyNotCreatable(const std::string& className);
} // namespace ZENDAR
