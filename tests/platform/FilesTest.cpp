#include "platform/Files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace platform;

namespace {
QByteArray Contents(const QString& path)
{
    QByteArray bytes;
    ReadFile(path, bytes);
    return bytes;
}

// Writes under a file size limit, as a full disk would stop the write part-way.
bool WriteLimited(const QString& path, const QByteArray& contents, QString* error)
{
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 4096;
    setrlimit(RLIMIT_FSIZE, &small);
    const bool written = WriteFileAtomic(path, contents, error);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
    return written;
}
} // namespace

TEST(Files, FailedWritesGiveTheSystemsCauseAndKeepTheOldFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("f.xml");
    ASSERT_TRUE(WriteFileAtomic(path, "old"));

    QString error;
    EXPECT_FALSE(WriteLimited(path, QByteArray(20000, 'x'), &error));
    EXPECT_EQ(error, "File too large");
    EXPECT_EQ(Contents(path), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"f.xml"}); // no half file left

    EXPECT_FALSE(WriteFileAtomic(dir.filePath("missing/f.xml"), "x", &error));
    EXPECT_EQ(error, "No such file or directory");

    ASSERT_TRUE(WriteLimited(path, QByteArray(1000, 'y'), &error)); // within the limit
    EXPECT_EQ(Contents(path), QByteArray(1000, 'y'));
}
