// The Chart tab's list of charts and pumps on the shipped catalogue.
#include "DosingWindowFixture.h"

namespace {

int RowOf(wMain& w, const QString& text)
{
    for (int row = 0; row < w.lbCharts->ListCount(); ++row)
        if (w.lbCharts->Cell(row, 0) == text) return row;
    return -1;
}

// The user's click on a row's box, leaving it in state.
void Tick(wMain& w, const QString& text, int state)
{
    const int row = RowOf(w, text);
    ASSERT_GE(row, 0) << text.toStdString();
    w.lbCharts->SetCellState(row, 0, state);
    w.lbCharts->CellAction(row, 0);
}

int State(wMain& w, const QString& text) { return w.lbCharts->CellState(RowOf(w, text), 0); }

} // namespace

TEST_F(DosingWindow, ChartRowsShowNoneAllOrSomeOfTheirPumps)
{
    wMain& w = OpenSaved();
    ASSERT_EQ(w.lbCharts->ListCount(), 6);
    const int discontinued = RowOf(w, "Discontinued - DO Series 10 GPM");
    EXPECT_FALSE(w.lbCharts->RowIsFolder(discontinued));
    EXPECT_NE(w.lbCharts->CellType(discontinued, 0), platform::ListBox::TypeCheckbox);

    Tick(w, "RU Series - 20 GPM", 1);
    EXPECT_EQ(w.CurveList, "RU2005,RU2007,RU2010,RU2015");
    w.lbCharts->SetExpanded(RowOf(w, "RU Series - 20 GPM"), true);
    EXPECT_EQ(State(w, "RU2010"), 1);
    Tick(w, "RU2007", 0);
    EXPECT_EQ(w.CurveList, "RU2005,RU2010,RU2015");
    EXPECT_EQ(State(w, "RU Series - 20 GPM"), 2);

    // A pump ticked alone is shown alone; the refresh clears every other box.
    w.lbCharts->SetExpanded(RowOf(w, "DO Series - 15 GPM"), true);
    Tick(w, "DO1505", 1);
    EXPECT_EQ(w.CurveList, "DO1505");
    EXPECT_EQ(State(w, "RU2005"), 0);
    EXPECT_EQ(State(w, "RU Series - 20 GPM"), 0);
    EXPECT_EQ(State(w, "DO Series - 15 GPM"), 2);
    // Clearing a chart takes its pumps off and nothing else.
    w.CurveList = "DO1505,RU5005";
    Tick(w, "DO Series - 15 GPM", 0);
    EXPECT_EQ(w.CurveList, "RU5005");
    EXPECT_EQ(w.stTVPakName->Text(), "HMQ50DD");
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
    EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(DosingWindow, TheRI5005PumpAsksForItsMinimumLevel)
{
    wMain& w = OpenSaved();
    w.lbCharts->SetExpanded(RowOf(w, "RI Series - High Flow"), true);
    w.CurveList = "RU2005";
    for (int dosing : {0, 1}) {
        Design().DKDosing = dosing;
        w.efPumpOff->SetText("18");
        dialogs->push(0); // No: the previous pumps come back
        Tick(w, "RI5005", 1);
        ASSERT_EQ(dialogs->asked.size(), 1u);
        EXPECT_EQ(dialogs->asked[0].message.message.contains("Redundant Off float"), dosing == 1);
        EXPECT_EQ(dialogs->asked[0].message.cancelCaption, "No");
        EXPECT_EQ(w.CurveList, "RU2005");
        EXPECT_EQ(w.efPumpOff->Text(), "18");
        EXPECT_EQ(State(w, "RI5005"), 0);
        dialogs->asked.clear();
    }
    dialogs->push(1);
    Tick(w, "RI5005", 1);
    EXPECT_EQ(w.CurveList, "RI5005");
    EXPECT_EQ(w.efPumpOff->Text(), "19");
    EXPECT_EQ(Design().DKFloatOff, 19);
    dialogs->asked.clear();
    // Enough liquid already, or the whole chart: no question.
    Tick(w, "RI5005", 0);
    Tick(w, "RI5005", 1);
    w.efPumpOff->SetText("10");
    Tick(w, "RI Series - High Flow", 1);
    EXPECT_EQ(w.CurveList, "RI5005,RI7507");
    EXPECT_TRUE(dialogs->asked.empty());
}
