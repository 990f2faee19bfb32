// The Chart tab of the main window: the chart of the current design on its canvas,
// with tick labels, axis captions, pump descriptions and the operating flow.
#include "tests/support/SampleDesigns.h"
#include "ChartTestSupport.h"

#include "core/CalcOperatingPoint.h"
#include "core/PipeClassType.h"
#include "mainwindow/wMain.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/gui/Graphics.h"

#include <QDir>

using namespace charttest;

namespace {

} // namespace

// The fixture resets the global state and gives each test a fresh SysVal.
class ChartTabWindowTest : public ChartState {};

TEST_F(ChartTabWindowTest, ShowsTheChartOfTheCurrentDesign)
{
    // Dialogs are recorded in asked and never shown, so an unexpected prompt fails the test
    // instead of blocking it.
    platform::ScopedScriptedDialogs dialogs;
    platform::Folders::SetProgramFolder(testsupport::ResourcePath(QStringLiteral("program")));
    PipeClassType pipes;
    SimpleCalcHost host(150, true);
    *Globals::SysVal = samples::SixLaterals();
    // The computation uses coefficient 150 with pressurization on, the same values given to the
    // window at 119-120.
    Hydraulics::Calc_OperatingPoint(*Globals::SysVal, &pipes, host);
    // -1 stands for no flow, so the check at 126 shows that Chart_DrawMain set the flow itself.
    Globals::SysVal->ActualPumpFlowRate = -1;

    wMain w;
    w.File_LoadPumpData();
    platform::Folders::SetProgramFolder(QString());
    ASSERT_EQ(Globals::PumpData.size(), 6u);
    EXPECT_TRUE(dialogs->asked.empty());
    w.CurrentCoeff = 150;
    w.PressurizedFlag = true;
    w.ChartingOK = true;
    // Pumps are named in one comma-separated list.
    w.Chart_PumpAdd(QStringLiteral("RU2005,DO1503"));
    w.Chart_DrawMain();

    EXPECT_EQ(w.SystemCurve.size(), 27u);
    EXPECT_GT(Globals::SysVal->ActualPumpFlowRate, 0.f) << "DO1503 meets the system curve";
    EXPECT_TRUE(w.efPumpDesc->Text().startsWith(QStringLiteral("RU2005 Effluent Pump")));
    EXPECT_TRUE(w.efPumpDesc->Text().contains(QStringLiteral("DO1503 Effluent Pump")));
    EXPECT_EQ(w.stNetDisch->Text(), QStringLiteral("Net Discharge (gpm)"));
    // RU2005's chart: 0 to 50 gpm in steps of 5, 0 to 200 ft in steps of 20.
    ASSERT_GE(w.stXaxis.Count(), 11);
    ASSERT_GE(w.stYAxis.Count(), 11);
    EXPECT_EQ(w.stXaxis(10)->Text(), QStringLiteral("50"));
    EXPECT_EQ(w.stYAxis(10)->Text(), QStringLiteral("200"));
    // The flow label row starts at the canvas bottom edge.
    EXPECT_EQ(w.stXaxis(0)->Top(), w.cvChart->Top() + w.cvChart->Height());
    EXPECT_LT(w.stYAxis(10)->Top(), w.stYAxis(0)->Top());

    // Tab 2 is brought forward so that the saved window grab shows the chart.
    w.tabMain->SetValue(2);
    w.grab().save(testsupport::ArtifactPath(QStringLiteral("chart-tab-window.png")));
    const QImage shown = w.cvChart->Render();
    shown.save(testsupport::ArtifactPath(QStringLiteral("chart-tab-canvas.png")));
    EXPECT_GT(CountColour(shown, chart::colors::SystemCurve, 20), 100);
    EXPECT_GT(CountColour(shown, chart::colors::DesignPoint, 20), 20);
    EXPECT_GT(CountColour(shown, chart::colors::OperatingPoint, 20), 20);

    // A printed or exported chart goes through the same routines without touching the tab.
    const float flow = Globals::SysVal->ActualPumpFlowRate;
    const QString descriptions = w.efPumpDesc->Text();
    QImage page = NewPicture(1269, 1743);
    {
        platform::Graphics g(&page);
        // The arguments are the scale values, in the same order as the ChartScale rows in the
        // design chart suite.
        w.Chart_DrawLines(g, 600, 1600, 100, 20, 200, 50);
        w.Chart_DrawPumpCurves(g, 600, 1600, QStringLiteral("RO3005"), 6, false);
        w.Chart_DrawSystemCurve(g, 600, 1600);
    }
    EXPECT_EQ(Globals::SysVal->ActualPumpFlowRate, flow);
    EXPECT_EQ(w.efPumpDesc->Text(), descriptions);
    EXPECT_EQ(w.stXaxis(10)->Text(), QStringLiteral("50"));

    // Nothing shown: the default scale, no descriptions, the operating flow kept.
    w.Chart_PumpDel(QStringLiteral("ru2005,DO1503"));
    EXPECT_TRUE(w.CurveList.isEmpty());
    w.Chart_DrawMain();
    EXPECT_TRUE(w.efPumpDesc->Text().isEmpty());
    EXPECT_EQ(Globals::SysVal->ActualPumpFlowRate, flow);
}

TEST_F(ChartTabWindowTest, LegendCanvas)
{
    wMain w;
    const QImage legend = w.cvLegend->Render();
    // The legend is 36 x 105 pixels, with the system-curve colour near the top and black further
    // down.
    EXPECT_EQ(legend.size(), QSize(36, 105));
    EXPECT_TRUE(Near(At(legend, 16, 10), chart::colors::SystemCurve));
    EXPECT_TRUE(Near(At(legend, 16, 50), QColor(0, 0, 0)));
}
