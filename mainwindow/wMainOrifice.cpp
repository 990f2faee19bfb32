#include "mainwindow/wMain.h"

bool wMain::cboOrificeSize_KeyDown(const QString&) { return false; }
void wMain::cboOrificeSize_TextChanged() {}
void wMain::cboOrificeSize_Change() {}
void wMain::cboOrificeSize_LostFocus() {}
bool wMain::cboOrificeSpacing_KeyDown(const QString&) { return false; }
void wMain::cboOrificeSpacing_TextChanged() {}
void wMain::cboOrificeSpacing_Change() {}
void wMain::cboOrificeSpacing_LostFocus() {}
bool wMain::cboResidualHead_KeyDown(const QString&) { return false; }
void wMain::cboResidualHead_TextChanged() {}
void wMain::cboResidualHead_Change() {}
void wMain::cboResidualHead_LostFocus() {}
