/*
 * Keeps a verified download on disk by first writing a complete copy under a hidden temporary name
 * in the destination folder, then moving that copy into place. SaveCopy renames the copy to the
 * first free name and never overwrites anything. InstallItem creates the location's sub-folders
 * below the program folder, checks that each one stays inside it, and renames the copy over the
 * installed item. An installed folder is moved aside, replaced, and only then removed; it is moved
 * back if the new item cannot take its name. Every step reports through FileResult, whose default
 * value means success.
 */
#include "update/UpdateInstall.h"

#include "platform/Files.h"
#include "update/UpdateVersions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <filesystem>
#include <memory>

namespace update {

namespace {
const QString SaveFailed = QStringLiteral("Unable to save the downloaded file.");
const QString InstallFailed = QStringLiteral("Unable to install the update.");

// A failed step's result. An empty FileResult, as returned by the successful paths, means the step
// worked.
FileResult failure(const QString& what, const QString& path, const QString& reason)
{
    return {false, what, path, reason};
}

// Read and write for the owner and read for everyone else. Each new copy gets these, unless it
// replaces a file, which takes the old file's permissions instead.
constexpr QFileDevice::Permissions NewFilePermissions =
    QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;

// A complete copy of source under a hidden temporary name in folder; null on failure.
std::unique_ptr<QTemporaryFile> copyBeside(const QString& source, const QString& folder, const QString& name,
                                           const QString& what, FileResult& result)
{
    QByteArray bytes;
    QString error;
    // The reason ReadFile gives becomes the reason shown to the user.
    if (!platform::ReadFile(source, bytes, &error)) {
        result = failure(what, source, error);
        return nullptr;
    }
    // QTemporaryFile replaces the "XXXXXX" with a unique run of characters. For the name "tool"
    // the copy is ".tool." plus that run, beside where the item will go.
    auto temp = std::make_unique<QTemporaryFile>(QDir(folder).filePath(QLatin1Char('.') + name + QStringLiteral(".XXXXXX")));
    // A short write or a failed flush counts as failure, so a partial copy is never moved into
    // place. Auto-removal deletes the file once temp is destroyed.
    if (!temp->open() || temp->write(bytes) != bytes.size() || !temp->flush()) {
        result = failure(what, folder, temp->errorString());
        return nullptr;
    }
    // Only closed, not destroyed. The object stays alive so auto-removal still deletes the file if
    // a later rename fails.
    temp->close();
    temp->setPermissions(NewFilePermissions);
    return temp;
}

bool renameOver(const QString& from, const QString& to, QString& reason)
{
    std::error_code ec;
    // Unlike QFile::rename, std::filesystem::rename replaces an existing file at the target. The
    // error_code overload reports failure instead of throwing.
    std::filesystem::rename(from.toStdString(), to.toStdString(), ec);
    if (ec) reason = QString::fromStdString(ec.message());
    return !ec;
}

// A folder that is replaced goes aside first, and is removed once the new item stands in its place.
FileResult replaceFolder(QTemporaryFile& temp, const QString& target)
{
    QString aside = target + QStringLiteral(".old");
    // Finds a name beside target that is not taken: target.old, then target.old1, target.old2 and
    // so on.
    for (int n = 1; QFileInfo::exists(aside); ++n) aside = target + QStringLiteral(".old") + QString::number(n);
    QString reason;
    if (!renameOver(target, aside, reason)) return failure(InstallFailed, target, reason);
    // If the new item cannot take the name, the old folder is moved back. A failure of that
    // move-back goes unreported, beyond the install failure returned.
    if (!renameOver(temp.fileName(), target, reason)) {
        QString ignored;
        renameOver(aside, target, ignored);
        return failure(InstallFailed, target, reason);
    }
    // The copy now lives under target's name, so auto-removal must not delete it.
    temp.setAutoRemove(false);
    // Reached only after the new item is in place, so this failure still leaves the update
    // installed.
    if (!QDir(aside).removeRecursively())
        return failure(QStringLiteral("The update is installed, but the old version could not be removed."), aside,
                       QStringLiteral("Remove it by hand."));
    return {};
}

bool inside(const QString& path, const QString& folder)
{
    // canonicalFilePath resolves symbolic links and "..". It is empty for a path that does not
    // exist, so a missing folder never counts as inside.
    const QString root = QFileInfo(folder).canonicalFilePath();
    const QString canonical = QFileInfo(path).canonicalFilePath();
    // The added "/" keeps a sibling such as "/app2" from passing as inside "/app".
    return !root.isEmpty() && (canonical == root || canonical.startsWith(root + QLatin1Char('/')));
}

FileResult makeFolders(const QString& programFolder, const QString& location, QString& folder)
{
    // Set before the empty check, so an empty location hands back the program folder itself.
    folder = programFolder;
    if (location.isEmpty()) return {};
    for (const QString& field : location.split(QLatin1Char('/'))) {
        folder = QDir(folder).filePath(field);
        QFileInfo info(folder);
        // Creates one level at a time. The parent of each level was made or checked in the
        // previous pass.
        if (!info.exists() && !QDir().mkdir(folder))
            return failure(QStringLiteral("Unable to create a folder for the update."), folder,
                           QStringLiteral("The folder could not be created."));
        // Checked after creation as well, so an existing file or symbolic link of that name, even
        // one leading outside the program folder, is refused.
        if (!QFileInfo(folder).isDir() || !inside(folder, programFolder))
            return failure(InstallFailed, folder, QStringLiteral("This is not a folder of the program."));
    }
    return {};
}
} // namespace

QString FreeName(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    QString target = dir.filePath(name);
    // For "notes.txt" the candidates are base "notes" and ext ".txt", giving "notes_1.txt". For
    // "README" the ext is empty, giving "README_1". For ".hidden" the base is empty, giving
    // "_1.hidden".
    const QString base = name.contains(QLatin1Char('.')) ? GetFileName(name, 0) : name;
    const QString ext = GetFileName(name, 1);
    // A dangling symbolic link does not exist to QFileInfo::exists but still holds the name, hence
    // the isSymLink test.
    for (int n = 1; QFileInfo::exists(target) || QFileInfo(target).isSymLink(); ++n)
        target = dir.filePath(base + QLatin1Char('_') + QString::number(n) + ext);
    return target;
}

FileResult SaveCopy(const QString& source, const QString& folder, QString* savedPath)
{
    const QString name = QFileInfo(source).fileName();
    FileResult result;
    auto temp = copyBeside(source, folder, name, SaveFailed, result);
    if (!temp) return result;
    // QFile::rename never replaces: a name taken meanwhile moves on to the next free one.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString target = FreeName(folder, name);
        // QTemporaryFile::rename does not replace an existing file. On success the object follows
        // the file to its new name.
        if (temp->rename(target)) {
            temp->setAutoRemove(false);
            if (savedPath) *savedPath = target;
            return {};
        }
    }
    return failure(SaveFailed, folder, temp->errorString());
}

FileResult InstallItem(const QString& source, const QString& programFolder, const QString& location,
                       const QString& appName)
{
    QString folder;
    FileResult result = makeFolders(programFolder, location, folder);
    if (!result.ok) return result;
    auto temp = copyBeside(source, folder, appName, InstallFailed, result);
    if (!temp) return result;
    const QString target = QDir(folder).filePath(appName);
    const QFileInfo old(target);
    // Only a real folder is replaced as a whole. A symbolic link, even to a folder, is replaced by
    // the rename below like a file.
    if (old.isDir() && !old.isSymLink()) return replaceFolder(*temp, target);
    // The replacement keeps the old file's permissions, such as its executable bits.
    if (old.exists() && !old.isSymLink()) temp->setPermissions(old.permissions());
    QString reason;
    if (!renameOver(temp->fileName(), target, reason)) return failure(InstallFailed, target, reason);
    temp->setAutoRemove(false);
    return {};
}

FileResult RemoveFile(const QString& path)
{
    QFile file(path);
    // A file that is already gone counts as removed.
    if (!file.exists() || file.remove()) return {};
    return failure(QStringLiteral("Unable to remove the downloaded file."), path, file.errorString());
}

} // namespace update
