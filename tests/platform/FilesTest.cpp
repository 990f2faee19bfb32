/*
 * Tests two file helpers. An atomic write that fails, either over a file-size limit or into a
 * folder that does not exist, must report the system's cause and leave the earlier file untouched.
 * The desktop folder must fall back to the home folder when Desktop is missing or is a plain file.
 * ScopedEnv points HOME and XDG_CONFIG_HOME at a temporary folder for the desktop test and puts
 * the old values back afterwards.
 */
#include "platform/Files.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace platform;

namespace {
QByteArray Contents(const QString& path)
{
    QByteArray bytes;
    // The result of ReadFile is not checked, so a file that cannot be read gives whatever is left
    // in bytes, which starts out empty.
    ReadFile(path, bytes);
    return bytes;
}
} // namespace

TEST(Files, FailedWritesGiveTheSystemsCauseAndKeepTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("f.xml");
    ASSERT_TRUE(WriteFileAtomic(path, "old"));

    QString error;
    const auto writeLimited = [&](const QByteArray& contents) {
        // Runs the write under a 4096-byte file-size limit: the 20000-byte write must fail, while
        // the 1000-byte write must succeed.
        return testsupport::UnderFileSizeLimit(4096, [&] { return WriteFileAtomic(path, contents, &error); });
    };
    EXPECT_FALSE(writeLimited(QByteArray(20000, 'x')));
    EXPECT_EQ(error, "File too large");
    EXPECT_EQ(Contents(path), "old");
    // QDir::Hidden is included so that a leftover temporary file from the failed write would show
    // up in the listing.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"f.xml"}); // no half file left

    EXPECT_FALSE(WriteFileAtomic(dir.filePath("missing/f.xml"), "x", &error));
    EXPECT_EQ(error, "No such file or directory");

    ASSERT_TRUE(writeLimited(QByteArray(1000, 'y')));
    EXPECT_EQ(Contents(path), QByteArray(1000, 'y'));
}

namespace {
// Sets an environment variable for one scope and puts the old value back.
class ScopedEnv {
public:
    // had_ records whether the variable was set at all, so the destructor can unset one that did
    // not exist before instead of leaving it set to an empty value.
    ScopedEnv(const char* name, const QByteArray& value) : name_(name), had_(qEnvironmentVariableIsSet(name))
    {
        old_ = qgetenv(name);
        qputenv(name, value);
    }
    ~ScopedEnv()
    {
        if (had_)
            qputenv(name_, old_);
        else
            qunsetenv(name_);
    }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};
} // namespace

TEST(Files, TheDesktopFolderIsTheHomeFolderWhereThereIsNoDesktop)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const ScopedEnv homeVar("HOME", home.path().toUtf8());
    // The config folder also points inside the temporary home, so the desktop location cannot come
    // from the real user's settings.
    const ScopedEnv config("XDG_CONFIG_HOME", home.filePath(".config").toUtf8());
    const auto desktop = [] { return QDir::cleanPath(Folders::DesktopFolder()).toStdString(); };
    const std::string homePath = QDir::cleanPath(home.path()).toStdString();
    EXPECT_EQ(desktop(), homePath);

    ASSERT_TRUE(QDir(home.path()).mkdir("Desktop"));
    EXPECT_EQ(desktop(), homePath + "/Desktop");

    // A desktop that is a plain file is no folder to start in either.
    ASSERT_TRUE(QDir(home.path()).rmdir("Desktop"));
    QFile plain(home.filePath("Desktop"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    EXPECT_EQ(desktop(), homePath);
}
