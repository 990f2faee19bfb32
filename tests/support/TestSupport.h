#pragma once
// Paths shared by the test suites.
#include <QString>
#include <functional>

namespace testsupport {
// tests/data/<name>
QString DataPath(const QString& name);
// <build>/test-artifacts/<name>, with the folder created.
QString ArtifactPath(const QString& name);
// resources/<name> in the source tree.
QString ResourcePath(const QString& name);
// Runs write with the process's file size limit at bytes, so a write stops
// part-way as on a full disk; answers what write answered.
bool UnderFileSizeLimit(long bytes, const std::function<bool()>& write);
} // namespace testsupport
