/*
 * Resolves test paths against folders fixed at build time by DUVARO_TEST_DATA,
 * DUVARO_TEST_ARTIFACTS and DUVARO_RESOURCES, and runs a write under a temporary file-size limit.
 */
#include "support/TestSupport.h"

#include <QDir>
#include <csignal>
#include <sys/resource.h>

namespace testsupport {
QString DataPath(const QString& name) { return QDir(QStringLiteral(DUVARO_TEST_DATA)).filePath(name); }

QString ArtifactPath(const QString& name)
{
    QDir dir(QStringLiteral(DUVARO_TEST_ARTIFACTS));
    // Runs on every call; mkpath also succeeds when the folder already exists.
    dir.mkpath(QStringLiteral("."));
    return dir.filePath(name);
}

QString ResourcePath(const QString& name) { return QDir(QStringLiteral(DUVARO_RESOURCES)).filePath(name); }

bool UnderFileSizeLimit(long bytes, const std::function<bool()>& write)
{
    // Past the limit the system sends SIGXFSZ, which would end the test.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    // Only the soft limit is lowered and the hard limit is kept, so restoring the old limit
    // afterwards is permitted.
    small.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &small);
    const bool answer = write();
    setrlimit(RLIMIT_FSIZE, &old);
    // The handler is put back only after the limit, so SIGXFSZ stays ignored while the small limit
    // holds.
    std::signal(SIGXFSZ, oldHandler);
    return answer;
}
} // namespace testsupport
