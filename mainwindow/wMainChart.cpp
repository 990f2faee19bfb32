// The Chart tab and the chart routines of the main window: the pump catalogue,
// the list of shown pumps, and the performance chart drawn on any surface.
// The drawing itself is chart/'s; these members pass the window's state to it,
// and only the Chart tab's own drawing changes what the window shows.
#include "mainwindow/wMain.h"

#include "chart/ChartDrawing.h"
#include "chart/OperatingPoint.h"
#include "chart/PumpCatalogue.h"
#include "chart/PumpList.h"
#include "chart/ui/ChartTab.h"
#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"
#include "core/SystemType.h"
#include "platform/gui/Graphics.h"
#include "platform/gui/Pictures.h"

void wMain::File_LoadPumpData() { chart::File_LoadPumpData(this); }

int32_t wMain::Chart_FindChart(const QString& pumpName)
{
    int32_t index = 0;
    Guarded("Chart_FindChart", [&](int&) { index = chart::FindChart(pumpName, Globals::PumpData); });
    return index;
}

void wMain::Chart_PumpAdd(const QString& pumps)
{
    Guarded("Chart_PumpAdd", [&](int&) { CurveList = pumps; });
}

void wMain::Chart_PumpDel(const QString& pumps)
{
    Guarded("Chart_PumpDel", [&](int&) { CurveList = chart::PumpDel(CurveList, pumps); });
}

void wMain::Chart_ClearAxisLabels()
{
    Guarded("Chart_ClearAxisLabels", [&](int&) { chart::ui::ClearAxisLabels(stXaxis, stYAxis); });
}

void wMain::Chart_DrawLines(platform::Graphics& g, int32_t Xsize, int32_t Ysize, int32_t MajorX, int32_t MinorX,
                            int32_t MajorY, int32_t MinorY)
{
    // Other surfaces (reports, exported pictures) draw their own tick labels; the
    // Chart tab's labels follow only the Chart tab's drawing.
    chart::DrawLines(g, {Xsize, Ysize, MajorX, MinorX, MajorY, MinorY});
}

void wMain::Chart_DrawSystemCurve(platform::Graphics& g, int32_t Xsize, int32_t Ysize)
{
    Chart_CalcSystemCurve();
    chart::DrawSystemCurve(g, Xsize, Ysize, SystemCurve, Globals::OpPointLoc);
}

chart::PumpDrawResult wMain::Chart_DrawPumpCurves(platform::Graphics& g, int32_t Xsize, int32_t Ysize,
                                                  const QString& pumpName, int32_t fontSize, bool withOpPoint)
{
    return chart::DrawPumpCurve(g, Xsize, Ysize, pumpName, fontSize, withOpPoint, SystemCurve, Globals::PumpData,
                                Globals::MetricFlag);
}

void wMain::Chart_DrawPumpLabels(platform::Graphics& g, int32_t Xsize, int32_t Ysize, float capX, float capY,
                                 const QString& caption, bool centred, int32_t fontSize)
{
    chart::DrawPumpLabels(g, Xsize, Ysize, capX, capY, caption, centred, fontSize);
}

float wMain::Chart_CaptionLocation(float Xsize, float Ysize, const QString& caption)
{
    (void)Ysize;
    platform::Graphics g(&cvChart->Surface());
    return chart::CaptionLocation(g, Xsize, caption);
}

void wMain::Chart_DrawMain()
{
    Guarded("Chart_DrawMain", [&](int& checkpoint) {
        checkpoint = 0;
        Chart_ClearAxisLabels();
        checkpoint = 1;
        Chart_CalcSystemCurve();
        chart::ChartRequest request;
        request.curveList = CurveList;
        request.metricFlag = Globals::MetricFlag;
        request.systemCurve = &SystemCurve;
        request.opPointLoc = Globals::OpPointLoc;
        request.chartingOK = ChartingOK;
        request.fontSize = 9;
        request.withOpPoint = true;
        request.charts = &Globals::PumpData;
        chart::ChartResult drawn;
        {
            platform::Graphics g(&cvChart->Surface());
            drawn = chart::DrawChart(g, request, &checkpoint);
        }
        // What the Chart tab keeps of its drawing: tick labels, captions, the
        // descriptions of the pumps shown and the last pump's operating flow.
        chart::ui::PlaceTickLabels(drawn.labels, *cvChart, stXaxis, stYAxis);
        const bool metric = Globals::MetricFlag != 0;
        stNetDisch->SetText(metric ? QStringLiteral("Net Discharge (L/s)") : QStringLiteral("Net Discharge (gpm)"));
        // A missing caption picture leaves the caption blank rather than stopping the chart.
        cvTDH->SetBackdrop(metric ? Pictures::TDH_Mac_Meters() : Pictures::TDH_Mac_Feet());
        efPumpDesc->SetText(drawn.descriptions);
        if (drawn.actualPumpFlowRate && Globals::SysVal) Globals::SysVal->ActualPumpFlowRate = *drawn.actualPumpFlowRate;
    });
}

// The shown pump's operating flow on the design as it now stands, in the units it
// is computed in: the summary, the timer and the reports read it whether or not
// the Chart tab has been drawn since.
void wMain::Chart_OperatingFlow()
{
    if (!Globals::SysVal) return;
    Guarded("Chart_OperatingFlow", [&](int&) {
        Chart_CalcSystemCurve();
        Globals::SysVal->ActualPumpFlowRate =
            chart::ActualPumpFlow(CurveList, SystemCurve, Globals::PumpData, Globals::MetricFlag);
    });
}

void wMain::cvChart_Paint(QPainter& g)
{
    (void)g;
    Chart_DrawMain();
}

void wMain::cvLegend_Paint(QPainter& g)
{
    (void)g;
    platform::Graphics surface(&cvLegend->Surface());
    chart::DrawLegend(surface);
}
