#pragma once
// Where updates come from. The server is chosen when the program is built
// (DUVARO_UPDATE_SERVER); the downloads page is one fixed address.
#include <QString>
#include <QUrl>

namespace update {

// The server that serves the update list and the downloads.
QUrl UpdateServer();
// The list, on that server.
QUrl UpdateListAddress();
// The page the offers open in the user's web browser.
QUrl DownloadsPage();
// The key every signature is checked with.
QString UpdatePublicKey();

// Test seams: a test points these at its own server and key; empty restores the built-in value.
void SetUpdateServer(const QUrl& server);
void SetUpdatePublicKey(const QString& hexKey);

} // namespace update
