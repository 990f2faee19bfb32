// The dialog's reading and writing of the preferences file and the tank catalogue.
#include "core/Globals.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "prefs/PrefsFile.h"
#include "prefs/PrefsIdentity.h"
#include "prefs/TankCatalogue.h"
#include "prefsdialog/Preferences.h"

#include <QCoreApplication>

namespace {
void tell(const QString& message, const QString& explanation, QObject* parent)
{
    Globals::DisplayMessage(message, explanation, QStringLiteral("OK"), QString(), QString(), 0, parent);
}
} // namespace

// The reader is the program's own, so a value comes back exactly as it was written.
// A file that cannot be used is told about and left alone: the defaults fill the
// dialog, and only OK writes the file again.
void Preferences::Prefs_ReadFile()
{
    const prefs::PrefsReadResult r = prefs::ReadPrefsFile(prefs::PrefsFilePath(), PrefsTemp);
    switch (r.status) {
    case prefs::PrefsReadStatus::Read:
        break;
    case prefs::PrefsReadStatus::Missing:
        SetDefaults(-1);
        break;
    case prefs::PrefsReadStatus::Damaged:
        tell(prefs::PrefsReadMessage, prefs::PrefsDamagedExplanation, this);
        SetDefaults(-1);
        break;
    case prefs::PrefsReadStatus::Unreadable:
        tell(prefs::PrefsReadMessage, prefs::PrefsUnreadableExplanation.arg(r.error), this);
        SetDefaults(-1);
        break;
    case prefs::PrefsReadStatus::Failed:
        platform::Dialogs().messageBox(QStringLiteral("An error occured in Preferences:Prefs_ReadFile: ") + r.error, this);
        SetDefaults(-1);
        break;
    }
    Prefs_Load();
}

void Preferences::Prefs_WriteFile()
{
    prefs::PrefsWriteOptions options;
    options.Version = QCoreApplication::applicationVersion();
    options.ProgramFolder = platform::Folders::ProgramFolder();
    options.OrificeSizeAsNumber = true;
    options.OwnCoefficients = true;
    options.CurrentCoeffName = PrefsTemp[0]->PipeCoeff_CurrentName;
    options.CurrentCoeffValue = PrefsTemp[0]->PipeCoeff_CurrentValue;
    options.CoeffNames = TempPipeData->PipeCoeff_Names.mid(MaxDefaultCoeffs + 1);
    options.CoeffValues = TempPipeData->PipeCoeff_Values.mid(MaxDefaultCoeffs + 1);
    QString error;
    if (!prefs::WritePrefsFile(prefs::PrefsFilePath(), Globals::PrefValues, options, &error))
        tell(prefs::DialogPrefsWriteMessage, prefs::DialogPrefsWriteExplanation, this);
}

void Preferences::Tanks_ReadFile()
{
    TempTanks.clear();
    const prefs::TankReadResult r = prefs::LoadTanks(TempTanks, this);
    tankRead_ = r.status;
    if (r.status == prefs::TankReadStatus::Failed) tell(prefs::TankReadMessage, r.error, this);
}

void Preferences::Tanks_WriteFile()
{
    prefs::ReplaceTanks(TempTanks, tankRead_, this);
}
