#include "CalcTestSupport.h"

#include "core/CurveMath.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Hydraulics;
using calctest::UnitSystem;

namespace {

TEST(CurveSmooth, HermiteHeads)
{
    struct Case {
        float y0, y1, y2, y3, t;
        double expected;
    } cases[] = {
        {0, 10, 20, 30, 0.5f, 15},          // points on a line stay on it
        {0, 0, 10, 10, 0.25f, 65.0 / 32},   // tangents 5 and 5 over a rise of 10
        {0, 0, 10, 10, 0.5f, 5},
        {0, 0, 10, 10, 0.75f, 255.0 / 32},
        {7, 3, 9, 1, 0, 3},                 // the ends are the points themselves
        {7, 3, 9, 1, 1, 9},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(Calc_CurveSmooth(c.y0, c.y1, c.y2, c.y3, c.t), c.expected)
            << c.y0 << " " << c.y1 << " " << c.y2 << " " << c.y3 << " t " << c.t;
}

TEST(CurveSmooth, ThreePointsGiveNine)
{
    const CurveRows data = {{0, 100}, {100, 80}, {200, 40}};
    const CurveRows smooth = CurveSmooth(data, 3);
    ASSERT_EQ(smooth.size(), 9u);
    // Heads worked by hand from the Hermite basis at t = 1/4, 1/2, 3/4, with the
    // end neighbours 100 + 0.2 (before the first point) and 40 - 0.4 (after the last).
    const double expected[9][2] = {{0, 100},       {25, 96.8609}, {50, 92.4875}, {75, 86.8703}, {100, 80},
                                   {125, 70.4781}, {150, 58.7750}, {175, 47.6844}, {200, 40}};
    for (size_t i = 0; i < 9; ++i) {
        EXPECT_EQ(smooth[i][0], float(expected[i][0])) << i;
        EXPECT_NEAR(smooth[i][1], expected[i][1], 1e-4) << i;
    }
    EXPECT_EQ(smooth[0], data[0]);
    EXPECT_EQ(smooth[4], data[1]);
    EXPECT_EQ(smooth[8], data[2]);
    EXPECT_NEAR(Calc_CurveSmooth(100.2f, 100, 80, 40, 0.25f), smooth[1][1], 1e-5);
}

TEST(CurveSmooth, ShortCurves)
{
    // Two points: one segment with both neighbours borrowed; symmetric, so the middle is the mean.
    const CurveRows two = CurveSmooth({{0, 100}, {100, 50}}, 3);
    ASSERT_EQ(two.size(), 5u);
    EXPECT_EQ(two[2][0], 50.f);
    EXPECT_FLOAT_EQ(two[2][1], 75.f);
    EXPECT_EQ(two[4], (std::array<float, 2>{100, 50}));
    // Fewer than two points have no segment.
    EXPECT_EQ(CurveSmooth({{30, 40}}, 3), (CurveRows{{0, 0}}));
    EXPECT_EQ(CurveSmooth({}, 3), (CurveRows{{0, 0}}));
}

TEST(LineIntersection, Segments)
{
    struct Case {
        const char* what;
        float s[8];
        bool point;
        float x, y;
    } cases[] = {
        {"crossing", {0, 0, 2, 2, 0, 2, 2, 0}, true, 1, 1},
        {"parallel", {0, 0, 1, 1, 0, 1, 1, 2}, false, 0, 0},
        {"collinear", {0, 0, 1, 1, 2, 2, 3, 3}, false, 0, 0},
        {"segment of no length", {1, 1, 1, 1, 0, 2, 2, 0}, false, 0, 0},
        {"lines meet beyond the segments", {0, 0, 1, 1, 3, 0, 4, -1}, true, 0, 0},
        {"touching at an end", {0, 0, 1, 1, 1, 1, 2, 0}, true, 1, 1},
        {"end on the other's middle", {0, 0, 1, 1, 0, 2, 2, 0}, true, 1, 1},
    };
    for (const Case& c : cases) {
        const auto p = Calc_LineIntersection(c.s[0], c.s[1], c.s[2], c.s[3], c.s[4], c.s[5], c.s[6], c.s[7]);
        ASSERT_EQ(p.has_value(), c.point) << c.what;
        if (p) {
            EXPECT_FLOAT_EQ(p->X, c.x) << c.what;
            EXPECT_FLOAT_EQ(p->Y, c.y) << c.what;
        }
    }
}

TEST(FindIntersection, OperatingPoints)
{
    UnitSystem us(0);
    // System head 10 + Q (project units); pump data in tenths.
    const CurveRows system = {{0, 10}, {10, 20}, {20, 30}, {30, 40}};
    struct Case {
        const char* what;
        CurveRows pump;
        float x, y;
    } cases[] = {
        // 40 - Q meets 10 + Q at 15
        {"crossing inside a segment", {{0, 400}, {300, 100}}, 15, 25},
        // 40 - 2Q meets 10 + Q at 10, where two system segments touch
        {"crossing at a system row", {{0, 400}, {200, 0}}, 10, 20},
        {"pump curve ends on the system curve", {{0, 400}, {100, 200}}, 10, 20},
        {"pump below", {{0, 50}, {300, 20}}, 0, 0},
        {"pump above", {{0, 1000}, {300, 900}}, 0, 0},
        // shut-off head equals the lift: the crossing at flow 0 does not count
        {"crossing at flow 0", {{0, 100}, {200, 0}}, 0, 0},
        // the crossing on the lower system segment wins over an earlier pump segment
        {"two crossings", {{250, 450}, {50, 50}, {0, 150}}, 5.f / 3, 35.f / 3},
        {"a single pump point", {{100, 200}}, 0, 0},
    };
    for (const Case& c : cases) {
        const CurvePtType p = FindIntersection(c.pump, system);
        EXPECT_NEAR(p.X, c.x, 1e-5) << c.what;
        EXPECT_NEAR(p.Y, c.y, 1e-5) << c.what;
    }
}

TEST(FindIntersection, ParallelSegmentsAreSkipped)
{
    UnitSystem us(0);
    const CurveRows flat = {{0, 10}, {20, 10}};
    EXPECT_EQ(FindIntersection({{0, 100}, {200, 100}}, flat).X, 0.f);
    // Flat over flat, then a drop that touches the system curve's far end.
    const CurvePtType p = FindIntersection({{0, 100}, {100, 100}, {300, 50}}, {{0, 10}, {10, 10}, {20, 30}});
    EXPECT_FLOAT_EQ(p.X, 10);
    EXPECT_FLOAT_EQ(p.Y, 10);
}

TEST(FindIntersection, MetricAnswerIsInLitresAndMetres)
{
    using namespace calctest;
    CurveRows system;
    for (float q : {0.f, 10.f, 20.f, 30.f})
        system.push_back({GpmToLps(q), FtToM(10 + q)});
    const CurvePtType p = FindIntersection({{0, 400}, {300, 100}}, system, 1);
    EXPECT_NEAR(p.X, GpmToLps(15), 1e-5);
    EXPECT_NEAR(p.Y, FtToM(25), 1e-5);
}

} // namespace

namespace {

// Every pair in order, no shortcuts: what the search must answer.
CurvePtType BruteForce(const CurveRows& pump, const CurveRows& system)
{
    for (size_t i = 0; i + 1 < system.size(); ++i)
        for (size_t j = 0; j + 1 < pump.size(); ++j) {
            const auto p = Calc_LineIntersection(pump[j][0] / 10, pump[j][1] / 10, pump[j + 1][0] / 10,
                                                 pump[j + 1][1] / 10, system[i][0], system[i][1],
                                                 system[i + 1][0], system[i + 1][1]);
            if (p && p->X != 0 && p->Y != 0)
                return *p;
        }
    return {};
}

TEST(FindIntersection, SameAnswerAsTryingEveryPair)
{
    UnitSystem us(0);
    // Falling catalogue-like pump curves (some with a hump, one listed backwards)
    // against rising system curves; the search may skip pairs that cannot meet, never the answer.
    int crossings = 0;
    for (int p = 0; p < 12; ++p) {
        CurveRows pump;
        const double shutOff = 20 + 9 * p, maxFlow = 15 + 11 * p;
        for (int k = 0; k < 9; ++k) {
            const double q = maxFlow * k / 8;
            const double hump = (p % 3 == 0) ? 4 * std::sin(q / maxFlow * 3.14159) : 0;
            pump.push_back({float(q * 10), float((shutOff * (1 - 0.8 * (q / maxFlow) * (q / maxFlow)) + hump) * 10)});
        }
        if (p == 7)
            std::reverse(pump.begin(), pump.end());
        const CurveRows smooth = CurveSmooth(pump, 3);
        for (int s = 0; s < 10; ++s) {
            CurveRows system;
            const double lift = 3 * s, k = 0.002 * (s + 1);
            for (double m : {0.0, 0.03, 0.0625, 0.125, 0.25, 0.3, 0.5, 0.6, 0.75, 0.9, 1.0, 1.25, 1.5, 1.75, 2.0, 2.5,
                             3.0, 3.5, 4.0, 5.0, 6.0, 7.0, 8.0, 10.0, 12.0, 14.0, 16.0}) {
                const double q = m * (5 + 4 * s);
                system.push_back({float(q), float(lift + k * q * q)});
            }
            const CurvePtType expected = BruteForce(smooth, system);
            const CurvePtType got = FindIntersection(smooth, system);
            EXPECT_EQ(got.X, expected.X) << "pump " << p << " system " << s;
            EXPECT_EQ(got.Y, expected.Y) << "pump " << p << " system " << s;
            crossings += got.X != 0 ? 1 : 0;
        }
    }
    EXPECT_GT(crossings, 60); // most pairs meet; the rest check the misses
}

} // namespace
