// The base of every object placed in a level: its identity (class name and unique name), its look (alpha, scale,
// rotation, model matrix), its alive flag and listeners, and the physics body and render record it owns. Its
// virtual operations are the one interface through which the manager, the factory, the layout files, the physics
// step, the editor and the game flow drive every object alike.
#pragma once

#include "engine/Notification.h"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace tinyxml2
{
class XMLElement;
}

namespace ZENDAR
{

class PHYComponent;
class GFXComponent;
class GameObjInst;

// The common layout attributes of one object on their way from the file into the object.
struct GameObjInitData
{
    std::string name;
    std::string modelId;
    std::string textureId;
    float alpha = 0.0f;
    bool isAlive = false;
    bool hasGravity = false;
    glm::vec3 scale{0.0f};
    glm::vec3 rotation{0.0f};
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
};

// Every constructed game object, in construction order, from the end of its construction to its destruction.
extern std::vector<GameObjInst*> GameObjInstList;

class GameObjInst
{
public:
    // The class's reflection record, made once at start-up.
    static void RegisterMeta();
    GameObjInst();
    GameObjInst(const GameObjInst&) = delete;
    GameObjInst& operator=(const GameObjInst&) = delete;
    virtual ~GameObjInst();

    virtual void Update(double* dt) = 0;
    virtual void Draw(bool wireframe);
    virtual const std::string& GetClassName() const = 0;
    virtual int GetTypeID() const;
    // Reads the common layout attributes and applies them through ApplyInitData.
    virtual void LoadFromXML(tinyxml2::XMLElement* element);
    // Writes "ClassName" and the common layout attributes.
    virtual void SaveToXML(tinyxml2::XMLElement* element) const;
    // The complete load of one layout element: the common part, the class's own attributes and registration.
    virtual void LoadClassFromXML(tinyxml2::XMLElement* element) = 0;
    // The default set-up of an object made in the editor: alive, a cube, one unit in front of the camera.
    virtual void Init();
    virtual void ApplyInitData(const GameObjInitData& data);
    // Ends the object's part in the level; the object itself lives on.
    virtual void Kill();
    virtual void RemoveListener(IListener* listener);
    virtual void ClearListeners();
    // Relays a copy of the notification, with this object as sender, to the object's own listeners.
    virtual void OnNotify(Notification* notification);

    // Makes this object carry what `source` writes to a layout element and this object's LoadFromXML reads.
    // This object keeps its own unique name, so the copy never takes the source's place in a class registry.
    void CopyFrom(const GameObjInst* source);

    // The body's three world volumes from the model's volumes under the object's scale, rotation and position.
    // Nothing when the object has no model.
    void RefitBoundingVolumes();
    // The model matrix from the body's position, the rotation and the scale, then RefitBoundingVolumes.
    void UpdateTransform();

    std::vector<IListener*> m_Listeners;
    bool m_IsAlive = false;
    float m_Alpha = 1.0f;
    std::string m_ClassName;
    std::string m_GoInstID;
    glm::vec3 m_ScaleVec{1.0f};
    glm::vec3 m_RotVec{0.0f};
    glm::mat4 m_ModelMatrix{1.0f};
    PHYComponent* m_PHYComponent;
    GFXComponent* m_GFXComponent;
};

} // namespace ZENDAR
