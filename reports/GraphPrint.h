#pragma once
// The design report: title and project line, the five value boxes stacked down the
// left, the performance chart with the system curve and operating points, the shown
// pumps' catalogue descriptions, the legend and the logo, on one page in portrait or
// landscape as the shared printer is set up.
#include "printing/ReportTemplate.h"
#include "reports/ReportInputs.h"

class pCanvas;
class pColumn;

class GraphPrint : public ReportTemplate {
public:
    explicit GraphPrint(reports::DesignState state);

    // Each value box answers its depth in inches.
    double DrawParameters(double x, double y, double height, double labelW, double valueW, double unitW);
    double DrawCalculations(double x, double y, double height, double labelW, double valueW, double unitW);
    double DrawFriction(double x, double y, double height, double labelW, double valueW, double unitW);
    double DrawVolume(double x, double y, double height, double labelW, double valueW, double unitW);
    double DrawPumpSize(double x, double y, double height, double labelW, double valueW, double unitW);
    void DrawPumpData(double x, double y, double width, double height);
    void DrawChart(pCanvas& canvas);
    void DrawLegend(double x, double y, double width, double height);
    void DrawLogo(double x, double y, double width, double height);
    void DrawTitles(double x, double y);

protected:
    void Event_DefineMargins() override;
    void Event_DrawBody() override;

private:
    void Portrait(int& checkpoint);
    void Landscape(int& checkpoint);
    // The value boxes in one stack; answers the top of the Pipe Volumes box.
    double StackBoxes(double y, double& below);
    // Whether lines more lines of the column stay on the sheet's body.
    bool Fits(pColumn& c, int lines) const;

    reports::DesignState state_;
};
