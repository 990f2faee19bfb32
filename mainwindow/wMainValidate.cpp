#include "mainwindow/wMain.h"

void wMain::Check_Parameters() {}
