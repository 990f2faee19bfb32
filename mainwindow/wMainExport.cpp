// File > Export: the chart alone, the pump curves alone, or the chart with the design
// values, saved as a picture in a file and format the user chooses. The pictures are
// made from a copy of what the window shows, so exporting changes nothing on screen.
#include "mainwindow/wMain.h"

#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"
#include "platform/gui/PictureExport.h"
#include "reports/ChartExport.h"

namespace {
reports::DesignState DesignNow(wMain& w)
{
    w.Chart_CalcSystemCurve(); // the curve of the design as it stands
    reports::DesignState d;
    d.sys = Globals::SysVal ? *Globals::SysVal : SystemType();
    d.pressurized = w.PressurizedFlag;
    d.chart.curveList = w.CurveList;
    d.chart.metricFlag = Globals::MetricFlag;
    d.chart.systemCurve = w.SystemCurve;
    d.chart.opPointLoc = Globals::OpPointLoc;
    d.chart.charts = &Globals::PumpData;
    return d;
}

reports::ChartKind KindOf(int32_t kind)
{
    return kind == 0 ? reports::ChartKind::WithSystemCurve : reports::ChartKind::PumpsOnly;
}
} // namespace

void wMain::Export_Chart(int32_t kind)
{
    Guarded("Export_Chart", [&](int&) {
        const QImage picture = reports::ChartPicture(DesignNow(*this), KindOf(kind));
        if (picture.isNull()) return; // reported while it was made
        platform::SavePicture(picture, QStringLiteral("Export Chart"),
                              kind == 0 ? QStringLiteral("Chart.png") : QStringLiteral("Pump Curve.png"), this);
    });
}

void wMain::Export_ChartAndValues(int32_t kind)
{
    Guarded("Export_ChartAndValues", [&](int&) {
        const QImage picture = reports::ChartAndValuesPicture(DesignNow(*this), KindOf(kind));
        if (picture.isNull()) return;
        platform::SavePicture(picture, QStringLiteral("Export Chart"), QStringLiteral("Chart with Values.png"), this);
    });
}

bool wMain::ExportChart_Action()
{
    Export_Chart(0);
    return true;
}

bool wMain::ExportPumpCurve_Action()
{
    Export_Chart(1);
    return true;
}

bool wMain::ExportChartValues_Action()
{
    Export_ChartAndValues(0);
    return true;
}
