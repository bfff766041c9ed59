/*
 * Builds camera shots in code: a builder given an object appends clips to the ClipPlayer list of
 * its own name and then plays that list. BuiltInLists gets its names by calling the same builders
 * without an object; they return before they reach the ClipPlayer, so filling the table starts no
 * shot.
 */
#include "flow/story/CameraScripts.h"

#include "flow/story/ClipPlayer.h"
#include "world/GameObjInst.h"
#include "world/PHYComponent.h"

namespace ZENDAR
{
namespace Camera_Script
{
namespace
{
// An opening view: a second's pause, then a flight through four camera points looking at one fixed point.
std::string OpeningView(const std::string& name, GameObjInst* object, const glm::vec3& look, const glm::vec3& c0,
                        const glm::vec3& c1, const glm::vec3& c2, const glm::vec3& c3, double seconds)
{
    if (object == nullptr)
        return name;
    // An existing list comes back with its clips, so building the same view again appends a second
    // pause and flight behind the first, unless the player was cleared in between.
    ClipList& list = ClipPlayer::Instance().ClipListNamed(name);
    list.AddDelayClip(1.0);
    list.AddMoveLookPosition(look, look, look, look, c0, c1, c2, c3, seconds);
    ClipPlayer::Instance().Play(name);
    return name;
}
} // namespace

std::string TEST(GameObjInst* object)
{
    const std::string name = "TEST";
    if (object == nullptr)
        return name;
    // The position is copied once, so the flight does not follow an object that moves later.
    // Without a physics component the flight is laid around the world origin.
    const glm::vec3 p = object->m_PHYComponent ? object->m_PHYComponent->m_Position : glm::vec3(0.0f);
    ClipList& list = ClipPlayer::Instance().ClipListNamed(name);
    // The four look points come first, then the four camera points. With p = (5, 0, 5) the look
    // path runs from (-5, 0, 5) to (15, 0, 15) and the camera from (5, 0, 5) to (5, 0, 15).
    list.AddMoveLookPosition(p + glm::vec3(-10, 0, 0), p, p + glm::vec3(10, 0, 0), p + glm::vec3(10, 0, 10), p,
                             p + glm::vec3(10, 0, 0), p + glm::vec3(10, 0, 10), p + glm::vec3(0, 0, 10), 10.0);
    ClipPlayer::Instance().Play(name);
    return name;
}

std::string L2_1_Camera1(GameObjInst* object)
{
    return OpeningView("L2_1_Camera1", object, glm::vec3(9, 5, -25), glm::vec3(-8.5f, -3.5f, -50),
                       glm::vec3(-60, 29, -38), glm::vec3(-50, 18, -7), glm::vec3(0, 0, 0), 22.0);
}

std::string L4_1_Camera1(GameObjInst* object)
{
    return OpeningView("L4_1_Camera1", object, glm::vec3(1.1f, -5.5f, 46.85f), glm::vec3(14.5f, -12, 93.55f),
                       glm::vec3(-53.56f, 4.52f, 80.16f), glm::vec3(-66.16f, 4.51f, 22.28f), glm::vec3(0, 0, 0.35f),
                       12.0);
}

const std::vector<std::pair<std::string, Builder>>& BuiltInLists()
{
    static const std::vector<std::pair<std::string, Builder>> table = {
        {"", [](GameObjInst*) { return std::string(); }},
        {L2_1_Camera1(), &L2_1_Camera1},
        {L4_1_Camera1(), &L4_1_Camera1},
        {TEST(), &TEST},
    };
    return table;
}
} // namespace Camera_Script
} // namespace ZENDAR
