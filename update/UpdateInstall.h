#pragma once
// Keeping a verified download: a copy under a free name in a folder the user chose, or
// an install below the program folder that replaces the installed item only once the
// new one is complete beside it.
#include <QString>

namespace update {

// What a file step did; on failure, a sentence for the user, the path and the reason.
struct FileResult {
    bool ok = true;
    QString what;
    QString path;
    QString reason;
};

// folder/name when that is free, else folder/base_1.ext, base_2.ext and so on.
QString FreeName(const QString& folder, const QString& name);

// Copies source into folder under a free name; savedPath receives the name used.
FileResult SaveCopy(const QString& source, const QString& folder, QString* savedPath = nullptr);

// Copies source to programFolder/location/appName, creating the folders of location
// ("/"-separated plain names, empty for the program folder itself).
FileResult InstallItem(const QString& source, const QString& programFolder, const QString& location,
                       const QString& appName);

FileResult RemoveFile(const QString& path);

} // namespace update
