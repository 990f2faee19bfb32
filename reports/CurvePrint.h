#pragma once
// The pump-curve report: the shown pumps' curves on one page without the design
// (no value boxes, system curve or operating points), with a title naming the pumps
// and the logo.
#include "printing/ReportTemplate.h"
#include "reports/ReportInputs.h"

class pCanvas;

class CurvePrint : public ReportTemplate {
public:
    // projectName2: the second project name line, appended to the pump line.
    CurvePrint(reports::ChartState chart, QString projectName2);

    void DrawChart(pCanvas& canvas);
    void DrawLogo(double x, double y, double width, double height);
    void DrawTitles(double x, double y);

    // "for P1, P2, and P3": the first four names, then ", and others".
    static QString PumpLine(const QString& curveList);

protected:
    void Event_DefineMargins() override;
    void Event_DrawBody() override;

private:
    reports::ChartState chart_;
    QString projectName2_;
};
