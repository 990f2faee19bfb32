#include "mainwindow/wMain.h"

bool wMain::efTransLenPreV_KeyDown(const QString&) { return false; }
void wMain::efTransLenPreV_TextChange() {}
void wMain::efTransLenPreV_LostFocus() {}
bool wMain::efTransLenPostV_KeyDown(const QString&) { return false; }
void wMain::efTransLenPostV_TextChange() {}
void wMain::efTransLenPostV_LostFocus() {}
bool wMain::efManifoldLift_KeyDown(const QString&) { return false; }
void wMain::efManifoldLift_TextChange() {}
void wMain::efManifoldLift_LostFocus() {}
bool wMain::efManifoldLength_KeyDown(const QString&) { return false; }
void wMain::efManifoldLength_TextChange() {}
void wMain::efManifoldLength_LostFocus() {}
bool wMain::efLateralsPerCell_KeyDown(const QString&) { return false; }
void wMain::efLateralsPerCell_TextChange() {}
void wMain::efLateralsPerCell_LostFocus() {}
bool wMain::efLateralLength_KeyDown(const QString&) { return false; }
void wMain::efLateralLength_TextChange() {}
void wMain::efLateralLength_LostFocus() {}
bool wMain::efDesignFlowRate_KeyDown(const QString&) { return false; }
void wMain::efDesignFlowRate_TextChange() {}
void wMain::efDesignFlowRate_LostFocus() {}
bool wMain::efAddon_KeyDown(const QString&) { return false; }
void wMain::efAddon_TextChange() {}
void wMain::efAddon_LostFocus() {}
bool wMain::efAddonLbl_KeyDown(const QString&) { return false; }
void wMain::efAddonLbl_TextChange() {}
