#include "platform/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <unistd.h>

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
    // Many systems have no desktop folder; a dialog told to start in a missing folder
    // starts in the working folder instead, so the home folder stands in for it.
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    return !dir.isEmpty() && QFileInfo(dir).isDir() ? dir : QDir::homePath();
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

namespace {
QString systemText(int code) { return QString::fromLocal8Bit(std::strerror(code)); }

// Writes all of contents to fd; 0 when done, else the system's error number.
int writeAll(int fd, const QByteArray& contents)
{
    const char* p = contents.constData();
    qsizetype left = contents.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, size_t(left));
        if (n < 0) {
            if (errno == EINTR) continue;
            return errno;
        }
        p += n;
        left -= n;
    }
    return 0;
}
} // namespace

bool WriteFileAtomic(const QString& path, const QByteArray& contents, QString* error)
{
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) {
        if (error) *error = f.errorString();
        return false;
    }
    // Written past QSaveFile's buffer: it keeps no cause of a failed write, and a
    // full disk would be told as "Unknown error".
    if (const int code = writeAll(f.handle(), contents)) {
        f.cancelWriting();
        if (error) *error = systemText(code);
        return false;
    }
    errno = 0;
    if (!f.commit()) {
        const int code = errno;
        if (error) {
            *error = f.errorString();
            if (code != 0 && (error->isEmpty() || *error == QFile().errorString())) *error = systemText(code);
        }
        return false;
    }
    return true;
}

bool FileExists(const QString& path) { return QFileInfo::exists(path); }

} // namespace platform
