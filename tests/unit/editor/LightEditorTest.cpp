// The light bar: where it stands, making lights of each kind, rows that edit the records, removing each kind (the
// directional light offers no remove), and a bar that never outlives the records of a freed level.
#include "EditorFixture.h"

#include "editor/LightEditor.h"
#include "engine/LightMgr.h"
#include "world/LightBody.h"

#include <algorithm>
#include <cmath>

using namespace ZENDAR;

namespace
{
class LightEditorTest : public editortest::EditorTest
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        ForgetLights();
        LightEditor& editor = LightEditor::Instance();
        editor.m_Bar = nullptr;
        editor.m_X = editor.m_Y = 0;
        editor.m_LightTypeChoice = 0;
        LightEditor::s_OpenFlags.clear();
    }
    void TearDown() override
    {
        LightEditor::Instance().DeleteBar();
        ForgetLights();
        EditorTest::TearDown();
    }
    static void ForgetLights()
    {
        LightMgr& lights = LightMgr::Instance();
        lights.DeleteAllLight();
        lights.m_DirectionalLight.reset();
        lights.m_GlobalAmbient = glm::vec3(0.0f);
        g_PointLightCount = g_SpotLightCount = 0;
    }

    static LightEditor& Lights() { return LightEditor::Instance(); }
    static TwBarModel* LightBar() { return TweakBarModel::Instance().GetBar(Lights().m_Bar); }
    static TwRowModel* Row(const std::string& name)
    {
        return Lights().m_Bar ? TweakBarModel::Instance().FindRow(Lights().m_Bar, name) : nullptr;
    }
    static TwValue Read(const std::string& row)
    {
        TwValue value;
        TwRowModel* r = Row(row);
        EXPECT_NE(r, nullptr) << row;
        if (r != nullptr)
            TweakBarModel::Instance().ReadValue(*r, value);
        return value;
    }
    static void Write(const std::string& row, std::initializer_list<double> numbers)
    {
        TwValue value;
        std::copy(numbers.begin(), numbers.end(), value.num);
        TwRowModel* r = Row(row);
        ASSERT_NE(r, nullptr) << row;
        ASSERT_TRUE(TweakBarModel::Instance().WriteValue(*r, value)) << row;
    }
    static void Press(const std::string& row)
    {
        TwRowModel* r = Row(row);
        ASSERT_NE(r, nullptr) << row;
        TwAction action;
        action.barId = LightBar()->id;
        action.rowId = r->id;
        TweakBarModel::Instance().QueueAction(action);
        TweakBarModel::Instance().RunActions();
    }
    // Lights as a level file would bring them: two point lights, a spot light and the directional light.
    static void LoadLevelLights(const std::string& prefix)
    {
        LightMgr& lights = LightMgr::Instance();
        lights.CreatePointLight(glm::vec3(1, 2, 3), glm::vec3(0.2f), glm::vec3(0.3f), glm::vec3(0.4f), 8.0f,
                                prefix + "Point_");
        lights.CreatePointLight(glm::vec3(4, 5, 6), glm::vec3(0.2f), glm::vec3(0.3f), glm::vec3(0.4f), 8.0f,
                                prefix + "Point_");
        lights.CreateSpotLight(glm::vec3(0, 4, 0), glm::vec3(1.0f), glm::vec3(0, -1, 0), 30.0f, 0.1f, 0.8f, 0.2f,
                               1.0f, 0.1f, 0.01f, prefix + "Spot_");
        lights.m_DirectionalLight = std::make_unique<DirectionalLight>();
        lights.m_DirectionalLight->m_Name = prefix + "Sun";
    }
};

bool Near(const glm::vec3& a, const glm::vec3& b)
{
    return glm::length(a - b) < 1e-5f;
}
} // namespace

TEST_F(LightEditorTest, TheBarStandsAtTheRightEdgeAndMakesOneLightOfTheKindChosen)
{
    // Outside editor mode the editor's key run builds nothing.
    Lights().Update();
    EXPECT_EQ(Lights().m_Bar, nullptr);

    EnterEditorMode();
    SetWindow(1024, 768);
    Lights().Update();
    ASSERT_NE(LightBar(), nullptr);
    EXPECT_EQ(LightBar()->name, "Light Manager Controls");
    EXPECT_EQ(LightBar()->x, 754);
    EXPECT_EQ(LightBar()->y, 150);
    EXPECT_EQ(LightBar()->width, 260);
    EXPECT_EQ(LightBar()->height, 400);
    // A resize moves it on the next key run.
    SetWindow(1440, 900);
    Lights().Update();
    EXPECT_EQ(LightBar()->x, 1170);

    const struct
    {
        int choice;
        size_t points, spots;
        const char* name;
    } kinds[] = {{1, 1, 0, "PointLight_0"}, {2, 1, 1, "SpotLight_0"}, {1, 2, 1, "PointLight_1"}};
    for (const auto& kind : kinds)
    {
        Write("Set New Position", {1.0, 2.0, -3.0});
        Write("Choose Light", {double(kind.choice)});
        Lights().Update();
        Lights().Update();
        const LightMgr& lights = LightMgr::Instance();
        EXPECT_EQ(lights.m_PointLights.size(), kind.points) << kind.name;
        EXPECT_EQ(lights.m_SpotLights.size(), kind.spots) << kind.name;
        EXPECT_EQ(Read("Choose Light").num[0], 0) << "the choice shows None again";
        // The bar was built again from the lights, which resets the place for the next light.
        EXPECT_EQ(Read("Set New Position").num[0], 0);
        const MarkedLight* made = kind.choice == 1 ? static_cast<MarkedLight*>(lights.FindPointLight(kind.name))
                                                   : static_cast<MarkedLight*>(lights.FindSpotLight(kind.name));
        ASSERT_NE(made, nullptr) << kind.name;
        EXPECT_TRUE(Near(made->m_Position, glm::vec3(1, 2, -3))) << kind.name;
    }
    const SpotLight& spot = *LightMgr::Instance().m_SpotLights[0];
    EXPECT_NEAR(spot.m_CutOff, std::cos(15.0f * 0.017453292f), 1e-6);
    EXPECT_NEAR(spot.m_DiffuseIntensity, 0.9f, 1e-6);
    EXPECT_NEAR(Read("Cutoff Angle 0").num[0], 15.0, 1e-3);
}

TEST_F(LightEditorTest, RowsEditTheLightRecordsTheyShow)
{
    LoadLevelLights("");
    EnterEditorMode();
    Lights().Update();
    LightMgr& lights = LightMgr::Instance();
    PointLight& second = *lights.m_PointLights[1];
    SpotLight& spot = *lights.m_SpotLights[0];
    DirectionalLight& sun = *lights.m_DirectionalLight;

    const struct
    {
        const char* row;
        glm::vec3 value;
        const float* field; // the first of the field's floats
        int count;
    } rows[] = {
        {"Global Ambient", {0.1f, 0.2f, 0.3f}, &lights.m_GlobalAmbient.x, 3},
        {"Diffuse 1", {0.5f, 0.6f, 0.7f}, &second.m_Diffuse.x, 3},
        {"Specular 1", {0.7f, 0.8f, 0.9f}, &second.m_Specular.x, 3},
        {"PointLight Color 1", {0.9f, 0.1f, 0.2f}, &second.m_Color.x, 3},
        {"PointLight Position 1", {7.0f, 8.0f, 9.0f}, &second.m_Position.x, 3},
        {"Specular Power 1", {32.0f, 0, 0}, &second.m_SpecularPower, 1},
        {"SpotLight Color 0", {0.3f, 0.3f, 0.1f}, &spot.m_Color.x, 3},
        {"SpotLight Direction 0", {0.0f, -1.0f, 1.0f}, &spot.m_Direction.x, 3},
        {"SpotLight Position 0", {-2.0f, 6.0f, 1.0f}, &spot.m_Position.x, 3},
        {"Ambient Intensity 0", {0.25f, 0, 0}, &spot.m_AmbientIntensity, 1},
        {"Diffuse Intensity 0", {0.5f, 0, 0}, &spot.m_DiffuseIntensity, 1},
        {"Specular Intensity 0", {0.75f, 0, 0}, &spot.m_SpecularIntensity, 1},
        {"Atten Constant 0", {2.0f, 0, 0}, &spot.m_AttenConstant, 1},
        {"Atten Linear 0", {0.5f, 0, 0}, &spot.m_AttenLinear, 1},
        {"Atten Exp 0", {0.05f, 0, 0}, &spot.m_AttenExp, 1},
        {"DirectionalLight Color ", {1.0f, 0.9f, 0.8f}, &sun.m_Color.x, 3},
        {"DirectionalLight Direction ", {0.0f, -1.0f, 0.0f}, &sun.m_Direction.x, 3},
        {"Diffuse Intensity ", {0.6f, 0, 0}, &sun.m_DiffuseIntensity, 1},
    };
    for (const auto& r : rows)
    {
        if (r.count == 3)
            Write(r.row, {r.value.x, r.value.y, r.value.z});
        else
            Write(r.row, {r.value.x});
        for (int i = 0; i < r.count; ++i)
            EXPECT_NEAR(r.field[i], r.value[i], 1e-6) << r.row << " [" << i << "]";
        EXPECT_NEAR(Read(r.row).num[r.count - 1], r.value[r.count - 1], 1e-6) << r.row;
    }
    // The cut-off is shown in degrees and stored as the cosine of the angle.
    Write("Cutoff Angle 0", {30.0});
    EXPECT_NEAR(spot.m_CutOff, std::cos(30.0f * 0.017453292f), 1e-6);
    EXPECT_NEAR(Read("Cutoff Angle 0").num[0], 30.0, 1e-3);
    // A cosine a rounding step above 1 (from a file) shows as 0 degrees, not as a number that is none.
    spot.m_CutOff = 1.0000001f;
    EXPECT_EQ(Read("Cutoff Angle 0").num[0], 0.0);
    // A moved light is picked where it now stands.
    EXPECT_TRUE(Near(BodyOf(second)->m_Position, glm::vec3(7, 8, 9)));
    EXPECT_TRUE(Near(BodyOf(spot)->m_Position, glm::vec3(-2, 6, 1)));

    // The toggle opens the point light's five colour rows, and the next press closes them.
    for (bool opened : {true, false})
    {
        Press("Toggle Show/Hide All Point_1");
        for (const char* row : {"Diffuse 1", "Specular 1", "PointLight Color 1", "Specular Power 1",
                                "PointLight Position 1"})
            EXPECT_EQ(Row(row)->opened, opened) << row;
        EXPECT_FALSE(Row("Diffuse 0")->opened);
    }

    // Teleport places the camera as the editor's focus does: the focus distance before the light, looking along
    // the view it had (the free camera's target one unit ahead of its eye).
    Camera& camera = Camera::Instance();
    const glm::vec3 view = glm::normalize(Controls().m_EditorCamTarget - camera.m_Eye);
    Press("Teleport to Spotight 0");
    EXPECT_TRUE(Near(Controls().m_EditorCamTarget, spot.m_Position - 19.0f * view));
}

TEST_F(LightEditorTest, RemovingALightAsksAndTheDirectionalLightOffersNoRemove)
{
    LoadLevelLights("");
    LightMgr& lights = LightMgr::Instance();
    // A spot light that shares the directional light's name: no button of the directional light reaches it.
    lights.CreateSpotLight(glm::vec3(0.0f), glm::vec3(1.0f), glm::vec3(0, -1, 0), 20.0f, 0, 1, 0, 1, 0, 0,
                           "SpotLight_");
    lights.m_SpotLights.back()->m_Name = "Sun";
    EnterEditorMode();
    Lights().Update();
    EXPECT_EQ(Row("Remove SpotLight "), nullptr);
    EXPECT_NE(Row("DirectionalLight Color "), nullptr);

    const struct
    {
        const char* button;
        int reply;
        size_t points, spots;
    } presses[] = {
        {"Remove PointLight 0", IDNO, 2, 2},     {"Remove PointLight 0", IDCANCEL, 2, 2},
        {"Remove PointLight 0", IDYES, 1, 2},    {"Remove SpotLight 0", IDYES, 1, 1},
        // The manager keeps the last light of a kind; the bar is built again all the same.
        {"Remove PointLight 0", IDYES, 1, 1},
    };
    for (const auto& press : presses)
    {
        Asked().replies.push_back(press.reply);
        const size_t asked = Asked().boxes.size();
        Press(press.button);
        ASSERT_EQ(Asked().boxes.size(), asked + 1) << press.button;
        EXPECT_EQ(Asked().boxes.back().caption, "Delete Light");
        EXPECT_EQ(lights.m_PointLights.size(), press.points) << press.button << " " << press.reply;
        EXPECT_EQ(lights.m_SpotLights.size(), press.spots) << press.button << " " << press.reply;
        // Every row reads a record that is still there (the sanitizer tree would catch a stale one).
        for (const char* row : {"PointLight Position 0", "SpotLight Position 0", "DirectionalLight Color "})
            Read(row);
    }
    EXPECT_EQ(Asked().boxes[2].text, "Confirm delete light: 'Point_0' ?");
    ASSERT_NE(lights.FindSpotLight("Sun"), nullptr);
    EXPECT_NE(lights.m_DirectionalLight, nullptr);

    Asked().replies.push_back(IDYES);
    Press("Remove All Light");
    EXPECT_EQ(Asked().boxes.back().text, "Confirm delete all lights?");
    EXPECT_TRUE(lights.m_PointLights.empty());
    EXPECT_TRUE(lights.m_SpotLights.empty());
    EXPECT_EQ(Row("PointLight Position 0"), nullptr);
    EXPECT_NE(Row("DirectionalLight Color "), nullptr);
}

TEST_F(LightEditorTest, TheBarIsBuiltAfreshForTheLightsOfTheLevelThatFollows)
{
    LoadLevelLights("Old");
    EnterEditorMode();
    Lights().Update();
    ASSERT_NE(Row("PointLight Position 1"), nullptr);

    // The level's free step: its objects go (the editor lets go of what it kept), then its lights.
    GameObjMgr::Instance().DeleteAll();
    LightMgr::Instance().DeleteAllLight();
    EXPECT_EQ(Lights().m_Bar, nullptr);
    EXPECT_EQ(TweakBarModel::Instance().FindBar("Light Manager Controls"), nullptr);

    // The next level's lights, and the next editor frame.
    LightMgr::Instance().CreatePointLight(glm::vec3(9, 9, 9), glm::vec3(0.1f), glm::vec3(0.1f), glm::vec3(0.1f), 4.0f,
                                          "NewPoint_");
    Lights().Update();
    ASSERT_NE(LightBar(), nullptr);
    EXPECT_EQ(Read("PointLight Position 0").num[0], 9.0);
    EXPECT_EQ(Row("PointLight Position 1"), nullptr);
    EXPECT_NE(Row("Toggle Show/Hide All NewPoint_0"), nullptr);

    // Leaving editor mode takes the bar away too.
    PressModeKey();
    EXPECT_EQ(Lights().m_Bar, nullptr);
}

// Row names are unique in a bar, separators among them: a refused name would leave a light without its separator
// and the log with a complaint every time editor mode is entered.
TEST_F(LightEditorTest, EveryLightEndsWithASeparatorOfItsOwn)
{
    LoadLevelLights("");
    LightMgr::Instance().CreateSpotLight(glm::vec3(0.0f), glm::vec3(1.0f), glm::vec3(0, -1, 0), 20.0f, 0, 1, 0, 1, 0,
                                         0, "Spot_");
    EnterEditorMode();
    testing::internal::CaptureStderr();
    Lights().Update();
    const std::string complaints = testing::internal::GetCapturedStderr();
    EXPECT_EQ(complaints.find("Panels:"), std::string::npos) << complaints;

    const auto& rows = LightBar()->rows;
    for (const char* last :
         {"Remove PointLight 0", "Remove PointLight 1", "Remove SpotLight 0", "Remove SpotLight 1", "Specular Intensity "})
    {
        const auto at = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row->name == last; });
        ASSERT_NE(at, rows.end()) << last;
        ASSERT_NE(at + 1, rows.end()) << last;
        EXPECT_EQ((*(at + 1))->kind, TwRowKind::Separator) << "after " << last;
    }
}
