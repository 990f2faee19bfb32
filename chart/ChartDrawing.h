#pragma once
// Drawing the performance chart on any surface: the screen canvas, a printed
// page or an exported picture. These routines only draw; what the Chart tab
// keeps from a drawing (tick labels, descriptions, the operating flow) comes
// back in their results, and the tab's own code applies it.
#include "chart/ChartScale.h"
#include "core/ChartRecords.h"

#include <QColor>
#include <QString>
#include <optional>
#include <vector>

namespace platform {
class Graphics;
}

namespace chart {

// Colours of the chart and its legend.
namespace colors {
inline const QColor Ground(255, 255, 255);
inline const QColor MinorGrid(100, 100, 100);
inline const QColor MajorGrid(0, 0, 0);
inline const QColor SystemCurve(0, 13, 255);
inline const QColor DesignPoint(255, 0, 0);
inline const QColor InRange(0, 0, 0);
inline const QColor OutOfRange(161, 161, 161);
inline const QColor OperatingPoint(142, 255, 139);
inline const QColor LegendIntersection(0, 255, 65);
inline const QColor CaptionBorder(0, 13, 255);
} // namespace colors

// One tick label of the Chart tab: the major line it names and where that line
// lies, in surface pixels from the left edge (flow) or from the top edge (head).
struct TickLabel {
    int32_t index = 0;
    QString text;
    double offset = 0;
};
struct TickLabels {
    bool flowPlaced = false; // false when the flow axis had no major lines
    bool headPlaced = false;
    std::vector<TickLabel> flow;
    std::vector<TickLabel> head;
};

// Where the Chart tab puts a tick label, in window pixels, from the chart canvas's
// place: flow labels centred under their line, head labels left of the canvas,
// centred on theirs.
inline int FlowLabelLeft(int canvasLeft, double offset, int labelWidth)
{
    return int(double(canvasLeft) + offset - labelWidth / 2.0 + 2);
}
inline int FlowLabelTop(int canvasTop, int canvasHeight) { return canvasTop + canvasHeight; }
inline int HeadLabelLeft(int canvasLeft, int labelWidth) { return canvasLeft - 5 - labelWidth; }
inline int HeadLabelTop(int canvasTop, int canvasHeight, double offset, int labelHeight)
{
    return int(double(canvasTop) + canvasHeight - offset - labelHeight / 2.0);
}

// Ground, minor and major grid and frame over the whole surface. When labels is
// given it receives the tick labels for that scale.
void DrawLines(platform::Graphics& g, const ChartScale& scale, TickLabels* labels = nullptr);

// The system curve (rows in the project's units) with the design point at row opPointLoc.
void DrawSystemCurve(platform::Graphics& g, int32_t xsize, int32_t ysize, const CurveRows& systemCurve,
                     int32_t opPointLoc);

// What drawing one pump gave.
struct PumpDrawResult {
    bool drawn = false;            // false when no chart of the catalogue holds the pump
    float actualPumpFlowRate = -1; // operating flow in the project's units, -1 for none
    std::optional<CurvePtType> operatingPoint;
    QString description;           // catalogue text, "|" as carriage returns, two returns after
};

// One pump curve of the catalogue, black within the chart's recommended range and
// grey outside it, with its caption box and, when asked, its operating point on
// systemCurve. metricFlag: 0 US chart units, else metric.
PumpDrawResult DrawPumpCurve(platform::Graphics& g, int32_t xsize, int32_t ysize, const QString& pumpName,
                             int fontSize, bool withOpPoint, const CurveRows& systemCurve,
                             const std::vector<ChartDataType>& charts, int32_t metricFlag);

// A white caption box with a blue border and the caption ("|" between lines),
// its top-left corner at (capX, capY) in chart units.
void DrawPumpLabels(platform::Graphics& g, int32_t xsize, int32_t ysize, float capX, float capY,
                    const QString& caption, bool centred, int fontSize);

// Flow position (chart units) of the left edge of a caption box centred on
// column 248 of a 300-pixel plot; g is the surface whose font measures it.
float CaptionLocation(platform::Graphics& g, float xsize, const QString& caption);

// The five sample marks of the legend box.
void DrawLegend(platform::Graphics& g);

// The whole chart as the Chart tab, the reports and the export draw it.
struct ChartRequest {
    QString curveList;
    int32_t metricFlag = 0;
    const CurveRows* systemCurve = nullptr; // computed for the current design
    int32_t opPointLoc = 10;
    bool chartingOK = false;
    int fontSize = 9;
    bool withOpPoint = true;
    const std::vector<ChartDataType>* charts = nullptr;
};
struct ChartResult {
    ChartScale scale;
    TickLabels labels;
    QString descriptions;                     // every drawn pump's description, in list order
    std::optional<float> actualPumpFlowRate;  // the last listed pump's; none when no pump is listed
    std::vector<PumpDrawResult> pumps;
};
// checkpoint, when given, follows the stages for the caller's error report:
// 1 scale, 2 grid and system curve, 3 pump curves.
ChartResult DrawChart(platform::Graphics& g, const ChartRequest& request, int* checkpoint = nullptr);

} // namespace chart
