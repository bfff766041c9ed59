#include "WorldFixture.h"

#include "world/AI.h"
#include "world/AIWaypoint.h"
#include "world/Baka.h"
#include "world/Companion.h"
#include "world/Environment.h"
#include "world/GameObjInst.h"
#include "world/Interactable.h"
#include "world/ObjectFactory.h"
#include "world/PHYComponent.h"
#include "world/Player.h"
#include "world/Prop.h"
#include "world/Trigger.h"

#include <algorithm>
#include <cmath>

using namespace ZENDAR;
using worldtest::ReadLayout;

namespace
{

// One layout element with every common attribute; `extra` (name="value" pairs) replaces or adds attributes.
std::string Element(const std::string& className, const std::string& goId, const std::string& extra = "",
                    const std::string& elementName = "Obj")
{
    std::vector<std::pair<std::string, std::string>> attributes = {
        {"ClassName", className}, {"GO_ID", goId}, {"Model_ID", "MODEL_CUBE"}, {"Tex_ID", "TEX_WHITE"},
        {"IsAlive", "1"},         {"AlphaVal", "1"}, {"ScaleVecX", "1"},      {"ScaleVecY", "1"},
        {"ScaleVecZ", "1"},       {"RotVecX", "0"},  {"RotVecY", "0"},        {"RotVecZ", "0"},
        {"Grav_On", "0"},         {"PosX", "1"},     {"PosY", "2"},           {"PosZ", "3"},
        {"VelX", "0"},            {"VelY", "0"},     {"VelZ", "0"}};
    tinyxml2::XMLDocument parsed;
    parsed.Parse(("<x " + extra + "/>").c_str());
    for (const auto* a = parsed.FirstChildElement()->FirstAttribute(); a != nullptr; a = a->Next())
    {
        const auto same = std::find_if(attributes.begin(), attributes.end(),
                                       [&](const auto& pair) { return pair.first == a->Name(); });
        if (same != attributes.end())
            same->second = a->Value();
        else
            attributes.emplace_back(a->Name(), a->Value());
    }
    tinyxml2::XMLDocument document;
    tinyxml2::XMLElement* element = document.NewElement(elementName.c_str());
    document.InsertEndChild(element);
    for (const auto& pair : attributes)
        element->SetAttribute(pair.first.c_str(), pair.second.c_str());
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    return printer.CStr();
}

template <typename Map>
std::vector<std::string> Names(const Map& map)
{
    std::vector<std::string> names;
    for (const auto& entry : map)
        names.push_back(entry.first);
    std::sort(names.begin(), names.end());
    return names;
}

using LayoutTest = worldtest::WorldTest;

} // namespace

// The sample level holds each class once. Saved and read back, it gives the same objects with the same
// attributes, and saving that again gives the same file contents.
TEST_F(LayoutTest, SampleLevelRoundTrips)
{
    GameObjMgr& mgr = GameObjMgr::Instance();
    EXPECT_TRUE(mgr.CreateAndInitGameObjects(SampleLevel()));
    EXPECT_EQ(Names(mgr.m_EnvironmentMap), std::vector<std::string>{"Floor"});
    EXPECT_EQ(Names(mgr.m_InteractableMap), std::vector<std::string>{"Crate"});
    EXPECT_EQ(Names(mgr.m_TriggerMap), std::vector<std::string>{"Gate"});
    EXPECT_EQ(Names(mgr.m_PropMap), std::vector<std::string>{"Lift"});
    EXPECT_EQ(Names(mgr.m_AIMap), std::vector<std::string>{"Drone"});
    EXPECT_EQ(Names(mgr.m_AIWaypointMap), std::vector<std::string>{"Lookout"});
    EXPECT_EQ(Names(mgr.m_AllObjects),
              (std::vector<std::string>{"Baka", "Crate", "Drone", "Floor", "Gate", "Lift", "Lookout"}));
    EXPECT_EQ(Player::Instance().m_PHYComponent->m_Position, glm::vec3(0, 1.5f, 6));
    EXPECT_EQ(Player::Instance().m_StartPos, glm::vec3(0, 1.5f, 6));

    const std::string first = Scratch("first.xml");
    ASSERT_TRUE(mgr.SaveGameObjects(first));
    const worldtest::LayoutContents original = ReadLayout(SampleLevel());
    const worldtest::LayoutContents saved = ReadLayout(first);
    EXPECT_EQ(saved.byName, original.byName);
    ASSERT_GE(saved.order.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(saved.order.begin(), saved.order.begin() + 3),
              (std::vector<std::string>{"Player", "Companion", "Baka"}));

    mgr.DeleteAll();
    mgr.CreateAndInitGameObjects(first);
    const std::string second = Scratch("second.xml");
    ASSERT_TRUE(mgr.SaveGameObjects(second));
    EXPECT_EQ(ReadLayout(second).byName, saved.byName);
}

TEST_F(LayoutTest, AttributeRules)
{
    GameObjMgr& mgr = GameObjMgr::Instance();
    const std::string path = WriteFile(
        "rules.xml",
        Element("Prop", "AliveWord", "IsAlive=\"true\" Grav_On=\"0\"") + Element("Prop", "AliveYes", "IsAlive=\"yes\"") +
            Element("Interactable", "Limits",
                    "MinScale=\"2\" MaxScale=\"1\" ScaleFactor=\"0\" ScaleAbilityDelay=\"-1\" NumOfWaypoint=\"2\" "
                    "WaypointName1=\"A\" Waypoint1X=\"1\" Waypoint1Y=\"2\" Waypoint1Z=\"3\" WaypointName2=\"B\" "
                    "Waypoint2Y=\"5\" Waypoint2Z=\"6\" ActiveAbilities=\"4\" IsCollidable=\"1\" "
                    "EtherealAbilityDelay=\"0\" WaitLimit=\"1\" WaypointSpeed=\"2\" MotionAbilityDelay=\"0\" "
                    "WaypointTimer=\"0\"") +
            Element("AI", "Speedy", "MinMoveSpeed=\"7\" MaxMoveSpeed=\"9\"") +
            Element("AIWaypoint", "Spaced", "Distance=\"2.5\" AIScript=\" Say\tHello \" CAMScript=\"Pan\nLeft\"") +
            Element("player", "LowerCase") + Element("Unknown", "Nobody"));

    testing::internal::CaptureStdout();
    mgr.CreateAndInitGameObjects(path);
    const std::string out = testing::internal::GetCapturedStdout();

    EXPECT_TRUE(mgr.m_PropMap.at("AliveWord")->m_IsAlive);
    EXPECT_FALSE(mgr.m_PropMap.at("AliveYes")->m_IsAlive);
    const PHYComponent& body = *mgr.m_PropMap.at("AliveWord")->m_PHYComponent;
    EXPECT_FALSE(body.m_HasGravity);
    EXPECT_EQ(body.m_Force.y, 0.0f);

    // The maximum 1 is read first and taken; the minimum 2 is then above it and refused.
    const Interactable& limits = *mgr.m_InteractableMap.at("Limits");
    EXPECT_EQ(limits.m_AbilityData.SD.m_maxScale, 1.0f);
    EXPECT_EQ(limits.m_AbilityData.SD.m_minScale, 1.0f);
    EXPECT_EQ(limits.m_AbilityData.SD.m_scaleFactor, 0.01f);
    EXPECT_EQ(limits.m_AbilityData.SD.m_abilityDelay, 0.0f);
    ASSERT_EQ(limits.m_AbilityData.MD.m_WaypointList.size(), 2u);
    EXPECT_EQ(limits.m_AbilityData.MD.m_WaypointList[1].Name, "B");
    EXPECT_EQ(limits.m_AbilityData.MD.m_WaypointList[1].Waypt, glm::vec3(0, 5, 6));
    // Ethereal: translucent and passable, whatever the file's alpha said.
    EXPECT_FLOAT_EQ(limits.m_Alpha, 0.7f);
    EXPECT_FALSE(limits.m_PHYComponent->m_IsCollidable);
    EXPECT_EQ(limits.m_CurrentAbility, static_cast<uint32_t>(Ethereal));

    // Speeds are written but a load restores the class's own.
    EXPECT_EQ(mgr.m_AIMap.at("Speedy")->m_MinMovementSpeed, 1.0f);
    EXPECT_EQ(mgr.m_AIMap.at("Speedy")->m_MaxMovementSpeed, 2.0f);
    const AIWaypoint& spaced = *mgr.m_AIWaypointMap.at("Spaced");
    EXPECT_EQ(spaced.m_AIScript, "SayHello");
    EXPECT_EQ(spaced.m_CamScript, "PanLeft");
    EXPECT_EQ(spaced.m_DetectionRadius, 2.5f);

    // "player" is not "Player", and unknown classes are skipped: neither reaches a map.
    EXPECT_EQ(mgr.m_AllObjects.count("LowerCase"), 0u);
    EXPECT_EQ(mgr.m_AllObjects.count("Nobody"), 0u);
    // One "DIE" for the missing x of waypoint 2 (the rest of the file is complete).
    size_t dies = 0;
    for (size_t at = out.find("DIE"); at != std::string::npos; at = out.find("DIE", at + 1))
        ++dies;
    EXPECT_EQ(dies, 1u) << out;
    EXPECT_NE(out.find("Objects init successfully."), std::string::npos);
}

TEST_F(LayoutTest, DamagedFilesAreReportedAndCreateNothing)
{
    GameObjMgr& mgr = GameObjMgr::Instance();
    const struct
    {
        const char* name;
        std::string path;
        const char* message;
    } cases[] = {
        {"empty path", "", "Empty path!"},
        {"missing file", Scratch("absent.xml"), "Unable to load XML file."},
        {"not well-formed", WriteFile("broken.xml", Element("Prop", "Half") + "<Prop ClassName=\"Prop\""),
         "Unable to load XML file."},
    };
    for (const auto& c : cases)
    {
        testing::internal::CaptureStdout();
        const bool loaded = mgr.CreateAndInitGameObjects(c.path);
        const std::string out = testing::internal::GetCapturedStdout();
        EXPECT_FALSE(loaded) << c.name;
        EXPECT_NE(out.find(c.message), std::string::npos) << c.name << ": " << out;
        EXPECT_TRUE(mgr.m_AllObjects.empty()) << c.name;
    }
}

// Layout content that once crashed or hung the loader: non-numbers, positions that are not finite, a waypoint
// count far beyond what the element holds, ability bits outside the five abilities.
TEST_F(LayoutTest, HostileValuesLoadSafely)
{
    GameObjMgr& mgr = GameObjMgr::Instance();
    const std::string path = WriteFile(
        "hostile.xml", Element("Prop", "NotANumber", "PosX=\"abc\" PosY=\"4\" PosZ=\"5\"") +
                           Element("Prop", "NaNY", "PosY=\"nan\"") + Element("Prop", "InfZ", "PosZ=\"inf\"") +
                           Element("Interactable", "Counted", "NumOfWaypoint=\"2000000000\" ActiveAbilities=\"64\""));
    testing::internal::CaptureStdout();
    mgr.CreateAndInitGameObjects(path);
    const std::string out = testing::internal::GetCapturedStdout();

    // A value that cannot be used is reported with its file, line and text, and reads as the layout's default 0;
    // the other axes stand. No component that is not finite reaches an object.
    EXPECT_EQ(mgr.m_PropMap.at("NotANumber")->m_PHYComponent->m_Position, glm::vec3(0, 4, 5));
    EXPECT_NE(out.find("hostile.xml line 1: <Obj> PosX=\"abc\" is not a number; 0 is kept."), std::string::npos)
        << out;
    EXPECT_EQ(mgr.m_PropMap.at("NaNY")->m_PHYComponent->m_Position, glm::vec3(1, 0, 3));
    EXPECT_NE(out.find("line 2: <Obj> PosY=\"nan\" is not a finite number"), std::string::npos) << out;
    EXPECT_EQ(mgr.m_PropMap.at("InfZ")->m_PHYComponent->m_Position, glm::vec3(1, 2, 0));
    const Interactable& counted = *mgr.m_InteractableMap.at("Counted");
    EXPECT_LT(counted.m_AbilityData.MD.m_WaypointList.size(), 40u);
    EXPECT_EQ(counted.m_ActiveAbilities, 64u);
    EXPECT_FALSE(const_cast<Interactable&>(counted).CycleAbility());
}

TEST_F(LayoutTest, DuplicateNamesKeepEveryObjectListedOnce)
{
    GameObjMgr& mgr = GameObjMgr::Instance();
    const std::string path =
        WriteFile("twins.xml", Element("Trigger", "Twin", "", "A") + Element("Trigger", "Twin", "PosX=\"9\"", "B") +
                                   Element("Interactable", "Pair") + Element("Interactable", "Pair", "PosX=\"7\"") +
                                   Element("Environment", "Pair"));
    testing::internal::CaptureStdout();
    mgr.CreateAndInitGameObjects(path);
    const std::string out = testing::internal::GetCapturedStdout();

    // Both triggers live and are listed; the first keeps the name.
    ASSERT_EQ(mgr.m_TriggerMap.size(), 2u);
    EXPECT_EQ(mgr.m_TriggerMap.at("Twin")->m_PHYComponent->m_Position.x, 1.0f);
    for (const auto& entry : mgr.m_TriggerMap)
    {
        EXPECT_EQ(entry.first, entry.second->m_GoInstID);
        EXPECT_EQ(mgr.m_AllObjects.at(entry.first), entry.second);
        EXPECT_EQ(TriggerNameMap.at(entry.first), entry.second);
        EXPECT_TRUE(entry.second->m_IsAlive);
    }
    // The interactables: two in the map, both in the class list, neither a ghost.
    ASSERT_EQ(mgr.m_InteractableMap.size(), 2u);
    for (const auto& entry : mgr.m_InteractableMap)
    {
        EXPECT_NE(std::find(InteractableList.begin(), InteractableList.end(), entry.second), InteractableList.end());
        EXPECT_EQ(InteractableRegistry.at(entry.first), entry.second);
    }
    EXPECT_EQ(InteractableList.size(), 2u);
    EXPECT_EQ(mgr.m_EnvironmentMap.size(), 1u);
    EXPECT_EQ(mgr.m_AllObjects.size(), 5u + 0u);
    EXPECT_NE(out.find("is taken"), std::string::npos);

    // What was renamed saves and loads under its new name.
    const std::string saved = Scratch("twins-saved.xml");
    ASSERT_TRUE(mgr.SaveGameObjects(saved));
    mgr.DeleteAll();
    mgr.CreateAndInitGameObjects(saved);
    EXPECT_EQ(mgr.m_TriggerMap.size(), 2u);
    EXPECT_EQ(mgr.m_InteractableMap.size(), 2u);
}

// Unique names that are no XML names (empty, blanks, a leading digit, markup characters) still make a file that
// reads back, and keep their exact text.
TEST_F(LayoutTest, OddNamesSaveAsReadableFiles)
{
    GameObjMgr& mgr = GameObjMgr::Instance();
    const std::vector<std::string> odd = {"", "two words", "1st", "<tag>", "a&b", "x:y", "\xc3\xa9t\xc3\xa9"};
    for (const std::string& name : odd)
    {
        GameObjInst* prop = ObjectFactory::Instance().Create("Prop");
        prop->m_GoInstID = name;
        mgr.AddObject("Prop", prop);
    }
    const std::string path = Scratch("odd.xml");
    ASSERT_TRUE(mgr.SaveGameObjects(path));
    mgr.DeleteAll();

    mgr.CreateAndInitGameObjects(path);
    std::vector<std::string> expected = odd;
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(Names(mgr.m_PropMap), expected);
}

TEST_F(LayoutTest, FailedSaveIsReportedAndKeepsTheOldFile)
{
    GameObjMgr& mgr = GameObjMgr::Instance();
    mgr.CreateAndInitGameObjects(SampleLevel());
    const std::string path = WriteFile("level.xml", "<Old ClassName=\"Prop\"/>");

    // A folder in the way of the file, and a folder that does not exist.
    std::filesystem::create_directories(Scratch("taken"));
    for (const std::string& target : {Scratch("taken"), Scratch("missing/level.xml")})
    {
        testing::internal::CaptureStdout();
        EXPECT_FALSE(mgr.SaveGameObjects(target)) << target;
        EXPECT_NE(testing::internal::GetCapturedStdout().find("not saved"), std::string::npos);
    }
    EXPECT_TRUE(std::filesystem::is_directory(Scratch("taken")));

    // A good save replaces the old file whole and leaves nothing beside it.
    ASSERT_TRUE(mgr.SaveGameObjects(path));
    EXPECT_EQ(ReadLayout(path).order.front(), "Player");
    size_t files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(m_Scratch.Path()))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1u);
}

// A restart or a new level ends the old objects for good: the class lists and the object list do not grow.
TEST_F(LayoutTest, LevelEndFreesTheObjects)
{
    GameObjMgr& mgr = GameObjMgr::Instance();
    mgr.CreateAndInitGameObjects(SampleLevel());
    mgr.DeleteAll();
    const size_t baseline = GameObjInstList.size();
    for (int restart = 0; restart < 3; ++restart)
    {
        mgr.CreateAndInitGameObjects(SampleLevel());
        EXPECT_EQ(InteractableList.size(), 1u);
        EXPECT_EQ(EnvironmentList.size(), 1u);
        EXPECT_EQ(MovingPropList.size(), 1u);
        mgr.DeleteAll();
        EXPECT_EQ(GameObjInstList.size(), baseline);
        EXPECT_TRUE(InteractableList.empty());
        EXPECT_TRUE(EnvironmentList.empty());
        EXPECT_TRUE(MovingPropList.empty());
        EXPECT_TRUE(TriggerNameMap.empty());
        EXPECT_TRUE(mgr.m_AllObjects.empty());
    }
    // The single objects stay and are only killed.
    EXPECT_FALSE(Baka::Instance().m_IsAlive);
    EXPECT_NE(std::find(GameObjInstList.begin(), GameObjInstList.end(), &Baka::Instance()), GameObjInstList.end());
}

// An object whose model identifier names no model is reported, still placed, kept as the file had it on save,
// and safe to update and draw.
TEST_F(LayoutTest, UnknownModelIsReportedAndKept)
{
    GameObjMgr& mgr = GameObjMgr::Instance();
    const std::string path = WriteFile("nomodel.xml", Element("Environment", "Ghost", "Model_ID=\"MODEL_NOPE\""));
    testing::internal::CaptureStdout();
    mgr.CreateAndInitGameObjects(path);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("MODEL_NOPE"), std::string::npos);

    Environment& ghost = *mgr.m_EnvironmentMap.at("Ghost");
    EXPECT_EQ(ghost.m_PHYComponent->m_Position, glm::vec3(1, 2, 3));
    EXPECT_EQ(ghost.m_PHYComponent->m_BVSet->m_OBB.m_WorldCenter, glm::vec3(1, 2, 3));
    Environment::SetAutoUpdate(true);
    float dt = 1.0f / 60.0f;
    mgr.Update(&dt);
    ghost.Draw(false);

    const std::string saved = Scratch("nomodel-saved.xml");
    ASSERT_TRUE(mgr.SaveGameObjects(saved));
    EXPECT_EQ(ReadLayout(saved).byName.at("Ghost").at("Model_ID"), "MODEL_NOPE");
}
