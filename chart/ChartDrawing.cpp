/*
 * Draws the pump performance chart onto a platform::Graphics surface. DrawChart first picks the
 * scale from the listed pumps and the system curve, then paints the grid and tick labels, then the
 * system curve with its design point, then each pump's smoothed curve with its caption box and
 * optional operating point. Each step maps chart values to pixels through a ChartMapping built
 * from the surface size and the scale, and leaves out its geometry when that mapping is not valid.
 * Every step runs inside Guarded with checkpoint numbers, and line segments are clipped to a
 * margin so far-off values can still be drawn. DrawLegend and CaptionLocation are called on their
 * own.
 */
#include "chart/ChartDrawing.h"

#include "chart/OperatingPoint.h"
#include "chart/PumpList.h"
#include "core/CurveMath.h"
#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"
#include "platform/Text.h"
#include "platform/gui/Graphics.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace chart {

namespace {

// CInt's rounding is used for every pixel, so all the pieces of the chart round the same way.
int Whole(double v) { return platform::CInt(v); }

// Draws a segment given in unrounded pixels. Points far off the surface (a system
// curve that runs on far beyond the chart) are first cut to a margin around it,
// so the painter never sees huge coordinates; on-surface geometry is unchanged.
void Segment(platform::Graphics& g, double x1, double y1, double x2, double y2)
{
    // A segment with a NaN or infinite end is dropped entirely.
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
    // The margin box runs 1000 pixels past each edge; on a 1024 x 719 surface, x may run from
    // -1000 to 2024 and y from -1000 to 1719.
    const double lo = -1000.0, hiX = g.Width() + 1000.0, hiY = g.Height() + 1000.0;
    auto inside = [&](double x, double y) { return x >= lo && x <= hiX && y >= lo && y <= hiY; };
    if (!inside(x1, y1) || !inside(x2, y2)) {
        // Liang-Barsky clipping against the margin box.
        double t0 = 0, t1 = 1;
        const double dx = x2 - x1, dy = y2 - y1;
        const double p[4] = {-dx, dx, -dy, dy};
        const double q[4] = {x1 - lo, hiX - x1, y1 - lo, hiY - y1};
        for (int i = 0; i < 4; ++i) {
            if (p[i] == 0) {
                if (q[i] < 0) return;
                continue;
            }
            const double r = q[i] / p[i];
            if (p[i] < 0) t0 = std::max(t0, r);
            else t1 = std::min(t1, r);
            if (t0 > t1) return;
        }
        // The new start is held aside because x2 and y2 must be computed from the original x1 and
        // y1.
        const double nx1 = x1 + t0 * dx, ny1 = y1 + t0 * dy;
        x2 = x1 + t1 * dx;
        y2 = y1 + t1 * dy;
        x1 = nx1;
        y1 = ny1;
    }
    g.DrawLine(Whole(x1), Whole(y1), Whole(x2), Whole(y2));
}

// A circle of diameter d centred on (px, py) with guide lines down to head 0 and
// across to flow 0.
void Marker(platform::Graphics& g, const ChartMapping& m, double px, double py, int d, int guidePen)
{
    if (!std::isfinite(px) || !std::isfinite(py)) return;
    // The circle is skipped when its centre lies a million pixels out, but the guide lines still
    // go through Segment, which clips them.
    if (std::abs(px) < 1e6 && std::abs(py) < 1e6) {
        g.DrawOval(Whole(px - d / 2.0), Whole(py - d / 2.0), d, d);
    }
    g.SetPen(guidePen);
    // The vertical guide starts at row Sy x Ysize, the row of head 0, and the horizontal guide
    // ends at column 0, the column of flow 0.
    Segment(g, px, double(m.Sy()) * double(m.Ysize()), px, py);
    Segment(g, px, py, 0, py);
}

struct ChartPoint {
    float x, y;
};

// A stored pump value (tenths of gpm, tenths of ft) in the chart's units.
ChartPoint PumpPoint(float flow, float head, bool metric)
{
    // Imperial values pass through unchanged; a metric flow goes through UnitConvert and is then
    // divided by 60, while a metric head goes through UnitConvert only.
    if (!metric) return {flow, head};
    return {static_cast<float>(double(Globals::UnitConvert(flow, 7, 6)) / 60.0),
            Globals::UnitConvert(head, 5, 3)};
}

float PumpFlow(float flow, bool metric)
{
    // Flow is converted exactly as in PumpPoint, so the curve limits compare with curve points in
    // the same units.
    return metric ? static_cast<float>(double(Globals::UnitConvert(flow, 7, 6)) / 60.0) : flow;
}

} // namespace

void DrawLines(platform::Graphics& g, const ChartScale& s, TickLabels* labels)
{
    Guarded("Chart_Drawlines", [&](int&) {
        const int W = g.Width(), H = g.Height();
        const ChartMapping m(W, H, s.Xsize, s.Ysize);
        // Pen is the line width the mapping picks for this surface; major lines and the frame use
        // twice that width.
        const int pen = m.Pen();
        const double sx = m.Sx(), sy = m.Sy();

        g.SetForeColor(colors::Ground);
        g.FillRect(0, 0, W, H);

        g.SetPen(pen);
        g.SetForeColor(colors::MinorGrid);
        if (m.Valid()) {
            const int right = Whole(double(s.Xsize) * sx);
            const int bottom = Whole(double(s.Ysize) * sy);
            if (s.MinorY > 0) {
                // Minor lines leave out 0 and the far edge, which the major lines and the frame
                // cover; Ysize 100 with MinorY 10 draws rows 10 through 90. The 64-bit counter
                // keeps k += step from overflowing near the int32 limit.
                for (int64_t k = s.MinorY; k <= int64_t(s.Ysize) - s.MinorY; k += s.MinorY) {
                    const int row = Whole(double(k) * sy);
                    g.DrawLine(0, row, right, row);
                }
            }
            if (s.MinorX > 0) {
                for (int64_t k = s.MinorX; k <= int64_t(s.Xsize) - s.MinorX; k += s.MinorX) {
                    const int col = Whole(double(k) * sx);
                    g.DrawLine(col, 0, col, bottom);
                }
            }
        }

        g.SetPen(2 * pen);
        g.SetForeColor(colors::MajorGrid);
        // The labels are reset even when no axis gets placed, so a caller never keeps the previous
        // drawing's ticks.
        if (labels) *labels = TickLabels();
        if (s.MajorX >= 1 && m.Valid()) {
            const int bottom = Whole(double(s.Ysize) * sy);
            const double steps = double(s.Xsize) / double(s.MajorX);
            // Comparing in doubles keeps a final tick that falls exactly on the end: Xsize 50 with
            // MajorX 10 gives steps of 5 and six lines, at 0 through 50.
            for (int64_t i = 0; double(i) <= steps; ++i) {
                const double x = double(i) * double(s.MajorX) * sx;
                // A line that would fall on or beyond column W - 2 is pulled back to W - 2 so the
                // double-width line stays visible; the label keeps the unclamped position.
                const int col = x > W - 2 ? W - 2 : Whole(x);
                g.DrawLine(col, 0, col, bottom);
                if (labels) labels->flow.push_back({int32_t(i), TickLabelText(i * s.MajorX), x});
            }
            if (labels) labels->flowPlaced = true;
        } else {
            // Without a usable scale, only the top and bottom edges are drawn for this axis.
            g.DrawLine(0, 0, W, 0);
            g.DrawLine(0, H - 2, W, H - 2);
        }
        if (s.MajorY >= 1 && m.Valid()) {
            const int right = Whole(double(s.Xsize) * sx);
            const double steps = double(s.Ysize) / double(s.MajorY);
            for (int64_t i = 0; double(i) <= steps; ++i) {
                const double y = double(i) * double(s.MajorY) * sy;
                const int row = y > H - 2 ? H - 2 : Whole(y);
                g.DrawLine(0, row, right, row);
                if (labels) labels->head.push_back({int32_t(i), TickLabelText(i * s.MajorY), y});
            }
            if (labels) labels->headPlaced = true;
        } else {
            g.DrawLine(0, 0, 0, H);
            g.DrawLine(W - 2, 0, W - 2, H);
        }

        g.SetPen(2 * pen);
        g.SetForeColor(colors::MajorGrid);
        // The frame is drawn last, over the grid, and the pen is then returned to the base width.
        g.DrawRect(0, 0, W, H);
        g.SetPen(pen);
    });
}

void DrawSystemCurve(platform::Graphics& g, int32_t xsize, int32_t ysize, const CurveRows& curve,
                     int32_t opPointLoc)
{
    Guarded("Chart_DrawSystemCurve", [&](int& checkpoint) {
        const ChartMapping m(g.Width(), g.Height(), xsize, ysize);
        // Nothing is drawn for an empty curve or an invalid mapping.
        if (!m.Valid() || curve.empty()) return;
        checkpoint = 1;
        const int pen = m.Pen();
        g.SetPen(2 * pen);
        g.SetForeColor(colors::SystemCurve);
        for (size_t r = 0; r + 1 < curve.size(); ++r) {
            // System curve values are multiplied by 10 before mapping, whereas pump points are
            // mapped as stored.
            Segment(g, m.ColF(double(curve[r][0]) * 10.0), m.RowF(double(curve[r][1]) * 10.0),
                    m.ColF(double(curve[r + 1][0]) * 10.0), m.RowF(double(curve[r + 1][1]) * 10.0));
        }
        checkpoint = 2;
        // An index outside the curve, such as -1 or the curve's size, leaves out the design-point
        // marker but keeps the curve itself.
        if (opPointLoc < 0 || size_t(opPointLoc) >= curve.size()) return;
        g.SetForeColor(colors::DesignPoint);
        const auto& p = curve[size_t(opPointLoc)];
        Marker(g, m, m.ColF(double(p[0]) * 10.0), m.RowF(double(p[1]) * 10.0), 20 * pen, pen);
    });
}

PumpDrawResult DrawPumpCurve(platform::Graphics& g, int32_t xsize, int32_t ysize, const QString& pumpName,
                             int fontSize, bool withOpPoint, const CurveRows& systemCurve,
                             const std::vector<ChartDataType>& charts, int32_t metricFlag)
{
    PumpDrawResult result;
    Guarded("Chart_DrawPumpCurves", [&](int& checkpoint) {
        // A name the catalogue does not hold (an old project's pump) is left off the chart.
        const auto ref = FindCurve(pumpName, charts);
        if (!ref) return;
        const ChartDataType& chart = charts[size_t(ref->chart)];
        const PumpDataType& pump = chart.Curve[size_t(ref->curve)];
        const bool metric = metricFlag != 0;
        const ChartMapping m(g.Width(), g.Height(), xsize, ysize);
        const int pen = m.Pen();
        // drawn is set once the pump is found, even when an invalid mapping keeps anything from
        // reaching the surface.
        result.drawn = true;

        checkpoint = 1;
        const float low = PumpFlow(chart.CurveLimitLow, metric);
        const float high = PumpFlow(chart.CurveLimitHigh, metric);
        const float capX = metric ? pump.CapMXloc : pump.CapXloc;
        const float capY = metric ? pump.CapMYloc : pump.CapYloc;
        const CurveRows smooth = Hydraulics::CurveSmooth(pump.Data, 3);

        checkpoint = 2;
        if (m.Valid()) {
            g.SetPen(pen);
            g.SetForeColor(colors::InRange);
            std::vector<ChartPoint> pts;
            pts.reserve(smooth.size());
            for (const auto& row : smooth) pts.push_back(PumpPoint(row[0], row[1], metric));
            for (size_t i = 1; i < pts.size(); ++i) {
                // A segment counts as in range when it ends above the low limit and starts below
                // the high one, so a segment that straddles a limit keeps the in-range colour;
                // with limits 10..40, the segment from 8 to 12 is in range and the one from 40 to
                // 44 is not.
                const bool inside = pts[i].x > low && pts[i - 1].x < high;
                g.SetForeColor(inside ? colors::InRange : colors::OutOfRange);
                Segment(g, m.ColF(pts[i - 1].x), m.RowF(pts[i - 1].y), m.ColF(pts[i].x), m.RowF(pts[i].y));
            }
            checkpoint = 3;
            DrawPumpLabels(g, xsize, ysize, capX, capY, pumpName, false, fontSize);
        }
        g.SetPen(pen);

        checkpoint = 4;
        if (withOpPoint) {
            // The same point the summary and the timer take without a drawing.
            if (const auto p = PumpOperatingPoint(pumpName, systemCurve, charts, metricFlag)) {
                result.operatingPoint = p;
                // The flow rate is set only when an operating point is found; otherwise it keeps
                // the result's default.
                result.actualPumpFlowRate = p->X;
                if (m.Valid()) {
                    g.SetForeColor(colors::OperatingPoint);
                    Marker(g, m, m.ColF(double(p->X) * 10.0), m.RowF(double(p->Y) * 10.0), 20 * pen, pen);
                }
            }
        }

        checkpoint = 5;
        QString text = pump.Description;
        // Pipes become carriage returns, and the two returns appended at the end separate the
        // pumps when DrawChart joins their descriptions.
        text.replace(QLatin1Char('|'), QLatin1Char('\r'));
        result.description = text + QStringLiteral("\r\r");
    });
    return result;
}

void DrawPumpLabels(platform::Graphics& g, int32_t xsize, int32_t ysize, float capX, float capY,
                    const QString& caption, bool centred, int fontSize)
{
    Guarded("Chart_DrawPumpLabels", [&](int&) {
        const ChartMapping m(g.Width(), g.Height(), xsize, ysize);
        if (!m.Valid()) return;
        const int pen = m.Pen();
        g.SetTextFont(QStringLiteral("Helvetica"));
        // At pen 1 the given size is used as is; otherwise it grows with the pen, so fontSize 9
        // with pen 2 gives 22.
        g.SetTextSize(pen == 1 ? fontSize : (fontSize + 2) * pen);
        const int margin = 5 * pen;

        const QStringList lines = caption.split(QLatin1Char('|'));
        int wmax = 0;
        for (const QString& line : lines) wmax = std::max(wmax, Whole(g.StringWidth(line)));
        int h = g.TextHeight();
        int dsc = h - g.TextAscent();
        // A descent under 2 pixels is raised to 2 and the line height grows to match, so the box
        // keeps a bottom margin.
        if (dsc < 2) {
            dsc = 2;
            h += 2;
        }

        const double left = m.ColF(capX);
        const double top = m.RowF(capY);
        // A caption whose corner maps more than a million pixels out is not drawn.
        if (std::abs(left) > 1e6 || std::abs(top) > 1e6) return;
        const int n = int(lines.size());
        g.SetPen(pen);
        g.SetForeColor(colors::Ground);
        // The box is the widest line plus a margin on each side, and n lines of height h plus the
        // descent and 1 pixel; 3 lines with h 14 and dsc 3 give a box 46 pixels tall.
        g.FillRect(Whole(left), Whole(top), wmax + 2 * margin, n * h + dsc + 1);
        g.SetForeColor(colors::CaptionBorder);
        g.DrawRect(Whole(left), Whole(top), wmax + 2 * margin, n * h + dsc + 1);
        g.SetForeColor(QColor(0, 0, 0));
        if (!centred) {
            QString text = caption;
            text.replace(QLatin1Char('|'), QLatin1Char('\n'));
            // Left-aligned captions go out as one DrawString with newlines, with the first
            // baseline one line height below the top.
            g.DrawString(text, Whole(left + margin), Whole(top + h));
            return;
        }
        for (int i = 0; i < n; ++i) {
            // Each centred line is offset by half the difference between the widest line and
            // itself.
            const int half = Whole(g.StringWidth(lines[i]) / 2.0);
            g.DrawString(lines[i], Whole(left + wmax / 2.0 - half + margin), Whole(top + double(h) * (i + 1)));
        }
    });
}

float CaptionLocation(platform::Graphics& g, float xsize, const QString& caption)
{
    float result = 0;
    Guarded("Chart_CaptionLocation", [&](int&) {
        QString text = caption;
        text.replace(QLatin1Char('|'), QLatin1Char('\r'));
        g.SetTextFont(QStringLiteral("Helvetica"));
        g.SetTextSize(9);
        QString longest;
        for (const QString& line : text.split(QLatin1Char('\r'))) {
            // The longest line is chosen by character count, not by measured width.
            if (line.size() > longest.size()) longest = line;
        }
        const double w = g.StringWidth(longest);
        // The result is in chart units where 300 pixels span xsize, and it centres the box on
        // pixel 248; text 80 wide with Xsize 3000 gives (248 - 45) / 0.1 = 2030.
        result = static_cast<float>((248.0 - (w + 2 * 5) / 2.0) / (300.0 / double(xsize)));
    });
    return result;
}

void DrawLegend(platform::Graphics& g)
{
    Guarded(" cvLegend_Paint", [&](int&) {
        const int W = g.Width(), H = g.Height();
        g.SetForeColor(colors::Ground);
        g.FillRect(0, 0, W, H);
        g.SetPen(1);
        g.SetForeColor(QColor(0, 0, 0));
        // With pen 1, the border is drawn as four lines on the last column and the last row.
        g.DrawLine(0, 0, W - 1, 0);
        g.DrawLine(W - 1, 0, W - 1, H - 1);
        g.DrawLine(W - 1, H - 1, 0, H - 1);
        g.DrawLine(0, 0, 0, H - 1);
        g.SetPen(2);
        g.SetForeColor(colors::SystemCurve);
        g.DrawLine(12, 10, 20, 10);
        g.SetForeColor(colors::OutOfRange);
        g.DrawLine(12, 30, 20, 30);
        g.SetForeColor(colors::InRange);
        g.DrawLine(12, 50, 20, 50);
        g.SetForeColor(colors::LegendIntersection);
        g.DrawOval(13, 65, 10, 10);
        g.SetForeColor(colors::DesignPoint);
        g.DrawOval(13, 85, 10, 10);
    });
}

ChartResult DrawChart(platform::Graphics& g, const ChartRequest& request, int* checkpoint)
{
    // These static empty containers let a request with null pointers take the same path, drawing
    // the grid and no curves.
    static const CurveRows noCurve;
    static const std::vector<ChartDataType> noCharts;
    const CurveRows& systemCurve = request.systemCurve ? *request.systemCurve : noCurve;
    const std::vector<ChartDataType>& charts = request.charts ? *request.charts : noCharts;
    auto mark = [&](int stage) {
        if (checkpoint) *checkpoint = stage;
    };

    ChartResult result;
    mark(1);
    // The scale is chosen before any drawing, so the grid, the system curve and every pump share
    // the same mapping.
    result.scale = ChooseScale(request.curveList, request.metricFlag, systemCurve, charts);
    mark(2);
    DrawLines(g, result.scale, &result.labels);
    // chartingOK governs only the system curve; the pumps are drawn either way.
    if (request.chartingOK) {
        DrawSystemCurve(g, result.scale.Xsize, result.scale.Ysize, systemCurve, request.opPointLoc);
    }
    mark(3);
    for (const QString& pump : PumpFields(request.curveList)) {
        PumpDrawResult p = DrawPumpCurve(g, result.scale.Xsize, result.scale.Ysize, pump, request.fontSize,
                                         request.withOpPoint, systemCurve, charts, request.metricFlag);
        result.descriptions += p.description;
        // Each pump overwrites this value, so it ends as the last listed pump's result, even when
        // that pump found no point.
        result.actualPumpFlowRate = p.actualPumpFlowRate;
        result.pumps.push_back(std::move(p));
    }
    return result;
}

} // namespace chart
