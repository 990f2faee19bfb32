// The Start tab's project controls: the two name lines with the window title, the
// recent projects list and its buttons, and the timer that picks the tab to show
// after a project was opened.
#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"
#include "mainwindow/wMain.h"
#include "platform/Text.h"
#include "prefs/PrefType.h"

namespace {
// Line 1 or line 2 of the project name: its field's text becomes the design's name.
void takeName(platform::EditField* field, QString& stored, wMain& w)
{
    if (!field || field->Text() == stored) return;
    stored = field->Text();
    Globals::WeNeedToSaveFlag = true;
    w.Window_SetTitle();
}

// The path of the recent entry on the selected row, or empty with no row selected.
QString selectedRecent(const wMain& w)
{
    const int row = w.lbRecents->ListIndex();
    if (row < 0) return {};
    const int entry = w.lbRecents->RowTag(row).toInt();
    if (entry < 0 || entry >= int(w.Recents.size())) return {};
    return w.Recents[size_t(entry)].Path;
}
} // namespace

void wMain::Window_SetTitle()
{
    QString title = QStringLiteral("Duvaro Rozeze");
    const QString one = Globals::SysVal ? Globals::SysVal->ProjectName : QString();
    const QString two = Globals::SysVal ? Globals::SysVal->ProjectName2 : QString();
    if (!one.isEmpty() || !two.isEmpty()) title += QStringLiteral(" - ") + one;
    if (!one.isEmpty() && !two.isEmpty()) title += QStringLiteral(" / ");
    title += two;
    const bool named = !Globals::OpenSaveFileName.isEmpty() &&
                       !platform::TextEquals(Globals::OpenSaveFileName, Globals::UntitledName);
    if (named) title += QStringLiteral(" (%1)").arg(Globals::OpenSaveFileName);
    setWindowTitle(title);
}

void wMain::efProjectName1_TextChange()
{
    if (!LoadFlag && Globals::SysVal) takeName(efProjectName1, Globals::SysVal->ProjectName, *this);
    DK_DisplayInfo();
}

void wMain::efProjectName1_LostFocus()
{
    if (Globals::SysVal) takeName(efProjectName1, Globals::SysVal->ProjectName, *this);
}

void wMain::efProjectName2_TextChange()
{
    if (!LoadFlag && Globals::SysVal) takeName(efProjectName2, Globals::SysVal->ProjectName2, *this);
    DK_DisplayInfo();
}

void wMain::efProjectName2_LostFocus()
{
    if (Globals::SysVal) takeName(efProjectName2, Globals::SysVal->ProjectName2, *this);
}

void wMain::pbNew_Action() { File_New(); }

void wMain::pbOpen_Action()
{
    Guarded(" pbOpen_Action", [&](int&) {
        const QString path = selectedRecent(*this);
        if (!path.isEmpty()) File_OpenExisting(path);
    });
}

void wMain::pbBrowse_Action() { File_Open(); }

void wMain::lbRecents_Change() { pbOpen->SetEnabled(lbRecents->ListIndex() >= 0); }

void wMain::lbRecents_DoubleClick()
{
    Guarded(" lbRecents_DoubleClick", [&](int&) {
        if (lbRecents->ListIndex() < 0) return;
        File_OpenExisting(selectedRecent(*this));
    });
}

bool wMain::lbRecents_KeyDown(const QString& key)
{
    // Delete as well as Backspace: on a PC keyboard it is the key that removes.
    const bool removal = key == QString(QChar(platform::Keys::Backspace)) || key == QString(QChar(platform::Keys::Delete));
    const int row = lbRecents->ListIndex();
    if (removal && row >= 0) Recents_Delete(row);
    return false;
}

void wMain::Timer1_Action()
{
    if (platform::TextEquals(Globals::OpenSaveFileName, Globals::UntitledName))
        tabMain->SetValue(0);
    else
        tabMain->SetValue(CurveList.isEmpty() ? 1 : 2);
    if (Globals::PrefValues[0] && Globals::PrefValues[0]->Update == QLatin1String("1")) AutoUpdate_CheckForUpdates(true);
    Timer1->SetEnabled(false);
}
