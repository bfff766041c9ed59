// Shared by the panel tests: a clean model per test, and the user's actions as the drawing would queue them.
#pragma once

#include <gtest/gtest.h>

#include "platform/TweakBar.h"
#include "platform/TweakBarModel.h"

class PanelModelTest : public ::testing::Test
{
public:
    void SetUp() override { TweakBarModel::Instance().DeleteAllBars(); }
    void TearDown() override
    {
        TweakBarModel::Instance().DeleteAllBars();
        TwCopyStdStringToClientFunc(nullptr);
    }

    static TweakBarModel& Model() { return TweakBarModel::Instance(); }

    static TwRowModel& Row(TwBar* bar, const std::string& name)
    {
        TwRowModel* row = Model().FindRow(bar, name);
        if (!row)
            throw std::runtime_error("no row " + name);
        return *row;
    }

    // What a click on a button does: queued, then run after the panel pass.
    static void Press(TwBar* bar, const std::string& row)
    {
        TwAction action;
        action.kind = TwAction::Press;
        action.barId = Model().GetBar(bar)->id;
        action.rowId = Row(bar, row).id;
        Model().QueueAction(action);
        Model().RunActions();
    }

    // What an edit in a widget does.
    static void Edit(TwBar* bar, const std::string& row, const TwValue& value)
    {
        TwAction action;
        action.kind = TwAction::SetValue;
        action.barId = Model().GetBar(bar)->id;
        action.rowId = Row(bar, row).id;
        action.value = value;
        Model().QueueAction(action);
        Model().RunActions();
    }

    static TwValue Number(double a, double b = 0, double c = 0, double d = 0)
    {
        TwValue value;
        value.num[0] = a;
        value.num[1] = b;
        value.num[2] = c;
        value.num[3] = d;
        return value;
    }

    static TwValue Text(const std::string& text)
    {
        TwValue value;
        value.text = text;
        return value;
    }
};
