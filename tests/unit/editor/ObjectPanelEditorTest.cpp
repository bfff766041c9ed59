// Object panels in editor mode: the editor's frame applies a pick, a refresh takes the frame it runs in, and an
// object deleted from its panel takes the panel and its choices with it.
#include "EditorFixture.h"
#include "PanelFixture.h"

#include "editor/ChoiceLists.h"
#include "world/Interactable.h"

using namespace ZENDAR;
using editortest::EditorTest;
using paneltest::kModels;
using paneltest::kTextures;
using paneltest::PanelRows;

namespace
{
class ObjectPanelEditorTest : public EditorTest, public PanelRows
{
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        paneltest::LoadModelsAndTextures();
    }
    void TearDown() override
    {
        EditorTest::TearDown();
        ModelMgr::Instance().ClearModels();
    }
    GameObjInst* AddWithLook(const std::string& className, const std::string& name)
    {
        GameObjInst* object = Add(className, {0, 0, 0}, name);
        object->m_GFXComponent->m_ModelID = kModels[1];
        object->m_GFXComponent->m_TextureID = kTextures[0];
        return object;
    }
};
} // namespace

TEST_F(ObjectPanelEditorTest, APickIsAppliedByTheNextEditorFrameButNotByTheFrameOfARefresh)
{
    GameObjInst* object = AddWithLook("Prop", "P");
    EnterEditorMode();
    OpenObjectPanel(object);
    TwBar* panel = Mgr().m_OpenBar;
    const int other = IndexOf(Items(panel, "Models"), kModels[0]);

    // Picked, and Refresh pressed, before the frame: the frame refreshes and nothing else, and the rebuilt list
    // shows the object's model again.
    Set(panel, "Models", other);
    Press(panel, "Refresh");
    Frame();
    EXPECT_FALSE(Mgr().m_RefreshRequested);
    EXPECT_FALSE(Alive(panel));
    panel = Mgr().m_OpenBar;
    EXPECT_EQ(Read(panel, "Models"), IndexOf(Items(panel, "Models"), kModels[1]));
    Frame();
    EXPECT_EQ(object->m_GFXComponent->m_ModelID, kModels[1]);

    Set(panel, "Models", other);
    EXPECT_EQ(object->m_GFXComponent->m_ModelID, kModels[1]);
    Frame();
    EXPECT_EQ(object->m_GFXComponent->m_ModelID, kModels[0]);
    EXPECT_EQ(object->m_GFXComponent->m_Model, ModelMgr::Instance().GetModel(kModels[0]));
}

TEST_F(ObjectPanelEditorTest, DeletingFromThePanelRemovesTheObjectAndItsPanel)
{
    GameObjInst* object = AddWithLook("Interactable", "Crate");
    GameObjInst* other = AddWithLook("Interactable", "Other");
    EnterEditorMode();
    OpenObjectPanel(object);
    Press(Mgr().m_OpenBar, "m_AbilityData ");
    Set(Mgr().m_OpenBar, "Textures", IndexOf(Items(Mgr().m_OpenBar, "Textures"), kTextures[1]));

    Asked().replies = {IDYES};
    Press(Mgr().m_OpenBar, "Delete Object");
    ASSERT_EQ(Asked().boxes.size(), 1u);
    EXPECT_EQ(Asked().boxes[0].caption, "Delete Object");
    EXPECT_EQ(Asked().boxes[0].text, "Confirm delete object: 'Crate' ?");
    EXPECT_EQ(GameObjMgr::Instance().m_InteractableMap.count("Crate"), 0u);
    EXPECT_EQ(GameObjMgr::Instance().m_InteractableMap.count("Other"), 1u);
    EXPECT_FALSE(Alive(BarNamed("Interactable")));
    EXPECT_FALSE(Alive(BarNamed("m_AbilityData ")));
    EXPECT_EQ(Mgr().m_OpenBar, nullptr);
    EXPECT_EQ(Mgr().m_SelectedObject, nullptr);
    // The pick made before the delete reaches nobody, the other object included.
    Frame();
    ApplyTextureSelection(other);
    EXPECT_EQ(other->m_GFXComponent->m_TextureID, kTextures[0]);
}
