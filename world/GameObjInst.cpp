#include "world/GameObjInst.h"

#include "engine/Camera.h"
#include "engine/Model.h"
#include "engine/ModelMgr.h"
#include "engine/TextureMgr.h"
#include "engine/Transform.h"
#include "reflection/TypeID.h"
#include "world/ClassRegistry.h"
#include "world/GFXComponent.h"
#include "world/LayoutAttributes.h"
#include "world/ModelVolumes.h"
#include "world/PHYComponent.h"

#include <tinyxml2.h>

#include <algorithm>
#include <iostream>

namespace ZENDAR
{

std::vector<GameObjInst*> GameObjInstList;

namespace
{
// Every body's oriented box is kept this much larger than its model's, so that resting contacts register.
constexpr float kBoxGrowth = 0.02f;

// A vector's three attributes, named prefix plus X, Y and Z. The file format reads them Z first (which orders the
// reports of missing ones) and writes them X first.
glm::vec3 ReadVec3(const tinyxml2::XMLElement* element, const std::string& prefix)
{
    glm::vec3 v;
    v.z = Layout::ReadFloat(element, (prefix + "Z").c_str());
    v.y = Layout::ReadFloat(element, (prefix + "Y").c_str());
    v.x = Layout::ReadFloat(element, (prefix + "X").c_str());
    return v;
}

void WriteVec3(tinyxml2::XMLElement* element, const std::string& prefix, const glm::vec3& v)
{
    Layout::WriteFloat(element, (prefix + "X").c_str(), v.x);
    Layout::WriteFloat(element, (prefix + "Y").c_str(), v.y);
    Layout::WriteFloat(element, (prefix + "Z").c_str(), v.z);
}

// The world volumes of `set` from model-space volumes under the transform. Only the model-space fields of the
// oriented box are taken, so the per-frame refit copies no debug mesh.
void PlaceVolumes(BVSet& set, const BS& sphere, const AABB& box, const OBB& obb, const glm::vec3& scale,
                  const glm::vec3& position, const glm::vec3& rotation)
{
    set.m_BS.Update(scale, position, rotation, sphere);
    set.m_AABB.Update(scale, position, rotation, box);
    set.m_OBB.m_Center = obb.m_Center;
    set.m_OBB.m_ModelHalfExtents = obb.m_ModelHalfExtents;
    for (int k = 0; k < 3; ++k)
        set.m_OBB.m_ModelAxes[k] = obb.m_ModelAxes[k];
    set.m_OBB.Update(scale, position, rotation);
}

// The volumes an object without a model gets: a point at its position, so picking and collision see nothing.
struct EmptyVolumes
{
    EmptyVolumes()
    {
        sphere.m_BVType = BVTYPE_SPHERE;
        box.m_BVType = BVTYPE_AABB;
        obb.m_ModelAxes[0] = {1, 0, 0};
        obb.m_ModelAxes[1] = {0, 1, 0};
        obb.m_ModelAxes[2] = {0, 0, 1};
    }
    BS sphere;
    AABB box;
    OBB obb;
};
} // namespace

GameObjInst::GameObjInst() : m_PHYComponent(new PHYComponent), m_GFXComponent(new GFXComponent)
{
    GameObjInstList.push_back(this);
}

GameObjInst::~GameObjInst()
{
    EraseFirst(GameObjInstList, this);
    delete m_GFXComponent;
    delete m_PHYComponent;
}

void GameObjInst::Draw(bool wireframe)
{
    // An object whose model never loaded has nothing to draw.
    if (m_IsAlive && m_GFXComponent->m_Model != nullptr)
        m_GFXComponent->Draw(m_ModelMatrix, m_Alpha, wireframe);
}

int GameObjInst::GetTypeID() const
{
    return TypeID<GameObjInst>;
}

void GameObjInst::LoadFromXML(tinyxml2::XMLElement* element)
{
    // The reading order is the file format's: it decides the order of the "DIE" lines for missing attributes.
    GameObjInitData data;
    data.name = Layout::ReadString(element, "GO_ID");
    data.modelId = Layout::ReadString(element, "Model_ID");
    data.textureId = Layout::ReadString(element, "Tex_ID");
    data.isAlive = Layout::ReadBool(element, "IsAlive");
    data.alpha = Layout::ReadFloat(element, "AlphaVal");
    data.scale = ReadVec3(element, "ScaleVec");
    data.rotation = ReadVec3(element, "RotVec");
    data.hasGravity = Layout::ReadBool(element, "Grav_On");
    data.position = ReadVec3(element, "Pos");
    data.velocity = ReadVec3(element, "Vel");
    ApplyInitData(data);
}

void GameObjInst::SaveToXML(tinyxml2::XMLElement* element) const
{
    Layout::WriteString(element, "ClassName", m_ClassName);
    Layout::WriteString(element, "GO_ID", m_GoInstID);
    Layout::WriteString(element, "Model_ID", m_GFXComponent->m_ModelID);
    Layout::WriteString(element, "Tex_ID", m_GFXComponent->m_TextureID);
    Layout::WriteBool(element, "IsAlive", m_IsAlive);
    Layout::WriteFloat(element, "AlphaVal", m_Alpha);
    WriteVec3(element, "ScaleVec", m_ScaleVec);
    WriteVec3(element, "RotVec", m_RotVec);
    Layout::WriteBool(element, "Grav_On", m_PHYComponent->m_HasGravity);
    WriteVec3(element, "Pos", m_PHYComponent->m_Position);
    WriteVec3(element, "Vel", m_PHYComponent->m_Velocity);
}

void GameObjInst::Init()
{
    m_IsAlive = true;
    m_GFXComponent->m_ModelID = "MODEL_CUBE";
    m_GFXComponent->m_Model = ModelMgr::Instance().GetModel("MODEL_CUBE");
    m_GFXComponent->m_OBB = m_GFXComponent->m_Model ? &EditVolumesOf(*m_GFXComponent->m_Model).m_OBB : nullptr;
    m_GFXComponent->m_TextureID = "TEX_BMETAL";
    m_GFXComponent->m_Texture = TextureMgr::Instance().GetTexture("TEX_BMETAL");

    const Camera& camera = Camera::Instance();
    m_PHYComponent->SetPosition(camera.m_Eye + glm::normalize(camera.m_Target - camera.m_Eye));
    m_PHYComponent->m_Velocity = glm::vec3(0.0f);

    const Model* model = m_GFXComponent->m_Model;
    if (model == nullptr)
    {
        std::cout << "GameObjInst::Init: no model \"MODEL_CUBE\" for " << m_GoInstID << std::endl;
        return;
    }
    // Model-space copies: the object's own update places them.
    const ModelVolumes& volumes = VolumesOf(*model);
    BVSet& set = *m_PHYComponent->m_BVSet;
    set.m_AABB = volumes.m_AABB;
    set.m_OBB = volumes.m_OBB;
    set.m_BS = volumes.m_BS;
    set.m_OBB.m_HalfExtents += glm::vec3(kBoxGrowth);
}

void GameObjInst::ApplyInitData(const GameObjInitData& data)
{
    m_GoInstID = data.name;
    m_IsAlive = data.isAlive;
    m_ScaleVec = data.scale;
    m_RotVec = data.rotation;
    m_Alpha = data.alpha;
    m_PHYComponent->SetHasGravity(data.hasGravity);

    m_GFXComponent->SetModelAndTexture(data.modelId, data.textureId);
    const Model* model = m_GFXComponent->m_Model;
    if (model == nullptr)
    {
        // The identifiers stay, so that a save writes the object back as the file had it.
        m_GFXComponent->m_ModelID = data.modelId;
        m_GFXComponent->m_TextureID = data.textureId;
        std::cout << "GameObjInst: \"" << data.name << "\" names no loaded model \"" << data.modelId
                  << "\"; it is placed but not drawn." << std::endl;
    }

    // A position with a component that is not a finite number keeps the old one.
    m_PHYComponent->SetPosition(data.position);
    m_PHYComponent->SetVelocity(data.velocity);

    BVSet& set = *m_PHYComponent->m_BVSet;
    if (model != nullptr)
    {
        const ModelVolumes& volumes = VolumesOf(*model);
        set.m_BS = volumes.m_BS;
        set.m_AABB = volumes.m_AABB;
        set.m_OBB = volumes.m_OBB;
        PlaceVolumes(set, volumes.m_BS, volumes.m_AABB, volumes.m_OBB, m_ScaleVec, m_PHYComponent->m_Position,
                     m_RotVec);
    }
    else
    {
        static const EmptyVolumes kEmpty;
        PlaceVolumes(set, kEmpty.sphere, kEmpty.box, kEmpty.obb, m_ScaleVec, m_PHYComponent->m_Position, m_RotVec);
    }
    set.m_OBB.m_HalfExtents += glm::vec3(kBoxGrowth);
}

void GameObjInst::RefitBoundingVolumes()
{
    const Model* model = m_GFXComponent->m_Model;
    if (model == nullptr)
        return;
    const ModelVolumes& volumes = VolumesOf(*model);
    PlaceVolumes(*m_PHYComponent->m_BVSet, volumes.m_BS, volumes.m_AABB, volumes.m_OBB, m_ScaleVec,
                 m_PHYComponent->m_Position, m_RotVec);
}

void GameObjInst::UpdateTransform()
{
    BuildModelMatrix(m_ModelMatrix, m_PHYComponent->m_Position, m_RotVec, m_ScaleVec);
    RefitBoundingVolumes();
}

void GameObjInst::Kill()
{
    m_IsAlive = false;
    m_PHYComponent->Reset();
    m_PHYComponent->ClearContacts();
    m_PHYComponent->m_CarriesPlayer = false;
    m_PHYComponent->m_CarryNormal = glm::vec3(0.0f);
}

void GameObjInst::RemoveListener(IListener* listener)
{
    EraseFirst(m_Listeners, listener);
}

void GameObjInst::ClearListeners()
{
    m_Listeners.clear();
}

void GameObjInst::OnNotify(Notification* notification)
{
    Notification relay;
    relay.SetName(notification->GetName());
    relay.SetSource(notification->GetSource());
    relay.SetSourceTypeId(notification->GetSourceTypeId());
    relay.SetSender(this);
    relay.SetSenderTypeId(TypeID<GameObjInst>);
    NotifyListeners(m_Listeners, &relay);
}

void GameObjInst::CopyFrom(const GameObjInst* source)
{
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* element = document.NewElement("tempObj");
    document.InsertEndChild(element);
    source->SaveToXML(element);
    // Loading under the source's name would make the class registries take the copy for the source (and drop
    // or delete the source); the copy loads under its own name instead.
    element->SetAttribute("GO_ID", m_GoInstID.c_str());
    LoadFromXML(element);
}

} // namespace ZENDAR
