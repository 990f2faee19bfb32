/*
 * Runs whole designs through Calc_OperatingPoint and checks the result fields it writes into
 * SystemType against hand-worked numbers. It also checks the warning rows and the charting flag
 * that the calculation leaves on a SimpleCalcHost. Two builder functions give a pressurized and a
 * non-pressurized US design, and each case edits one or two inputs of those designs. Further tests
 * cover the metric design against its US twin, the order of the host's closing calls, and the
 * error report when the system record is missing. The last group calls Check_Calculations directly
 * with loss shares set by hand to find each row's threshold.
 */
#include "CalcTestSupport.h"

#include "core/CalcOperatingPoint.h"
#include "core/ErrorReportingProperties.h"
#include "core/HazenWilliams.h"
#include "core/PipeClassType.h"
#include "core/SystemType.h"
#include "platform/Dialogs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <vector>

using namespace Hydraulics;
using calctest::UnitSystem;

namespace {

// 56 ft laterals with 1/8 in orifices every 4 ft on 1-1/4 in class 40 pipe,
// 5 ft residual head, 24 laterals, 20 ft of 2 in manifold, 100 ft of 2 in
// transport line, 10 ft lift, no fittings.
SystemType PressurizedUs()
{
    SystemType s;
    s.LateralLength = 56;
    s.OrificeSpacing = 4;
    s.OrificeSize = 0.125f;
    s.ResidualHead = 5;
    s.LateralsPerCell = 24;
    // Pipe class and size are strings looked up in the PipeClassType table; a pair the table lacks
    // gives an inside diameter of -1, as DesignPoint.PipeOfUnknownSizeIsNeverChartedNorNaN shows.
    s.LateralPC = "40";
    s.LateralSize = "1.25";
    s.ManifoldPC = "40";
    s.ManifoldSize = "2.00";
    s.ManifoldLength = 20;
    s.TransPCPreV = "40";
    s.TransSizePreV = "2.00";
    s.TransLengthPreV = 100;
    s.TransPCPostV = "40";
    s.TransSizePostV = "2.00";
    // A run of length 0 has no loss whatever its size, so this post-valve line only matters once a
    // case gives it a length.
    s.TransLengthPostV = 0;
    // With "None" and "Other" the discharge, valve and meter add nothing, which
    // PressurizedUsDesign checks as DischHL + ValveHL + FlowmeterHL == 0.
    s.ValveModel = "None";
    s.DischSize = "Other";
    s.Flowmeter = "None";
    s.ManifoldLift = 10;
    s.Addon = 0;
    return s;
}

// 30 gpm lifted 10 ft with 2 ft of add-on losses and no piping.
SystemType NonPressurizedUs()
{
    SystemType s;
    // A non-pressurized design takes this as its zone flow unchanged, so every case in
    // NonPressurizedDesigns expects ActualFlowRate 30 and a base TDH of 10 + 2 = 12.
    s.DesignFlow = 30;
    s.DischargeLift = 10;
    s.Addon = 2;
    s.TransPCPreV = "40";
    s.TransSizePreV = "2.00";
    s.TransPCPostV = "40";
    s.TransSizePostV = "2.00";
    s.ValveModel = "None";
    s.DischSize = "Other";
    s.Flowmeter = "None";
    return s;
}

// Returns the indices of every row whose level is nonzero, so a test can compare the whole set of
// raised rows at once and check the levels separately.
std::set<int32_t> RaisedRows(const SimpleCalcHost& host)
{
    std::set<int32_t> rows;
    for (size_t r = 0; r < host.WarningLevels.size(); ++r)
        if (host.WarningLevels[r] != 0)
            rows.insert(int32_t(r));
    return rows;
}

// Lists every pipe-dependent result, so that an unknown pipe size leaving a NaN or an infinity in
// any of them fails the test.
bool AllFinite(const SystemType& s)
{
    const float v[] = {s.LateralPipeID, s.ManifoldPipeID, s.TransportPipeIDPreV, s.TransportPipeIDPostV,
                       s.OrificeFlowRate, s.LateralHL, s.PercentDiff, s.FlowRatePerOrifice, s.ActualFlowRate,
                       s.TransHLPreV, s.TransHLPostV, s.DischHL, s.ValveHL, s.FlowmeterHL, s.ManifoldHL,
                       s.VelocityTransPreV, s.VelocityTransPostV, s.VolLaterals, s.VolManifold, s.VolTransPreV,
                       s.VolTransPostV, s.VolTotalPreV, s.VolTotalPostV, s.TDH};
    for (float x : v)
        if (!std::isfinite(x))
            return false;
    return true;
}

// Replaces the five closing hooks of SimpleCalcHost with ones that only append their own names, so
// a test sees which were called and in what order.
class RecordingHost : public SimpleCalcHost {
public:
    using SimpleCalcHost::SimpleCalcHost;
    void Warning_Show() override { calls.push_back("Warning_Show"); }
    void Params_DisplayCalculations() override { calls.push_back("Params_DisplayCalculations"); }
    void ShowProposedPump() override { calls.push_back("ShowProposedPump"); }
    void Chart_PumpCheckList() override { calls.push_back("Chart_PumpCheckList"); }
    void DK_DisplayInfo() override { calls.push_back("DK_DisplayInfo"); }
    std::vector<std::string> calls;
};

TEST(DesignPoint, PressurizedUsDesign)
{
    UnitSystem us(0);
    PipeClassType pipes;
    SystemType s = PressurizedUs();
    // The 150 handed to the host is the same coefficient the expected losses below pass to
    // Calc_HeadLoss; the second argument marks the design as pressurized.
    SimpleCalcHost host(150, true);
    Calc_OperatingPoint(s, &pipes, host);

    EXPECT_EQ(s.NumberOfOrifices, 15); // 56 / 4 + 1
    EXPECT_EQ(s.NumberOfZones, 1);
    EXPECT_EQ(s.OrificesPerZone, 360); // 24 x 15
    EXPECT_EQ(s.LinesPerZone, 24);
    EXPECT_FLOAT_EQ(s.LateralPipeID, 1.38f);
    EXPECT_FLOAT_EQ(s.ManifoldPipeID, 2.067f);
    EXPECT_FLOAT_EQ(s.TransportPipeIDPreV, 2.067f);
    // Per-lateral flow from the orifice walk; it sits above 15 × 0.43324 ≈ 6.499 gpm, and the 1.24
    // % difference is PercentDiff.
    EXPECT_NEAR(s.OrificeFlowRate, 6.5111, 2e-4);
    EXPECT_NEAR(s.LateralHL, 0.15121, 2e-4);
    EXPECT_NEAR(s.PercentDiff, 1.2417, 2e-4);
    EXPECT_NEAR(s.FlowRatePerOrifice, 0.43324, 1e-4); // 12.4 x (1/8)^2 x sqrt 5
    // Zone flow is laterals per zone times the flow of one lateral: 24 × 6.5111 ≈ 156.3 gpm.
    EXPECT_FLOAT_EQ(s.ActualFlowRate, float(24.0 * s.OrificeFlowRate));
    // Each loss is its formula at the zone flow; the manifold carries half of it.
    EXPECT_FLOAT_EQ(s.TransHLPreV, Calc_HeadLoss(s.ActualFlowRate, 100, 2.067f, 150));
    EXPECT_FLOAT_EQ(s.ManifoldHL, Calc_HeadLoss(s.ActualFlowRate / 2, 20, 2.067f, 150));
    EXPECT_EQ(s.TransHLPostV, 0.f);
    // 156.3 gpm through 100 ft of 2.067 in pipe at C = 150 loses about 32.89 ft.
    EXPECT_NEAR(s.TransHLPreV, 32.890, 2e-3);
    EXPECT_NEAR(s.ManifoldHL, 1.8247, 2e-4);
    EXPECT_EQ(s.DischHL + s.ValveHL + s.FlowmeterHL, 0.f);
    // 0.69^2 x 3.1415 x 1344 ft x 12 / 231 for the laterals of the zone
    EXPECT_NEAR(s.VolLaterals, 104.42, 0.01);
    // The manifold is 20 ft of the same 2.067 in pipe as the 100 ft transport line, so it holds a
    // fifth of that volume.
    EXPECT_NEAR(s.VolManifold, 17.431 / 5, 1e-3);
    EXPECT_NEAR(s.VolTransPreV, 17.431, 1e-3);
    EXPECT_EQ(s.VolTransPostV, 0.f);
    // Only the transport line lies before the valve, while the manifold and the laterals lie after
    // it.
    EXPECT_EQ(s.VolTotalPreV, s.VolTransPreV);
    EXPECT_FLOAT_EQ(s.VolTotalPostV, s.VolManifold + s.VolLaterals);
    EXPECT_FLOAT_EQ(s.VelocityTransPreV, Calc_Velocity(s.ActualFlowRate, 2.067f));
    // TDH is the plain sum of every loss, the lift, the residual head and the add-on, compared
    // exactly.
    EXPECT_EQ(s.TDH, s.DischHL + s.TransHLPreV + s.ValveHL + s.TransHLPostV + s.ManifoldLift + s.ManifoldHL
                         + s.LateralHL + s.ResidualHead + s.FlowmeterHL + s.Addon);
    EXPECT_NEAR(s.TDH, 49.865, 2e-3);
    // The transport line takes two thirds of the head: a caution, still charted.
    EXPECT_EQ(RaisedRows(host), (std::set<int32_t>{13}));
    EXPECT_EQ(host.WarningLevels[13], 1);
    EXPECT_TRUE(host.ChartingOK);
}

TEST(DesignPoint, ZonesLongLateralsAndOrificeCounts)
{
    UnitSystem us(0);
    PipeClassType pipes;
    struct Case {
        const char* what;
        std::function<void(SystemType&)> edit;
        int32_t orifices, zones, perZone, lines;
        std::set<int32_t> rows;
        bool charted;
    } cases[] = {
        // 6 x 6.51 gpm = 39.07 gpm, just under the valve's 40; its 17.3 ft is half the head
        {"four-zone valve", [](SystemType& s) { s.ValveModel = "KA04"; }, 15, 4, 90, 6, {14}, true},
        {"one spacing", [](SystemType& s) { s.LateralLength = 4; }, 2, 1, 48, 24, {}, true},
        // 440 / 4 + 1 = 111: the zone flow comes from single orifices; the walk differs by far more than 15 %
        {"111 orifices", [](SystemType& s) { s.LateralLength = 440; }, 111, 1, 2664, 24, {11, 13}, false},
    };
    // Each case starts again from the base design, so one edit is the only difference from
    // PressurizedUsDesign.
    for (const Case& c : cases) {
        SystemType s = PressurizedUs();
        c.edit(s);
        SimpleCalcHost host(150, true);
        Calc_OperatingPoint(s, &pipes, host);
        EXPECT_EQ(s.NumberOfOrifices, c.orifices) << c.what;
        EXPECT_EQ(s.NumberOfZones, c.zones) << c.what;
        EXPECT_EQ(s.OrificesPerZone, c.perZone) << c.what;
        EXPECT_EQ(s.LinesPerZone, c.lines) << c.what;
        EXPECT_EQ(RaisedRows(host), c.rows) << c.what;
        EXPECT_EQ(host.ChartingOK, c.charted) << c.what;
        // Above 110 orifices the zone flow is 1.1 × single-orifice flow × orifices per zone: 1.1 ×
        // 0.43324 × 2664 ≈ 1269.6 gpm for the 111-orifice case; below that it is lines × lateral
        // flow.
        if (s.NumberOfOrifices > 110)
            EXPECT_FLOAT_EQ(s.ActualFlowRate, float(1.1 * s.FlowRatePerOrifice * s.OrificesPerZone)) << c.what;
        else
            EXPECT_FLOAT_EQ(s.ActualFlowRate, float(double(s.LinesPerZone) * s.OrificeFlowRate)) << c.what;
    }
}

TEST(DesignPoint, NonPressurizedDesigns)
{
    UnitSystem us(0);
    PipeClassType pipes;
    struct Case {
        const char* what;
        std::function<void(SystemType&)> edit;
        double tdh;
        std::set<int32_t> rows;
        bool charted;
    } cases[] = {
        {"lift and add-on only", [](SystemType&) {}, 12, {}, true},
        // 0.04 x 30^2 = 36 ft through a meter good for 20 gpm: error, and no loss-share caution
        {"meter too small", [](SystemType& s) { s.Flowmeter = "0.625"; }, 48, {19}, false},
        // 0.007 x 30^2 = 6.3 ft of 18.3: a third, no caution
        {"meter 1.0", [](SystemType& s) { s.Flowmeter = "1.0"; }, 18.3, {}, true},
        // 10 ft lift, 2 ft add-on, 0.94 x 900 = 846 ft
        {"fire-hose discharge", [](SystemType& s) { s.DischSize = "1.0FC"; }, 858, {12}, true},
        {"add-on above 40 %", [](SystemType& s) { s.Addon = 7; }, 17, {20}, true},
        {"a lateral's numbers are not judged", [](SystemType& s) { s.PercentDiff = 50; s.ManifoldHL = 99; }, 12, {},
         true},
    };
    for (const Case& c : cases) {
        SystemType s = NonPressurizedUs();
        s.NumberOfOrifices = -7; // pressurized-only results keep what they held
        s.VolLaterals = 3;
        c.edit(s);
        // Saved so the test can show that the non-pressurized path leaves the manifold loss
        // untouched.
        const float manifoldBefore = s.ManifoldHL;
        SimpleCalcHost host(150, false);
        Calc_OperatingPoint(s, &pipes, host);
        EXPECT_EQ(s.ActualFlowRate, 30.f) << c.what;
        EXPECT_NEAR(s.TDH, c.tdh, 1e-3) << c.what;
        EXPECT_EQ(RaisedRows(host), c.rows) << c.what;
        EXPECT_EQ(host.ChartingOK, c.charted) << c.what;
        EXPECT_EQ(s.NumberOfOrifices, -7) << c.what;
        EXPECT_EQ(s.VolLaterals, 3.f) << c.what;
        EXPECT_EQ(s.ManifoldHL, manifoldBefore) << c.what;
        // Laterals and manifold keep their old volumes here, so the post-valve total still adds
        // the untouched 3 to the manifold volume.
        EXPECT_FLOAT_EQ(s.VolTotalPostV, 3.f + s.VolManifold) << c.what;
    }
}

TEST(DesignPoint, PipeOfUnknownSizeIsNeverChartedNorNaN)
{
    UnitSystem us(0);
    PipeClassType pipes;
    struct Case {
        const char* what;
        std::function<void(SystemType&)> edit;
        bool charted;
    } cases[] = {
        {"transport line of unknown size", [](SystemType& s) { s.TransSizePreV = "9.99"; }, false},
        {"unknown class", [](SystemType& s) { s.TransPCPreV = "Copper"; }, false},
        {"unknown lateral size", [](SystemType& s) { s.LateralSize = "9.99"; }, false},
        {"unknown manifold size", [](SystemType& s) { s.ManifoldSize = "9.99"; }, false},
        // a run of no length has no loss whatever its size
        {"unused run of unknown size", [](SystemType& s) { s.TransSizePostV = "9.99"; }, true},
        {"unused manifold of unknown size", [](SystemType& s) { s.ManifoldSize = "9.99"; s.ManifoldLength = 0; },
         true},
    };
    for (const Case& c : cases) {
        SystemType s = PressurizedUs();
        c.edit(s);
        SimpleCalcHost host(150, true);
        Calc_OperatingPoint(s, &pipes, host);
        EXPECT_TRUE(AllFinite(s)) << c.what;
        EXPECT_EQ(host.ChartingOK, c.charted) << c.what;
    }
    // Looks at one unknown-size case in detail: the -1 diameter makes the run's loss, velocity and
    // volume 0 instead of a division by a negative size.
    SystemType s = PressurizedUs();
    s.TransSizePreV = "9.99";
    SimpleCalcHost host(150, true);
    Calc_OperatingPoint(s, &pipes, host);
    EXPECT_EQ(s.TransportPipeIDPreV, -1.f);
    EXPECT_EQ(s.TransHLPreV, 0.f);
    EXPECT_EQ(s.VelocityTransPreV, 0.f);
    EXPECT_EQ(s.VolTransPreV, 0.f);

    // The non-pressurized path does the same with a 50 ft transport line of unknown size: no NaN,
    // no chart.
    SystemType n = NonPressurizedUs();
    n.TransSizePreV = "9.99";
    n.TransLengthPreV = 50;
    SimpleCalcHost nhost(150, false);
    Calc_OperatingPoint(n, &pipes, nhost);
    EXPECT_TRUE(AllFinite(n));
    EXPECT_FALSE(nhost.ChartingOK);
}

TEST(DesignPoint, MetricDesignIsTheUsDesignConverted)
{
    using namespace calctest;
    PipeClassType pipes;
    // 17.5 m laterals at 1.25 m spacing (both exact in single precision): 15 orifices.
    SystemType metric = PressurizedUs();
    metric.LateralLength = 17.5f;
    metric.OrificeSpacing = 1.25f;
    metric.OrificeSize = InToMm(0.125f);
    metric.ResidualHead = FtToM(5);
    metric.ManifoldLength = FtToM(20);
    metric.TransLengthPreV = FtToM(100);
    metric.ManifoldLift = FtToM(10);
    metric.LateralSize = "32";
    metric.ManifoldSize = "50";
    metric.TransSizePreV = "50";
    metric.TransSizePostV = "50";
    metric.ValveModel = "KA04";
    metric.DischSize = "40";
    metric.Flowmeter = "20";

    SystemType us = PressurizedUs();
    // The US twin gets the same lateral length and spacing through Globals::UnitConvert, so both
    // designs count 15 orifices and can be compared result by result.
    us.LateralLength = Globals::UnitConvert(17.5f, 3, 5);
    us.OrificeSpacing = Globals::UnitConvert(1.25f, 3, 5);
    us.ValveModel = "KA04";
    // US sizes paired with the metric "40" discharge and "20" meter chosen above, so the valve,
    // discharge and meter losses both have a counterpart.
    us.DischSize = "1.50";
    us.Flowmeter = "0.75";

    SimpleCalcHost usHost(150, true), metricHost(150, true);
    {
        UnitSystem u(0);
        Calc_OperatingPoint(us, &pipes, usHost);
    }
    {
        UnitSystem u(1);
        Calc_OperatingPoint(metric, &pipes, metricHost);
    }
    EXPECT_EQ(metric.NumberOfOrifices, 15);
    EXPECT_EQ(us.NumberOfOrifices, 15);
    EXPECT_NEAR(metric.LateralPipeID, 1.38, 1e-5); // inches in both unit systems
    EXPECT_TRUE(CloseRel(metric.ActualFlowRate, GpmToLps(us.ActualFlowRate), 1e-4));
    EXPECT_TRUE(CloseRel(metric.TDH, FtToM(us.TDH), 1e-4));
    EXPECT_TRUE(CloseRel(metric.ValveHL, FtToM(us.ValveHL), 1e-4));
    EXPECT_TRUE(CloseRel(metric.FlowmeterHL, FtToM(us.FlowmeterHL), 1e-4));
    EXPECT_TRUE(CloseRel(metric.VolLaterals, GalToL(us.VolLaterals), 1e-4));
    EXPECT_TRUE(CloseRel(metric.VelocityTransPreV, FtToM(us.VelocityTransPreV), 1e-4));
    // The warning rows must come out equal too, since every share and limit is compared in the
    // design's own units.
    EXPECT_EQ(metricHost.WarningLevels, usHost.WarningLevels);
    EXPECT_EQ(metricHost.ChartingOK, usHost.ChartingOK);
}

TEST(DesignPoint, SingleSpacingRoundsTheOrificeCountDown)
{
    // The single 0.3 is slightly above 0.3: 3 / 0.3 falls just under 10.
    UnitSystem metric(1);
    SystemType s = PressurizedUs();
    s.LateralLength = 3;
    s.OrificeSpacing = 0.3f;
    CalcDesignPoint(s, 150, true, nullptr);
    // The length holds exactly 3 / 0.3 ≈ 9.9999 spacings, which rounds down to 9, and 9 + 1 gives
    // 10 orifices.
    EXPECT_EQ(s.NumberOfOrifices, 10);
}

TEST(DesignPoint, ClosingCallsInOrder)
{
    UnitSystem us(0);
    PipeClassType pipes;
    SystemType s = PressurizedUs();
    RecordingHost host(150, true);
    Calc_OperatingPoint(s, &pipes, host);
    // Warnings are shown first, then the results, the proposed pump, the chart's pump list and the
    // DK panel.
    const std::vector<std::string> expected = {"Warning_Show", "Params_DisplayCalculations", "ShowProposedPump",
                                               "Chart_PumpCheckList", "DK_DisplayInfo"};
    EXPECT_EQ(host.calls, expected);
}

TEST(DesignPoint, MissingRecordGoesToTheErrorReport)
{
    platform::ScopedScriptedDialogs dialogs;
    ErrorReportingProperties::ResetForTests();
    // The shared record is saved here and put back at the end, so later tests still see it.
    auto savedRecord = Globals::SysVal;
    Globals::SysVal.reset();
    RecordingHost host(150, true);
    // This overload reads Globals::SysVal itself, and the cleared record stops it before any host
    // hook runs.
    Calc_OperatingPoint(host);
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Module, "Calc_OperatingPoint");
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_ErrorType(), "NilObjectException");
    EXPECT_TRUE(host.calls.empty());
    Globals::SysVal = savedRecord;
    // Cleared again so the report recorded here does not leak into later tests.
    ErrorReportingProperties::ResetForTests();
}

TEST(ResultChecks, RowsAndCharting)
{
    struct Case {
        const char* what;
        bool pressurized;
        std::function<void(SystemType&)> edit;
        std::set<int32_t> rows;
        bool charted;
    } cases[] = {
        {"difference of exactly 10 %", true, [](SystemType& s) { s.PercentDiff = 10; }, {}, true},
        {"10.5 %", true, [](SystemType& s) { s.PercentDiff = 10.5f; }, {10}, false},
        {"exactly 15 %", true, [](SystemType& s) { s.PercentDiff = 15; }, {10}, false},
        {"15.5 %", true, [](SystemType& s) { s.PercentDiff = 15.5f; }, {11}, false},
        {"difference not judged without laterals", false, [](SystemType& s) { s.PercentDiff = 50; }, {}, true},
        {"discharge exactly 40 %", true, [](SystemType& s) { s.DischHL = 40; }, {}, true},
        {"discharge 40.1 %", true, [](SystemType& s) { s.DischHL = 40.1f; }, {12}, true},
        {"transport line", false, [](SystemType& s) { s.TransHLPreV = 41; }, {13}, true},
        {"line after the valve has no rule", true, [](SystemType& s) { s.TransHLPostV = 90; }, {}, true},
        {"manifold", true, [](SystemType& s) { s.ManifoldHL = 41; }, {16}, true},
        {"manifold not judged without laterals", false, [](SystemType& s) { s.ManifoldHL = 41; }, {}, true},
        {"lateral", true, [](SystemType& s) { s.LateralHL = 41; }, {17}, true},
        {"add-on", false, [](SystemType& s) { s.Addon = 41; }, {20}, true},
        {"valve loss", true, [](SystemType& s) { s.ValveModel = "KA04"; s.ActualFlowRate = 39.9f; s.ValveHL = 41; },
         {14}, true},
        {"valve at its maximum", true,
         [](SystemType& s) { s.ValveModel = "KA04"; s.ActualFlowRate = 40; s.ValveHL = 90; }, {15}, false},
        {"meter loss", false, [](SystemType& s) { s.Flowmeter = "0.625"; s.ActualFlowRate = 19; s.FlowmeterHL = 41; },
         {18}, true},
        {"meter at its maximum", false, [](SystemType& s) { s.Flowmeter = "0.625"; s.ActualFlowRate = 20; }, {19},
         false},
        {"no limit without valve or meter", true, [](SystemType& s) { s.ActualFlowRate = 5000; }, {}, true},
        {"zero head: positive share is infinite", true, [](SystemType& s) { s.TDH = 0; s.DischHL = 1; }, {12}, true},
        {"zero head: zero shares are no number", true, [](SystemType& s) { s.TDH = 0; }, {}, true},
        {"negative head", true, [](SystemType& s) { s.TDH = -10; s.DischHL = 5; s.Addon = 5; }, {}, true},
        {"flow that is no number reaches both maxima", false, [](SystemType& s) { s.ActualFlowRate = NAN; },
         {15, 19}, false},
    };
    UnitSystem us(0);
    for (const Case& c : cases) {
        SystemType s;
        // A TDH of 100 makes each loss read directly as its percentage share, so 40 sits exactly
        // on the threshold and 40.1 just above it.
        s.TDH = 100;
        s.ActualFlowRate = 10;
        s.ValveModel = "None";
        s.Flowmeter = "None";
        // Every pipe is given a known size, so only the edited field decides which rows rise.
        s.LateralPipeID = s.ManifoldPipeID = s.TransportPipeIDPreV = s.TransportPipeIDPostV = 2;
        s.LateralLength = 50;
        c.edit(s);
        SimpleCalcHost host(150, c.pressurized);
        Check_Calculations(s, host);
        EXPECT_EQ(RaisedRows(host), c.rows) << c.what;
        EXPECT_EQ(host.ChartingOK, c.charted) << c.what;
        // Rows 10, 11, 15 and 19 are errors at level 2, which also stop charting, while every
        // other row is a caution at level 1.
        for (int32_t r : c.rows)
            EXPECT_EQ(host.WarningLevels[size_t(r)], (r == 10 || r == 11 || r == 15 || r == 19) ? 2 : 1) << c.what;
    }
}

TEST(ResultChecks, SameInputsTwiceRaiseTheSameRows)
{
    UnitSystem us(0);
    PipeClassType pipes;
    SystemType s = PressurizedUs();
    s.ValveModel = "KA04";
    SimpleCalcHost first(150, true), second(150, true);
    Calc_OperatingPoint(s, &pipes, first);
    // The second run starts from the results the first wrote into s, and it must still raise the
    // same rows.
    Calc_OperatingPoint(s, &pipes, second);
    EXPECT_EQ(first.WarningLevels, second.WarningLevels);
}

} // namespace
