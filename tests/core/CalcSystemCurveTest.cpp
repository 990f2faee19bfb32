/*
 * Checks the system curve: 27 rows of flow and head scaled from the design point by
 * SystemCurveMultipliers, with row 10 as the design point itself. The Curve helper runs
 * CalcDesignPoint and then CalcSystemCurve on the same SystemType, and the tests then read the
 * derived fields left in it (TDH, ActualFlowRate, orifice counts, pipe ID). Non-pressurized
 * systems scale the design flow directly. Pressurized systems re-walk the laterals at a scaled
 * residual head. Metric runs are compared with US runs through the calctest converters.
 */
#include "CalcTestSupport.h"

#include "core/CalcOperatingPoint.h"
#include "core/HazenWilliams.h"
#include "core/PipeClassType.h"
#include "core/SystemCurve.h"
#include "core/SystemType.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Hydraulics;
using calctest::UnitSystem;

namespace {

// Valve "None", discharge "Other" and meter "None" add no fitting loss, and no pipe lengths are
// set, so the head is the lift plus the add-on scaled by flow.
SystemType NonPressurized(float designFlow, float lift, float addon)
{
    SystemType s;
    s.DesignFlow = designFlow;
    s.DischargeLift = lift;
    s.Addon = addon;
    s.TransPCPreV = s.TransPCPostV = "40";
    s.TransSizePreV = s.TransSizePostV = "2.00";
    s.ValveModel = "None";
    s.DischSize = "Other";
    s.Flowmeter = "None";
    return s;
}

// A 56 ft lateral at 4 ft spacing gives the 15-orifice walk used in the formula tests; the fitting
// keys all carry losses, so every part of the head is exercised.
SystemType Pressurized()
{
    SystemType s;
    s.LateralLength = 56;
    s.OrificeSpacing = 4;
    s.OrificeSize = 0.125f;
    s.ResidualHead = 5;
    s.LateralsPerCell = 24;
    s.LateralPC = s.ManifoldPC = s.TransPCPreV = s.TransPCPostV = "40";
    s.LateralSize = "1.25";
    s.ManifoldSize = s.TransSizePreV = s.TransSizePostV = "2.00";
    s.ManifoldLength = 20;
    s.TransLengthPreV = 100;
    s.TransLengthPostV = 30;
    s.ValveModel = "KA04";
    s.DischSize = "1.50";
    s.Flowmeter = "0.75";
    s.ManifoldLift = 10;
    s.Addon = 1.5f;
    return s;
}

// The design point must be computed first, because the curve is built from it. The operating-point
// index starts at -1 so that the check that it becomes 10 means something.
CurveRows Curve(SystemType& s, bool pressurized)
{
    PipeClassType pipes;
    CalcDesignPoint(s, 150, pressurized, &pipes);
    CurveRows rows(3, {-1.f, -1.f}); // replaced whole
    int32_t op = -1;
    CalcSystemCurve(s, 150, pressurized, rows, op);
    EXPECT_EQ(op, 10);
    EXPECT_EQ(rows.size(), 27u);
    return rows;
}

// Row i has flow m x 30 and head 10 + m^2 x 2. Row 26 has multiplier 16, giving 480 and 522; row
// 1's 0.0018 implies a multiplier of 0.03, i.e. 0.9 gpm.
TEST(SystemCurve, NonPressurizedRowsScaleTheDesignFlow)
{
    UnitSystem us(0);
    SystemType s = NonPressurized(30, 10, 2);
    const CurveRows rows = Curve(s, false);
    // Row 0 is the lift alone; every row's flow is its multiplier times 30 gpm,
    // and the add-on grows with the square of the flow ratio.
    for (size_t i = 0; i < rows.size(); ++i) {
        const double m = SystemCurveMultipliers[i];
        EXPECT_FLOAT_EQ(rows[i][0], float(m * 30)) << "row " << i;
        EXPECT_NEAR(rows[i][1], 10 + m * m * 2, 1e-4) << "row " << i;
    }
    // Multipliers 1 and 16 give exact floats, so these rows are compared exactly.
    EXPECT_EQ(rows[10][0], 30.f);
    EXPECT_EQ(rows[10][1], 12.f);
    EXPECT_EQ(rows[26][0], 480.f);
    EXPECT_EQ(rows[26][1], 522.f); // 10 + 256 x 2
    EXPECT_NEAR(rows[1][1], 10 + 0.0018, 1e-5);
}

// Meter "1.0" adds 0.007 Q^2: at row 1's 0.9 gpm that is 0.00567, at 30 gpm 6.3, and at 480 gpm
// 1612.8. The design row must equal TDH exactly.
TEST(SystemCurve, FittingLossesFollowEachRowsFlow)
{
    UnitSystem us(0);
    SystemType s = NonPressurized(30, 10, 2);
    s.Flowmeter = "1.0"; // 0.007 x Q^2
    const CurveRows rows = Curve(s, false);
    EXPECT_NEAR(rows[1][1], 10 + 0.0018 + 0.007 * 0.81, 1e-5);
    EXPECT_NEAR(rows[10][1], 12 + 6.3, 1e-4);
    EXPECT_EQ(rows[10][1], s.TDH);
    EXPECT_NEAR(rows[26][1], 522 + 0.007 * 480 * 480, 1e-2);
}

// With a zero design flow every row's flow is 0, and the add-on, scaled by the flow ratio, must
// contribute nothing rather than NaN.
TEST(SystemCurve, FlatAtTheLiftWithoutLossesOrFlow)
{
    UnitSystem us(0);
    struct Case {
        const char* what;
        float flow, addon;
    } cases[] = {
        {"no friction, fittings or add-on", 30, 0},
        // the add-on has nothing to scale without a design flow: no NaN
        {"no design flow", 0, 2},
    };
    for (const Case& c : cases) {
        SystemType s = NonPressurized(c.flow, 10, c.addon);
        const CurveRows rows = Curve(s, false);
        for (size_t i = 0; i < rows.size(); ++i) {
            // With a 30 gpm design flow the row flows still scale, so only the head is checked.
            if (c.flow == 0) {
                EXPECT_EQ(rows[i][0], 0.f) << c.what << " row " << i;
            }
            EXPECT_EQ(rows[i][1], 10.f) << c.what << " row " << i;
        }
    }
}

TEST(SystemCurve, PressurizedRowTenIsTheDesignPoint)
{
    for (int32_t unit : {0, 1}) {
        UnitSystem u(unit);
        SystemType s = Pressurized();
        if (unit) {
            using namespace calctest;
            // 17.5 m at 1.25 m spacing is 14 spacings, the same as 56 ft at 4 ft, so the metric
            // run keeps the US orifice count; exact FtToM lengths would not divide evenly.
            s.LateralLength = 17.5f;
            s.OrificeSpacing = 1.25f;
            s.OrificeSize = InToMm(0.125f);
            s.ResidualHead = FtToM(5);
            s.ManifoldLength = FtToM(20);
            s.TransLengthPreV = FtToM(100);
            s.TransLengthPostV = FtToM(30);
            s.ManifoldLift = FtToM(10);
            s.Addon = FtToM(1.5f);
            s.LateralSize = "32";
            s.ManifoldSize = s.TransSizePreV = s.TransSizePostV = "50";
            s.DischSize = "40";
            s.Flowmeter = "20";
        }
        const CurveRows rows = Curve(s, true);
        // Row 0 has no flow, and its head is the manifold lift alone.
        EXPECT_EQ(rows[0][0], 0.f) << unit;
        EXPECT_EQ(rows[0][1], s.ManifoldLift) << unit;
        EXPECT_EQ(rows[10][0], s.ActualFlowRate) << unit;
        EXPECT_EQ(rows[10][1], s.TDH) << unit;
        // From row 1 on, both flow and head must rise strictly.
        for (size_t i = 1; i < rows.size(); ++i) {
            EXPECT_GT(rows[i][0], rows[i - 1][0]) << unit << " row " << i;
            EXPECT_GT(rows[i][1], rows[i - 1][1]) << unit << " row " << i;
            // the zone flow of laterals walked at the row's residual head
            const float h = float(double(SystemCurveMultipliers[i]) * s.ResidualHead);
            const OrificeCalcType w =
                Calc_OrificeCalc(s.NumberOfOrifices, s.OrificeSize, s.OrificeSpacing, h, s.LateralPipeID, 150);
            // Each row's flow must equal the zone-flow formula fed by a fresh lateral walk at that
            // head, using the design point's per-orifice flow and zone counts.
            EXPECT_FLOAT_EQ(rows[i][0], Calc_FlowRateCalc(s.NumberOfOrifices, s.FlowRatePerOrifice,
                                                          s.OrificesPerZone, s.LinesPerZone, w.OrificeFlowRate))
                << unit << " row " << i;
        }
    }
}

TEST(SystemCurve, MetricRowsAreTheUsRowsConverted)
{
    using namespace calctest;
    SystemType us = NonPressurized(30, 10, 2);
    us.TransLengthPreV = 100;
    us.ValveModel = "KD04";
    us.Flowmeter = "1.0";
    // The metric system starts as a copy, so every field not overwritten (including the unit-free
    // valve key KD04) matches; "25" and "50" are the metric keys that must give the same losses as
    // "1.0" and "2.00".
    SystemType metric = us;
    metric.DesignFlow = GpmToLps(30);
    metric.DischargeLift = FtToM(10);
    metric.Addon = FtToM(2);
    metric.TransLengthPreV = FtToM(100);
    metric.Flowmeter = "25";
    metric.TransSizePreV = metric.TransSizePostV = "50";
    CurveRows usRows, metricRows;
    {
        UnitSystem u(0);
        usRows = Curve(us, false);
    }
    {
        UnitSystem u(1);
        metricRows = Curve(metric, false);
    }
    // Each Curve call ran under its own flag in its own block, so the rows can be compared here
    // after both guards are gone.
    for (size_t i = 0; i < usRows.size(); ++i) {
        EXPECT_TRUE(CloseRel(metricRows[i][0], GpmToLps(usRows[i][0]), 1e-4)) << "row " << i;
        EXPECT_TRUE(CloseRel(metricRows[i][1], FtToM(usRows[i][1]), 1e-4)) << "row " << i;
    }
}

TEST(SystemCurve, LongLateralsTakeEachRowsOrificeFlow)
{
    UnitSystem us(0);
    SystemType s = Pressurized();
    // At 440 ft the lateral has 111 orifices, one past the 110 threshold of Calc_FlowRateCalc, so
    // the zone flow takes the every-orifice branch.
    s.LateralLength = 440; // 111 orifices
    s.ValveModel = "None";
    const CurveRows rows = Curve(s, true);
    ASSERT_EQ(s.NumberOfOrifices, 111);
    EXPECT_EQ(rows[10][0], s.ActualFlowRate);
    EXPECT_EQ(rows[10][1], s.TDH);
    for (size_t i = 1; i < rows.size(); ++i)
        EXPECT_GT(rows[i][0], rows[i - 1][0]) << "row " << i;
    // Orifice flow goes with the root of the head: 16 times the head, 4 times the flow.
    EXPECT_NEAR(rows[26][0] / rows[10][0], 4.0, 1e-5);
    // A quarter of the head, half the flow.
    EXPECT_NEAR(rows[4][0] / rows[10][0], 0.5, 1e-5);
}

// The unknown size key "9.99" on the transmission and the lateral must not produce NaN or infinity
// in any row.
TEST(SystemCurve, UnknownPipeSizeGivesNoNaN)
{
    UnitSystem us(0);
    SystemType s = Pressurized();
    s.TransSizePreV = "9.99";
    s.LateralSize = "9.99";
    const CurveRows rows = Curve(s, true);
    for (const auto& r : rows) {
        EXPECT_TRUE(std::isfinite(r[0]));
        EXPECT_TRUE(std::isfinite(r[1]));
    }
}

} // namespace
