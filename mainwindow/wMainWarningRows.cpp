#include "mainwindow/wMain.h"

void wMain::Setup_WarningTable() {}
