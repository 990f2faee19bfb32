// The main window's project file and preferences file routines: the window supplies
// its design state (mode, coefficient, shown pumps) and the program's version and
// folder; project/ and prefs/ do the reading and writing.
#include "core/Globals.h"
#include "mainwindow/wMain.h"
#include "platform/Files.h"
#include "prefs/PrefsFile.h"
#include "project/ProjectFile.h"

#include <QCoreApplication>

bool wMain::File_Write(const QString& path)
{
    if (!Globals::SysVal) return false;
    project::ProjectState state;
    state.Design = *Globals::SysVal;
    state.MetricFlag = Globals::MetricFlag;
    state.PressurizedFlag = PressurizedFlag;
    state.CurrentCoeff = CurrentCoeff;
    state.CurveList = CurveList;
    return project::File_Write(path, state, Globals::PipeData.get(), QCoreApplication::applicationVersion(), this);
}

bool wMain::File_Read(const QString& path)
{
    project::ProjectState state;
    if (!project::File_Read(path, state, this)) return false;
    PressurizedFlag = state.PressurizedFlag;
    CurrentCoeff = state.CurrentCoeff;
    CurveList = state.CurveList;
    return true;
}

void wMain::Prefs_WriteFile()
{
    prefs::PrefsWriteOptions options;
    options.Version = QCoreApplication::applicationVersion();
    options.ProgramFolder = platform::Folders::ProgramFolder();
    prefs::Prefs_WriteFile(Globals::PrefValues, options, this);
}
