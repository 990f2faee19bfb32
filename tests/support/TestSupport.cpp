#include "support/TestSupport.h"

#include <QDir>

namespace testsupport {
QString DataPath(const QString& name) { return QDir(QStringLiteral(DUVARO_TEST_DATA)).filePath(name); }

QString ArtifactPath(const QString& name)
{
    QDir dir(QStringLiteral(DUVARO_TEST_ARTIFACTS));
    dir.mkpath(QStringLiteral("."));
    return dir.filePath(name);
}

QString ResourcePath(const QString& name) { return QDir(QStringLiteral(DUVARO_RESOURCES)).filePath(name); }
} // namespace testsupport
