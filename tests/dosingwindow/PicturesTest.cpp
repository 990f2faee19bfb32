// The Start tab's cut-away and the Tank Volumes tab for a demand and a timed design,
// written to test-artifacts/ for a reviewer to look at.
#include "DosingWindowFixture.h"

#include "platform/widgets/Fonts.h"

namespace {

void Shoot(wMain& w, int tab, const QString& file)
{
    w.tabMain->SetValue(tab);
    QTest::qWait(20);
    EXPECT_TRUE(w.grab().toImage().save(testsupport::ArtifactPath(file)));
}

} // namespace

TEST_F(DosingWindow, StartAndTankVolumesTabs)
{
    platform::ApplyApplicationLook();
    wMain& w = OpenSaved();
    w.show();
    w.efProjectName1->SetText("Lakeview Cabin");
    w.efProjectName2->SetText("Lot 7");
    w.pmTanks->SetListIndex(3);
    w.efTankDepth->SetText("18");
    w.efGalsPerDay->SetText("450");
    Design().TDH = 28.4f;
    Design().ActualFlowRate = 21.3f;
    Design().ActualPumpFlowRate = 23.6f;
    w.CurveList = "RU2005";
    Design().ActualPumpFlowRate = 23.6f; // drawing the chart took the flow of its last pump
    w.efReserve->SetText("150");
    w.efReserve->LostFocus();
    w.efSurge->SetText("60");
    w.efSurge->LostFocus();
    w.cbColdWeather->SetValue(true);
    Shoot(w, 0, "dosing-start-tab.png");
    // The chart list with one chart opened: the chart row shows some of its pumps.
    w.CurveList = "RU2005,RU2010";
    w.Chart_PumpCheckList();
    w.lbCharts->SetExpanded(1, true);
    Shoot(w, 2, "dosing-chart-list.png");
    w.CurveList = "RU2005";
    Design().ActualPumpFlowRate = 23.6f; // drawing the chart took the flow of its last pump
    Shoot(w, 3, "dosing-tank-volumes-demand.png");
    EXPECT_FALSE(w.stTVDBVol->Text().isEmpty());
    EXPECT_EQ(w.stTVPakName->Text(), "HMQ20DD-DB");

    w.rbDosing(1)->SetValue(true);
    w.cbEXSB->SetValue(true);
    w.pmTimerDose->SetListIndex(2);
    Shoot(w, 3, "dosing-tank-volumes-timed.png");
    EXPECT_EQ(w.stTVPakName->Text(), "HMQ20TDD-DBSX");
    EXPECT_EQ(w.stTimerOn->Text(), "3.18"); // 450 / 23.6 / 6
    EXPECT_EQ(Design().DKTimer, 6);
}
