#include "world/GameObjMgr.h"

#include "engine/Application.h"
#include "engine/DataSite.h"
#include "engine/FramePasses.h"
#include "engine/GameStateMgr.h"
#include "engine/ShaderMgr.h"
#include "engine/Skybox.h"
#include "engine/TextureOpacity.h"
#include "engine/Utilities.h"
#include "platform/GLApi.h"
#include "world/AI.h"
#include "world/AIWaypoint.h"
#include "world/Background.h"
#include "world/Baka.h"
#include "world/Companion.h"
#include "world/Environment.h"
#include "world/GFXComponent.h"
#include "world/Interactable.h"
#include "world/InteractableDrawing.h"
#include "world/LevelNames.h"
#include "world/ObjectFactory.h"
#include "world/Player.h"
#include "world/Prop.h"
#include "world/Trigger.h"

#include <tinyxml2.h>

#include <algorithm>
#include <iostream>
#include <memory>

namespace ZENDAR
{

GameObjMgr& GameObjMgr::Instance()
{
    static GameObjMgr mgr;
    return mgr;
}

// The objects and backgrounds are not deleted at exit: the process ends with them, and the GL context that owns
// the backgrounds' textures has gone by then.
GameObjMgr::~GameObjMgr() = default;

namespace
{
template <typename T>
void UpdateAll(GameObjMgr::ObjectMap<T>& map, double* dt)
{
    for (auto& entry : map)
        entry.second->Update(dt);
}

template <typename T>
void DrawAll(GameObjMgr::ObjectMap<T>& map)
{
    for (auto& entry : map)
        entry.second->Draw(false);
}

// Drawn at full opacity with a texture opaque everywhere, an object hides what lies behind it whatever was drawn
// there before: it can be drawn before the sky, and only its nearest surface needs shading.
bool HidesWhatIsBehind(const GameObjInst& object)
{
    return object.m_IsAlive && object.m_GFXComponent->m_Model != nullptr && object.m_Alpha >= 1.0f &&
           IsTextureOpaque(object.m_GFXComponent->m_Texture);
}

// While it lives, the back faces of an object that shows only its front faces (GFXComponent::ShowsOnlyFrontFaces)
// are culled, hidden as they are behind its front faces, and every other object is drawn whole; the state changes
// only between objects that differ, and the state found comes back at the end. The play camera keeps clear of
// what it looks at; the editor's flies into boxes, and sees their inside as ever (nothing is culled there).
class FrontFacesOnly
{
public:
    explicit FrontFacesOnly(bool culls) : m_Culls(culls), m_Found(glIsEnabled(GL_CULL_FACE) == GL_TRUE)
    {
        glGetIntegerv(GL_CULL_FACE_MODE, &m_FoundMode);
        glGetIntegerv(GL_FRONT_FACE, &m_FoundFront);
        glCullFace(GL_BACK);
        glFrontFace(GL_CCW);
        glDisable(GL_CULL_FACE);
    }
    FrontFacesOnly(const FrontFacesOnly&) = delete;
    FrontFacesOnly& operator=(const FrontFacesOnly&) = delete;
    ~FrontFacesOnly()
    {
        m_Found ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
        glCullFace(GLenum(m_FoundMode));
        glFrontFace(GLenum(m_FoundFront));
    }
    void For(const GameObjInst& object)
    {
        const bool cull = m_Culls && object.m_GFXComponent->ShowsOnlyFrontFaces(object.m_ModelMatrix);
        if (cull != m_Culling)
            cull ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
        m_Culling = cull;
    }

private:
    bool m_Culls;
    bool m_Found;
    GLint m_FoundMode = GL_BACK;
    GLint m_FoundFront = GL_CCW;
    bool m_Culling = false;
};

// The objects that hide what is behind them (or the others), in the map's order.
template <typename T>
void DrawWhereHiding(GameObjMgr::ObjectMap<T>& map, bool hiding)
{
    for (auto& entry : map)
        if (HidesWhatIsBehind(*entry.second) == hiding)
            entry.second->Draw(false);
}

// Each object of the map that hides what is behind it, with the faces it needs set up first.
template <typename T>
void DrawHiding(GameObjMgr::ObjectMap<T>& map, FrontFacesOnly& faces)
{
    for (auto& entry : map)
        if (HidesWhatIsBehind(*entry.second))
        {
            faces.For(*entry.second);
            entry.second->Draw(false);
        }
}

bool IsSingleObject(const GameObjInst* object)
{
    return object == &Player::Instance() || object == &Companion::Instance() || object == &Baka::Instance();
}
} // namespace

void GameObjMgr::Update(float* dt)
{
    double step = *dt;
    UpdateAll(m_EnvironmentMap, &step);
    UpdateAll(m_InteractableMap, &step);
    UpdateAll(m_TriggerMap, &step);
    UpdateAll(m_PropMap, &step);
    UpdateAll(m_AIMap, &step);
    Baka::Instance().Update(&step);
    UpdateAll(m_AIWaypointMap, &step);
    UpdateOverlays(*dt);
}

void GameObjMgr::Draw()
{
    ShaderMgr& shaders = ShaderMgr::Instance();
    Baka& guide = Baka::Instance();
    const bool guideHides = HidesWhatIsBehind(guide);

    // First what hides whatever lies behind it, in the maps' order, with a depth test of "less or equal" (of two
    // surfaces drawn level, the later wins). There is no depth-only pass before it: with the lights held as
    // constants a pixel lit in vain costs the software renderer less than drawing every object twice did. Closed
    // models are drawn without their back faces, which their front faces hide.
    auto faces = std::make_unique<FrontFacesOnly>(!Application::Instance().m_EditorMode);
    GLint depthFunc = GL_LEQUAL;
    glGetIntegerv(GL_DEPTH_FUNC, &depthFunc);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    DrawHiding(m_EnvironmentMap, *faces);
    EndFramePass(FramePass::Environments);
    DrawHiding(m_PropMap, *faces);
    DrawHiding(m_AIMap, *faces);
    if (guideHides)
    {
        faces->For(guide);
        guide.Draw(false);
    }
    faces.reset();
    EndFramePass(FramePass::PropsAndGuide);
    glDepthFunc(GLenum(depthFunc));

    // The sky where none of them is; it shows through whatever comes after, as it did when it was drawn first.
    if (BackgroundSettings.m_IsSkyboxOn)
    {
        BackgroundSettings.m_Skybox.DrawBehindScene();
        shaders.UseMainProgram();
    }
    EndFramePass(FramePass::Sky);

    // What lets something show through, in the same order, over the sky and the opaque scene. One such surface
    // drawn before an opaque one behind it used to hide that one; now it shows through as those drawn earlier did
    // (in 1-4 the shore's side below the lake's surface, like the causeway's).
    DrawWhereHiding(m_EnvironmentMap, false);
    EndFramePass(FramePass::Environments);
    DrawWhereHiding(m_PropMap, false);
    DrawWhereHiding(m_AIMap, false);
    if (!guideHides)
        guide.Draw(false);
    EndFramePass(FramePass::PropsAndGuide);
    if (Application::Instance().m_EditorMode)
    {
        DrawAll(m_TriggerMap);
        DrawAll(m_AIWaypointMap);
    }

    // Every interactable twice: first an enlarged dark silhouette without depth writes, then the object itself
    // over it, so a rim shows around it.
    DrawInteractables(m_InteractableMap);
    glDisable(GL_DEPTH_TEST);
    DrawOverlays();
    EndFramePass(FramePass::Interactables);
}

GameObjInst* GameObjMgr::CreateAndLoad(tinyxml2::XMLElement* element, const std::string& className)
{
    GameObjInst* object = ObjectFactory::Instance().Create(className);
    if (object == nullptr)
        return nullptr;

    // A name that a listed object already holds would leave one of the two out of the maps while the class
    // lists and registries take the newer one (a trigger registry even deletes the older). The newer object
    // keeps the fresh name its creator drew instead, and the level keeps both.
    const char* wanted = element->Attribute("GO_ID");
    if (wanted != nullptr)
    {
        const auto taken = m_AllObjects.find(wanted);
        if (taken != m_AllObjects.end() && taken->second != object)
        {
            std::string fresh = object->m_GoInstID;
            for (int n = 1; fresh.empty() || m_AllObjects.count(fresh) != 0; ++n)
                fresh = object->m_GoInstID + "_" + IntToString(n);
            std::cout << "Layout line " << element->GetLineNum() << ": the name \"" << wanted
                      << "\" is taken; this " << className << " loads as \"" << fresh << "\"." << std::endl;
            element->SetAttribute("GO_ID", fresh.c_str());
        }
    }
    object->LoadClassFromXML(element);
    return object;
}

template <typename T>
void GameObjMgr::CreateObject(ObjectMap<T>* map, tinyxml2::XMLElement* element, const std::string& className)
{
    GameObjInst* object = CreateAndLoad(element, className);
    if (object == nullptr)
        return;
    if (map != nullptr)
        map->emplace(object->m_GoInstID, static_cast<T*>(object));
    m_AllObjects.emplace(object->m_GoInstID, object);
    NotifyAdded(object);
}

template void GameObjMgr::CreateObject(ObjectMap<Environment>*, tinyxml2::XMLElement*, const std::string&);
template void GameObjMgr::CreateObject(ObjectMap<Interactable>*, tinyxml2::XMLElement*, const std::string&);
template void GameObjMgr::CreateObject(ObjectMap<Trigger>*, tinyxml2::XMLElement*, const std::string&);
template void GameObjMgr::CreateObject(ObjectMap<Prop>*, tinyxml2::XMLElement*, const std::string&);
template void GameObjMgr::CreateObject(ObjectMap<AI>*, tinyxml2::XMLElement*, const std::string&);
template void GameObjMgr::CreateObject(ObjectMap<AIWaypoint>*, tinyxml2::XMLElement*, const std::string&);
template void GameObjMgr::CreateObject(ObjectMap<GameObjInst>*, tinyxml2::XMLElement*, const std::string&);

void GameObjMgr::AddObject(const std::string& className, GameObjInst* object)
{
    const std::string& name = object->m_GoInstID;
    bool listed = true;
    if (className == Environment::kClassName)
    {
        Environment* environment = static_cast<Environment*>(object);
        environment->m_UpdateFn = &Environment::AutoUpdate;
        m_EnvironmentMap[name] = environment;
    }
    else if (className == Interactable::kClassName)
        m_InteractableMap[name] = static_cast<Interactable*>(object);
    else if (className == Prop::kClassName)
        m_PropMap[name] = static_cast<Prop*>(object);
    else if (className == Trigger::kClassName)
        m_TriggerMap[name] = static_cast<Trigger*>(object);
    else if (className == AI::kClassName)
        m_AIMap[name] = static_cast<AI*>(object);
    else if (className == AIWaypoint::kClassName)
        m_AIWaypointMap[name] = static_cast<AIWaypoint*>(object);
    else
        listed = false;
    if (listed)
        NotifyAdded(object);
    m_AllObjects.emplace(name, object);
}

void GameObjMgr::DeleteObject(GameObjInst* object)
{
    NotifyEnding(object);
    NotifyRemoved(object);
    const auto it = std::find_if(m_AllObjects.begin(), m_AllObjects.end(),
                                 [object](const auto& entry) { return entry.second == object; });
    if (it != m_AllObjects.end())
        m_AllObjects.erase(it);
    object->Kill();
    if (std::find(m_Ended.begin(), m_Ended.end(), object) == m_Ended.end())
        m_Ended.push_back(object);
}

template <typename T>
void GameObjMgr::DeleteMap(ObjectMap<T>& map)
{
    for (auto& entry : map)
        DeleteObject(entry.second);
    map.clear();
}

void GameObjMgr::DeleteAll()
{
    std::cout << "   ***   GameObjMgr::DeleteAll()   ***   " << std::endl;
    // The single objects live on into the next level; they only leave this one's lists.
    NotifyRemoved(&Player::Instance());
    NotifyRemoved(&Companion::Instance());
    NotifyRemoved(&Baka::Instance());
    FreeBackgrounds();
    DeleteMap(m_EnvironmentMap);
    DeleteMap(m_InteractableMap);
    DeleteMap(m_TriggerMap);
    DeleteMap(m_PropMap);
    DeleteMap(m_AIMap);
    DeleteObject(&Baka::Instance());
    DeleteMap(m_AIWaypointMap);
    m_AllObjects.clear();
    DeleteOverlays();
    DestroyEnded();
    NotifyCleared();
}

void GameObjMgr::DestroyEnded()
{
    // Killed objects would otherwise stay in the class lists and registries for the rest of the run, and every
    // restart would add a level's worth. Their destructors take them out of every list that names them.
    std::vector<GameObjInst*> ended;
    ended.swap(m_Ended);
    for (GameObjInst* object : ended)
        if (!IsSingleObject(object))
            delete object;
}

void GameObjMgr::AddListener(IObjectListener* listener)
{
    if (listener && std::find(m_Listeners.begin(), m_Listeners.end(), listener) == m_Listeners.end())
        m_Listeners.push_back(listener);
}

void GameObjMgr::RemoveListener(IObjectListener* listener)
{
    m_Listeners.erase(std::remove(m_Listeners.begin(), m_Listeners.end(), listener), m_Listeners.end());
}

// A copy of the list: a listener may subscribe or leave while it is told.
void GameObjMgr::NotifyAdded(GameObjInst* object)
{
    const std::vector<IObjectListener*> listeners = m_Listeners;
    for (IObjectListener* listener : listeners)
        listener->OnObjectAdded(object);
}

void GameObjMgr::NotifyEnding(GameObjInst* object)
{
    const std::vector<IObjectListener*> listeners = m_Listeners;
    for (IObjectListener* listener : listeners)
        listener->OnObjectEnding(object);
}

void GameObjMgr::NotifyRemoved(GameObjInst* object)
{
    const std::vector<IObjectListener*> listeners = m_Listeners;
    for (IObjectListener* listener : listeners)
        listener->OnObjectRemoved(object);
}

void GameObjMgr::NotifyCleared()
{
    const std::vector<IObjectListener*> listeners = m_Listeners;
    for (IObjectListener* listener : listeners)
        listener->OnLevelCleared();
}

void GameObjMgr::SetLevel(const std::string& levelName)
{
    std::cout << "levelName: \"" << levelName << "\"" << std::endl;
    if (levelName == "END_OF_LEVEL")
    {
        GameStateMgr::Instance().RequestState(GS_CREDITS);
        m_PreviousLevel = m_CurrentLevel;
        m_CurrentLevel = m_CurrentLevel + 1;
        return;
    }
    const std::string code = LevelCode(levelName);
    for (int i = 0; i < kLevelNameCount; ++i)
    {
        if (LevelCode(LevelNames[i]) == code)
        {
            m_PreviousLevel = m_CurrentLevel;
            m_CurrentLevel = i;
            return;
        }
    }
    std::cout << "GameObjMgr::SetLevel: no level \"" << levelName << "\"; the level stays " << m_CurrentLevel
              << "." << std::endl;
}

void GameObjMgr::LoadBackgrounds()
{
    FreeBackgrounds();
    const std::string sky = Background::SkyFor(m_CurrentLevel);
    const ScopedDataSite site(DescribeSky(sky));
    m_Backgrounds.push_back(new Background(GetSkyboxFaces(sky)));
    std::cout << "GOMgr: Backgrounds loaded successfully." << std::endl;
}

void GameObjMgr::FreeBackgrounds()
{
    for (Background* background : m_Backgrounds)
        delete background;
    m_Backgrounds.clear();
}

} // namespace ZENDAR
