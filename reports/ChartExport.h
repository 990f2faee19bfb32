#pragma once
// The performance chart as a picture for the designer's own documents: the chart
// alone (800 x 1000 pixels) or with the design values beside it (1400 x 1000): a
// title, the design report's five value boxes, a legend and the logo. The pictures
// are drawn from a copy of what the window shows, so exporting changes nothing on
// screen. Every routine reports its own failure; a picture with a failed part comes
// back null, so that it is never saved half drawn.
#include "chart/ChartScale.h"
#include "reports/PrintedChart.h"
#include "reports/ReportInputs.h"

#include <QImage>

namespace platform {
class Graphics;
}

namespace reports {

enum class ChartKind { WithSystemCurve = 0, PumpsOnly = 1 };

inline constexpr int kChartPictureWidth = 800;
inline constexpr int kValuesPictureWidth = 1400;
inline constexpr int kPictureHeight = 1000;

// Whole pictures, white underneath; null when the picture or one of its parts could
// not be made, which has then been reported.
QImage ChartPicture(const DesignState& design, ChartKind kind);
QImage ChartAndValuesPicture(const DesignState& design, ChartKind kind);

// The chart in the area (x, y, w, h) of the picture, its tick labels and axis captions
// outside it. Answers false when it failed (the failure is reported).
bool DrawPictureChart(platform::Graphics& g, const ChartState& state, ChartKind kind, int x, int y, int w, int h,
                      chart::ChartScale* drawn = nullptr);

// The tick labels of a picture's chart in text size size, positioned as on paper.
std::vector<AxisLabel> PictureAxisLabels(platform::Graphics& g, int32_t xZero, int32_t yZero, int32_t height,
                                         int32_t width, const chart::ChartScale& scale, int size);

// The title line (with the project kind) at baseline (x, y) and the project line 20 below.
bool DrawPictureTitles(platform::Graphics& g, const DesignState& design, double x, int y);
// The five value boxes from (x, y) down, each 5 pixels below the depth of the one above.
bool DrawPictureBoxes(platform::Graphics& g, const DesignState& design, int x, int y);
// A white, framed box with the five line and point samples and their labels.
bool DrawPictureLegend(platform::Graphics& g, int x, int y, int w, int h);
// The small logo; a w or h of 0 follows the logo's proportions, both 0 its own size.
bool DrawPictureLogo(platform::Graphics& g, int x, int y, int w, int h);

// The title's project kind: " - Single Family Residence Project" and so on, or none.
QString ProjectKindSuffix(int32_t projectType);

} // namespace reports
