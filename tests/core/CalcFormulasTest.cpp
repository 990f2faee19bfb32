/*
 * Checks the pipe-flow formulas, the lateral walk and the fitting lookup tables against
 * hand-worked numbers in both unit systems. Each test sets the global unit flag through a
 * calctest::UnitSystem guard, which puts the old flag back when it leaves scope, so a result
 * depends on which guard is alive when the call runs. The metric tests first compute the US answer
 * inside an inner block. They then switch to metric and compare against that answer passed through
 * the calctest converters, with a relative tolerance. The batch lateral walk Calc_OrificeCalcRows
 * must match separate Calc_OrificeCalc calls bit for bit.
 */
#include "CalcTestSupport.h"

#include "core/ComponentTables.h"
#include "core/HazenWilliams.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Hydraulics;
using calctest::UnitSystem;

namespace {

TEST(HazenWilliams, FormulasInUsUnits)
{
    // The guard is built before cases[], whose initializers make the calls, so every formula in
    // the table runs under the US flag.
    UnitSystem us(0);
    struct Case {
        const char* what;
        float got;
        double expected;
        double tol;
    } cases[] = {
        // 100 ft of 2.067 in pipe at 30 gpm, C 150: the textbook 1.55 ft
        {"loss 30 gpm", Calc_HeadLoss(30, 100, 2.067f, 150), 1.5527, 1e-3},
        // Q equal to 0.2815 x C x D^2.63 (D = 1, C = 100) makes the bracket 1: loss = L
        {"loss bracket 1", Calc_HeadLoss(28.15f, 100, 1, 100), 100.0, 1e-3},
        {"loss no flow", Calc_HeadLoss(0, 100, 2.067f, 150), 0.0, 0},
        // (30 / 7.45) / (pi (2.067/24)^2) / 60
        {"velocity 30 gpm", Calc_Velocity(30, 2.067f), 2.8801, 1e-3},
        // 447 gpm = 60 s x 7.45 gal/ft3: 1 ft3/s through pi/4 ft2 is 4/pi ft/s
        {"velocity 12 in", Calc_Velocity(447, 12), 4.0 / 3.14159265, 1e-5},
        {"volume 100 ft", Calc_PipeVolume(2.067f, 100), 17.431, 1e-3},
        // 1 in^2 x 3.1415 x 12 in / 231
        {"volume 1 ft of 2 in", Calc_PipeVolume(2, 1), 3.1415 * 12 / 231, 1e-6},
        // 12.4 x (1/8)^2 x sqrt 5
        {"orifice 1/8 at 5 ft", Calc_OrificeFlowRate(0.125f, 5), 0.43324, 1e-4},
        // 12.4 x (1/4)^2 x sqrt 4
        {"orifice 1/4 at 4 ft", Calc_OrificeFlowRate(0.25f, 4), 1.55, 1e-6},
    };
    // The streamed case name is the only way to tell which row of the table failed; a tolerance of
    // 0 demands an exact match.
    for (const Case& c : cases)
        EXPECT_NEAR(c.got, c.expected, c.tol) << c.what;
}

// EXPECT_EQ against 0 also fails on NaN, so these cases catch a division by a zero or negative
// diameter as well as a wrong value.
TEST(HazenWilliams, RunsOfNoLengthOrNoDiameterGiveZeroNotNaN)
{
    for (int32_t unit : {0, 1}) {
        UnitSystem u(unit);
        for (float D : {-1.f, 0.f, 2.067f}) {
            // A length of zero must give zero loss and volume for every diameter, including the
            // valid 2.067 in.
            EXPECT_EQ(Calc_HeadLoss(30, 0, D, 150), 0.f) << unit << " D " << D;
            EXPECT_EQ(Calc_PipeVolume(D, 0), 0.f) << unit << " D " << D;
        }
        // Only invalid diameters are used here: with 2.067 in, 30 of flow and 100 of length these
        // calls give real non-zero results.
        for (float D : {-1.f, 0.f}) {
            EXPECT_EQ(Calc_HeadLoss(30, 100, D, 150), 0.f) << unit << " D " << D;
            EXPECT_EQ(Calc_Velocity(30, D), 0.f) << unit << " D " << D;
            EXPECT_EQ(Calc_PipeVolume(D, 100), 0.f) << unit << " D " << D;
        }
    }
}

TEST(HazenWilliams, MetricArgumentsGiveTheUsResultsConverted)
{
    // The US results are taken in a nested block so that the US guard is destroyed before the
    // metric guard saves the flag; reversing that order would restore the wrong flag.
    float usLoss, usVelocity, usVolume, usOrifice;
    {
        UnitSystem us(0);
        usLoss = Calc_HeadLoss(30, 100, 2.067f, 150);
        usVelocity = Calc_Velocity(30, 2.067f);
        usVolume = Calc_PipeVolume(2.067f, 100);
        usOrifice = Calc_OrificeFlowRate(0.125f, 5);
    }
    UnitSystem metric(1);
    using namespace calctest;
    const float q = GpmToLps(30), L = FtToM(100);
    // The inside diameter stays in inches in a metric project.
    EXPECT_TRUE(CloseRel(Calc_HeadLoss(q, L, 2.067f, 150), FtToM(usLoss)));
    EXPECT_TRUE(CloseRel(Calc_Velocity(q, 2.067f), FtToM(usVelocity)));
    EXPECT_TRUE(CloseRel(Calc_PipeVolume(2.067f, L), GalToL(usVolume)));
    // Anchors the metric volume to a fixed figure as well, so the check does not rest on GalToL
    // alone.
    EXPECT_NEAR(Calc_PipeVolume(2.067f, L), 66.0, 0.1); // 17.43 gal in litres
    EXPECT_TRUE(CloseRel(Calc_OrificeFlowRate(InToMm(0.125f), FtToM(5)), GpmToLps(usOrifice)));
}

// The argument order is orifice count, flow per orifice, orifices per zone, laterals per zone and
// lateral flow. Up to 110 orifices the zone flow is 24 x 6.5 = 156; at 111 it becomes 1.1 x 0.4 x
// 2664 = 1172.16.
TEST(HazenWilliams, ZoneFlowSwitchesAbove110Orifices)
{
    struct Case {
        int32_t n;
        double expected;
    } cases[] = {
        {15, 24 * 6.5},   // linesPerZone x lateral flow
        {110, 24 * 6.5},  // 110 still uses the walked lateral
        {111, 1.1 * 0.4 * 2664}, // every orifice of the zone plus ten per cent
    };
    for (int32_t unit : {0, 1}) {
        UnitSystem u(unit);
        for (const Case& c : cases) {
            // Both branches are linear in flow, so in metric the inputs and the expected value are
            // all converted with the same GpmToLps.
            float qOrifice = 0.4f, qLateral = 6.5f, expected = float(c.expected);
            if (unit) {
                qOrifice = calctest::GpmToLps(qOrifice);
                qLateral = calctest::GpmToLps(qLateral);
                expected = calctest::GpmToLps(expected);
            }
            // CloseRel is used because the metric inputs have passed through float conversions.
            EXPECT_TRUE(calctest::CloseRel(Calc_FlowRateCalc(c.n, qOrifice, 2664, 24, qLateral), expected))
                << "n " << c.n << " unit " << unit;
        }
    }
}

TEST(LateralWalk, OrificesFromTheDistalEnd)
{
    UnitSystem us(0);
    struct Case {
        const char* what;
        int32_t n;
        float d, spacing, h0, D;
        double flow, loss, percent, tol;
    } cases[] = {
        // 15 orifices of 1/8 in every 4 ft on 1.38 in pipe at 5 ft, C 150
        {"fifteen", 15, 0.125f, 4, 5, 1.38f, 6.5111, 0.15121, 1.2417, 2e-4},
        // one orifice: 12.38 x (1/8)^2 x sqrt 4; proximal is distal, no difference
        {"one", 1, 0.125f, 4, 4, 1.38f, 0.386875, -1, 0, 1e-6},
        {"none", 0, 0.125f, 4, 4, 1.38f, 0, 0, 0, 0},
        // no inside diameter: no friction, every orifice at the distal head
        {"no diameter", 10, 0.125f, 4, 4, -1, 3.86875, 0, 0, 1e-5},
    };
    for (const Case& c : cases) {
        // The no-diameter case has no friction, so all ten orifices flow at the distal head: 10 x
        // 0.386875 = 3.86875.
        const OrificeCalcType r = Calc_OrificeCalc(c.n, c.d, c.spacing, c.h0, c.D, 150);
        EXPECT_NEAR(r.OrificeFlowRate, c.flow, c.tol) << c.what;
        // The -1 sentinel of the one-orifice case skips this check.
        if (c.loss >= 0) {
            EXPECT_NEAR(r.LateralHL, c.loss, c.tol) << c.what;
        }
        EXPECT_NEAR(r.PercentDiff, c.percent, c.tol) << c.what;
    }
    // The one-orifice loss is that of one spacing carrying the orifice's flow.
    const OrificeCalcType one = Calc_OrificeCalc(1, 0.125f, 4, 4, 1.38f, 150);
    // The walk's single-orifice loss must be the plain head-loss formula over one spacing of 4,
    // within the few ulps EXPECT_FLOAT_EQ allows.
    EXPECT_FLOAT_EQ(one.LateralHL, Calc_HeadLoss(one.OrificeFlowRate, 4, 1.38f, 150));
}

TEST(LateralWalk, MetricWalkIsTheUsWalkConverted)
{
    OrificeCalcType us;
    {
        UnitSystem u(0);
        us = Calc_OrificeCalc(15, 0.125f, 4, 5, 1.38f, 150);
    }
    UnitSystem metric(1);
    using namespace calctest;
    const OrificeCalcType m = Calc_OrificeCalc(15, InToMm(0.125f), FtToM(4), FtToM(5), 1.38f, 150);
    EXPECT_TRUE(CloseRel(m.OrificeFlowRate, GpmToLps(us.OrificeFlowRate)));
    EXPECT_TRUE(CloseRel(m.LateralHL, FtToM(us.LateralHL), 1e-4));
    // PercentDiff is a ratio, so it carries across units unchanged, within 1e-3.
    EXPECT_NEAR(m.PercentDiff, us.PercentDiff, 1e-3);
}

// Keys match as exact text: "1.0" is a meter key but "1.00" is not, and the metric key "25" is
// still found in a US project. "None", "Other", an empty key and zero flow all give 0. Expected
// values are written as a coefficient times 30 squared, e.g. 0.007 x 900 = 6.3 for discharge
// "1.25". KB03 and KB05 give the same loss at 30 gpm.
TEST(ComponentTables, LossesAt30Gpm)
{
    UnitSystem us(0);
    struct Case {
        const char* what;
        float got;
        double expected, tol;
    } cases[] = {
        {"discharge 1.25", Calc_DischargeHLCalc("1.25", 30), 0.007 * 900, 1e-4},
        {"discharge 1.0FC", Calc_DischargeHLCalc("1.0FC", 30), 846, 1e-3},
        {"discharge metric key 25 in a US project", Calc_DischargeHLCalc("25", 30), 0.033 * 900, 1e-4},
        {"discharge Other", Calc_DischargeHLCalc("Other", 30), 0, 0},
        {"discharge empty", Calc_DischargeHLCalc("", 30), 0, 0},
        {"meter 1.0", Calc_FlowmeterHLCalc("1.0", 30), 6.3, 1e-4},
        {"meter 1.00 is no meter key", Calc_FlowmeterHLCalc("1.00", 30), 0, 0},
        {"meter None", Calc_FlowmeterHLCalc("None", 30), 0, 0},
        {"valve KA04", Calc_ValveHLCalc("KA04", 30), 11.7827, 1e-3},
        {"valve KB05", Calc_ValveHLCalc("KB05", 30), 18.3346, 1e-3},
        {"valve KB03", Calc_ValveHLCalc("KB03", 30), 18.3346, 1e-3},
        {"valve KC07", Calc_ValveHLCalc("KC07", 30), 29.8465, 1e-3},
        {"valve KD04", Calc_ValveHLCalc("KD04", 30), 6.97145, 1e-4},
        {"valve KE06", Calc_ValveHLCalc("KE06", 30), 9.63617, 1e-4},
        {"valve None", Calc_ValveHLCalc("None", 30), 0, 0},
        {"valve KD02 at no flow", Calc_ValveHLCalc("KD02", 0), 0, 0},
        {"valve KE05 at no flow", Calc_ValveHLCalc("KE05", 0), 0, 0},
        {"discharge at no flow", Calc_DischargeHLCalc("2.00", 0), 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(c.got, c.expected, c.tol) << c.what;
}

// Unknown keys such as "XX99" give the same 99999 limit and single port as "None", as does the
// valve "KB03". For meters, "0.625" and "18" share the 20 gpm limit, and "1.00" gives the "None"
// value because it is not a meter key.
TEST(ComponentTables, LimitsAndZones)
{
    UnitSystem us(0);
    struct Case {
        const char* key;
        float valveMax;
        int32_t zones;
    } valves[] = {
        {"None", 99999, 1}, {"KA02", 40, 2}, {"KA04", 40, 4}, {"KB03", 99999, 1}, {"KB05", 25, 5},
        {"KB06", 25, 6},    {"KC08", 40, 8}, {"KD03", 100, 3}, {"KE06", 100, 6},   {"XX99", 99999, 1},
    };
    for (const Case& c : valves) {
        EXPECT_EQ(Calc_ValveMaxFlow(c.key), c.valveMax) << c.key;
        EXPECT_EQ(Calc_ValvePorts(c.key), c.zones) << c.key;
    }
    EXPECT_EQ(Calc_FlowmeterMaxFlow("None"), 99999.f);
    EXPECT_EQ(Calc_FlowmeterMaxFlow("0.625"), 20.f);
    EXPECT_EQ(Calc_FlowmeterMaxFlow("18"), 20.f);
    EXPECT_EQ(Calc_FlowmeterMaxFlow("2.0"), 160.f);
    EXPECT_EQ(Calc_FlowmeterMaxFlow("1.00"), 99999.f);
}

// Under the metric flag, limits come back converted: the 20 gpm limit of meter "18" appears as
// 1.2618 L/s, and the valve port count is unchanged. Discharge "32" at metric flow gives the same
// loss, in metres, that "1.25" gives at 30 gpm in a US project.
TEST(ComponentTables, MetricFlowsAndLosses)
{
    UnitSystem metric(1);
    using namespace calctest;
    // discharge "32" at the litres per second of 30 gpm: 6.3 ft in metres
    EXPECT_NEAR(Calc_DischargeHLCalc("32", GpmToLps(30)), FtToM(6.3f), 1e-4);
    EXPECT_NEAR(Calc_DischargeHLCalc("32", GpmToLps(30)), 1.92, 0.005);
    // meter "18" is good for 20 gpm, about 1.26 L/s
    EXPECT_NEAR(Calc_FlowmeterMaxFlow("18"), 1.2618, 1e-3);
    EXPECT_FLOAT_EQ(Calc_ValveMaxFlow("None"), GpmToLps(99999));
    EXPECT_NEAR(Calc_ValveHLCalc("KA04", GpmToLps(30)), FtToM(11.7827f), 1e-3);
    EXPECT_EQ(Calc_ValvePorts("KA03"), 3);
}

} // namespace

namespace {

// Calc_OrificeCalcRows fills rows[k] for heads[k] in one pass; EXPECT_EQ requires results
// bit-identical to separate walks, so the batch form must do the same float operations in the same
// order. The heads run from 0.15 to 80 and the count 7 matches both arrays.
TEST(LateralWalk, WalksSideBySideEqualWalksAlone)
{
    for (int32_t unit : {0, 1}) {
        UnitSystem u(unit);
        const float heads[] = {0.15f, 1, 2.5f, 5, 7.25f, 40, 80};
        OrificeCalcType rows[7];
        Calc_OrificeCalcRows(15, 0.125f, 4, heads, 7, 1.38f, 140, rows);
        for (int k = 0; k < 7; ++k) {
            const OrificeCalcType alone = Calc_OrificeCalc(15, 0.125f, 4, heads[k], 1.38f, 140);
            EXPECT_EQ(rows[k].OrificeFlowRate, alone.OrificeFlowRate) << unit << " head " << heads[k];
            EXPECT_EQ(rows[k].LateralHL, alone.LateralHL) << unit << " head " << heads[k];
            EXPECT_EQ(rows[k].PercentDiff, alone.PercentDiff) << unit << " head " << heads[k];
        }
    }
}

} // namespace
