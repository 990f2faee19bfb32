#pragma once
// Reading the signed update list: plain functions over the list's text, so they are
// tested without a network.
#include "update/UpdateInfo.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <vector>

namespace update {

// How reading the list went.
enum ListStatus {
    ListRead = 0,        // verified and read, with any number of entries
    ListNotVerified = 1, // the signature did not verify, or the document holds more than one list or signature
    ListUnreadable = 2,  // no answer, an answer that is not 2xx, not XML, or without the list's nodes
};

struct UpdateList {
    int status = ListRead;
    std::vector<cUpdateInfo> entries; // one per requested name found, in the order of the names
};

// The text between the first "<name>" and the first "</name>" after it; empty when absent.
QString ParseKey(const QString& name, const QString& text);

// A name taken from the list for a file or folder: not empty, not "." or "..", no separator.
bool IsPlainName(const QString& name);
// A "/"-separated path of plain names; empty stands for the folder itself.
bool IsPlainLocation(const QString& location);
// Whether address is on server: the same scheme, host and port.
bool OnServer(const QUrl& address, const QUrl& server);

// Reads the list's text. names: the comma-separated entries wanted. An entry whose names
// or download address could lead elsewhere is dropped. quiet keeps the signature
// module's own messages from showing.
UpdateList ReadUpdateList(const QByteArray& text, const QString& names, const QString& publicKey,
                          const QUrl& server, bool quiet);

} // namespace update
