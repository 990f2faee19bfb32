// Pictures of the Parameters and Chart tabs with a computed design in both unit
// systems, for a reviewer to look at (test-artifacts/main-*.png).
#include "BehaviourFixture.h"

#include "chart/PumpCatalogue.h"
#include "platform/Files.h"
#include "platform/gui/Pictures.h"
#include "platform/widgets/Fonts.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using behaviour::MainWindowTest;

// The test builds a temporary program folder holding the test pictures, points the program folder
// at it and loads the pump data. It then saves a picture of tabs 1 and 2 for each of three
// computed designs.
TEST_F(MainWindowTest, ComputedDesignsRenderOnTheParametersAndChartTabs)
{
    platform::ApplyApplicationLook();
    QTemporaryDir program;
    QDir().mkpath(program.filePath("resources"));
    const QDir pictures(testsupport::ResourcePath("pictures"));
    for (const QString& name : pictures.entryList(QDir::Files))
        QFile::copy(pictures.filePath(name), program.filePath("resources/" + name));
    platform::Folders::SetProgramFolder(program.path());
    // Pictures is reset after the folder moves, and again once the folder is cleared at the end.
    Pictures::ResetForTests();
    chart::LoadPumpDataFile(testsupport::ResourcePath(QStringLiteral("program/PumpData.xml")));
    // Charting needs pump data, so the test stops here if none was read.
    ASSERT_FALSE(Globals::PumpData.empty());

    w->show();
    const struct {
        const char* name;
        SystemType design;
        bool pressurized;
        int metric;
    } shots[] = {
        {"us", samples::FourZoneValve(), true, 0},
        {"metric", behaviour::MetricDesign(), true, 1},
        {"non-pressurized", samples::NonPressurized(), false, 0},
    };
    for (const auto& s : shots) {
        SCOPED_TRACE(s.name);
        SystemType design = s.design;
        // A design without orifice text gets "1/8", and a US design gets a flowmeter of "1.5", so
        // every shot shows filled menus.
        if (design.OrificeSizeStr.isEmpty()) design.OrificeSizeStr = "1/8";
        design.AddonLbl = "'Add-on' Friction Losses";
        if (s.metric == 0) design.Flowmeter = "1.5";
        Show(design, s.pressurized, s.metric);
        EXPECT_TRUE(w->CalculatingOK);
        EXPECT_GT(Design().TDH, 0.f);
        EXPECT_EQ(w->stTDHChart->Text(), wMain::ResultText(Design().TDH, 1));
        // The chart is drawn before the tabs are grabbed.
        w->Chart_DrawMain();
        for (int tab : {1, 2}) {
            w->tabMain->SetValue(tab);
            // The short wait lets the newly selected tab repaint before it is grabbed.
            QTest::qWait(10);
            const QImage shot = w->grab().toImage();
            EXPECT_TRUE(shot.save(testsupport::ArtifactPath(
                QStringLiteral("main-%1-%2.png").arg(tab == 1 ? "parameters" : "chart", s.name))));
        }
    }
    // The QTemporaryDir is deleted at scope end, so the program folder is cleared rather than left
    // pointing at it.
    platform::Folders::SetProgramFolder(QString());
    Pictures::ResetForTests();
}
