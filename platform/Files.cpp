#include "platform/Files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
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

bool MoveNoReplace(const QString& from, const QString& to, QString* error)
{
    const QByteArray f = QFile::encodeName(from);
    const QByteArray t = QFile::encodeName(to);
    auto fail = [error](int code) {
        if (error) *error = systemText(code);
        return false;
    };
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, f.constData(), AT_FDCWD, t.constData(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return fail(errno);
#endif
    // A hard link is refused as well when the name is taken, and follows no link there.
    if (::link(f.constData(), t.constData()) == 0) {
        ::unlink(f.constData());
        return true;
    }
    if (errno == EEXIST) return fail(errno);
    // A file system with neither: only a name free a moment ago is used.
    struct stat st {};
    if (::lstat(t.constData(), &st) == 0) return fail(EEXIST);
    return ::rename(f.constData(), t.constData()) == 0 || fail(errno);
}

bool WriteNewFile(const QString& path, const QByteArray& contents, QString* error)
{
    // Created exclusively under a fresh name in the same folder, so the move is a rename.
    QTemporaryFile tmp(path + QStringLiteral(".XXXXXX"));
    if (!tmp.open()) {
        if (error) *error = tmp.errorString();
        return false;
    }
    int code = writeAll(tmp.handle(), contents);
    if (code == 0 && ::fsync(tmp.handle()) != 0) code = errno;
    if (code != 0) {
        if (error) *error = systemText(code);
        return false; // the temporary file goes with tmp
    }
    tmp.close();
    if (!MoveNoReplace(tmp.fileName(), path, error)) return false;
    tmp.setAutoRemove(false);
    return true;
}

bool FileExists(const QString& path) { return QFileInfo::exists(path); }

} // namespace platform
