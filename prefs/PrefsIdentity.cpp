/*
 * Builds the paths of the user's files by joining the preferences folder with PreferencesId and a
 * suffix, and the path of the program's own tank catalogue in the program folder.
 */
#include "prefs/PrefsIdentity.h"

#include "platform/Files.h"

#include <QDir>

namespace prefs {

namespace {
QString inPrefsFolder(const QString& suffix)
{
    return QDir(platform::Folders::PreferencesFolder()).filePath(PreferencesId + suffix);
}
} // namespace

QString PrefsFilePath() { return inPrefsFolder(QStringLiteral(".plist")); }
QString UserTankFilePath() { return inPrefsFolder(QStringLiteral(".tankdata.xml")); }
QString RecentsFilePath() { return inPrefsFolder(QStringLiteral(".recent.plist")); }

QString ProgramTankFilePath()
{
    return QDir(platform::Folders::ProgramFolder()).filePath(QStringLiteral("TankData.xml"));
}

} // namespace prefs
