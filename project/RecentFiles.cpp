/*
 * Every change to the recent list edits the vector, writes the whole list with RecentsFileText and
 * WriteFileAtomic, then reloads it with Recents_LoadList, so the rows built by ListRows and
 * MenuRows come from what was read back. Changes run inside Guarded under a named location and a
 * checkpoint, and the optional second lambda adds the routine's own values to the error report.
 */
#include "project/RecentFiles.h"

#include "core/ErrorReportingProperties.h"
#include "core/SystemType.h"
#include "platform/Files.h"
#include "platform/XmlDocument.h"
#include "prefs/PrefsIdentity.h"
#include "prefs/XmlText.h"

#include <QFileInfo>

namespace project {

using prefs::Value;

// Entries are written in vector order, so the newest (index 0) is first in the file, and
// Recents_LoadList, which appends in document order, keeps that order.
QByteArray RecentsFileText(const std::vector<RecentType>& recents, const QString& version)
{
    prefs::XmlLines out;
    out.Line(0, QStringLiteral("<DuvarroZozidoRecents>"));
    out.Leaf(1, "version", version);
    for (const RecentType& r : recents) {
        out.Line(1, QStringLiteral("<recent>"));
        out.Leaf(2, "name", r.Name);
        out.Leaf(2, "path", r.Path);
        out.Leaf(2, "desc", r.Desc);
        out.Line(1, QStringLiteral("</recent>"));
    }
    out.Line(0, QStringLiteral("</DuvarroZozidoRecents>"));
    return out.Bytes();
}

QString RecentDescription(const SystemType& design)
{
    return design.ProjectName + QStringLiteral(" - ") + design.ProjectName2;
}

void RecentFiles::Recents_LoadList()
{
    // The message shows the checkpoint reached, so a read failure reports "Recents_LoadList:2".
    int checkpoint = 0;
    // Emptied first, so a missing or unparsable file leaves the list empty rather than holding the
    // previous entries.
    Recents_Clear();
    checkpoint = 1;
    const QString path = prefs::RecentsFilePath();
    if (!platform::FileExists(path)) return;
    checkpoint = 2;
    QByteArray bytes;
    QString error;
    if (!platform::ReadFile(path, bytes, &error)) {
        prefs::ShowFileMessage(QStringLiteral("An error occured in section Recents_LoadList:") + QString::number(checkpoint),
                               error, 2, Parent);
        return;
    }
    platform::XmlDocument doc;
    // When no damaged copy could be kept, the file is neither rewritten nor reported, and the list
    // stays empty.
    if (!prefs::ParseXml(bytes, doc, &error)) {
        // A damaged list is replaced quietly, but the user's file is kept aside, not destroyed.
        if (!prefs::KeepDamagedCopy(path).isEmpty()) Recents_WriteList();
        return;
    }
    checkpoint = 3;
    for (const pugi::xpath_node& n : doc.Select("/DuvarroZozidoRecents/recent")) {
        const QString xml = prefs::NodeXml(n.node());
        RecentType r;
        r.Name = Value("name", xml);
        r.Path = Value("path", xml);
        r.Desc = Value("desc", xml);
        Recents.push_back(std::move(r));
    }
}

bool RecentFiles::Recents_WriteList()
{
    QString error;
    if (platform::WriteFileAtomic(prefs::RecentsFilePath(), RecentsFileText(Recents, Version), &error)) return true;
    prefs::ShowFileMessage(QStringLiteral("An error occured in section Recents_WriteList"), error, 2, Parent);
    return false;
}

void RecentFiles::Recents_AddToList(const QString& path, const QString& description)
{
    // Declared outside the body so the error reporter can add the absolute path reached before a
    // failure.
    QString newPath;
    Guarded(
        "Recents_AddToList",
        [&](int& checkpoint) {
            const QFileInfo info(path);
            // Absolute paths let the same project match whether it was opened by a relative or a
            // full path.
            newPath = info.absoluteFilePath();
            checkpoint = 1;
            // Paths name files, and file names differ by letter case on this platform.
            for (auto it = Recents.begin(); it != Recents.end(); ++it) {
                // Only the first equal entry is removed; the break also keeps the loop from
                // stepping an erased iterator.
                if (it->Path == newPath) {
                    Recents.erase(it);
                    break;
                }
            }
            checkpoint = 3;
            Recents.insert(Recents.begin(), RecentType());
            checkpoint = 4;
            Recents[0].Name = info.fileName();
            Recents[0].Path = newPath;
            Recents[0].Desc = description;
            // The reload runs even when writing failed, so after a failed write the list shows the
            // file's previous contents and the new entry is gone.
            Recents_WriteList();
            Recents_LoadList();
        },
        [&] { ErrorReportingProperties::ErrorReport_Add(newPath, QStringLiteral("NewPath")); });
}

void RecentFiles::Recents_Delete(int index)
{
    if (index < 0 || size_t(index) >= Recents.size()) return;
    Guarded("Recents_Delete", [&](int&) {
        Recents.erase(Recents.begin() + index);
        Recents_WriteList();
        Recents_LoadList();
    });
}

void RecentFiles::Recents_Clear()
{
    // Fixed before the loop because popping shrinks the list; an empty list gives -1 and no pass.
    const int last = int(Recents.size()) - 1;
    int i = 0;
    Guarded(
        "Recents_Clear",
        [&](int&) {
            // Taken from the end: the list has no maximum, and removing the front
            // entry each time would move every other one.
            for (i = 0; i <= last; ++i) Recents.pop_back();
        },
        [&] {
            ErrorReportingProperties::ErrorReport_Add(float(i), QStringLiteral("i"));
            ErrorReportingProperties::ErrorReport_Add(float(last), QStringLiteral("RecentSize"));
        });
}

void RecentFiles::ClearAndSave()
{
    // Recents_LoadList empties the list again itself; this clear decides what gets written: a file
    // with only its version.
    Recents_Clear();
    Recents_WriteList();
    Recents_LoadList();
}

std::vector<RecentListRow> RecentFiles::ListRows() const
{
    std::vector<RecentListRow> rows;
    for (size_t i = 0; i < Recents.size(); ++i) rows.push_back({Recents[i].Name, Recents[i].Desc, int(i)});
    return rows;
}

std::vector<RecentMenuRow> RecentFiles::MenuRows() const
{
    std::vector<RecentMenuRow> rows;
    // Names follow positions: two entries give RM0, RM1, the separator and Clear Recents, four
    // rows; an empty list gives none, not even Clear Recents.
    for (size_t i = 0; i < Recents.size(); ++i)
        rows.push_back({QStringLiteral("RM") + QString::number(i), Recents[i].Name, Recents[i].Path});
    if (!Recents.empty()) {
        rows.push_back({RecentSeparatorName, QStringLiteral("-"), QString()});
        rows.push_back({RecentClearName, QStringLiteral("Clear Recents"), QString()});
    }
    return rows;
}

QString RecentFiles::PathOfMenuItem(const QString& itemName) const
{
    for (const RecentMenuRow& row : MenuRows())
        if (row.Name == itemName) return row.Tag;
    return QString();
}

} // namespace project
