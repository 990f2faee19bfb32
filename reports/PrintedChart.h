#pragma once
// The performance chart on a report page: the scale of the shown pumps' charts (the
// screen chart's default when none is shown), grid and curves drawn into a canvas,
// and the tick labels and axis captions placed round the canvas box on the page.
// Drawing for paper changes nothing the screen shows.
#include "chart/ChartScale.h"
#include "reports/ReportInputs.h"

#include <vector>

class Page;
class pCanvas;
namespace platform {
class Graphics;
}

namespace reports {

struct AxisLabel {
    QString text;
    int32_t x = 0;
    int32_t y = 0;     // baseline
    int32_t align = 0; // 1 centred on x, 2 ending at x
};

// The tick labels round a chart box (dots); ascent is the labels' text ascent.
std::vector<AxisLabel> AxisLabels(int32_t xZero, int32_t yZero, int32_t height, int32_t width,
                                  const chart::ChartScale& scale, int32_t ascent);

// The grid and the shown pumps' curves with their captions at captionSize, their
// operating points when asked, and the system curve over them when asked.
void DrawChartCurves(platform::Graphics& g, const ChartState& state, const chart::ChartScale& scale, int captionSize,
                     bool opPoints, bool systemCurve);

// withDesign: the operating points and the system curve (design report) or only the
// pump curves (pump-curve report). Answers the scale it drew with.
chart::ChartScale DrawChartOnPage(Page& page, pCanvas& canvas, const ChartState& state, bool withDesign);

} // namespace reports
