#pragma once
// The recent-files list: the projects the user opened or saved, newest first,
// kept in a file in the preferences folder. Every change writes the whole file
// and loads it back, so what the list box and the Open Recent menu show is
// always what the file holds. The window code only draws the rows given here.
#include "core/SmallRecords.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <vector>

class SystemType;

namespace project {

// One row of the Start tab's list box: file name, project name, and the entry's position.
struct RecentListRow {
    QString File;
    QString ProjectName;
    int Tag = 0;
};

// One item of the Open Recent submenu.
struct RecentMenuRow {
    QString Name; // "RM0", "RM1", ..., "FileRecentSep", "FileRecentsClear"
    QString Text; // the file name, "-" or "Clear Recents"
    QString Tag;  // the file's path for an entry, "" otherwise
};

inline const QString RecentSeparatorName = QStringLiteral("FileRecentSep");
inline const QString RecentClearName = QStringLiteral("FileRecentsClear");

// The whole file: declaration, root, version, five lines per entry, root end.
QByteArray RecentsFileText(const std::vector<RecentType>& recents, const QString& version);

// "ProjectName - ProjectName2", the description an entry is added with.
QString RecentDescription(const SystemType& design);

class RecentFiles {
public:
    RecentFiles() : Recents(own_) {}
    // Works on a list the caller owns (the main window's).
    explicit RecentFiles(std::vector<RecentType>& list) : Recents(list) {}
    RecentFiles(const RecentFiles&) = delete;
    RecentFiles& operator=(const RecentFiles&) = delete;

private:
    std::vector<RecentType> own_;

public:
    std::vector<RecentType>& Recents;
    QString Version;          // written into the file's version line
    QObject* Parent = nullptr; // window the messages belong to

    // Empties the list and reads the file. A damaged file is kept aside as
    // "<name>.damaged" and replaced by an empty list; a file that exists but
    // cannot be read is told with a message and left alone.
    void Recents_LoadList();
    // Replaces the file with the list; a failure leaves the old file, is told and answers false.
    bool Recents_WriteList();
    // Puts the project at path on top (an entry with the same path moves up), then writes and reloads.
    void Recents_AddToList(const QString& path, const QString& description);
    // Removes the entry at index (0 = newest), then writes and reloads. An index
    // outside the list changes nothing.
    void Recents_Delete(int index);
    // Empties the list only.
    void Recents_Clear();
    // "Clear Recents": empties the list, writes and reloads.
    void ClearAndSave();

    std::vector<RecentListRow> ListRows() const;
    std::vector<RecentMenuRow> MenuRows() const;
    // The path of a menu item chosen by name; "" for the separator, "Clear Recents" and unknown names.
    QString PathOfMenuItem(const QString& itemName) const;
};

} // namespace project
