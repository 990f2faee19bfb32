#pragma once
// The tank catalogue file: the user's copy in the preferences folder, or the
// catalogue that comes with the program while the user has none.
#include "core/SmallRecords.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <vector>

namespace prefs {

enum class TankReadStatus {
    Read,    // the file was read
    NoFile,  // neither file exists: no tanks, no message
    Damaged, // not well-formed XML, or not a tank catalogue (another root, no Tanks element)
    Failed   // the file exists but could not be read
};

struct TankReadResult {
    TankReadStatus status = TankReadStatus::NoFile;
    QString error; // the reason, for Damaged and Failed
    QString path;  // the file that was chosen, "" when none
};

// The messages of the tank catalogue.
inline const QString TankReadMessage = QStringLiteral("Error reading TankData file.");
inline const QString TankDamagedExplanation = QStringLiteral(
    "Your TankData file may be corrupt or damaged.  You will need to replace the file with a new copy "
    "from the original program installer.");
inline const QString TankWriteMessage = QStringLiteral("Error writing TankData file.");

// The whole file for a list of tanks: 5 + 11 x n lines.
QByteArray TankFileText(const std::vector<TankType>& tanks);

// Appends the tanks of the file at path, in document order; a file that fails
// leaves the list as it was.
TankReadResult ReadTankFile(const QString& path, std::vector<TankType>& tanks);

// The file the readers read: the user's copy when it exists, else the program's; "" when neither exists.
QString ChooseTankFile();

// Replaces tanks with the catalogue the program should use now. A damaged file is
// told with its message (parent: the window the message belongs to) and gives no
// tanks; the other file is never tried in its place. Failed is left to the caller.
TankReadResult LoadTanks(std::vector<TankType>& tanks, QObject* parent);

// Writes the user's copy. A failure leaves the previous file, shows the writing
// message with the reason and answers false.
bool WriteTanks(const std::vector<TankType>& tanks, QObject* parent);

// Writes the user's copy in place of a file that was read with status. A file the
// program could not understand is never replaced by an empty list, and its bytes
// are kept as "<name>.damaged" (see FreeDamagedName) when a list of tanks takes its
// place; when the write fails it stays under its own name and no copy is left. A
// file that could not be read at all is left as it is. Answers whether the file was written.
bool ReplaceTanks(const std::vector<TankType>& tanks, TankReadStatus status, QObject* parent);

} // namespace prefs
