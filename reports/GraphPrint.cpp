/*
 * Lays out the design report on one page. Event_DrawBody picks the portrait or landscape
 * arrangement from the shared printer. Each arrangement draws the titles, stacks the value boxes,
 * places the pump-size box, fills and draws the chart canvas, and then adds the pump data, legend
 * and logo around it. Each box method builds its contents from state_ through the DesignBoxes
 * functions and returns the depth it drew, which StackBoxes adds to y so that each box starts
 * where the last one ended. The checkpoint numbers set along the way mark how far drawing got for
 * Guarded.
 */
#include "reports/GraphPrint.h"

#include "core/CalcOperatingPoint.h"
#include "core/ErrorReportingProperties.h"
#include "core/Exceptions.h"
#include "core/Globals.h"
#include "printing/Page.h"
#include "printing/Printer.h"
#include "printing/pCanvas.h"
#include "reports/DesignBoxes.h"
#include "reports/PrintedChart.h"
#include "reports/ReportParts.h"

using reports::BoxPlace;
using reports::BoxStages;

namespace {
// Widths in inches of the label, value and unit columns of every value box, 2.4 inches across in
// all.
constexpr double kLabelW = 1.6, kValueW = 0.4, kUnitW = 0.4;

// The box contents are built inside the guarded call, so a failure while building is handled under
// the same location name as a failure while drawing. depth is set only when DrawPrintedBox
// returns.
template <typename Make>
double PrintedBox(Page* page, const char* location, const BoxPlace<double>& at, const BoxStages& stages, Make make)
{
    double depth = 0;
    Guarded(location, [&](int& checkpoint) {
        if (!page) throw NilObjectException(QStringLiteral("The report has no page."));
        depth = reports::DrawPrintedBox(*page, make(), at, checkpoint, stages);
    });
    return depth;
}
} // namespace

GraphPrint::GraphPrint(reports::DesignState state) : state_(std::move(state)) {}

void GraphPrint::Event_DefineMargins()
{
    myPage->TopMargin = 0.5;
    myPage->BottomMargin = 0.5;
    myPage->LeftMargin = 0.5;
    myPage->RightMargin = 0.5;
}

void GraphPrint::Event_DrawBody()
{
    Guarded("CurvePrint-DrawBody", [&](int& checkpoint) {
        checkpoint = 0;
        if (printing::PrinterOf(Globals::myPrinter).Landscape())
            Landscape(checkpoint);
        else
            Portrait(checkpoint);
    });
}

// Adds each box's depth to y, so y ends at the top of the Pipe Volumes box, which is returned, and
// below receives that box's bottom. The pump-size box can then go either under the stack or beside
// it.
double GraphPrint::StackBoxes(double y, double& below)
{
    y += DrawParameters(0.5, y, 3.25, kLabelW, kValueW, kUnitW);
    y += DrawCalculations(0.5, y, 1.5, kLabelW, kValueW, kUnitW);
    y += DrawFriction(0.5, y, 1.5, kLabelW, kValueW, kUnitW);
    below = y + DrawVolume(0.5, y, 1.5, kLabelW, kValueW, kUnitW);
    return y;
}

// Portrait: the boxes start at y 1.0 and span x 0.5 to 2.9, and the 4.0 by 5.33 inch chart sits to
// their right from y 1.25 to about 6.58. The pump data and legend go below the chart and the logo
// goes at the bottom left.
void GraphPrint::Portrait(int& checkpoint)
{
    DrawTitles(0.5, 0.5);
    double below = 0;
    StackBoxes(1.0, below);
    DrawPumpSize(0.5, below, 1.0, kLabelW, kValueW, kUnitW);
    checkpoint = 2;
    auto canvas = myPage->AddCanvas(3.75, 1.25, 4.0, 5.33);
    if (!canvas) throw NilObjectException(QStringLiteral("The page made no canvas."));
    // The chart must be drawn into the canvas graphics before canvas->Draw puts the canvas on the
    // page.
    DrawChart(*canvas);
    canvas->Draw();
    DrawPumpData(3.5, 7.3, 2.2, 3.0);
    DrawLegend(6.2, 7.5, 1.5, 1.5);
    DrawLogo(0.5, 9.0, 0.8, 1.12);
}

// Landscape: the chart moves up to y 0.9, and the legend, pump data and logo are placed to the
// right of the chart, measured from where the canvas actually landed.
void GraphPrint::Landscape(int& checkpoint)
{
    checkpoint = 3;
    DrawTitles(0.5, 0.2);
    double below = 0;
    const double volumesTop = StackBoxes(0.7, below);
    // With a distributing valve the stack is longest: the last box goes beside it.
    if (state_.pressurized && !Hydraulics::NoValve(state_.sys.ValveModel))
        DrawPumpSize(3.5, volumesTop, 1.0, kLabelW, kValueW, kUnitW);
    else
        DrawPumpSize(0.5, below, 1.0, kLabelW, kValueW, kUnitW);
    checkpoint = 4;
    auto canvas = myPage->AddCanvas(3.75, 0.9, 4.0, 5.33);
    if (!canvas) throw NilObjectException(QStringLiteral("The page made no canvas."));
    DrawChart(*canvas);
    canvas->Draw();
    // xr is 0.2 inch right of the chart's right edge; ct is the chart's top.
    const double xr = canvas->Xinches() + canvas->WidthInches() + 0.2;
    const double ct = canvas->YInches();
    DrawLogo(xr + 1.5, 0.0, 0.8, 1.12);
    DrawLegend(xr, ct + 0.8, 1.5, 1.5);
    DrawPumpData(xr, ct + 3.0, 2.2, 3.0);
}

double GraphPrint::DrawParameters(double x, double y, double height, double labelW, double valueW, double unitW)
{
    // A fresh DesignMode is built from state_ on each call: the system, the unit flag taken from
    // the chart state, and the pressurized switch.
    return PrintedBox(myPage.get(), "CurvePrint-DrawParameters", {x, y, height, labelW, valueW, unitW}, {0, 1, 2, 3},
                      [&] { return reports::ParametersBox({state_.sys, state_.chart.metricFlag, state_.pressurized}); });
}

double GraphPrint::DrawCalculations(double x, double y, double height, double labelW, double valueW, double unitW)
{
    return PrintedBox(myPage.get(), "CurvePrint-DrawCalculations", {x, y, height, labelW, valueW, unitW},
                      {0, 1, 1, 1}, [&] {
                          return reports::CalculationsBox({state_.sys, state_.chart.metricFlag, state_.pressurized});
                      });
}

double GraphPrint::DrawFriction(double x, double y, double height, double labelW, double valueW, double unitW)
{
    return PrintedBox(myPage.get(), "CurvePrint-DrawFriction", {x, y, height, labelW, valueW, unitW}, {0, 1, 2, 3},
                      [&] { return reports::FrictionBox({state_.sys, state_.chart.metricFlag, state_.pressurized}); });
}

double GraphPrint::DrawVolume(double x, double y, double height, double labelW, double valueW, double unitW)
{
    return PrintedBox(myPage.get(), "CurvePrint-DrawVolume", {x, y, height, labelW, valueW, unitW}, {0, 1, 2, 3},
                      [&] { return reports::VolumesBox({state_.sys, state_.chart.metricFlag, state_.pressurized}); });
}

double GraphPrint::DrawPumpSize(double x, double y, double height, double labelW, double valueW, double unitW)
{
    return PrintedBox(myPage.get(), "CurvePrint-DrawPumpSize", {x, y, height, labelW, valueW, unitW}, {0, 0, 1, 2},
                      [&] { return reports::PumpSizeBox({state_.sys, state_.chart.metricFlag, state_.pressurized}); });
}

// Passing true asks for the operating points and the system curve as well as the pump curves.
void GraphPrint::DrawChart(pCanvas& canvas) { reports::DrawChartOnPage(*myPage, canvas, state_.chart, true); }

void GraphPrint::DrawLogo(double x, double y, double width, double height)
{
    Guarded("CurvePrint-DrawLogo", [&](int&) { reports::DrawLogo(*myPage, x, y, width, height); });
}

void GraphPrint::DrawTitles(double x, double y)
{
    // The title depends only on the pressurized switch. The project line combines both project
    // name fields.
    Guarded("CurvePrint-DrawTitles", [&](int& checkpoint) {
        const QString title = state_.pressurized ? QStringLiteral("Pump Zozidoion for a Pressurized System")
                                                 : QStringLiteral("Pump Zozidoion for a Non-Pressurized System");
        checkpoint = 0;
        reports::DrawTitleLines(*myPage, x, y, title,
                                reports::ProjectLine(state_.sys.ProjectName, state_.sys.ProjectName2));
        checkpoint = 1;
    });
}
