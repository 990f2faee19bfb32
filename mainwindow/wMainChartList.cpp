// The Chart tab's list of charts and pumps: which pumps the chart shows. Chart rows
// show whether none, all or some of their pumps are shown; ticking a pump shows it
// alone, ticking a chart shows all its pumps.
#include "mainwindow/wMain.h"

#include "chart/ChartList.h"
#include "chart/PumpList.h"
#include "core/ErrorReportingProperties.h"
#include "core/Exceptions.h"
#include "core/Globals.h"
#include "core/SystemType.h"
#include "platform/XmlDocument.h"

namespace {

// Only chart folder rows carry kChartTag and pumps added under a chart carry kPumpTag. A
// discontinued chart row has neither tag, so the code below handles it as a pump row.
const QString kChartTag = QStringLiteral("C");
const QString kPumpTag = QStringLiteral("P");

QStringList PumpsOf(const QString& chartName)
{
    // Before the pump XML is loaded, every chart counts as having no pumps.
    if (!Globals::PumpDataXML)
        return {};
    return chart::PumpsOfChart(*Globals::PumpDataXML, chartName);
}

} // namespace

void wMain::Chart_LoadChartList()
{
    // Declared outside the body so the error report can say how far the loop got before it
    // stopped.
    size_t i = 0;
    Guarded(
        "Chart_LoadChartList",
        [&](int&) {
            lbCharts->DeleteAllRows();
            lbCharts->SetColumnType(0, platform::ListBox::TypeCheckbox);
            for (i = 0; i < Globals::PumpData.size(); ++i) {
                const QString name = Globals::PumpData[i].Menu;
                // Discontinued charts become plain rows with no checkbox. They are not folders, so
                // lbCharts_DoubleClick never expands them.
                if (!chart::IsDiscontinued(name)) {
                    lbCharts->AddFolder(name);
                    lbCharts->SetCellTag(lbCharts->LastIndex(), 0, kChartTag);
                } else {
                    lbCharts->AddRow(name);
                    lbCharts->SetCellType(lbCharts->LastIndex(), 0, platform::ListBox::TypeNormal);
                }
            }
        },
        [&] {
            ErrorReportingProperties::ErrorReport_Add(float(i), QStringLiteral("i"));
            // Reports the last valid index, not the count. With no charts loaded this is -1.
            ErrorReportingProperties::ErrorReport_Add(float(Globals::PumpData.size()) - 1, QStringLiteral("Numcharts"));
        });
}

int32_t wMain::Chart_PumpChartCheck(const QString& chartName)
{
    int32_t state = 0;
    Guarded("Chart_PumpChartCheck", [&](int&) { state = chart::ChartCheckState(PumpsOf(chartName), CurveList); });
    return state;
}

void wMain::Chart_PumpCheckList()
{
    Guarded("Chart_PumpCheckList", [&](int&) {
        // Chart_LoadChecks is true while the check states are being set by code. It is cleared
        // inside the body and again after Guarded, so it is false however the body ends.
        Chart_LoadChecks = true;
        for (int row = 0; row < lbCharts->ListCount(); ++row) {
            const QString text = lbCharts->Cell(row, 0);
            // A chart row takes the combined state of its pumps. A pump row is ticked (1) only
            // when its name is an entry of CurveList.
            if (lbCharts->CellTag(row, 0).toString() == kChartTag)
                lbCharts->SetCellState(row, 0, Chart_PumpChartCheck(text));
            else
                lbCharts->SetCellState(row, 0, chart::IsShown(CurveList, text) ? 1 : 0);
        }
        Chart_LoadChecks = false;
    });
    Chart_LoadChecks = false;
}

void wMain::lbCharts_CellAction(int row, int)
{
    Guarded(" lbCharts_CellAction", [&](int&) {
        const QString text = lbCharts->Cell(row, 0);
        const int state = lbCharts->CellState(row, 0);
        const bool chartRow = lbCharts->CellTag(row, 0).toString() == kChartTag;
        // A chart row acts on all of its pumps joined by commas, for example "P1,P2". A pump row
        // acts on its own name.
        const QString pumps = chartRow ? PumpsOf(text).join(QLatin1Char(',')) : text;
        const QString previous = CurveList;
        // Ticking replaces the shown list rather than adding to it, because Chart_PumpAdd assigns
        // CurveList.
        if (state == 1) {
            QString shown = pumps;
            if (chart::AsksMinimumLevel(pumps, efPumpOff->Text())) {
                const int32_t dosing = Globals::SysVal ? Globals::SysVal->DKDosing : 0;
                const int32_t answer = Globals::DisplayMessage(chart::MinimumLevelMessage(dosing),
                                                               chart::MinimumLevelExplanation(), QStringLiteral("Yes"),
                                                               QStringLiteral("No"), QString(), 1, this);
                // An answer of 0 restores the previous list. Any other answer shows the new pumps
                // and also writes 19 into the pump-off field.
                if (answer == 0)
                    shown = previous;
                else
                    efPumpOff->SetText(QStringLiteral("19"));
            }
            Chart_PumpAdd(shown);
        } else {
            Chart_PumpDel(pumps);
        }
        // After the list changes, the checkboxes are re-synced first so that chart rows reflect
        // the new list, and then the chart and summary are refreshed from it.
        Chart_PumpCheckList();
        Chart_DrawMain();
        // The summary's pump flow follows the pumps now shown, drawn or not.
        Chart_OperatingFlow();
        DK_DisplayInfo();
    });
}

void wMain::lbCharts_ExpandRow(int row)
{
    QString chartName;
    QString pumpName;
    Guarded(
        " lbCharts_ExpandRow",
        [&](int&) {
            chartName = lbCharts->Cell(row, 0);
            // Pumps added under a chart are ticked only when the chart row itself is checked and
            // the pump is shown. Under an unchecked chart, every pump starts unticked.
            const bool marked = lbCharts->CellCheck(row, 0);
            for (const QString& pump : PumpsOf(chartName)) {
                pumpName = pump;
                lbCharts->AddRow(pump);
                const int added = lbCharts->LastIndex();
                lbCharts->SetCellTag(added, 0, kPumpTag);
                // Only a pump that is an entry of the list, never one whose name is part of another's.
                if (marked && chart::IsShown(CurveList, pump))
                    lbCharts->SetCellState(added, 0, 1);
            }
        },
        [&] {
            ErrorReportingProperties::ErrorReport_Add(chartName, QStringLiteral("ChartName"));
            ErrorReportingProperties::ErrorReport_Add(pumpName, QStringLiteral("pname"));
        });
}

void wMain::lbCharts_DoubleClick()
{
    const int row = lbCharts->ListIndex();
    // Only folder rows can expand, and each double-click toggles the row between open and closed.
    if (row < 0 || !lbCharts->RowIsFolder(row))
        return;
    lbCharts->SetExpanded(row, !lbCharts->Expanded(row));
}
