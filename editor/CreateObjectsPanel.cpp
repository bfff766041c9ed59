/*
 * Makes new level objects from buttons in the editor and writes two motion settings into the
 * level's props. The constructor copies the factory's class names, AddControls gives each class
 * button a pointer to its name, and a click goes through OnCreateObject to CreateObject, which
 * asks WhyNotCreatable first. An accepted object is named, initialised, given its class's look and
 * transformed, and only then listed with GameObjMgr; its panel opens last. A refusal is shown to
 * the user and ends in a null pointer.
 */
#include "editor/CreateObjectsPanel.h"

#include "editor/EditorControls.h"
#include "editor/EditorSelection.h"
#include "engine/Model.h"
#include "engine/ModelMgr.h"
#include "engine/TextureMgr.h"
#include "platform/MessageBox.h"
#include "world/Baka.h"
#include "world/Companion.h"
#include "world/GFXComponent.h"
#include "world/GameObjInst.h"
#include "world/GameObjMgr.h"
#include "world/Interactable.h"
#include "world/ModelVolumes.h"
#include "world/ObjectFactory.h"
#include "world/PHYComponent.h"
#include "world/Player.h"
#include "world/Prop.h"
#include "world/Trigger.h"

#include <iostream>

namespace ZENDAR
{
namespace
{
constexpr const char* kTriggerTexture = "TEX_DEEP_RED";
constexpr const char* kInteractableModel = "INT_CUBE";

void Refuse(const std::string& why)
{
    std::cout << why << std::endl;
    MessageBoxA(nullptr, why.c_str(), "Create Object", MB_OK);
}
} // namespace

std::string WhyNotCreatable(const std::string& className)
{
    // Their creators hand out the one object there is, which is in the level already.
    if (className == Player::kClassName || className == Companion::kClassName || className == Baka::kClassName)
        return "A level has only one " + className + "; no other can be made.";
    const auto& creators = ObjectFactory::Instance().GetCreators();
    const auto found = creators.find(className);
    // A class registered with a null creator counts as having none, so CreateObject stops before
    // it asks the factory.
    if (found == creators.end() || found->second == nullptr)
        return "No " + className + " can be made: the class has no creator.";
    return std::string();
}

CreateObjectsPanel::CreateObjectsPanel()
{
    // The TwDefine call below finds the bar by this name, so the two texts have to match.
    m_Bar = TwNewBar("Create New Objects");
    if (m_Bar == nullptr)
        std::cout << "Unable to create panel!" << std::endl;
    // Tall enough for every row (a button per creatable class, the two Prop settings and "Update All Props"), so
    // no class hides below the bar's edge; the object list starts below it.
    TwDefine("'Create New Objects' refresh = 0.5 size = '250 260' position = '10 155'");
    const auto creators = ObjectFactory::Instance().GetCreators();
    for (const auto& creator : creators)
        m_ClassNames.push_back(creator.first);
}

CreateObjectsPanel::~CreateObjectsPanel()
{
    if (m_Bar != nullptr)
        TwDeleteBar(m_Bar);
}

void CreateObjectsPanel::AddControls()
{
    // The loop takes references because each button keeps the address of the string: a copy would
    // die with the loop, and a vector that grew later could move its strings away from the
    // buttons.
    for (std::string& name : m_ClassNames)
        TwAddButton(m_Bar, name.c_str(), OnCreateObject, &name, "");
    // Both settings are static, so the static callback OnUpdateAllProps reads them without a panel
    // pointer. Changing a row alters no prop until the button is pressed.
    TwAddVarRW(m_Bar, "Ease Function Index", TW_TYPE_INT32, &s_EaseFunctionIndex, nullptr);
    TwAddVarRW(m_Bar, "Use Non Liner Motion", TW_TYPE_BOOLCPP, &s_UseNonLinearMotion, nullptr);
    TwAddButton(m_Bar, "Update All Props", OnUpdateAllProps, nullptr, "");
}

void CreateObjectsPanel::OnCreateObject(void* className)
{
    GameObjInst* object = CreateObject(*static_cast<const std::string*>(className), std::string());
    // CreateObject has already reported a refusal, so null only means that no panel opens.
    if (object != nullptr)
        OpenObjectPanel(object);
}

GameObjInst* CreateObjectsPanel::CreateObject(const std::string& className, const std::string& uniqueName)
{
    const std::string why = WhyNotCreatable(className);
    if (!why.empty())
    {
        Refuse(why);
        return nullptr;
    }
    GameObjInst* object = ObjectFactory::Instance().Create(className);
    // Having a creator does not promise an object, so the result is tested as well.
    if (object == nullptr)
    {
        Refuse("No " + className + " could be made.");
        return nullptr;
    }
    // The name has to be final before AddObject, since the editor's object list labels its button
    // with m_GoInstID when it hears of the object.
    if (!uniqueName.empty())
        object->m_GoInstID = uniqueName;
    object->Init();
    // Set after Init, so that Init cannot replace these values.
    ApplyCreateDefaults(object, className);
    object->UpdateTransform();
    GameObjMgr::Instance().AddObject(className, object);
    return object;
}

void CreateObjectsPanel::ApplyCreateDefaults(GameObjInst* object, const std::string& className)
{
    GFXComponent& look = *object->m_GFXComponent;
    if (className == Trigger::kClassName)
    {
        object->m_Alpha = 0.5f;
        look.m_TextureID = kTriggerTexture;
        look.m_Texture = TextureMgr::Instance().GetTexture(kTriggerTexture);
    }
    else if (className == Interactable::kClassName)
    {
        // Looked up, never inserted: without the interactable cube the object keeps the default cube it has.
        Model* model = ModelMgr::Instance().GetModel(kInteractableModel);
        if (model == nullptr)
        {
            std::cout << "CreateObjectsPanel: no model \"" << kInteractableModel << "\"; " << object->m_GoInstID
                      << " keeps \"" << look.m_ModelID << "\"." << std::endl;
            // Only the look stays as it was; CreateObject goes on to transform and list the
            // object.
            return;
        }
        look.m_ModelID = kInteractableModel;
        look.m_Model = model;
        look.m_OBB = &EditVolumesOf(*model).m_OBB;
    }
}

void CreateObjectsPanel::OnUpdateAllProps(void*)
{
    // Each listed prop loses its own two values here; a prop made later is not touched until the
    // next press.
    for (auto& entry : GameObjMgr::Instance().m_PropMap)
    {
        entry.second->easingFunctionIndex = s_EaseFunctionIndex;
        entry.second->useNonLinearMotion = s_UseNonLinearMotion;
    }
}
} // namespace ZENDAR
