// The object panels' tests: a clean panel model and bar manager per test, the reflection records of the game, a few
// models and textures for the choice lists (made without GL: the files need not exist), and the user's actions as
// the drawing queues them.
#pragma once

#include <gtest/gtest.h>

#include "PanelManagerState.h"
#include "editor/TweakBarMgr.h"
#include "engine/ModelMgr.h"
#include "engine/TextureMgr.h"
#include "game/RegisterAllMetaClasses.h"
#include "platform/MessageBox.h"
#include "platform/TweakBarModel.h"
#include "support/TempDir.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace paneltest
{
// The choice lists' sources; other tests of the process may have added names of their own.
inline const std::vector<std::string> kModels = {"MODEL_PANEL_A", "MODEL_PANEL_B"};
inline const std::vector<std::string> kTextures = {"TEX_PANEL_A", "TEX_PANEL_B"};

// Loads the choice lists' models and textures; again after a test unloaded them.
inline void LoadModelsAndTextures()
{
    if (ZENDAR::ModelMgr::Instance().GetModel(kModels[0]) == nullptr)
    {
        TempDir dir;
        std::string list;
        for (const std::string& model : kModels)
            list += model + " " + dir.Path(model + ".obj") + "\n";
        ZENDAR::ModelMgr::Instance().LoadModels(dir.Write("models.txt", list));
    }
    // A record of an extension no loader takes is made without touching GL.
    for (const std::string& texture : kTextures)
        ZENDAR::TextureMgr::Instance().LoadEntry({texture, texture + ".none", "none"});
}

// Reading and operating the panels as the drawing would.
struct PanelRows
{
    static ZENDAR::TweakBarMgr& Mgr() { return ZENDAR::TweakBarMgr::Instance(); }
    static TweakBarModel& Model() { return TweakBarModel::Instance(); }
    static bool Alive(TwBar* bar) { return bar != nullptr && Model().GetBar(bar) != nullptr; }
    static TwBar* BarNamed(const std::string& name)
    {
        TwBarModel* bar = Model().FindBar(name);
        return bar != nullptr ? bar->handle : nullptr;
    }
    static std::vector<std::string> BarNames()
    {
        std::vector<std::string> names;
        for (TwBarModel* bar : Model().Bars())
            names.push_back(bar->name);
        return names;
    }

    // The rows of a bar in the order they were added.
    static std::vector<std::string> RowNames(TwBar* bar)
    {
        std::vector<std::string> names;
        if (TwBarModel* model = Model().GetBar(bar))
            for (const auto& row : model->rows)
                if (!row->dead)
                    names.push_back(row->name);
        return names;
    }
    static TwRowModel& Row(TwBar* bar, const std::string& name)
    {
        TwRowModel* row = Model().FindRow(bar, name);
        if (row == nullptr)
            throw std::runtime_error("no row '" + name + "'");
        return *row;
    }
    static bool HasRow(TwBar* bar, const std::string& name) { return Model().FindRow(bar, name) != nullptr; }

    static void Press(TwBar* bar, const std::string& row)
    {
        TwAction action;
        action.barId = Model().GetBar(bar)->id;
        action.rowId = Row(bar, row).id;
        Model().QueueAction(action);
        Model().RunActions();
    }
    static void Set(TwBar* bar, const std::string& row, double number)
    {
        TwAction action;
        action.kind = TwAction::SetValue;
        action.barId = Model().GetBar(bar)->id;
        action.rowId = Row(bar, row).id;
        action.value.num[0] = number;
        Model().QueueAction(action);
        Model().RunActions();
    }
    static double Read(TwBar* bar, const std::string& row)
    {
        TwValue value;
        EXPECT_TRUE(Model().ReadValue(Row(bar, row), value)) << row;
        return value.num[0];
    }
    // The item labels a choice row offers, in item order.
    static std::vector<std::string> Items(TwBar* bar, const std::string& row)
    {
        std::vector<std::string> labels;
        if (const std::vector<TwEnumItem>* items = Model().EnumItems(Row(bar, row)))
            for (const TwEnumItem& item : *items)
                labels.push_back(item.label);
        return labels;
    }
    static int IndexOf(const std::vector<std::string>& items, const std::string& name)
    {
        const auto found = std::find(items.begin(), items.end(), name);
        return found == items.end() ? -1 : static_cast<int>(found - items.begin());
    }

};

class PanelTest : public ::testing::Test, public PanelRows
{
protected:
    static void SetUpTestSuite() { ZENDAR::RegisterAllMetaClasses(); }
    static void TearDownTestSuite() { ZENDAR::ModelMgr::Instance().ClearModels(); }
    void SetUp() override
    {
        LoadModelsAndTextures();
        TweakBarModel::Instance().DeleteAllBars();
        editortest::ForgetPanelState();
        s_Answer = IDYES;
        s_Asked.clear();
        PLATFORM::SetMessageBoxHandler(Answer);
    }
    void TearDown() override
    {
        PLATFORM::SetMessageBoxHandler(nullptr);
        editortest::ForgetPanelState();
        TweakBarModel::Instance().DeleteAllBars();
    }
    // Message boxes are answered with s_Answer, and each question is kept as "caption|text".
    static int Answer(const char* text, const char* caption, unsigned int)
    {
        s_Asked.push_back(std::string(caption) + "|" + text);
        return s_Answer;
    }
    static inline int s_Answer = IDYES;
    static inline std::vector<std::string> s_Asked;
};
} // namespace paneltest
