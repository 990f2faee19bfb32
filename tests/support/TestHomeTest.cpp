// Built into every test program, beside its main(): a main that no longer isolates the
// home folder fails here, before its tests read or write the runner's real preferences.
#include "support/TestHome.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <pwd.h>
#include <string>
#include <unistd.h>
#include <utility>

namespace {

QString Canonical(const QString& path) { return QFileInfo(path).canonicalFilePath(); }

std::string Shown(const QString& path) { return Canonical(path).toStdString(); }

// Both paths must exist; symbolic links (a /tmp that is a link) are followed first.
bool Inside(const QString& path, const QString& folder)
{
    const QString p = Canonical(path), f = Canonical(folder);
    return !p.isEmpty() && !f.isEmpty() && (p == f || p.startsWith(f.endsWith('/') ? f : f + '/'));
}

QString RealHome()
{
    const passwd* user = getpwuid(getuid());
    return user && user->pw_dir ? QString::fromLocal8Bit(user->pw_dir) : QString();
}

} // namespace

TEST(TestHome, HomeAndConfigLieInAFreshTemporaryFolder)
{
    const QString home = qEnvironmentVariable("HOME");
    ASSERT_FALSE(home.isEmpty());
    EXPECT_TRUE(QFileInfo(home).isDir()) << home.toStdString();
    EXPECT_TRUE(Inside(home, QDir::tempPath())) << home.toStdString() << " is not under " << QDir::tempPath().toStdString();
    const QString real = RealHome();
    if (!real.isEmpty() && QFileInfo::exists(real)) {
        EXPECT_NE(Shown(home), Shown(real)) << "HOME is the real home";
        EXPECT_FALSE(Inside(real, home)) << "the real home " << real.toStdString() << " lies in " << home.toStdString();
    }

    // Made by this process, not left behind by another run.
    const testsupport::IsolatedHome* isolated = testsupport::IsolatedHome::Current();
    ASSERT_NE(isolated, nullptr) << "main() made no isolated home";
    const QString made = QString::fromStdString(isolated->Path());
    EXPECT_EQ(Shown(home), Shown(made));

    // Every folder the program or Qt may write settings, data or caches into.
    const std::pair<const char*, const char*> folders[] = {
        {"HOME", ""}, {"XDG_CONFIG_HOME", ".config"}, {"XDG_DATA_HOME", ".local/share"},
        {"XDG_CACHE_HOME", ".cache"}, {"XDG_STATE_HOME", ".local/state"}};
    for (const auto& [name, sub] : folders) {
        const QString dir = qEnvironmentVariable(name);
        EXPECT_TRUE(QFileInfo(dir).isDir()) << name << " = " << dir.toStdString();
        EXPECT_EQ(Shown(dir), Shown(QDir(made).filePath(QString::fromLatin1(sub))))
            << name << " = " << dir.toStdString();
    }

    // Where Qt, and so the program, looks for them.
    EXPECT_EQ(Shown(QDir::homePath()), Shown(made));
    EXPECT_TRUE(Inside(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation), made));
    EXPECT_TRUE(Inside(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), made));
    EXPECT_TRUE(Inside(QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation), made));
}
