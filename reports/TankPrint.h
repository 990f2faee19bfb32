#pragma once
// The dosing-package report: title and project line, the Package, Flows, Floats,
// Tank Volumes and (timed dosing) Timer Settings boxes, the tank picture with the
// tank's name under it, and the logo. Its routines catch nothing of their own: a
// failure ends the report run, which reports it.
#include "printing/ReportTemplate.h"
#include "reports/ReportInputs.h"
#include "reports/ValueBox.h"

class pCanvas;

class TankPrint : public ReportTemplate {
public:
    explicit TankPrint(reports::TankState state);

    double DrawPackage(double x, double y, double height, double labelW, double valueW, double unitW);
    double DrawFlows(double x, double y, double height, double labelW, double valueW, double unitW);
    double DrawFloats(double x, double y, double height, double labelW, double valueW, double unitW);
    double DrawTimer(double x, double y, double height, double labelW, double valueW, double unitW);
    double DrawVolumes(double x, double y, double height, double labelW, double valueW, double unitW);
    void DrawChart(pCanvas& canvas);
    void DrawLogo(double x, double y, double width, double height);
    void DrawTitles(double x, double y);

protected:
    void Event_DefineMargins() override;
    void Event_DrawBody() override;

private:
    void Portrait();
    void Landscape();
    void DrawTank(double x, double y);
    double Box(const reports::BoxContent& box, double x, double y, double height, double labelW, double valueW,
               double unitW);

    reports::TankState state_;
};
