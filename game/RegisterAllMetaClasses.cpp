#include "game/RegisterAllMetaClasses.h"

#include "engine/ParticleEffect.h"
#include "engine/ParticleSystem.h"
#include "flow/level/LevelData.h"
#include "flow/story/DialogData.h"
#include "reflection/MetaClass.h"
#include "reflection/TypeID.h"
#include "reflection/VectorMeta.h"
#include "world/AbilityData.h"
#include "world/BV.h"
#include "world/GameObjectMeta.h"
#include "world/PHYComponent.h"

namespace ZENDAR
{
namespace
{
// ParticleSystem, its size and type id, no base, no hashes and no properties: the particle editor's panels find it
// by type id.
void RegisterParticleSystemMeta()
{
    static MetaClass record("ParticleSystemClass", sizeof(ParticleSystem), TypeID<ParticleSystem>, 0, 0, 0);
    (void)record;
}
} // namespace

// The order is fixed: a later record made under a key already taken replaces the earlier one, and the type ids
// of records made here follow it. Each slot belongs to the subsystem that defines the class; a slot still
// commented out is filled, in its place, when its class exists.
void RegisterAllMetaClasses()
{
    RegisterVec2Meta();                        // 1  "vec2"
    RegisterVec3Meta();                        // 2  "vec3"
    RegisterVec4Meta();                        // 3  "struct glm::detail::tvec4<float,0>"
    ZENDAR::PHYComponent::RegisterMeta();      // 4  "PHYComponent", "Physics"
    ZENDAR::Waypoint::RegisterMeta();          // 5  "Waypoint"
    ZENDAR::CommonAbilityData::RegisterMeta(); // 6  "CommonAbilityData"
    ZENDAR::ScaleData::RegisterMeta();         // 7  "ScaleData"
    ZENDAR::EtherealData::RegisterMeta();      // 8  "EtherealData"
    ZENDAR::MotionData::RegisterMeta();        // 9  "MotionData"
    ZENDAR::AbilityData::RegisterMeta();       // 10 "AbilityData"
    ZENDAR::AABB::RegisterMeta();              // 11 "BV", "BS", "AABB", "Line", "Plane"
    RegisterGameObjectMetaClasses();           // 12 "GameObjectClass" and the ten game-object classes
    RegisterParticleSystemMeta();              // 13 "ParticleSystemClass"
    GRAPHICS::ParticleEffect::RegisterMeta();  // 14 "ParticleEffectMeta"
    ZENDAR::DialogData::RegisterMeta();        // 15 "DialogData"
    ZENDAR::LevelData::RegisterMeta();         // 16 "LevelData"
}
} // namespace ZENDAR
