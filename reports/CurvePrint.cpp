/*
 * Prints the pump curve page from its own copy of the chart state and the second project name.
 * Margins are set first. The body then picks the portrait or landscape layout from the printer's
 * orientation and draws the titles, then the chart into a canvas made by the page, then the logo
 * at a fixed 1.2 by 1.68 size.
 */
#include "reports/CurvePrint.h"

#include "chart/PumpList.h"
#include "core/ErrorReportingProperties.h"
#include "core/Exceptions.h"
#include "core/Globals.h"
#include "printing/Page.h"
#include "printing/Printer.h"
#include "printing/pCanvas.h"
#include "reports/PrintedChart.h"
#include "reports/ReportParts.h"

namespace {
struct Layout {
    double titleX, titleY, chartX, chartY, chartW, chartH, logoX, logoY;
};
constexpr Layout kPortrait{0.5, 0.5, 1.0, 1.25, 5.0, 6.6, 6.5, 0.3};
constexpr Layout kLandscape{0.5, 0.4, 2.0, 1.3, 4.5, 5.94, 9.0, 0.2};
} // namespace

CurvePrint::CurvePrint(reports::ChartState chart, QString projectName2)
    : chart_(std::move(chart)), projectName2_(std::move(projectName2))
{
}

void CurvePrint::Event_DefineMargins()
{
    myPage->TopMargin = 1.0;
    myPage->BottomMargin = 0.5;
    myPage->LeftMargin = 0.5;
    myPage->RightMargin = 0.5;
}

void CurvePrint::Event_DrawBody()
{
    Guarded("CurvePrint-DrawBody", [&](int& checkpoint) {
        checkpoint = 0;
        const bool landscape = printing::PrinterOf(Globals::myPrinter).Landscape();
        // Checkpoint 1 marks the landscape layout in an error report.
        if (landscape) checkpoint = 1;
        const Layout& l = landscape ? kLandscape : kPortrait;
        DrawTitles(l.titleX, l.titleY);
        auto canvas = myPage->AddCanvas(l.chartX, l.chartY, l.chartW, l.chartH);
        // With no canvas nothing more is drawn, the logo included; the throw reports it under
        // CurvePrint-DrawBody.
        if (!canvas) throw NilObjectException(QStringLiteral("The page made no canvas."));
        DrawChart(*canvas);
        canvas->Draw();
        DrawLogo(l.logoX, l.logoY, 1.2, 1.68);
    });
}

// Traced: A, B, C gives "for A, B, and C"; A, B gives "for A, and B"; six names stop after four as
// "for A, B, C, D, and others", since the break at 4 comes before the ", and " switch.
QString CurvePrint::PumpLine(const QString& curveList)
{
    const QStringList names = chart::PumpFields(curveList);
    const qsizetype n = names.size();
    QString line = QStringLiteral("for ");
    QString separator;
    for (qsizetype i = 1; i <= n; ++i) {
        line += separator + names[i - 1];
        separator = QStringLiteral(", ");
        if (i == 4) break;
        if (i == n - 1) separator = QStringLiteral(", and ");
    }
    if (n > 4) line += QStringLiteral(", and others");
    return line;
}

void CurvePrint::DrawTitles(double x, double y)
{
    Guarded("CurvePrint-DrawTitles", [&](int&) {
        const qsizetype n = chart::PumpFields(chart_.curveList).size();
        QString line = PumpLine(chart_.curveList);
        // The second project name follows " / " only when it is not empty.
        if (!projectName2_.isEmpty()) line += QStringLiteral(" / ") + projectName2_;
        reports::DrawTitleLines(*myPage, x, y, n == 1 ? QStringLiteral("Pump Curve") : QStringLiteral("Pump Curves"),
                                line);
    });
}

void CurvePrint::DrawChart(pCanvas& canvas) { reports::DrawChartOnPage(*myPage, canvas, chart_, false); }

void CurvePrint::DrawLogo(double x, double y, double width, double height)
{
    Guarded("CurvePrint-DrawLogo", [&](int&) { reports::DrawLogo(*myPage, x, y, width, height); });
}
