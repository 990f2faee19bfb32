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

namespace {
prefs::PrefsWriteOptions writeOptions()
{
    prefs::PrefsWriteOptions options;
    options.Version = QCoreApplication::applicationVersion();
    options.ProgramFolder = platform::Folders::ProgramFolder();
    return options;
}
} // namespace

void wMain::Prefs_WriteFile() { prefs::Prefs_WriteFile(Globals::PrefValues, writeOptions(), this); }

bool wMain::Prefs_ReadFile()
{
    const prefs::PrefsReadStatus status = prefs::Prefs_ReadFile(Globals::PrefValues, writeOptions(), this);
    Prefs_Load();
    // A damaged file was replaced by the reader once it was kept aside; one that
    // could not be read at all is the user's and stays as it is.
    return status == prefs::PrefsReadStatus::Read || status == prefs::PrefsReadStatus::Missing;
}
