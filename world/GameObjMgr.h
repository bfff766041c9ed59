// Holds the objects of the level being played: string-keyed maps by class, the level's backgrounds, the current
// and previous level index, the overlay images the triggers show, and two flags of the level state. It updates
// and draws them every frame, creates them from a level layout file and writes them back.
//
// The maps list the objects; the manager ends them at level end (DeleteAll kills every object and then destroys
// those that the factory made; the Player, the Companion and the Baka are single objects and live on). Whoever
// keeps a pointer to a level object past the level's end must drop it in the level's free step.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

namespace tinyxml2
{
class XMLElement;
}

namespace ZENDAR
{

class AI;
class AIWaypoint;
class Background;
class Environment;
class GameObjInst;
class Interactable;
class Prop;
class TransitionScreen;
class Trigger;

// Told as objects join and leave the level's lists (the editor keeps a button per listed object and a panel for
// the one being edited). The world owns the list; whoever listens subscribes.
class IObjectListener
{
public:
    virtual ~IObjectListener() = default;
    // The object is listed: loaded from a layout, or made by the editor.
    virtual void OnObjectAdded(GameObjInst* object) = 0;
    // The object is about to end; nothing may keep pointing at it. It is still whole here.
    virtual void OnObjectEnding(GameObjInst* object) = 0;
    // The object has left the level's lists (an ended object, or a single object at the level's end).
    virtual void OnObjectRemoved(GameObjInst* object) = 0;
    // Every object of the level has gone (the level is being freed); whatever was kept of it is stale.
    virtual void OnLevelCleared() {}
};

class GameObjMgr
{
public:
    template <typename T>
    using ObjectMap = std::unordered_map<std::string, T*>;

    static GameObjMgr& Instance();

    // The object listed under the name, or null; looking adds no entry.
    template <typename T>
    static T* Find(const ObjectMap<T>& map, const std::string& name)
    {
        const auto it = map.find(name);
        return it != map.end() ? it->second : nullptr;
    }

    // Every level object, triggers included (also in editor mode), with the frame time widened to double.
    void Update(float* dt);
    void Draw();

    // The level's sky, chosen by the current level index.
    void LoadBackgrounds();
    void FreeBackgrounds();

    // Reads a layout file into the maps. A missing or malformed file is reported and creates nothing; false then.
    // An object of no known class is reported and skipped.
    bool CreateAndInitGameObjects(const std::string& path);
    // The same from a layout file's text (after the banner and the path test); path names it in messages.
    bool CreateAndInitGameObjectsFromText(const std::string& text, const std::string& path);
    // Writes the Player, the Companion, the Baka and every listed object. The file is written new beside the old
    // one and renamed into place; false (reported) when it could not be, and the old file is then untouched.
    bool SaveGameObjects(const std::string& path);

    // Ends every object of the level and empties the maps and overlays.
    void DeleteAll();
    // Creates one object of the class from a layout element into `map` (none for the Baka) and m_AllObjects.
    template <typename T>
    void CreateObject(ObjectMap<T>* map, tinyxml2::XMLElement* element, const std::string& className);
    // Lists an object made in the editor (create or paste).
    void AddObject(const std::string& className, GameObjInst* object);
    // Ends one object: its panel and editor button go, it leaves m_AllObjects and is killed. It stays in its class
    // map (the callers erase it) and is destroyed with the level.
    void DeleteObject(GameObjInst* object);

    // Chooses the next level by name; "END_OF_LEVEL" leads to the credits.
    void SetLevel(const std::string& levelName);

    // Shows the texture at its own pixel size, centred at pixel (x, y) from the window's top left,
    // fading in over `duration` seconds, under `name`. A texture that is not loaded is reported and nothing is
    // shown; a name already shown is replaced (the old image goes).
    void ShowOverlay(const std::string& name, const std::string& textureId, float duration, unsigned x, unsigned y);
    // Starts the fade-out of the named overlay; it goes at the end of the update in which the fade ends.
    void HideOverlay(const std::string& name);
    // A black screen over the whole window under `name`, fading over `duration` seconds: to black (it stays
    // until faded out again) or from black (it goes once clear). A name already shown is faded in its place.
    void FadeOverlay(const std::string& name, bool toBlack, float duration);

    void setIsLevelLoaded(bool loaded) { m_IsLevelLoaded = loaded; }

    // A listener is held once however often it subscribes; it must unsubscribe before it goes.
    void AddListener(IObjectListener* listener);
    void RemoveListener(IObjectListener* listener);

    int m_PreviousLevel = 0;
    int m_CurrentLevel = 0;
    std::vector<Background*> m_Backgrounds;
    ObjectMap<Environment> m_EnvironmentMap;
    ObjectMap<Interactable> m_InteractableMap;
    ObjectMap<Trigger> m_TriggerMap;
    ObjectMap<Prop> m_PropMap;
    ObjectMap<AI> m_AIMap;
    ObjectMap<AIWaypoint> m_AIWaypointMap;
    ObjectMap<GameObjInst> m_AllObjects;
    std::unordered_map<std::string, TransitionScreen*> m_Overlays;
    bool m_IsLevelLoaded = false;
    bool m_IsLevelStarted = false;
    // The last layout read loaded but placed no Player: a level that cannot be played.
    bool m_LayoutLacksPlayer = false;
    // The objects of the last layout read that were reported and skipped: a save would write it without them.
    int m_LayoutSkipped = 0;

private:
    GameObjMgr() = default;
    ~GameObjMgr();
    GameObjMgr(const GameObjMgr&) = delete;
    GameObjMgr& operator=(const GameObjMgr&) = delete;

    // The factory's object for the element, loaded, with a name no listed object holds; null when the class has
    // no creator.
    GameObjInst* CreateAndLoad(tinyxml2::XMLElement* element, const std::string& className);
    template <typename T>
    void DeleteMap(ObjectMap<T>& map);
    // Destroys the objects ended in this level, except the single ones.
    void DestroyEnded();

    void UpdateOverlays(float dt);
    void DrawOverlays();
    void DeleteOverlays();
    // Hides the overlay, has the 2D renderer delete its image and deletes it.
    static void RemoveOverlay(TransitionScreen* overlay);

    // Each listener told in the order it subscribed.
    void NotifyAdded(GameObjInst* object);
    void NotifyEnding(GameObjInst* object);
    void NotifyRemoved(GameObjInst* object);
    void NotifyCleared();

    // Objects ended by DeleteObject, in order, waiting to be destroyed with the level.
    std::vector<GameObjInst*> m_Ended;
    std::vector<IObjectListener*> m_Listeners;
};

} // namespace ZENDAR
