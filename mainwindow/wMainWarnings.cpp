#include "mainwindow/wMain.h"

void wMain::Warning_Clear() {}
void wMain::Warning_Show() {}
void wMain::cvAlert_Paint(int, QPainter&) { Warning_Show(); }
