/*
 * Supplies the update server, the list address on it, the downloads page and the public key. The
 * server and the key are each the test-set value when that value is not empty, and the built-in
 * one otherwise. The test values live in function-local statics set by SetUpdateServer and
 * SetUpdatePublicKey.
 */
#include "update/UpdateSettings.h"

#include "update/UpdateSignature.h"

#ifndef DUVARO_UPDATE_SERVER
// Used only when the build defines no server of its own.
#define DUVARO_UPDATE_SERVER "https://updates.duvarorozeze.org"
#endif

namespace update {

namespace {
QUrl& serverOverride()
{
    static QUrl url;
    return url;
}
QString& keyOverride()
{
    static QString key;
    return key;
}
} // namespace

QUrl UpdateServer()
{
    if (!serverOverride().isEmpty()) return serverOverride();
    return QUrl(QStringLiteral(DUVARO_UPDATE_SERVER));
}

// Resolving an absolute path replaces any path on the server URL and keeps its scheme, host and
// port.
QUrl UpdateListAddress() { return UpdateServer().resolved(QUrl(QStringLiteral("/directlinks/updatelist2.html"))); }

QUrl DownloadsPage() { return QUrl(QStringLiteral("https://www.duvarorozeze.org/directlinks/downloads.cfm")); }

QString UpdatePublicKey()
{
    if (!keyOverride().isEmpty()) return keyOverride();
    return QString::fromLatin1(BuiltInPublicKey);
}

void SetUpdateServer(const QUrl& server) { serverOverride() = server; }
void SetUpdatePublicKey(const QString& hexKey) { keyOverride() = hexKey; }

} // namespace update
