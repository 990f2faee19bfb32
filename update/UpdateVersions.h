#pragma once
// Which version of each listed item is installed here, and whether the list offers a newer one.
#include "update/UpdateInfo.h"

#include <QString>
#include <vector>

namespace update {

// Versions are single decimal numbers: "2.10" reads as 2.1, "1.2.3" as 1.2.
bool IsNewer(const QString& installed, const QString& offered);

// part 0: the name before its last "."; any other part: from the last "." on.
// Both empty for a name without a ".".
QString GetFileName(const QString& name, int part);

// Fills AppPath, CurrentVersion ("9999" until one is found) and UpdateAvailable of
// every entry, reading preferences files in prefsFolder.
void GetVersionInfo(std::vector<cUpdateInfo>& entries, const QString& prefsFolder);

} // namespace update
