// Readable type names and their 32-bit FNV-1a hashes.
//
// The hash of a type's name is written into reflected XML (TYPEID, BASETYPEID) and is how readers find the record of
// a nested or base class, so the names must be spelled exactly as the game's existing files were made with: keyword,
// blank, fully qualified name; template arguments separated by a comma without a blank and a blank between two
// closing angle brackets; a pointer to member as "<member type> <owner without keyword>::*". The compiler's own
// type names have other forms, so every name is a literal in the table below. A type that is reflected but missing
// from the table fails to compile instead of writing a wrong hash.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace ZENDAR
{
// 32-bit FNV-1a over the bytes of the text, without a terminating zero. The empty text gives the offset basis.
constexpr uint32_t HashTypeName(std::string_view name)
{
    uint32_t h = 2166136261u;
    for (char c : name)
    {
        h ^= static_cast<uint8_t>(c);
        h *= 16777619u;
    }
    return h;
}

// How a hash appears in a file: the same 32 bits read as a signed decimal number.
constexpr int32_t TypeHashAsWritten(uint32_t hash)
{
    return static_cast<int32_t>(hash);
}

// The readable name of T. Only the rows of the table below (and those a test adds for its own types) exist.
template <typename T>
struct TypeName;

namespace TypeNameDetail
{
// "class ZENDAR::Player" -> "ZENDAR::Player": a pointer-to-member name carries the owner without its keyword.
std::string WithoutKeyword(const char* name);
} // namespace TypeNameDetail

template <typename Member, typename Owner>
struct TypeName<Member Owner::*>
{
    static const char* Get()
    {
        static const std::string name =
            std::string(TypeName<Member>::Get()) + " " + TypeNameDetail::WithoutKeyword(TypeName<Owner>::Get()) + "::*";
        return name.c_str();
    }
};

template <typename T>
uint32_t HashTypeName()
{
    static const uint32_t hash = HashTypeName(TypeName<T>::Get());
    return hash;
}

} // namespace ZENDAR

// Used at global scope only.
#define TOVALINE_TYPE_NAME(Type, text)                                                                                 \
    template <>                                                                                                        \
    struct ZENDAR::TypeName<Type>                                                                                      \
    {                                                                                                                  \
        static const char* Get() { return text; }                                                                      \
    };

// ---- The table --------------------------------------------------------------------------------------------------
// Classes of the other subsystems are only declared here; their headers define them. The keyword in each name is
// the one the game's files were written with where known, and our fixed choice elsewhere: polymorphic classes are
// "class", plain records "struct". Declaring with the other keyword than the definition is harmless in C++.

namespace ZENDAR
{
class GameObjInst;
class Player;
class Companion;
class Interactable;
class Trigger;
class AI;
class Baka;
class AIWaypoint;
class Prop;
class Environment;
class Background;
class PHYComponent;
class Physics;
struct BV;
struct BS;
struct AABB;
struct OBB;
struct Line;
struct Plane;
// A 32-bit signed enumeration; it can only be declared ahead with its underlying type, so its definition must say
// ": int" too.
enum BVTYPE : int;
class CommonAbilityData;
class ScaleData;
class EtherealData;
class MotionData;
class RadianceData;
class AntiGravityData;
class AbilityData;
struct Waypoint;
struct DialogData;
struct LevelData;

class InteractableCollidesWithTriggerCondition;
class InteractableUncollidesWithTriggerCondition;
class LevelLoadedTriggerCondition;
class PlayerCollidesWithTriggerCondition;
class PropCollidesWithTriggerCondition;
class EmitParticleOutcome;
class EndOfLevelOutcome;
class HideBaka;
class HideOutcome;
class JournalOutcome;
class KillPlayerOutcome;
class MovePropOutcome;
class PlacePlayerOutcome;
class PlaySFXOutcome;
class ResetPlayerAbilityOutcome;
class SaveCheckpointOutcome;
class SetTextureOutcome;
class SetTransitionOutcome;
class ShowBaka;
class ShowOutcome;
class StopSFXOutcome;
class TeleportOutcome;
} // namespace ZENDAR

namespace GRAPHICS
{
struct ParticleEffect;
} // namespace GRAPHICS

// Fundamental types.
TOVALINE_TYPE_NAME(bool, "bool")
TOVALINE_TYPE_NAME(char, "char")
TOVALINE_TYPE_NAME(unsigned char, "unsigned char")
TOVALINE_TYPE_NAME(short, "short")
TOVALINE_TYPE_NAME(unsigned short, "unsigned short")
TOVALINE_TYPE_NAME(int, "int")
TOVALINE_TYPE_NAME(unsigned int, "unsigned int")
TOVALINE_TYPE_NAME(long, "long")
TOVALINE_TYPE_NAME(unsigned long, "unsigned long")
TOVALINE_TYPE_NAME(float, "float")
TOVALINE_TYPE_NAME(double, "double")

// Library types.
TOVALINE_TYPE_NAME(std::string, "class std::basic_string<char,struct std::char_traits<char>,class std::allocator<char> >")
TOVALINE_TYPE_NAME(glm::vec2, "struct glm::detail::tvec2<float,0>")
TOVALINE_TYPE_NAME(glm::vec3, "struct glm::detail::tvec3<float,0>")
TOVALINE_TYPE_NAME(glm::vec4, "struct glm::detail::tvec4<float,0>")
TOVALINE_TYPE_NAME(std::vector<ZENDAR::Waypoint>,
                   "class std::vector<struct ZENDAR::Waypoint,class std::allocator<struct ZENDAR::Waypoint> >")

// Game objects.
TOVALINE_TYPE_NAME(ZENDAR::GameObjInst, "class ZENDAR::GameObjInst")
TOVALINE_TYPE_NAME(ZENDAR::Player, "class ZENDAR::Player")
TOVALINE_TYPE_NAME(ZENDAR::Companion, "class ZENDAR::Companion")
TOVALINE_TYPE_NAME(ZENDAR::Interactable, "class ZENDAR::Interactable")
TOVALINE_TYPE_NAME(ZENDAR::Trigger, "class ZENDAR::Trigger")
TOVALINE_TYPE_NAME(ZENDAR::AI, "class ZENDAR::AI")
TOVALINE_TYPE_NAME(ZENDAR::Baka, "class ZENDAR::Baka")
TOVALINE_TYPE_NAME(ZENDAR::AIWaypoint, "class ZENDAR::AIWaypoint")
TOVALINE_TYPE_NAME(ZENDAR::Prop, "class ZENDAR::Prop")
TOVALINE_TYPE_NAME(ZENDAR::Environment, "class ZENDAR::Environment")
TOVALINE_TYPE_NAME(ZENDAR::Background, "class ZENDAR::Background")

// Physics body and geometry.
TOVALINE_TYPE_NAME(ZENDAR::PHYComponent, "class ZENDAR::PHYComponent")
TOVALINE_TYPE_NAME(ZENDAR::Physics, "class ZENDAR::Physics")
TOVALINE_TYPE_NAME(ZENDAR::BV, "struct ZENDAR::BV")
TOVALINE_TYPE_NAME(ZENDAR::BS, "struct ZENDAR::BS")
TOVALINE_TYPE_NAME(ZENDAR::AABB, "struct ZENDAR::AABB")
TOVALINE_TYPE_NAME(ZENDAR::OBB, "struct ZENDAR::OBB")
TOVALINE_TYPE_NAME(ZENDAR::Line, "struct ZENDAR::Line")
TOVALINE_TYPE_NAME(ZENDAR::Plane, "struct ZENDAR::Plane")
TOVALINE_TYPE_NAME(ZENDAR::BVTYPE, "enum ZENDAR::BVTYPE")

// Ability data.
TOVALINE_TYPE_NAME(ZENDAR::CommonAbilityData, "class ZENDAR::CommonAbilityData")
TOVALINE_TYPE_NAME(ZENDAR::ScaleData, "class ZENDAR::ScaleData")
TOVALINE_TYPE_NAME(ZENDAR::EtherealData, "class ZENDAR::EtherealData")
TOVALINE_TYPE_NAME(ZENDAR::MotionData, "class ZENDAR::MotionData")
TOVALINE_TYPE_NAME(ZENDAR::RadianceData, "class ZENDAR::RadianceData")
TOVALINE_TYPE_NAME(ZENDAR::AntiGravityData, "class ZENDAR::AntiGravityData")
TOVALINE_TYPE_NAME(ZENDAR::AbilityData, "class ZENDAR::AbilityData")
TOVALINE_TYPE_NAME(ZENDAR::Waypoint, "struct ZENDAR::Waypoint")

// Game-flow records and the particle effect.
TOVALINE_TYPE_NAME(ZENDAR::DialogData, "struct ZENDAR::DialogData")
TOVALINE_TYPE_NAME(ZENDAR::LevelData, "struct ZENDAR::LevelData")
TOVALINE_TYPE_NAME(GRAPHICS::ParticleEffect, "struct GRAPHICS::ParticleEffect")

// Trigger conditions and outcomes: they have no records, but their XML operations look themselves up by hash
// (those whose XML operations do nothing need no name).
TOVALINE_TYPE_NAME(ZENDAR::InteractableCollidesWithTriggerCondition,
                   "class ZENDAR::InteractableCollidesWithTriggerCondition")
TOVALINE_TYPE_NAME(ZENDAR::InteractableUncollidesWithTriggerCondition,
                   "class ZENDAR::InteractableUncollidesWithTriggerCondition")
TOVALINE_TYPE_NAME(ZENDAR::LevelLoadedTriggerCondition, "class ZENDAR::LevelLoadedTriggerCondition")
TOVALINE_TYPE_NAME(ZENDAR::PlayerCollidesWithTriggerCondition, "class ZENDAR::PlayerCollidesWithTriggerCondition")
TOVALINE_TYPE_NAME(ZENDAR::PropCollidesWithTriggerCondition, "class ZENDAR::PropCollidesWithTriggerCondition")
TOVALINE_TYPE_NAME(ZENDAR::EmitParticleOutcome, "class ZENDAR::EmitParticleOutcome")
TOVALINE_TYPE_NAME(ZENDAR::EndOfLevelOutcome, "class ZENDAR::EndOfLevelOutcome")
TOVALINE_TYPE_NAME(ZENDAR::HideBaka, "class ZENDAR::HideBaka")
TOVALINE_TYPE_NAME(ZENDAR::HideOutcome, "class ZENDAR::HideOutcome")
TOVALINE_TYPE_NAME(ZENDAR::JournalOutcome, "class ZENDAR::JournalOutcome")
TOVALINE_TYPE_NAME(ZENDAR::KillPlayerOutcome, "class ZENDAR::KillPlayerOutcome")
TOVALINE_TYPE_NAME(ZENDAR::MovePropOutcome, "class ZENDAR::MovePropOutcome")
TOVALINE_TYPE_NAME(ZENDAR::PlacePlayerOutcome, "class ZENDAR::PlacePlayerOutcome")
TOVALINE_TYPE_NAME(ZENDAR::PlaySFXOutcome, "class ZENDAR::PlaySFXOutcome")
TOVALINE_TYPE_NAME(ZENDAR::ResetPlayerAbilityOutcome, "class ZENDAR::ResetPlayerAbilityOutcome")
TOVALINE_TYPE_NAME(ZENDAR::SaveCheckpointOutcome, "class ZENDAR::SaveCheckpointOutcome")
TOVALINE_TYPE_NAME(ZENDAR::SetTextureOutcome, "class ZENDAR::SetTextureOutcome")
TOVALINE_TYPE_NAME(ZENDAR::SetTransitionOutcome, "class ZENDAR::SetTransitionOutcome")
TOVALINE_TYPE_NAME(ZENDAR::ShowBaka, "class ZENDAR::ShowBaka")
TOVALINE_TYPE_NAME(ZENDAR::ShowOutcome, "class ZENDAR::ShowOutcome")
TOVALINE_TYPE_NAME(ZENDAR::StopSFXOutcome, "class ZENDAR::StopSFXOutcome")
TOVALINE_TYPE_NAME(ZENDAR::TeleportOutcome, "class ZENDAR::TeleportOutcome")
