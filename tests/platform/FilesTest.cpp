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
        return testsupport::UnderFileSizeLimit(4096, [&] { return WriteFileAtomic(path, contents, &error); });
    };
    EXPECT_FALSE(writeLimited(QByteArray(20000, 'x')));
    EXPECT_EQ(error, "File too large");
    EXPECT_EQ(Contents(path), "old");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"f.xml"}); // no half file left

    EXPECT_FALSE(WriteFileAtomic(dir.filePath("missing/f.xml"), "x", &error));
    EXPECT_EQ(error, "No such file or directory");

    ASSERT_TRUE(writeLimited(QByteArray(1000, 'y')));
    EXPECT_EQ(Contents(path), QByteArray(1000, 'y'));
}
