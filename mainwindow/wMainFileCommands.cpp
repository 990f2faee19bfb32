// New, Open, Save and Save As, and the one question that guards unsaved work.
// These are the only places where the open project's file changes: a project
// takes a file when it is opened from it or written to it, and loses it on New
// or when its changes are declined.
#include "core/ErrorReportingProperties.h"
#include "core/FileTypes.h"
#include "core/Globals.h"
#include "mainwindow/wMain.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/Text.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QString kExtension = QStringLiteral(".kvkp");
const QString kFileMissing = QStringLiteral("File Missing");
const QString kFileMissingExplanation =
    QStringLiteral("The chosen file is either missing or has been moved.  You may cancel or browse for the file.");

bool isUntitled()
{
    return Globals::OpenSaveFileName.isEmpty() || platform::TextEquals(Globals::OpenSaveFileName, Globals::UntitledName);
}

// A failure of a file command, told with the exception's own message.
void tellFailure(const QString& message, std::exception_ptr e, int32_t icon, QObject* parent)
{
    const QString why = ErrorReportingProperties::FromCurrentException(e)->Message;
    Globals::DisplayMessage(message, why, QStringLiteral("OK"), QString(), QString(), icon, parent);
}

// The dialogs start in the open project's folder, else on the desktop.
QString startFolder()
{
    if (!isUntitled()) {
        const QFileInfo file(Globals::OpenSaveFilePath);
        if (file.dir().exists()) return file.absolutePath();
    }
    return platform::Folders::DesktopFolder();
}

void adopt(const QString& path)
{
    const QFileInfo file(path);
    Globals::OpenSaveFileName = file.fileName();
    Globals::OpenSaveFilePath = file.absoluteFilePath();
}

// "Plant" becomes "Plant.kvkp"; a name that holds the extension anywhere is kept.
QString withExtension(const QString& chosen, const QString& defaultName)
{
    QFileInfo file(chosen);
    QString name = file.fileName();
    if (name.isEmpty()) name = defaultName.isEmpty() ? Globals::UntitledName : defaultName;
    if (!name.contains(kExtension, Qt::CaseInsensitive)) name += kExtension;
    return QDir(file.path()).filePath(name);
}
} // namespace

bool wMain::File_SaveCheck()
{
    // Closing, New and Open come here too: the fields edited are left first.
    LeaveEditedControls();
    if (!Globals::WeNeedToSaveFlag) return true;
    try {
        // A new design has no file name yet; the question names it as untitled all the same.
        const QString name = Globals::OpenSaveFileName.isEmpty() ? Globals::UntitledName : Globals::OpenSaveFileName;
        const int32_t answer = Globals::DisplayMessage(
            QStringLiteral("Do you want to save the changes to \"%1\"?").arg(name),
            QStringLiteral("Any unsaved changes will be lost."), QStringLiteral("Save"), QStringLiteral("Cancel"),
            QStringLiteral("Don't Save"), 3, this);
        if (answer == 1) return File_Save(false);
        if (answer != 2) return false;
        // The design stays on screen, as an untitled project, should the caller stop later.
        Globals::WeNeedToSaveFlag = false;
        Globals::OpenSaveFileName = Globals::UntitledName;
        Globals::OpenSaveFilePath = Globals::UntitledName;
        Window_SetTitle();
        return true;
    } catch (...) {
        tellFailure(QStringLiteral("An error occured in section File_SaveCheck"), std::current_exception(), 2, this);
        return false;
    }
}

bool wMain::File_Save(bool saveAs)
{
    try {
        QString target = Globals::OpenSaveFilePath;
        if (isUntitled() || saveAs) {
            QString defaultName;
            if (isUntitled() && Globals::SysVal) {
                // A name line such as "Lot 7/8" names a file, not a folder.
                QString name = Globals::SysVal->ProjectName;
                name.replace(QLatin1Char('/'), QLatin1Char('-'));
                defaultName = name.isEmpty() ? Globals::UntitledName : name + kExtension;
            }
            platform::FileDialogSpec dialog;
            dialog.title = saveAs ? QStringLiteral("Save As") : QStringLiteral("Save");
            dialog.folder = startFolder();
            dialog.suggestedName = defaultName;
            dialog.filters = FileTypes::NameFilters(QStringLiteral("Duvaro Rozeze File;"));
            dialog.parent = this;
            const QString chosen = platform::Dialogs().saveFile(dialog);
            if (chosen.isEmpty()) return false;
            target = withExtension(chosen, defaultName);
        }
        // The writer tells its own failure; only a written file is remembered and adopted.
        if (!File_Write(target)) return false;
        Recents_AddToList(target);
        adopt(target);
        Window_SetTitle();
        return true;
    } catch (...) {
        tellFailure(QStringLiteral("An error occured in saving the project file:"), std::current_exception(), 0, this);
        return false;
    }
}

void wMain::File_Open(const QString& path)
{
    QString f = path;
    try {
        if (!File_SaveCheck()) return;
        if (f.isEmpty()) {
            platform::FileDialogSpec dialog;
            dialog.title = QStringLiteral("Open");
            dialog.folder = startFolder();
            dialog.filters = FileTypes::NameFilters(FileTypes::All());
            dialog.parent = this;
            f = platform::Dialogs().openFile(dialog);
            if (f.isEmpty()) return;
        }
        if (!QFileInfo(f).isFile()) {
            Globals::DisplayMessage(kFileMissing, QStringLiteral("The chosen file is either missing or has been moved."),
                                    QStringLiteral("OK"), QString(), QString(), 1, this);
            return;
        }
        // The reader refuses a file it cannot open without a word; the user asked for this one.
        if (QFile file(f); !file.open(QIODevice::ReadOnly)) {
            Globals::DisplayMessage(QStringLiteral("An error occured in reading project file:"), file.errorString(),
                                    QStringLiteral("OK"), QString(), QString(), 0, this);
            return;
        }
        if (!File_Read(f)) return;
        adopt(f);
        platform::RadioButton* type = rbPressurized(PressurizedFlag ? 0 : 1);
        if (type) type->SetValue(true);
        Params_Load();
        Window_SetTitle();
        Globals::WeNeedToSaveFlag = false;
        Check_Parameters();
        if (CalculatingOK) Calc_OperatingPoint();
        Recents_AddToList(Globals::OpenSaveFilePath);
        Chart_PumpCheckList();
        Timer1->SetMode(platform::Timer::ModeSingle);
        Timer1->SetEnabled(true);
        Timer1->Reset();
    } catch (...) {
        const std::exception_ptr e = std::current_exception();
        // Kept for a later report, which is not shown now: the user can go on working.
        ErrorReportingProperties::ErrorReport_Err = ErrorReportingProperties::FromCurrentException(e);
        ErrorReportingProperties::ErrorReport_Module = QStringLiteral("FileOpen");
        ErrorReportingProperties::ErrorReport_AddFile(&f, QStringLiteral("f"));
        tellFailure(QStringLiteral("An error occured in section File_Open"), e, 2, this);
    }
}

void wMain::File_OpenExisting(const QString& path)
{
    if (!path.isEmpty() && QFileInfo(path).isFile()) {
        File_Open(path);
        return;
    }
    const int32_t answer = Globals::DisplayMessage(kFileMissing, kFileMissingExplanation, QStringLiteral("Browse..."),
                                                   QStringLiteral("Cancel"), QString(), 1, this);
    if (answer == 1) File_Open();
}

void wMain::File_New()
{
    try {
        if (!File_SaveCheck()) return;
        Globals::OpenSaveFileName.clear();
        Globals::OpenSaveFilePath.clear();
        Prefs_ReadFile();
        // After the new design's calculation, so not even the proposed pump is shown.
        CurveList.clear();
        Chart_PumpCheckList();
        Chart_DrawMain();
        Globals::WeNeedToSaveFlag = false;
        tabMain->SetValue(0);
    } catch (...) {
        tellFailure(QStringLiteral("An error occured in section File_New"), std::current_exception(), 2, this);
    }
}

bool wMain::_FileNew_Action()
{
    File_New();
    return true;
}

bool wMain::_FileOpen_Action()
{
    File_Open();
    return true;
}

bool wMain::_FileSave_Action()
{
    File_Save(false);
    return true;
}

bool wMain::_FileSaveAs_Action()
{
    File_Save(true);
    return true;
}
