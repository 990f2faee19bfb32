#pragma once
// One entry of the update list, as read from the list and completed by the
// installed-version discovery.
#include <QString>
#include <cstdint>

class cUpdateInfo {
public:
    QString AppVersion;       // the version offered
    QString AppName;          // file name of the installed item
    QString AppPref;          // its preferences file in the user's preferences folder
    QString AppDisplayName;   // the name the entry was requested by
    QString Description;      // shown under the version in the offer
    QString DownloadURL;
    int32_t Action = 0;       // 1 download, 3 install, 0 and 2 the downloads page only
    QString FileVersion;      // element of the installed item that holds its version
    QString AppPath;          // folder of the installed program, from its preferences file
    QString CurrentVersion;   // the installed version
    bool UpdateAvailable = false;
    QString FileLocation;     // "/"-separated sub-folders below the program folder
    QString DownloadFileSig;  // signature of the download
    QString DownloadFileName; // name of the download in "temp"
};
