#include "mainwindow/wMain.h"

void wMain::pmTransPCPreV_Change() {}
void wMain::pmTransPCPostV_Change() {}
void wMain::pmManifoldPC_Change() {}
void wMain::pmLateralPC_Change() {}
void wMain::pmTransSizePreV_Change() {}
void wMain::pmTransSizePostV_Change() {}
void wMain::pmManifoldSize_Change() {}
void wMain::pmLateralSize_Change() {}
void wMain::pmDischSize_Change() {}
void wMain::pmFlowmeter_Change() {}
void wMain::pmValveModel_Change() {}
