#pragma once
// Folders the program reads and writes, and the one way it writes a user's file:
// a temporary file renamed into place, so a crash or a full disk never leaves half a file.
#include <QByteArray>
#include <QString>

namespace platform {

struct Folders {
    // The folder that holds the executable (PumpData.xml, TankData.xml and the help folder lie there).
    static QString ProgramFolder();
    // The pictures' folder: "resources" inside the program folder.
    static QString ResourcesFolder();
    // The user's preferences folder (XDG config home); created on first use.
    static QString PreferencesFolder();
    // The user's desktop folder (starting place of the save dialog), or the home folder
    // when there is no desktop folder.
    static QString DesktopFolder();

    // Test seams: point the program or preferences folder elsewhere; empty restores the default.
    static void SetProgramFolder(const QString& path);
    static void SetPreferencesFolder(const QString& path);
};

// Reads a whole file. False with a reason in error when it cannot.
bool ReadFile(const QString& path, QByteArray& contents, QString* error = nullptr);

// Writes a whole file through a temporary file and a rename. On failure the old
// file is untouched, false is answered and error gives the cause in the system's
// words ("No space left on device", "File too large", "Permission denied").
bool WriteFileAtomic(const QString& path, const QByteArray& contents, QString* error = nullptr);

// Moves from onto to only while nothing holds that name: a file, a folder or a link,
// even one that leads nowhere, is never replaced nor followed. False with the cause
// in error when the move is refused or fails.
bool MoveNoReplace(const QString& from, const QString& to, QString* error = nullptr);

// Writes a whole file under a name that nothing holds yet: into a temporary file beside
// it, then moved onto the name with MoveNoReplace, so a link that appears at the name
// meanwhile is never written through and a failed write leaves nothing behind.
bool WriteNewFile(const QString& path, const QByteArray& contents, QString* error = nullptr);

bool FileExists(const QString& path);

} // namespace platform
