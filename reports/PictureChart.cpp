// The chart of an exported picture: grid and curves clipped to the chart area, tick
// labels and axis captions round it on the picture itself.
#include "core/ErrorReportingProperties.h"
#include "core/Exceptions.h"
#include "platform/gui/Graphics.h"
#include "platform/gui/Pictures.h"
#include "printing/PageItem.h"
#include "reports/ChartExport.h"

namespace reports {

namespace {
// The empty list the chart reference binds to when the state has no catalogue.
const std::vector<ChartDataType> kNoCharts;
constexpr int kTickSize = 10;

// Answers true only when every label was computed and drawn, because done is set after the loop.
// The second callable records the chart box and scale values under these names through
// ErrorReport_Add.
bool DrawAxisLabels(platform::Graphics& g, int32_t xZero, int32_t yZero, int32_t height, int32_t width,
                    const chart::ChartScale& s, int size)
{
    bool done = false;
    Guarded(
        "Export_DrawAxisLabels",
        [&](int& checkpoint) {
            const std::vector<AxisLabel> labels = PictureAxisLabels(g, xZero, yZero, height, width, s, size);
            checkpoint = 1;
            for (const AxisLabel& label : labels) g.DrawString(label.text, label.x, label.y, 0);
            done = true;
        },
        [&] {
            ErrorReportingProperties::ErrorReport_Add(float(xZero), QStringLiteral("XZero"));
            ErrorReportingProperties::ErrorReport_Add(float(yZero), QStringLiteral("YZero"));
            ErrorReportingProperties::ErrorReport_Add(float(s.MajorX), QStringLiteral("MajorXinc"));
            ErrorReportingProperties::ErrorReport_Add(float(s.MajorY), QStringLiteral("MajorYinc"));
            ErrorReportingProperties::ErrorReport_Add(float(size), QStringLiteral("Text"));
            ErrorReportingProperties::ErrorReport_Add(float(height), QStringLiteral("Height"));
            ErrorReportingProperties::ErrorReport_Add(float(width), QStringLiteral("Width"));
        });
    return done;
}

void DrawFlowCaption(platform::Graphics& g, bool metric, int x, int y, int w, int h)
{
    const QString text = metric ? QStringLiteral("Net Discharge (L/s)") : QStringLiteral("Net Discharge (gpm)");
    g.SetTextFont(QStringLiteral("Arial"));
    g.SetTextSize(14);
    g.SetBold(true);
    // Centres the caption under the chart. For example, with x 100, w 400 and a text width of 150,
    // left is 100 + 200 − 75 = 225.
    const int left = printing::Trunc(x + w / 2.0 - g.StringWidth(text) / 2.0);
    // The baseline sits one text ascent plus 15 dots below the chart's bottom edge.
    g.DrawString(text, left, y + h + g.TextAscent() + 15, 0);
}

void DrawHeadCaption(platform::Graphics& g, bool metric, int x, int y, int h)
{
    const Pictures::Picture caption = metric ? Pictures::Print_TDH_Meters() : Pictures::Print_TDH_Feet();
    if (!caption || caption->isNull()) throw NilObjectException(QStringLiteral("The head axis caption picture is missing."));
    // The head caption picture is drawn 25 by 250, 50 to the left of the chart and centred on its
    // height, at top y + h/2 − 125.
    g.DrawPicture(*caption, x - 50, printing::Trunc(y + h / 2.0 - 125), 25, 250);
}
} // namespace

// Turns AxisLabels' centred and right-ending labels into left-start positions measured in this
// graphics' font, because DrawString is called with alignment 0. A centred label at x 300 with
// text width 20 moves to 290; a right-ending one moves to 280.
std::vector<AxisLabel> PictureAxisLabels(platform::Graphics& g, int32_t xZero, int32_t yZero, int32_t height,
                                         int32_t width, const chart::ChartScale& scale, int size)
{
    g.SetForeColor(Qt::black);
    g.SetTextSize(size);
    // The name is handed on as it stands; the font system substitutes its nearest face.
    g.SetTextFont(QStringLiteral("Ariel"));
    std::vector<AxisLabel> labels = AxisLabels(xZero, yZero, height, width, scale, g.TextAscent());
    for (AxisLabel& label : labels) {
        const double textWidth = g.StringWidth(label.text);
        label.x = printing::Trunc(label.align == 1 ? label.x - textWidth / 2.0 : label.x - textWidth);
        label.align = 0;
    }
    return labels;
}

bool DrawPictureChart(platform::Graphics& g, const ChartState& state, ChartKind kind, int x, int y, int w, int h,
                      chart::ChartScale* drawn)
{
    bool done = false;
    Guarded("Export_Chart", [&](int& checkpoint) {
        const std::vector<ChartDataType>& charts = state.charts ? *state.charts : kNoCharts;
        chart::ChartScale scale;
        {
            // Curves go through a graphics clipped to the chart box. The inner block ends the
            // clipped area before the labels and captions are drawn outside it on g.
            std::unique_ptr<platform::Graphics> area = g.Clip(x, y, w, h);
            checkpoint = 1;
            // No pump shown: the default scale from the system curve's last point.
            scale = chart::ChooseScale(state.curveList, state.metricFlag, state.systemCurve, charts);
            checkpoint = 2;
            // Captions are drawn at size 9 and operating points always, and the system curve only
            // for ChartKind::WithSystemCurve.
            DrawChartCurves(*area, state, scale, 9, true, kind == ChartKind::WithSystemCurve);
        }
        const bool labelled = DrawAxisLabels(g, x, y, h, w, scale, kTickSize);
        checkpoint = 3;
        DrawFlowCaption(g, state.metricFlag != 0, x, y, w, h);
        checkpoint = 4;
        DrawHeadCaption(g, state.metricFlag != 0, x, y, h);
        checkpoint = 5;
        // The scale is handed back only when the caller asks for it. The result reports whether
        // the axis labels were drawn.
        if (drawn) *drawn = scale;
        done = labelled;
    });
    return done;
}

} // namespace reports
