#include "mainwindow/wMain.h"

void wMain::Params_DisplayCalculations() {}
