// The dosing-package report: its boxes by dosing mode, options and unit system, and
// the whole page in portrait and landscape.
#include "ReportsTestSupport.h"

#include "dosing/TankDrawing.h"
#include "printing/PrintDialogs.h"
#include "reports/ReportNumbers.h"
#include "reports/TankBoxes.h"
#include "reports/TankPrint.h"

#include <QImage>

using namespace reports;

namespace {
// A package state with fixed numbers, where only the dosing and cold-weather modes vary. The
// values test rounding: 160.25 shows as 160.3, 22.04 as 22.0, 7.04 as 7.0, and 30.5 stays 30.5.
TankState Tank(int32_t dosing, int32_t coldWeather)
{
    TankState t;
    t.sys.DKDosing = dosing;
    t.sys.DKColdWeather = coldWeather;
    t.sys.TDH = 45;
    t.sys.ActualFlowRate = 22.04f;
    t.sys.DKGalsPerDay = 450;
    t.sys.DKFloatHWA = 20;
    t.sys.DKFloatOn = 26;
    t.sys.DKFloatOff = 30.5f;
    t.sys.DKFloatRO = 32;
    t.sys.DKTankFreeboard = 120;
    t.sys.DKTankReserve = 160.25f;
    t.sys.DKTankSurge = 40;
    t.sys.VolTransPreV = 7.04f;
    t.sys.DKTank = QStringLiteral("Example 1000 gallon single compartment");
    t.sys.ProjectName = QStringLiteral("Lakeside Cabin");
    t.floatFunctions = QStringList{"High Water:", "Pump On:", "Pump Off:"};
    t.packageName = QStringLiteral("KP-RU2005-T");
    t.dosesPerDay = QStringLiteral("6");
    t.timerOn = QStringLiteral("3.4");
    t.timerOff = QStringLiteral("3.94");
    return t;
}

// A real single-compartment tank picture at the drawing's standard size, for the full-page tests.
std::shared_ptr<const QImage> TankPicture()
{
    auto picture = std::make_shared<QImage>(Dosing::kTankPictureWidth, Dosing::kTankPictureHeight,
                                            QImage::Format_RGB32);
    Dosing::TankPictureInput in;
    in.compartment = "Single";
    // Comma expressions, so each line sets several inputs.
    in.freeboard = 120, in.reserve = 160, in.surge = 40;
    in.tankHeight = 60, in.lidThickness = 4, in.invertHeight = 48, in.burialDepth = 12;
    in.floatHWA = 20, in.floatOn = 26, in.floatOff = 30, in.floatRO = 32;
    in.roShown = false;
    in.inletPort = 19, in.vaultGap = 10;
    Dosing::DrawTankPicture(*picture, in);
    return picture;
}
} // namespace

TEST(TankBoxesTest, RowsByDosingModeAndOptions)
{
    TankState demand = Tank(0, 0);
    demand.sys.DKAnalogTimer = 1; // kept while demand dosing is chosen
    // Demand dosing with the analog timer flag gives four label rows and a single value, the
    // package name.
    EXPECT_EQ(Fields(PackageBox(demand).labels),
              (QStringList{"Model:", "  Pressurized System", "  Demand Dose", "       Analog Timer"}));
    EXPECT_EQ(PackageBox(demand).values, QStringList{"KP-RU2005-T"});
    EXPECT_FALSE(PackageBox(demand).hasUnits);

    // Timed dosing with cold-weather mode 2 names the kit row. The volumes box keeps "Surge
    // Volume" and adds no drain-back row.
    TankState kit = Tank(1, 2);
    kit.pressurized = false;
    EXPECT_EQ(Fields(PackageBox(kit).labels),
              (QStringList{"Model:", "  Non-Pressurized System", "  Timed Dose", "  Cold Weather w/Kit"}));
    EXPECT_EQ(Fields(TankVolumesBox(kit).labels), (QStringList{"Freeboard", "Reserve Volume", "Surge Volume"}));

    // Cold-weather mode 1 renames the surge row "Dose Volume" and adds "DrainBack Volume", taken
    // from VolTransPreV (7.04 shows as "7.0").
    const TankState drainBack = Tank(0, 1);
    const BoxContent volumes = TankVolumesBox(drainBack);
    EXPECT_EQ(Fields(volumes.labels),
              (QStringList{"Freeboard", "Reserve Volume", "Dose Volume", "DrainBack Volume"}));
    // Volumes are printed to one decimal, each followed by two spaces, with value alignment 2.
    EXPECT_EQ(volumes.values, (QStringList{"120.0  ", "160.3  ", "40.0  ", "7.0  "}));
    EXPECT_EQ(volumes.units, QStringLiteral("gals,gals,gals,gals"));
    EXPECT_EQ(volumes.valueAlign, 2);

    const BoxContent flows = FlowsBox(drainBack);
    // TDH 45 shows as "45.0" and the flow 22.04 as "22.0", but gallons per day stays whole: "450".
    EXPECT_EQ(flows.values, (QStringList{"45.0  ", "22.0  ", "450  "}));
    EXPECT_EQ(flows.units, QStringLiteral("feet,gpm,gpd"));

    const BoxContent floats = FloatsBox(drainBack);
    // Float heights are written plainly with no forced decimals. There is one value per float
    // function, so the fourth height, 32, is not shown.
    EXPECT_EQ(floats.values, (QStringList{"20  ", "26  ", "30.5  "}));
    EXPECT_EQ(floats.units, QStringLiteral("inches,inches,inches"));
    TankState two = drainBack;
    two.floatFunctions = QStringList{"High Water:", "Pump On/Off:"};
    // Two float functions give two values; the third height is dropped.
    EXPECT_EQ(FloatsBox(two).values, (QStringList{"20  ", "26  "}));
}

TEST(TankBoxesTest, TimerRowsAndMetricDesigns)
{
    TankState t = Tank(1, 0);
    t.dosesPerDay = QStringLiteral("6");
    // The timer strings are copied as given, each followed by two spaces. The doses row has an
    // empty unit, and the box uses value alignment 0.
    EXPECT_EQ(TimerBox(t).values, (QStringList{"6  ", "3.4  ", "3.94  "}));
    EXPECT_EQ(TimerBox(t).units, QStringLiteral(",min,hours"));
    EXPECT_EQ(TimerBox(t).valueAlign, 0);
    t.timerOn = t.timerOff = QStringLiteral("---"); // no pump flow known
    EXPECT_EQ(TimerBox(t).values, (QStringList{"6  ", "---  ", "---  "}));

    // A metric design is reported in the report's US units.
    TankState metric = Tank(0, 1);
    metric.metricFlag = 1;
    metric.sys.TDH = 10;              // m
    metric.sys.ActualFlowRate = 1.5f; // L/s
    metric.sys.VolTransPreV = 100;    // L
    // Converted to US units: 10 m × 3.281 = 32.8 feet and 1.5 L/s × 15.85 = 23.8 gpm.
    EXPECT_EQ(FlowsBox(metric).values.mid(0, 2), (QStringList{"32.8  ", "23.8  "}));
    // 100 L ÷ 3.785 = 26.4 gallons in the drain-back row.
    EXPECT_EQ(TankVolumesBox(metric).values.last(), QStringLiteral("26.4  "));
}

class TankReportTest : public reporttest::ReportState {};

TEST_F(TankReportTest, OnePageEachWayWithTheTankPicture)
{
    // Four pages in all: demand and timed dosing, each in portrait and landscape. Timed dosing is
    // paired with cold-weather mode 1.
    for (int dosing : {0, 1})
        for (bool landscape : {false, true}) {
            SCOPED_TRACE(testing::Message() << "dosing " << dosing << (landscape ? " landscape" : " portrait"));
            UseSheets(150);
            Globals::myPrinter->SetLandscape(landscape);
            TankState t = Tank(dosing, dosing == 1 ? 1 : 0);
            t.tankPicture = TankPicture();
            {
                // The report lives only in this block, so it is destroyed before its sheet is
                // checked and saved.
                TankPrint report(t);
                report.Run(true, nullptr);
            }
            ASSERT_TRUE(NoErrorReported()) << ErrorReportingProperties::ErrorReport_Module.toStdString();
            ASSERT_EQ(sheets->sheets.size(), 1u);
            const QString name = QStringLiteral("package-report-%1-%2")
                                     .arg(dosing ? QStringLiteral("timed") : QStringLiteral("demand"),
                                          landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"));
            sheets->sheets[0].save(testsupport::ArtifactPath(name + QStringLiteral(".png")));
        }
}

// With no tank picture the run records an error under "ReportTemplate-Run" rather than printing a
// page with a blank picture.
TEST_F(TankReportTest, MissingTankPictureIsReportedNotPrintedBlank)
{
    TankState t = Tank(0, 0);
    TankPrint report(t);
    report.Run(true, nullptr);
    ASSERT_FALSE(NoErrorReported());
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Module, QStringLiteral("ReportTemplate-Run"));
}
