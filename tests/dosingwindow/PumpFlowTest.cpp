// The shown pump's operating flow as the Tank Volumes tab, the timer and the printed
// package report read it: taken from the design on screen, in its own units, after
// every calculation, load, New and system-type switch, with no chart drawn.
#include "DosingWindowFixture.h"

#include "reports/ReportInputs.h"
#include "reports/TankBoxes.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

namespace {
// What the package report prints in its Timer Settings box: doses, on time, off time.
QStringList PrintedTimes(wMain& w) { return reports::TimerBox(w.Print_PackageInputs()).values; }
} // namespace

TEST_F(DosingWindow, TheTimerFollowsTheShownPumpWhenTheSystemTypeChanges)
{
    wMain& w = OpenSaved();
    Click(w.rbDosing(1));
    Type(w.efGalsPerDay, "500");
    ASSERT_EQ(w.pmTimerDose->Text(), "4");
    EXPECT_EQ(w.stTVActualGPM->Text(), "47.7") << "the proposed pump on the pressurized design";

    // Straight to the Tank Volumes tab: the Chart tab is never drawn.
    Click(w.rbPressurized(1));
    w.tabMain->SetValue(3);
    EXPECT_EQ(w.stTVActualGPM->Text(), "27.1");
    // 500 gallons a day at 27.1 gpm in 4 doses.
    EXPECT_EQ(w.stTimerOn->Text(), "4.61");
    EXPECT_EQ(w.stTimerOff->Text(), "5.92");
    EXPECT_EQ(PrintedTimes(w), (QStringList{"4  ", "4.61  ", "5.92  "}));
}

TEST_F(DosingWindow, AProjectOpenedInOtherUnitsShowsItsOwnPumpFlow)
{
    WritePrefs([](PrefType& us, PrefType&) { us.MetricFlag = "1"; });
    wMain& w = OpenSaved();
    ASSERT_EQ(Globals::MetricFlag, 1);
    Click(w.rbDosing(1));
    Type(w.efGalsPerDay, "500");
    const QString metric = projects.filePath("metric.kvkp");
    ASSERT_TRUE(w.File_Write(metric));

    // The same preferences in US units, then New: gallons per minute under "gpm".
    WritePrefs([](PrefType& us, PrefType&) { us.MetricFlag = "0"; });
    w.File_New();
    ASSERT_EQ(Globals::MetricFlag, 0);
    EXPECT_EQ(w.stTVActualGPM->Text(), "47.7");

    // A pump ticked and drawn on the US chart, then the metric project opened over it:
    // its own litres per second, shown in gpm once.
    w.Chart_PumpAdd("RU5005");
    w.Chart_DrawMain();
    ASSERT_GT(Design().ActualPumpFlowRate, 40.f) << "gallons per minute";
    w.File_Open(metric);
    ASSERT_EQ(Globals::MetricFlag, 1);
    EXPECT_EQ(w.stTVActualGPM->Text(), "46.8");
    EXPECT_NEAR(Design().ActualPumpFlowRate * 60 / 3.7854118, 46.8, 0.05) << "held in litres per second";
    // 500 gallons a day at 46.8 gpm in 4 doses.
    EXPECT_EQ(PrintedTimes(w), (QStringList{"4  ", "2.67  ", "5.96  "}));
}

// While the design is edited, inputs that fail the checks keep the results on show;
// the pump flow and the dose times keep the figures that go with them, whatever else
// reads them meanwhile, and read "---" once no pump meets that design.
TEST_F(DosingWindow, InputsThatFailTheChecksKeepThePumpFlowOfTheResultsOnShow)
{
    wMain& w = OpenSaved();
    w.show();
    QTest::qWait(10);
    Click(w.rbDosing(1));
    Type(w.efGalsPerDay, "500");
    ASSERT_EQ(w.stTVActualGPM->Text(), "47.7");
    ASSERT_EQ(w.stTimerOn->Text(), "2.62");
    const QString tdh = w.efTDH->Text();
    const QStringList printed = PrintedTimes(w);

    // An orifice far too large, typed: the checks hold the calculation back.
    w.tabMain->SetValue(1);
    w.cboOrificeSize->SetFocus();
    QApplication::processEvents();
    ASSERT_TRUE(w.cboOrificeSize->HasFocus());
    qobject_cast<QComboBox*>(w.cboOrificeSize->Widget())->lineEdit()->selectAll();
    QTest::keyClicks(QApplication::focusWidget(), "4.8");
    w.cboOrificeSize_LostFocus();
    ASSERT_FALSE(w.CalculatingOK);
    EXPECT_EQ(w.efTDH->Text(), tdh) << "the last results stay while the design is edited";

    const auto expectKept = [&](const char* after) {
        EXPECT_EQ(w.stTVActualGPM->Text(), "47.7") << after;
        EXPECT_EQ(w.stTimerOn->Text(), "2.62") << after;
        EXPECT_EQ(PrintedTimes(w), printed) << after;
    };
    expectKept("the orifice typed");
    w.tabMain->SetValue(2);
    w.Chart_DrawMain();
    w.tabMain->SetValue(3);
    expectKept("the Chart tab drawn");
    Type(w.efTankDepth, "30");
    expectKept("another dosing field typed");

    // The shown pump's chart unticked in the list: no pump shown, no pump flow.
    int row = 0;
    while (row < w.lbCharts->ListCount() && w.lbCharts->CellState(row, 0) == 0) ++row;
    ASSERT_LT(row, w.lbCharts->ListCount());
    w.lbCharts->SetCellState(row, 0, 0);
    w.lbCharts_CellAction(row, 0);
    ASSERT_TRUE(w.CurveList.isEmpty());
    EXPECT_EQ(w.stTVActualGPM->Text(), "---");
    EXPECT_EQ(w.stTimerOn->Text(), "---");
}
