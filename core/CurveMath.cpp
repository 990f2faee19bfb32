/*
 * Smooths a pump curve by cubic Hermite interpolation and finds where a pump curve first crosses a
 * system curve. FindIntersection converts every pump row from tenths of US units into the
 * project's units once, builds a box for each pump segment and one for the whole curve, then walks
 * the system segments in order. It skips boxes that are clearly apart and, when pump flows never
 * decrease, narrows the pump segments to try by binary search. Each remaining pair goes to
 * Calc_LineIntersection, and the first usable crossing ends the search. All work runs inside
 * Guarded, so on a failure the caller gets the value held so far.
 */
#include "core/CurveMath.h"

#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace Hydraulics {

namespace {

// Widens to double so differences and products are worked without float rounding; results are
// narrowed back to float only at the end.
double D(float v) { return static_cast<double>(v); }

struct Box {
    double xmin, xmax, ymin, ymax;
};

// Axis-aligned box of one segment; which endpoint comes first does not matter.
Box SegmentBox(const std::array<float, 2>& a, const std::array<float, 2>& b)
{
    return {std::min(D(a[0]), D(b[0])), std::max(D(a[0]), D(b[0])), std::min(D(a[1]), D(b[1])),
            std::max(D(a[1]), D(b[1]))};
}

// Rounding allowance for comparing boxes whose coordinates are at most this large.
double Tolerance(const Box& a, const Box& b)
{
    // Example: coordinates no larger than 500 in magnitude give scale 501 and an allowance of
    // about 5.01e-4; the added 1 keeps the allowance at 1e-6 or more near the origin.
    const double scale = 1.0 + std::max({std::fabs(a.xmin), std::fabs(a.xmax), std::fabs(a.ymin),
                                         std::fabs(a.ymax), std::fabs(b.xmin), std::fabs(b.xmax),
                                         std::fabs(b.ymin), std::fabs(b.ymax)});
    return 1e-6 * scale;
}

// True only when the boxes are apart by clearly more than rounding: pairs that
// might touch are always handed to the exact segment test. NaN never separates.
bool Apart(const Box& a, const Box& b, double tol)
{
    return a.xmax + tol < b.xmin || b.xmax + tol < a.xmin || a.ymax + tol < b.ymin || b.ymax + tol < a.ymin;
}

Box Union(const Box& a, const Box& b)
{
    return {std::min(a.xmin, b.xmin), std::max(a.xmax, b.xmax), std::min(a.ymin, b.ymin),
            std::max(a.ymax, b.ymax)};
}

// A pump point from tenths of gpm and ft into the project's units.
std::array<float, 2> PumpPoint(const std::array<float, 2>& p, int32_t metricFlag)
{
    // Example: row (1234, 567) becomes 123.4 and 56.7, gpm and ft, before any metric conversion.
    float x = static_cast<float>(D(p[0]) / 10.0);
    float y = static_cast<float>(D(p[1]) / 10.0);
    if (metricFlag != 0) {
        // Metric flow goes through Globals::UnitConvert and is then divided by 60; head goes
        // through UnitConvert alone.
        x = static_cast<float>(D(Globals::UnitConvert(x, 7, 6)) / 60.0);
        y = Globals::UnitConvert(y, 5, 3);
    }
    return {x, y};
}

} // namespace

float Calc_CurveSmooth(float y0, float y1, float y2, float y3, float t)
{
    float result = 0;
    Guarded("Calc_CurveSmooth", [&](int&) {
        // Each tangent is half the rise across its neighbours, so m1 equals (y2 - y0) / 2 and m2
        // equals (y3 - y1) / 2.
        const double m1 = (D(y1) - D(y0)) / 2.0 + (D(y2) - D(y1)) / 2.0;
        const double m2 = (D(y2) - D(y1)) / 2.0 + (D(y3) - D(y2)) / 2.0;
        const double t1 = D(t);
        const double t2 = t1 * t1;
        const double t3 = t2 * t1;
        // Hermite basis weights applied to y1, m1, m2 and y2. Example: heads 102, 100, 80, 78 at t
        // = 0.5 give m1 = m2 = -11 and 50 - 1.375 + 1.375 + 40 = 90, the midpoint, as straight
        // data should.
        result = static_cast<float>((2.0 * t3 - 3.0 * t2 + 1.0) * D(y1) + (t3 - 2.0 * t2 + t1) * m1
                                    + (t3 - t2) * m2 + (-2.0 * t3 + 3.0 * t2) * D(y2));
    });
    return result;
}

CurveRows CurveSmooth(const CurveRows& data, int32_t n)
{
    (void)n;
    CurveRows result;
    Guarded("Chart_CurveSmooth", [&](int&) {
        if (data.size() < 2) {
            // Zero or one input row gives a single (0, 0) row, not the input.
            result.assign(1, {0.f, 0.f});
            return;
        }
        const size_t last = data.size() - 1;
        // Four rows per segment plus the final input row; three input rows give nine.
        result.reserve(4 * last + 1);
        for (size_t i = 0; i < last; ++i) {
            const float x1 = data[i][0], y1 = data[i][1];
            const float x2 = data[i + 1][0], y2 = data[i + 1][1];
            // Slope of this segment, used only to extend the curve past its two ends.
            const float s = static_cast<float>((D(y2) - D(y1)) / (D(x2) - D(x1)));
            // The curve's ends borrow a neighbour one flow unit beyond them on the end segment's line.
            const float y0 = i == 0 ? static_cast<float>(D(y1) - D(s) * (D(x1) - (D(x1) - 1.0))) : data[i - 1][1];
            // Example: segment (0, 100)-(10, 80) has slope -2, so as the last segment it gets y3 =
            // 78, and as the first it gets y0 = 102.
            const float y3 = i + 1 == last ? static_cast<float>(D(y2) + D(s) * ((D(x2) + 1.0) - D(x2)))
                                           : data[i + 2][1];
            result.push_back({x1, y1});
            for (int j = 1; j <= 3; ++j) {
                const float t = static_cast<float>(j / 4.0);
                // Inserted flows are evenly spaced along the segment; only the heads follow the
                // curve.
                const float x = static_cast<float>(D(x1) + (D(x2) - D(x1)) * D(t));
                result.push_back({x, Calc_CurveSmooth(y0, y1, y2, y3, t)});
            }
        }
        // The last input row closes the result, since the loop emits only each segment's starting
        // row.
        result.push_back(data[last]);
    });
    return result;
}

std::optional<CurvePtType> Calc_LineIntersection(float x1, float y1, float x2, float y2, float x3, float y3,
                                                 float x4, float y4)
{
    std::optional<CurvePtType> result;
    Guarded("Calc_LineIntersection", [&](int&) {
        const double dx1 = D(x2) - D(x1), dy1 = D(y2) - D(y1);
        const double dx2 = D(x4) - D(x3), dy2 = D(y4) - D(y3);
        // Cross product of the two directions; zero means no single crossing, and the result stays
        // empty.
        const double det = dx2 * dy1 - dy2 * dx1;
        if (det == 0)
            return; // parallel, collinear or a segment of no length
        // s is the position along the second segment and t along the first, each 0 at its start
        // and 1 at its end; t's denominator is -det.
        const double s = (dx1 * (D(y3) - D(y1)) + dy1 * (D(x1) - D(x3))) / det;
        const double t = (dx2 * (D(y1) - D(y3)) + dy2 * (D(x3) - D(x1))) / (dy2 * dx1 - dx2 * dy1);
        CurvePtType p;
        // Both must lie in [0, 1] for the crossing to be on both segments; otherwise a
        // default-constructed point is returned, which differs from the empty result of parallel
        // lines.
        if (s >= 0 && s <= 1 && t >= 0 && t <= 1) {
            p.X = static_cast<float>(D(x1) + t * dx1);
            p.Y = static_cast<float>(D(y1) + t * dy1);
        }
        result = p;
    });
    return result;
}

CurvePtType FindIntersection(const CurveRows& pump, const CurveRows& system, int32_t metricFlag)
{
    CurvePtType answer;
    // Declared outside the body so the error-report lambda can add the segment indexes reached
    // when a failure happened.
    int64_t i = 0, j = 0;
    const int64_t pmax = static_cast<int64_t>(pump.size()) - 1;
    const int64_t smax = static_cast<int64_t>(system.size()) - 1;
    Guarded("Chart_FindIntersection",
            [&](int&) {
                // Fewer than two rows in either curve means no segment, and the default answer is
                // returned.
                if (pmax < 1 || smax < 1)
                    return;
                // Pump points and segment boxes in project units, worked out once;
                // catalogue-sized curves stay on the stack.
                constexpr size_t kLocal = 256;
                const size_t count = pump.size();
                std::array<std::array<float, 2>, kLocal> localPts;
                std::array<Box, kLocal> localBoxes;
                CurveRows heapPts;
                std::vector<Box> heapBoxes;
                std::array<float, 2>* pts = localPts.data();
                Box* boxes = localBoxes.data();
                // Curves longer than 256 rows move both arrays to the heap; boxes[k] always holds
                // the segment from pts[k] to pts[k + 1].
                if (count > kLocal) {
                    heapPts.resize(count);
                    heapBoxes.resize(count);
                    pts = heapPts.data();
                    boxes = heapBoxes.data();
                }
                bool rising = true; // flows never fall: the segments near a flow can be found by halving
                for (size_t k = 0; k < count; ++k) {
                    pts[k] = PumpPoint(pump[k], metricFlag);
                    if (k > 0) {
                        boxes[k - 1] = SegmentBox(pts[k - 1], pts[k]);
                        // One falling flow anywhere turns off the binary search for the whole
                        // call, and every pump segment is then tried.
                        rising = rising && pts[k][0] >= pts[k - 1][0];
                    }
                }
                // Box around all pump segments, so a system segment far from the pump curve is
                // skipped with one test.
                Box pumpBox = boxes[0];
                for (int64_t k = 1; k < pmax; ++k)
                    pumpBox = Union(pumpBox, boxes[k]);
                const auto flowLess = [](const std::array<float, 2>& p, double x) { return D(p[0]) < x; };
                const auto lessFlow = [](double x, const std::array<float, 2>& p) { return x < D(p[0]); };

                for (i = 0; i < smax; ++i) {
                    const auto& s0 = system[static_cast<size_t>(i)];
                    const auto& s1 = system[static_cast<size_t>(i + 1)];
                    const Box sysBox = SegmentBox(s0, s1);
                    // The whole pump curve's box bounds every segment's, so its allowance covers them all.
                    const double tol = Tolerance(sysBox, pumpBox);
                    if (Apart(sysBox, pumpBox, tol))
                        continue; // no pump segment can reach this system segment
                    int64_t first = 0, last = pmax - 1;
                    if (rising) {
                        // Segments ending before the system segment's flows, or starting after them, cannot meet it.
                        first = std::lower_bound(pts + 1, pts + count, sysBox.xmin - tol, flowLess) - (pts + 1);
                        // last is the final segment whose start flow does not pass sysBox.xmax +
                        // tol; when first exceeds last no pump segment is tried.
                        last = std::upper_bound(pts, pts + pmax, sysBox.xmax + tol, lessFlow) - pts - 1;
                    }
                    for (j = first; j <= last; ++j) {
                        if (Apart(sysBox, boxes[j], tol))
                            continue;
                        const auto& p0 = pts[j];
                        const auto& p1 = pts[j + 1];
                        const std::optional<CurvePtType> p =
                            Calc_LineIntersection(p0[0], p0[1], p1[0], p1[1], s0[0], s0[1], s1[0], s1[1]);
                        // A crossing at flow 0 or head 0 reads as none; so does one that is no number.
                        if (p && p->X != 0 && p->Y != 0 && std::isfinite(p->X) && std::isfinite(p->Y)) {
                            // The first usable crossing wins, in system order then pump order;
                            // returning leaves i and j at the pair that gave it.
                            answer = *p;
                            return;
                        }
                    }
                }
            },
            [&] {
                ErrorReportingProperties::ErrorReport_Add(static_cast<float>(pmax), QStringLiteral("Pmax"));
                ErrorReportingProperties::ErrorReport_Add(static_cast<float>(smax), QStringLiteral("Smax"));
                ErrorReportingProperties::ErrorReport_Add(static_cast<float>(i), QStringLiteral("i"));
                ErrorReportingProperties::ErrorReport_Add(static_cast<float>(j), QStringLiteral("j"));
            });
    return answer;
}

CurvePtType FindIntersection(const CurveRows& pump, const CurveRows& system)
{
    // Reads Globals::MetricFlag anew at each call.
    return FindIntersection(pump, system, Globals::MetricFlag);
}

} // namespace Hydraulics
