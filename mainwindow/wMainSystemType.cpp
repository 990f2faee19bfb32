#include "mainwindow/wMain.h"

void wMain::Setup_Pressurized() {}
void wMain::rbPressurized_Action(int index) { PressurizedFlag = index == 0; }
