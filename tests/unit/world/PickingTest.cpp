/*
 * Checks which object a ray through the window centre picks, using boxes set by hand. Each table
 * case puts its objects into a map and asks PickDetail::Nearest for the one hit first; a last part
 * makes the same call on a list of owning pointers. Every ray starts at the origin and runs down
 * -z, so a box on the axis is entered at its centre's z plus its half size.
 */
#include "GeometryFixtures.h"

#include "engine/Utilities.h"
#include "world/Picking.h"
#include "world/Prop.h"

#include <glm/gtc/matrix_transform.hpp>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

using namespace ZENDAR;

namespace
{
constexpr float kWidth = 640, kHeight = 480;

// A camera at the origin looking down -z; the window centre is the view axis.
PickRay CentreRay(const glm::vec3& eye = glm::vec3(0.0f))
{
    // Half the vertical opening is 30 degrees, so the near plane at 0.1 reaches 0.058 up and, at
    // 640 / 480, 0.077 to the side.
    const float top = 0.1f * std::tan(glm::radians(30.0f)), right = top * kWidth / kHeight;
    const glm::mat4 projection = glm::frustum(-right, right, -top, top, 0.1f, 100.0f);
    const glm::mat4 view = glm::lookAt(eye, eye + glm::vec3(0, 0, -1), glm::vec3(0, 1, 0));
    return PickRayAt(projection, view, ScreenToNdcMatrix(kWidth, kHeight), kWidth / 2, kHeight / 2);
}

std::unique_ptr<Prop> BoxAt(const glm::vec3& centre, float half)
{
    auto prop = std::make_unique<Prop>();
    prop->m_PHYComponent->m_BVSet->m_OBB = geomtest::MakeOBB(centre, glm::vec3(half), {0, 0, 0});
    return prop;
}

struct FakeLight
{
    std::unique_ptr<PHYComponent> m_Body;
};
} // namespace

TEST(Picking, NearestBoxUnderTheScreenCentre)
{
    const auto nearBox = BoxAt({0, 0, -5}, 1.0f);
    const auto farBox = BoxAt({0, 0, -5.5f}, 1.0f);
    const auto behind = BoxAt({0, 0, 5}, 1.0f);
    const auto aside = BoxAt({5, 0, -5}, 1.0f);
    const auto around = BoxAt({0, 0, 0}, 3.0f);
    const auto inside = BoxAt({0, 0, -2}, 0.5f);

    // The near box is entered at z = -4 and the far one at -4.5, although they overlap. From
    // inside the box of half size 3 the exit is at -3, which beats the near box at -4 but loses to
    // the small box entered at -1.5.
    const struct
    {
        const char* name;
        std::vector<Prop*> objects;
        Prop* expected;
    } cases[] = {
        {"overlapping boxes: the nearer entry wins", {farBox.get(), nearBox.get()}, nearBox.get()},
        {"a box behind the camera is not picked", {behind.get()}, nullptr},
        {"a box beside the ray is not picked", {aside.get()}, nullptr},
        // Inside a box the ray hits at its exit: that wins over a box beyond it, not over one entered before.
        {"camera inside a box, another beyond", {around.get(), nearBox.get()}, around.get()},
        {"camera inside a box, another within", {around.get(), inside.get()}, inside.get()},
        {"nothing", {}, nullptr},
    };
    for (const auto& c : cases)
    {
        // An unordered map gives no fixed order of visits, so the distances alone have to decide.
        std::unordered_map<std::string, Prop*> map;
        for (size_t i = 0; i < c.objects.size(); ++i)
            map["Object" + std::to_string(i)] = c.objects[i];
        EXPECT_EQ(PickDetail::Nearest(CentreRay(), map), c.expected) << c.name;
    }

    // Lights held by owning pointers in a list, picked by their bodies' boxes.
    std::vector<std::unique_ptr<FakeLight>> lights;
    // The nearer light is added second, so taking the first one hit would fail: its box is entered
    // at -3.5, the other at -8.5.
    for (const float z : {-9.0f, -4.0f})
    {
        lights.push_back(std::make_unique<FakeLight>());
        lights.back()->m_Body = std::make_unique<PHYComponent>();
        lights.back()->m_Body->m_BVSet->m_OBB = geomtest::MakeOBB({0, 0, z}, glm::vec3(0.5f), {0, 0, 0});
    }
    lights.push_back(std::make_unique<FakeLight>()); // no body: never picked
    EXPECT_EQ(PickDetail::Nearest(CentreRay(), lights), lights[1].get());
}
