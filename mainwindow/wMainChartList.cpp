// The Chart tab's list of charts and pumps: which pumps the chart shows.
#include "mainwindow/wMain.h"

void wMain::Chart_LoadChartList() {}
int32_t wMain::Chart_PumpChartCheck(const QString&) { return 0; }
void wMain::Chart_PumpCheckList() {}
void wMain::lbCharts_CellAction(int, int) {}
void wMain::lbCharts_ExpandRow(int) {}
void wMain::lbCharts_DoubleClick() {}
