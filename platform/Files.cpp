#include "platform/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace platform {

namespace {
QString& programOverride()
{
    static QString p;
    return p;
}
QString& prefsOverride()
{
    static QString p;
    return p;
}
} // namespace

QString Folders::ProgramFolder()
{
    if (!programOverride().isEmpty()) return programOverride();
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath();
    return QDir::currentPath();
}

QString Folders::ResourcesFolder() { return QDir(ProgramFolder()).filePath(QStringLiteral("resources")); }

QString Folders::PreferencesFolder()
{
    QString dir = prefsOverride();
    if (dir.isEmpty()) dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    QDir().mkpath(dir);
    return dir;
}

QString Folders::DesktopFolder()
{
    QString dir = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return dir.isEmpty() ? QDir::homePath() : dir;
}

void Folders::SetProgramFolder(const QString& path) { programOverride() = path; }
void Folders::SetPreferencesFolder(const QString& path) { prefsOverride() = path; }

bool ReadFile(const QString& path, QByteArray& contents, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = f.errorString();
        return false;
    }
    contents = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        if (error) *error = f.errorString();
        return false;
    }
    return true;
}

bool WriteFileAtomic(const QString& path, const QByteArray& contents, QString* error)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error) *error = f.errorString();
        return false;
    }
    if (f.write(contents) != contents.size()) {
        if (error) *error = f.errorString();
        f.cancelWriting();
        return false;
    }
    if (!f.commit()) {
        if (error) *error = f.errorString();
        return false;
    }
    return true;
}

bool FileExists(const QString& path) { return QFileInfo::exists(path); }

} // namespace platform
