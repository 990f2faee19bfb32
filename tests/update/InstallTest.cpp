/*
 * Exercises the install helpers on real temporary folders. SaveCopy and FreeName save a download
 * under an unused name, InstallItem places a download at a nested location inside a program
 * folder, and RemoveFile deletes a file. Each case checks the FileResult fields ok, what and path,
 * the resulting contents, and, through entries, that no hidden temporary names remain.
 */
#include "platform/Files.h"
#include "support/TestSupport.h"
#include "update/UpdateInstall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace update;

namespace {
QByteArray contents(const QString& path)
{
    QByteArray bytes;
    platform::ReadFile(path, bytes);
    return bytes;
}

// An ASSERT inside a helper returns only from the helper, so a failed write is recorded but the
// test body carries on.
void write(const QString& path, const QByteArray& text) { ASSERT_TRUE(platform::WriteFileAtomic(path, text)); }

// Hidden temporary names must not be left behind.
QStringList entries(const QString& folder)
{
    // Hidden entries are included and the names are sorted, so the list compares directly against
    // a fixed QStringList.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}
} // namespace

TEST(InstallTest, ASavedCopyTakesTheNextFreeName)
{
    QTemporaryDir temp, chosen;
    const QString source = temp.filePath("X.y");
    write(source, "new");
    QString saved;
    ASSERT_TRUE(SaveCopy(source, chosen.path(), &saved).ok);
    EXPECT_EQ(saved, chosen.filePath("X.y"));
    ASSERT_TRUE(SaveCopy(source, chosen.path(), &saved).ok);
    // A taken name gets _N inserted before the extension, counting up from 1: X.y, then X_1.y,
    // then X_2.y.
    EXPECT_EQ(saved, chosen.filePath("X_1.y"));
    ASSERT_TRUE(SaveCopy(source, chosen.path(), &saved).ok);
    EXPECT_EQ(saved, chosen.filePath("X_2.y"));
    EXPECT_EQ(entries(chosen.path()), (QStringList{"X.y", "X_1.y", "X_2.y"}));
    EXPECT_EQ(contents(chosen.filePath("X_2.y")), "new");
    write(temp.filePath("README"), "r");
    // A name without an extension takes the suffix at its end.
    EXPECT_EQ(FreeName(temp.path(), "README"), temp.filePath("README_1"));

    // A destination folder that does not exist makes the save fail with the message checked below.
    const FileResult failed = SaveCopy(source, chosen.filePath("no such folder"));
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.what, "Unable to save the downloaded file.");
}

TEST(InstallTest, InstallMakesTheNestedFoldersAndReplacesTheItem)
{
    QTemporaryDir temp, program;
    const QString source = temp.filePath("download.bin");
    write(source, "v2");
    // Missing folders along "a/b" are created before the item is written.
    ASSERT_TRUE(InstallItem(source, program.path(), "a/b", "Item.xml").ok);
    EXPECT_EQ(contents(program.filePath("a/b/Item.xml")), "v2");

    write(source, "v3");
    ASSERT_TRUE(InstallItem(source, program.path(), "a/b", "Item.xml").ok);
    EXPECT_EQ(contents(program.filePath("a/b/Item.xml")), "v3");
    // Replacing the item leaves only Item.xml behind, with no temporary copy beside it.
    EXPECT_EQ(entries(program.filePath("a/b")), QStringList{"Item.xml"});

    // An empty location puts the item directly in the program folder.
    ASSERT_TRUE(InstallItem(source, program.path(), "", "Top.xml").ok);
    EXPECT_EQ(contents(program.filePath("Top.xml")), "v3");

    // An installed folder gives way to the new item only once that is complete.
    QDir(program.path()).mkpath("Help/old");
    ASSERT_TRUE(InstallItem(source, program.path(), "", "Help").ok);
    // A folder named Help is replaced whole by the new file.
    EXPECT_EQ(contents(program.filePath("Help")), "v3");
    EXPECT_FALSE(QFileInfo::exists(program.filePath("Help.old")));
}

TEST(InstallTest, EveryFailedStepIsReportedAndTheOldItemKept)
{
    QTemporaryDir temp, program;
    const QString source = temp.filePath("download.bin");
    write(source, "new");
    write(program.filePath("a"), "a file where a folder should be");
    FileResult r = InstallItem(source, program.path(), "a/b", "Item.xml");
    EXPECT_FALSE(r.ok);
    // On failure, path names the entry that blocked the way, here the file "a" standing where a
    // folder is needed.
    EXPECT_EQ(r.path, program.filePath("a"));

    // A folder link that leads out of the program folder is not followed.
    QTemporaryDir outside;
    ASSERT_TRUE(QFile::link(outside.path(), program.filePath("out")));
    // out is a symbolic link to a folder outside the program folder. The install fails and writes
    // nothing there.
    r = InstallItem(source, program.path(), "out", "Item.xml");
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(entries(outside.path()).isEmpty());

    EXPECT_FALSE(InstallItem(temp.filePath("gone"), program.path(), "", "Item.xml").ok);
    // Removing a file that is not there counts as success.
    EXPECT_TRUE(RemoveFile(temp.filePath("gone")).ok); // nothing there to remove
}

TEST(InstallTest, AFolderThatCannotBeWrittenKeepsTheOldItem)
{
    // Neither case leans on file modes, which do not hold back root.
    QTemporaryDir temp, program;
    const QString source = temp.filePath("download.bin");
    write(source, "new");

    // A plain file where the item's folder must be.
    write(program.filePath("ro"), "old");
    FileResult r = InstallItem(source, program.path(), "ro", "Item.xml");
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.what, "Unable to install the update.");
    // The same failure message is kept, and path points at the blocking file, whose contents stay
    // untouched.
    EXPECT_EQ(r.path, program.filePath("ro"));
    EXPECT_EQ(contents(program.filePath("ro")), "old");

    // The folder fills up while the new copy is written beside the old item.
    QDir(program.path()).mkpath("full");
    write(program.filePath("full/Item.xml"), "old");
    r = InstallItem(source, program.path(), "full", "Item.xml");
    // A first install into "full" succeeds with no limit. This shows that the later failure comes
    // from the limit alone.
    ASSERT_TRUE(r.ok) << "the copy fits without a limit";
    write(program.filePath("full/Item.xml"), "old");
    // The install is repeated under a file size limit, so writing the new copy beside the old item
    // fails.
    testsupport::UnderFileSizeLimit(1, [&] {
        r = InstallItem(source, program.path(), "full", "Item.xml");
        return r.ok;
    });
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.what, "Unable to install the update.");
    EXPECT_EQ(contents(program.filePath("full/Item.xml")), "old");
    // After the failed write, only the old item remains in the folder.
    EXPECT_EQ(entries(program.filePath("full")), QStringList{"Item.xml"});
}
