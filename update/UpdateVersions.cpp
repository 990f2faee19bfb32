/*
 * Finds the installed version of each listed entry and compares it with the offered one. For each
 * entry, the preferences file named by AppPref in the preferences folder gives the program folder.
 * For Action 0 or 1 it also gives the version. Other Actions read the installed item at
 * AppPath/FileLocation/AppName and take the text of its FileVersion element.
 */
#include "update/UpdateVersions.h"

#include "platform/Files.h"
#include "platform/Text.h"
#include "update/UpdateList.h"

#include <QDir>

namespace update {

namespace {
bool readText(const QString& path, QString& text)
{
    QByteArray bytes;
    if (!platform::ReadFile(path, bytes)) return false;
    text = QString::fromUtf8(bytes);
    return true;
}

QString installedItemPath(const cUpdateInfo& e)
{
    // Joined with "/"; an empty FileLocation adds no folder, giving AppPath/AppName.
    QString path = e.AppPath + QLatin1Char('/');
    if (!e.FileLocation.isEmpty()) path += e.FileLocation + QLatin1Char('/');
    return path + e.AppName;
}
} // namespace

bool IsNewer(const QString& installed, const QString& offered)
{
    // Compares the two as numbers read by platform::Val, not as text.
    return platform::Val(installed) < platform::Val(offered);
}

QString GetFileName(const QString& name, int part)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    // A name without a dot yields empty text for either part.
    if (dot < 0) return {};
    return part == 0 ? name.left(dot) : name.mid(dot);
}

void GetVersionInfo(std::vector<cUpdateInfo>& entries, const QString& prefsFolder)
{
    for (cUpdateInfo& e : entries) {
        // Stays "9999" when AppPref is not a plain name, or the preferences file or installed item
        // cannot be read. Against an offer such as "2.5" that means no update, since 9999 is not
        // below 2.5.
        e.CurrentVersion = QStringLiteral("9999");
        QString prefs;
        // The plain-name check is repeated here, so this holds for entries that did not come
        // through ReadUpdateList.
        if (!IsPlainName(e.AppPref) || !readText(QDir(prefsFolder).filePath(e.AppPref), prefs)) continue;
        e.AppPath = ParseKey(QStringLiteral("app_path"), prefs);
        if (e.Action == 0 || e.Action == 1) {
            e.CurrentVersion = ParseKey(QStringLiteral("version"), prefs);
        } else {
            QString item;
            if (readText(installedItemPath(e), item)) e.CurrentVersion = ParseKey(e.FileVersion, item);
        }
        if (IsNewer(e.CurrentVersion, e.AppVersion)) e.UpdateAvailable = true;
    }
}

} // namespace update
