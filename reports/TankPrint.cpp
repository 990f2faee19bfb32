/*
 * Lays out the dosing-package report on one page in either printer orientation. Event_DrawBody
 * picks Portrait or Landscape from the orientation of the global printer at draw time. Each layout
 * draws the titles, then the value boxes built by TankBoxes through DrawPrintedBox, then the tank
 * picture with its name, then the logo. Each box returns its depth, so the next one can be placed
 * below it. All content comes from the TankState moved in at construction.
 */
#include "reports/TankPrint.h"

#include "core/Exceptions.h"
#include "core/Globals.h"
#include "printing/Page.h"
#include "printing/Printer.h"
#include "printing/pCanvas.h"
#include "printing/pText.h"
#include "reports/ReportParts.h"
#include "reports/TankBoxes.h"

#include <QImage>

namespace {
// Inch widths of the label, value and unit columns, used by every box in both layouts.
constexpr double kLabelW = 1.6, kValueW = 0.4, kUnitW = 0.4;
} // namespace

TankPrint::TankPrint(reports::TankState state) : state_(std::move(state)) {}

void TankPrint::Event_DefineMargins()
{
    myPage->LeftMargin = 0.5;
    myPage->TopMargin = 0.5;
    myPage->RightMargin = 0.5;
    myPage->BottomMargin = 0.5;
}

void TankPrint::Event_DrawBody()
{
    if (printing::PrinterOf(Globals::myPrinter).Landscape())
        Landscape();
    else
        Portrait();
}

void TankPrint::Portrait()
{
    DrawTitles(0.75, 1.0);
    // DrawPackage returns the depth of the box, so both columns begin just below it: a 0.9 inch
    // deep Package box puts left and right at 2.4.
    double left = 1.5 + DrawPackage(1.0, 1.5, 1.25, kLabelW, kValueW, kUnitW);
    double right = left;
    // The left column holds Flows, then Floats. The right column, at x 3.75, holds Tank Volumes,
    // then Timer Settings.
    left += DrawFlows(1.0, left, 1.5, kLabelW, kValueW, kUnitW);
    right += DrawVolumes(3.75, right, 1.5, kLabelW, kValueW, kUnitW);
    // The Floats box starts level with the Timer Settings box; its depth adds to the Flows box's bottom.
    left += DrawFloats(1.0, right, 1.5, kLabelW, kValueW, kUnitW);
    // The Timer box is drawn only for timed dosing (DKDosing 1), and its depth is not kept because
    // nothing is placed below it on the right.
    if (state_.sys.DKDosing == 1) DrawTimer(3.75, right, 1.5, kLabelW, kValueW, kUnitW);
    // The tank picture starts half an inch below the lowest left box, so its place moves with the
    // depths of the boxes.
    DrawTank(1.0, left + 0.5);
    DrawLogo(6.5, 0.5, 1.25, 1.75);
}

void TankPrint::Landscape()
{
    DrawTitles(0.2, 0.5);
    // In landscape every box stacks in one column at x 0.5, each starting where the previous one
    // ended. The picture stands at a fixed place to their right.
    double y = 1.0;
    y += DrawPackage(0.5, y, 1.25, kLabelW, kValueW, kUnitW);
    y += DrawFlows(0.5, y, 1.5, kLabelW, kValueW, kUnitW);
    y += DrawFloats(0.5, y, 1.5, kLabelW, kValueW, kUnitW);
    y += DrawVolumes(0.5, y, 1.5, kLabelW, kValueW, kUnitW);
    if (state_.sys.DKDosing == 1) DrawTimer(0.5, y, 1.5, kLabelW, kValueW, kUnitW);
    DrawTank(3.25, 2.5);
    DrawLogo(9.0, 0.2, 1.25, 1.75);
}

void TankPrint::DrawTank(double x, double y)
{
    // The canvas is 6.5 by 5 inches, and the picture is stretched to fill it whatever its own
    // proportions.
    auto canvas = myPage->AddCanvas(x, y, 6.5, 5.0);
    if (!canvas) throw NilObjectException(QStringLiteral("The page made no canvas."));
    // The picture goes onto the canvas before the canvas is drawn to the page.
    DrawChart(*canvas);
    canvas->Draw();
    auto name = myPage->AddText(state_.sys.DKTank, 0, 0);
    if (!name) throw NilObjectException(QStringLiteral("The page made no text."));
    name->TextFont = QStringLiteral("Arial");
    name->TextSize = 10;
    name->TextBold = true;
    name->TextColor = Qt::black;
    // Centred under the picture, measured as drawn (bold).
    name->TextAlign = 1;
    name->SetXinches(canvas->Xinches() + canvas->WidthInches() / 2);
    name->SetYInches(canvas->YInches() + canvas->HeightInches() + 0.2);
    name->Draw();
}

void TankPrint::DrawChart(pCanvas& canvas)
{
    // A missing or null image throws, which ends the report run instead of printing an empty
    // canvas.
    if (!state_.tankPicture || state_.tankPicture->isNull())
        throw NilObjectException(QStringLiteral("The tank picture could not be drawn."));
    platform::Graphics& g = canvas.g();
    g.DrawPicture(*state_.tankPicture, 0, 0, g.Width(), g.Height());
}

void TankPrint::DrawLogo(double x, double y, double width, double height)
{
    reports::DrawLogo(*myPage, x, y, width, height);
}

void TankPrint::DrawTitles(double x, double y)
{
    reports::DrawTitleLines(*myPage, x, y, QStringLiteral("Package Zozidoion for an Duvaro System"),
                            reports::ProjectLine(state_.sys.ProjectName, state_.sys.ProjectName2));
}

double TankPrint::Box(const reports::BoxContent& box, double x, double y, double height, double labelW,
                      double valueW, double unitW)
{
    int checkpoint = 0;
    // This report records no stage: the checkpoint is local and every stage is 0.
    return reports::DrawPrintedBox(*myPage, box, {x, y, height, labelW, valueW, unitW}, checkpoint, {0, 0, 0, 0});
}

// Each Draw routine builds its box from the current state and returns the box depth in inches that
// DrawPrintedBox answers.
double TankPrint::DrawPackage(double x, double y, double height, double labelW, double valueW, double unitW)
{
    return Box(reports::PackageBox(state_), x, y, height, labelW, valueW, unitW);
}

double TankPrint::DrawFlows(double x, double y, double height, double labelW, double valueW, double unitW)
{
    return Box(reports::FlowsBox(state_), x, y, height, labelW, valueW, unitW);
}

double TankPrint::DrawFloats(double x, double y, double height, double labelW, double valueW, double unitW)
{
    return Box(reports::FloatsBox(state_), x, y, height, labelW, valueW, unitW);
}

double TankPrint::DrawTimer(double x, double y, double height, double labelW, double valueW, double unitW)
{
    return Box(reports::TimerBox(state_), x, y, height, labelW, valueW, unitW);
}

double TankPrint::DrawVolumes(double x, double y, double height, double labelW, double valueW, double unitW)
{
    return Box(reports::TankVolumesBox(state_), x, y, height, labelW, valueW, unitW);
}
