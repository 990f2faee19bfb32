/*
 * Draws the performance chart on a report page. DrawChartOnPage picks the scale from the shown
 * pumps and draws the grid and curves into the canvas's graphics. It then adds page text items for
 * the tick labels and the flow caption, and a small separate canvas for the head caption picture,
 * all positioned from the chart canvas's box. AxisLabels computes the tick label positions and
 * alignments from the box and the scale, and the picture export shares it. The caller draws the
 * chart canvas onto the page afterwards, as GraphPrint does.
 */
#include "reports/PrintedChart.h"

#include "chart/ChartDrawing.h"
#include "chart/PumpList.h"
#include "core/ErrorReportingProperties.h"
#include "core/Exceptions.h"
#include "platform/gui/Pictures.h"
#include "printing/Page.h"
#include "printing/pCanvas.h"
#include "printing/pText.h"

namespace reports {

namespace {
const QString kArial = QStringLiteral("Arial");
const std::vector<ChartDataType> kNoCharts;

void DrawChartAxisLabels(Page& page, const pCanvas& canvas, const chart::ChartScale& scale)
{
    Guarded("CurvePrint-DrawChartAxisLabels", [&](int&) {
        // One text item is reused for every label, moved and redrawn each time.
        auto t = page.AddText(QString(), 0, 0);
        if (!t) throw NilObjectException(QStringLiteral("The page made no text."));
        t->TextFont = kArial;
        t->TextSize = 9;
        for (const AxisLabel& label :
             AxisLabels(canvas.X, canvas.Y, canvas.Height, canvas.Width, scale, t->TextAscent())) {
            t->Text = label.text;
            t->X = label.x;
            t->Y = label.y;
            t->TextAlign = label.align;
            t->Draw();
        }
    });
}

void DrawCaptions(Page& page, pCanvas& canvas, bool metric)
{
    auto flow = page.AddText(metric ? QStringLiteral("Net Discharge (L/s)") : QStringLiteral("Net Discharge (gpm)"), 0,
                             0);
    if (!flow) throw NilObjectException(QStringLiteral("The page made no text."));
    flow->TextFont = kArial;
    flow->TextSize = 9;
    flow->TextBold = true;
    flow->TextAlign = 1;
    // Alignment 1 centres the caption on the chart's middle; its baseline is one ascent plus 15
    // dots below the canvas bottom.
    flow->X = printing::Trunc(canvas.X + canvas.Width / 2.0);
    flow->Y = canvas.Y + canvas.Height + flow->TextAscent() + 15;
    flow->Draw();
}

void DrawHeadCaption(Page& page, pCanvas& canvas, bool metric)
{
    const Pictures::Picture caption = metric ? Pictures::Print_TDH_Meters() : Pictures::Print_TDH_Feet();
    if (!caption) throw NilObjectException(QStringLiteral("The head axis caption picture is missing."));
    // A 0.2 by 2.0 inch box half an inch left of the chart, centred on its height. For a chart at
    // 1.25 inches that is 5.33 inches tall, the top is 1.25 + 2.665 − 1.0 = 2.915.
    auto box = page.AddCanvas(canvas.Xinches() - 0.5, canvas.YInches() + canvas.HeightInches() / 2 - 1.0, 0.2, 2.0);
    if (!box) throw NilObjectException(QStringLiteral("The page made no canvas."));
    platform::Graphics& g = box->g();
    g.DrawPicture(*caption, 0, 0, g.Width(), g.Height());
    box->Draw();
}
} // namespace

void DrawChartCurves(platform::Graphics& g, const ChartState& state, const chart::ChartScale& scale, int captionSize,
                     bool opPoints, bool systemCurve)
{
    const std::vector<ChartDataType>& charts = state.charts ? *state.charts : kNoCharts;
    chart::DrawLines(g, scale);
    // The grid is drawn first, then one curve per name in the curve list, so later pumps draw over
    // earlier ones.
    for (const QString& pump : chart::PumpFields(state.curveList)) {
        chart::DrawPumpCurve(g, scale.Xsize, scale.Ysize, pump, captionSize, opPoints, state.systemCurve, charts,
                             state.metricFlag);
    }
    // Over the pump curves.
    if (systemCurve) chart::DrawSystemCurve(g, scale.Xsize, scale.Ysize, state.systemCurve, state.opPointLoc);
}

std::vector<AxisLabel> AxisLabels(int32_t xZero, int32_t yZero, int32_t height, int32_t width,
                                  const chart::ChartScale& s, int32_t ascent)
{
    std::vector<AxisLabel> labels;
    // A scale with no extent gives no labels, which also keeps the dots-per-unit division below
    // from dividing by zero.
    if (s.Xsize < 1 || s.Ysize < 1) return labels;
    const float xScale = float(double(width) / s.Xsize);
    const float yScale = float(double(height) / s.Ysize);
    if (s.MajorX >= 1) {
        // Labels run from 0 up to Xsize inclusive in MajorX steps. With Xsize 500 and MajorX 100
        // that is six labels, at xZero + i × 100 × xScale + 2. A step below 1 gives no x labels.
        for (int64_t i = 0; double(i) <= double(s.Xsize) / s.MajorX; ++i) {
            const int32_t x = printing::Trunc(xZero + double(i) * s.MajorX * xScale + 2);
            // Each label is centred under its tick, with the baseline one ascent plus 2 dots below
            // the chart.
            labels.push_back({chart::TickLabelText(i * s.MajorX), x, yZero + height + ascent + 2, 1});
        }
    }
    if (s.MajorY >= 1) {
        for (int64_t i = 0; double(i) <= double(s.Ysize) / s.MajorY; ++i) {
            // y counts up from the chart bottom, and half the ascent is added so the text sits
            // centred on its grid line. Labels end 2 dots left of the chart.
            const int32_t y = printing::Trunc(yZero + height - double(i) * s.MajorY * yScale + ascent / 2.0);
            labels.push_back({chart::TickLabelText(i * s.MajorY), xZero - 2, y, 2});
        }
    }
    return labels;
}

// Returns the scale it drew with. If the guarded body stops before choosing one, the
// default-constructed scale is returned. The curves go into the canvas first, then the page items
// placed around it.
chart::ChartScale DrawChartOnPage(Page& page, pCanvas& canvas, const ChartState& state, bool withDesign)
{
    chart::ChartScale scale;
    Guarded("CurvePrint-DrawChart", [&](int& checkpoint) {
        checkpoint = 0;
        const std::vector<ChartDataType>& charts = state.charts ? *state.charts : kNoCharts;
        scale = chart::ChooseScale(state.curveList, state.metricFlag, state.systemCurve, charts);
        // Caption size 6; withDesign switches the operating points and the system curve on or off
        // together.
        DrawChartCurves(canvas.g(), state, scale, 6, withDesign, withDesign);
        DrawChartAxisLabels(page, canvas, scale);
        checkpoint = 1;
        DrawCaptions(page, canvas, state.metricFlag != 0);
        checkpoint = 2;
        DrawHeadCaption(page, canvas, state.metricFlag != 0);
    });
    return scale;
}

} // namespace reports
