#pragma once
// Paths shared by the test suites.
#include <QString>

namespace testsupport {
// tests/data/<name>
QString DataPath(const QString& name);
// <build>/test-artifacts/<name>, with the folder created.
QString ArtifactPath(const QString& name);
// resources/<name> in the source tree.
QString ResourcePath(const QString& name);
} // namespace testsupport
