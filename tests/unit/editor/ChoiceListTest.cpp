// Choice lists and ability switches: what a list offers and shows, a pick applied on the next editor frame (and only
// to what the list was built for), and the five switches of an Interactable.
#include "PanelFixture.h"

#include "editor/ChoiceLists.h"
#include "editor/EditorHooks.h"
#include "engine/Model.h"
#include "engine/ParticleEffect.h"
#include "world/AIWaypoint.h"
#include "world/AbilityFlag.h"
#include "world/Environment.h"
#include "world/GFXComponent.h"
#include "world/Interactable.h"
#include "world/ModelVolumes.h"
#include "world/PHYComponent.h"

using namespace ZENDAR;
using paneltest::kModels;
using paneltest::kTextures;
using paneltest::PanelTest;

namespace
{
using Rows = std::vector<std::string>;

class ChoiceListTest : public PanelTest
{
protected:
    void SetUp() override
    {
        PanelTest::SetUp();
        m_SavedHooks = g_EditorHooks;
        g_EditorHooks.aiScriptNames = [] { return Rows{"", "Intro", "Outro", "Intro"}; };
        g_EditorHooks.cameraScriptNames = [] { return Rows{"", "Pan"}; };
    }
    void TearDown() override
    {
        g_EditorHooks = m_SavedHooks;
        PanelTest::TearDown();
    }
    template <typename T>
    TwBar* Open(T& object, const std::string& model, const std::string& texture)
    {
        object.m_GFXComponent->m_ModelID = model;
        object.m_GFXComponent->m_TextureID = texture;
        Mgr().BuildObjectPanel(&object, object.GetClassName());
        return Mgr().m_OpenBar;
    }
    // What the editor does once per frame with the open panel's object.
    static void EditorFrame(GameObjInst* object)
    {
        ApplyModelSelection(object);
        ApplyTextureSelection(object);
        ApplyScriptSelection(object);
    }

    EditorHooks m_SavedHooks;
};
} // namespace

TEST_F(ChoiceListTest, AListShowsTheCurrentNameAndAppliesAnotherPickOnTheNextFrame)
{
    Environment object;
    TwBar* panel = Open(object, kModels[1], kTextures[0]);
    const Rows models = Items(panel, "Models");
    const Rows textures = Items(panel, "Textures");
    ASSERT_NE(IndexOf(models, kModels[0]), -1);
    ASSERT_NE(IndexOf(textures, kTextures[1]), -1);
    EXPECT_TRUE(std::is_sorted(models.begin(), models.end()));
    EXPECT_EQ(Read(panel, "Models"), IndexOf(models, kModels[1]));
    EXPECT_EQ(Read(panel, "Textures"), IndexOf(textures, kTextures[0]));

    // The shown item picked again changes nothing.
    Set(panel, "Models", IndexOf(models, kModels[1]));
    EditorFrame(&object);
    EXPECT_EQ(object.m_GFXComponent->m_Model, nullptr);

    // Another pick waits for the editor's frame, then sets the identifier and resolves model, box and texture.
    Set(panel, "Models", IndexOf(models, kModels[0]));
    Set(panel, "Textures", IndexOf(textures, kTextures[1]));
    EXPECT_EQ(object.m_GFXComponent->m_ModelID, kModels[1]);
    EditorFrame(&object);
    ZENDAR::Model* model = ModelMgr::Instance().GetModel(kModels[0]);
    EXPECT_EQ(object.m_GFXComponent->m_ModelID, kModels[0]);
    EXPECT_EQ(object.m_GFXComponent->m_Model, model);
    EXPECT_EQ(object.m_GFXComponent->m_OBB, &VolumesOf(*model).m_OBB);
    EXPECT_EQ(object.m_GFXComponent->m_TextureID, kTextures[1]);
    EXPECT_EQ(object.m_GFXComponent->m_Texture, TextureMgr::Instance().GetTexture(kTextures[1]));
    // Applied once: setting the identifier by other means afterwards is not undone.
    object.m_GFXComponent->m_TextureID = kTextures[0];
    EditorFrame(&object);
    EXPECT_EQ(object.m_GFXComponent->m_TextureID, kTextures[0]);

    // A refresh re-reads the lists from the object.
    Set(panel, "Textures", IndexOf(textures, kTextures[1]));
    (Mgr().*Mgr().m_RefreshPanel)();
    panel = Mgr().m_OpenBar;
    EditorFrame(&object);
    EXPECT_EQ(object.m_GFXComponent->m_TextureID, kTextures[0]);
    EXPECT_EQ(Read(panel, "Textures"), IndexOf(textures, kTextures[0]));
}

// A name the list does not hold shows as a number, not as some other name, and then any pick applies, the first
// item's included.
TEST_F(ChoiceListTest, ANameTheListLacksShowsNoItemAndAnyPickApplies)
{
    Environment object;
    TwBar* panel = Open(object, "MODEL_GONE", "TEX_GONE");
    EXPECT_EQ(Read(panel, "Models"), -1);
    EXPECT_EQ(Read(panel, "Textures"), -1);
    EditorFrame(&object);
    EXPECT_EQ(object.m_GFXComponent->m_ModelID, "MODEL_GONE");
    const Rows textures = Items(panel, "Textures");
    Set(panel, "Textures", 0);
    EditorFrame(&object);
    EXPECT_EQ(object.m_GFXComponent->m_TextureID, textures[0]);
}

TEST_F(ChoiceListTest, AModelUnloadedSinceTheListWasBuiltIsSkipped)
{
    Environment object;
    TwBar* panel = Open(object, kModels[1], kTextures[0]);
    Set(panel, "Models", IndexOf(Items(panel, "Models"), kModels[0]));
    ModelMgr::Instance().ClearModels();
    EditorFrame(&object);
    EXPECT_EQ(object.m_GFXComponent->m_ModelID, kModels[1]);
    EXPECT_EQ(ModelMgr::Instance().GetModels().count(kModels[0]), 0u);
    EXPECT_EQ(ModelMgr::Instance().GetSelectableModels().count(kModels[0]), 0u);
}

// The three texture lists share one entry: a list built since serves only what it was built for.
TEST_F(ChoiceListTest, APickReachesOnlyWhatItsListWasBuiltFor)
{
    Environment object;
    TwBar* panel = Open(object, kModels[0], kTextures[0]);
    const Rows textures = Items(panel, "Textures");
    Set(panel, "Textures", IndexOf(textures, kTextures[1]));
    GRAPHICS::ParticleEffect effect;
    effect.textureName = kTextures[0];
    ApplyParticleTextureSelection(&effect);
    EXPECT_EQ(effect.textureName, kTextures[0]);

    TwBar* particles = TwNewBar("Particle Effect2");
    AddEffectTextureEnum(particles, &effect);
    EXPECT_EQ(Read(particles, "Texure"), IndexOf(Items(particles, "Texure"), kTextures[0]));
    EditorFrame(&object);
    EXPECT_EQ(object.m_GFXComponent->m_TextureID, kTextures[0]);
    Set(particles, "Texure", IndexOf(Items(particles, "Texure"), kTextures[1]));
    GRAPHICS::ParticleEffect other;
    ApplyParticleTextureSelection(&other);
    EXPECT_TRUE(other.textureName.empty());
    ApplyParticleTextureSelection(&effect);
    EXPECT_EQ(effect.textureName, kTextures[1]);
}

TEST_F(ChoiceListTest, AWaypointsScriptListsStartWithTheEmptyName)
{
    AIWaypoint waypoint;
    waypoint.m_AIScript = "Outro";
    TwBar* panel = Open(waypoint, kModels[0], kTextures[0]);
    // A repeated name is chosen at its first place, and an empty name is the empty item.
    EXPECT_EQ(Items(panel, "AIScript"), (Rows{"", "Intro", "Outro", "Intro"}));
    EXPECT_EQ(Read(panel, "AIScript"), 2);
    EXPECT_EQ(Items(panel, "CameraScript"), (Rows{"", "Pan"}));
    EXPECT_EQ(Read(panel, "CameraScript"), 0);
    Set(panel, "AIScript", 3);
    Set(panel, "CameraScript", 1);
    EditorFrame(&waypoint);
    EXPECT_EQ(waypoint.m_AIScript, "Intro");
    EXPECT_EQ(waypoint.m_CamScript, "Pan");

    // A table with no names at all gives no list; the other stays.
    g_EditorHooks.aiScriptNames = nullptr;
    Mgr().BuildObjectPanel(&waypoint, waypoint.GetClassName());
    EXPECT_FALSE(HasRow(Mgr().m_OpenBar, "AIScript"));
    EXPECT_TRUE(HasRow(Mgr().m_OpenBar, "CameraScript"));
    g_EditorHooks.cameraScriptNames = [] { return Rows{}; };
    Mgr().BuildObjectPanel(&waypoint, waypoint.GetClassName());
    EXPECT_FALSE(HasRow(Mgr().m_OpenBar, "CameraScript"));
}

TEST_F(ChoiceListTest, AbilitySwitchesAddAndRemoveThroughTheInteractable)
{
    Interactable object;
    TwBar* panel = Open(object, kModels[0], kTextures[0]);
    const struct
    {
        const char* name;
        unsigned bit;
    } switches[] = {{"Dilate", Dilate}, {"Radiance", Radiance}, {"Ethereal", Ethereal},
                    {"Anti-Gravity", AntiGravity}, {"Motion", Motion}};
    for (const auto& s : switches)
    {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(Row(panel, s.name).type, TW_TYPE_BOOLCPP);
        Set(panel, s.name, 1);
        EXPECT_EQ(object.m_ActiveAbilities, s.bit);
        EXPECT_EQ(Read(panel, s.name), 1);
        Set(panel, s.name, 0);
        EXPECT_EQ(object.m_ActiveAbilities, 0u);
        EXPECT_EQ(Read(panel, s.name), 0);
    }
    // The Interactable decides the rest: Ethereal makes it passable and translucent, and back.
    Set(panel, "Ethereal", 1);
    EXPECT_FALSE(object.m_PHYComponent->m_IsCollidable);
    EXPECT_FLOAT_EQ(object.m_Alpha, 0.7f);
    Set(panel, "Ethereal", 0);
    EXPECT_TRUE(object.m_PHYComponent->m_IsCollidable);
    // A switch shows the object's bit, however it was set.
    object.AddAbility(Motion);
    EXPECT_EQ(Read(panel, "Motion"), 1);
    EXPECT_EQ(Read(panel, "Dilate"), 0);
}
