#pragma once
// The preferences file: both preference records, the user's pipe classes and
// coefficient rows, the program-wide options and the dosing defaults, in one XML
// file in the preferences folder. Written at every start (unless it could not be
// read) and by the preferences dialog; read at start-up, on New and by the dialog.
#include "prefs/PrefType.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

namespace prefs {

inline const QString PrefsReadMessage = QStringLiteral("Error reading Preferences file, loading defaults.");
inline const QString PrefsDamagedExplanation =
    QStringLiteral("Your preference file was corrupt, any user changed defaults have been lost.");
// %1: the system's reason.
inline const QString PrefsUnreadableExplanation =
    QStringLiteral("Your preference file could not be read (%1). It has been left as it is; "
                   "the defaults are used until it can be read.");
inline const QString PrefsWriteMessage = QStringLiteral("An error occured in section Prefs_WriteFile");
inline const QString DialogPrefsWriteMessage = QStringLiteral("There was an error while writing the Prefs file.");
inline const QString DialogPrefsWriteExplanation = QStringLiteral("Your preferences have not been saved.");

// What a writer puts in besides the two records. The main window's writer leaves
// the last three as they are; the preferences dialog's writer sets them.
struct PrefsWriteOptions {
    QString Version;       // the program's short version
    QString ProgramFolder; // written as app_path; "" or a missing folder gives one blank
    bool OrificeSizeAsNumber = false; // osize as the value of a fraction ("1/8" -> "0.125")
    bool OwnCoefficients = false;     // the coefficient block from the four fields below
    QString CurrentCoeffName;
    QString CurrentCoeffValue;
    QStringList CoeffNames;
    QStringList CoeffValues;
};

// The whole file. Throws RuntimeException when a pipe class has fewer diameters
// than sizes or there are fewer coefficient values than names.
QByteArray PrefsFileText(const PrefType& us, const PrefType& metric, const PrefsWriteOptions& options);

// Writes the file at path through a temporary file; false with the reason when it
// could not, and then the previous file is untouched.
bool WritePrefsFile(const QString& path, const PrefPair& prefs, const PrefsWriteOptions& options, QString* error);

// The main window's writer: the user's preferences file; a failure is told with
// its message within parent and answers false.
bool Prefs_WriteFile(const PrefPair& prefs, const PrefsWriteOptions& options, QObject* parent);

// How a read of the preferences file ended.
enum class PrefsReadStatus {
    Read,       // the records hold the file's values
    Missing,    // no file
    Damaged,    // not well-formed or not a preferences file
    Unreadable, // the file exists but could not be read (no permission, a folder, an I/O
                // error): it is intact as far as anyone knows and must not be replaced
    Failed      // anything else went wrong
};

struct PrefsReadResult {
    PrefsReadStatus status = PrefsReadStatus::Missing;
    QString error; // the reason, for Damaged, Unreadable and Failed
};

// Reads the file at path into the two records. The records change only when the
// whole file was read; the three fields the file has no element for keep their values.
// Out-of-range options fall back to their defaults, and a current coefficient
// that is not a positive number to the default coefficient.
PrefsReadResult ReadPrefsFile(const QString& path, PrefPair& prefs);

// The main window's reader: the user's file into prefs. Answers, with the records
// then holding:
//   Read        the file's values; no message.
//   Missing     the defaults; no message, nothing written.
//   Damaged     the defaults; a message says the file was corrupt. The file is kept
//               as "<name>.damaged" and a new one is written with the defaults.
//   Unreadable  the defaults, in memory only; a message says the file could not be
//               read and why. The file is left where it is, untouched.
//   Failed      the defaults; a message with no explanation; nothing written.
// Applying the preferences to a new design is left to the caller, and so is
// writing the file again at start-up: see MayRewritePrefs.
PrefsReadStatus Prefs_ReadFile(PrefPair& prefs, const PrefsWriteOptions& options, QObject* parent);

// Whether start-up may write the preferences file after a read that answered
// status. Only an unreadable file must not be written: writing would replace the
// user's intact preferences with the defaults.
inline bool MayRewritePrefs(PrefsReadStatus status) { return status != PrefsReadStatus::Unreadable; }

} // namespace prefs
