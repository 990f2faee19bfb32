// The dosing package in the main window: stores the controls' values, runs dosing/'s
// model and shows its answers.
#include "mainwindow/wMain.h"

void wMain::DK_CalcTank(int32_t) {}
void wMain::DK_CheckParams() {}
void wMain::DK_SetupHelp() {}
void wMain::DK_SetupFloats() {}
void wMain::DK_DisplayInfo() {}
void wMain::DK_CalcDoseTimes() {}
void wMain::DK_DrawPicture() {}
void wMain::DK_LoadTankData(int32_t) {}
void wMain::rbDosing_Action(int) {}
void wMain::cbDDSingleFloat_Action() {}
void wMain::cbDDROFloat_Action() {}
void wMain::cbAnalogTimer_Action() {}
void wMain::cbTDROFloat_Action() {}
void wMain::cbTDOverrideFloat_Action() {}
void wMain::cbColdWeather_Action() {}
void wMain::rbColdWeather_Action(int) {}
void wMain::cbEXSB_Action() {}
void wMain::pmTanks_Change() {}
void wMain::pmQTM_Change() {}
void wMain::efTankDepth_TextChange() {}
void wMain::efGalsPerDay_TextChange() {}
void wMain::DK_Field_TextChange(int) {}
void wMain::DK_Field_LostFocus(int) {}
void wMain::DK_Field_GotFocus(int) {}
bool wMain::DK_Field_KeyDown(int, const QString&) { return false; }
void wMain::cvTank_Open() {}
void wMain::cvTank_Paint(QPainter&) {}
void wMain::pmTimerDose_Change() {}
void wMain::cvTank2_Paint(QPainter&) {}
