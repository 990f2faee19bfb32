#include "mainwindow/wMain.h"

void wMain::Setup_USMetric() {}
void wMain::Setup_PopulatePipeMenus() {}
