/*
 * Helpers that let update tests sign and serve their own lists. A single RSA key, made on first
 * use, signs text framed the way update::ExpectedSignedText frames it. Builders write program
 * elements and whole signed lists. LocalServer answers HTTP requests on a loopback port from a
 * table of routes. A route can hold back its body after holdAt bytes, keeping the socket and the
 * unsent rest in held_ until Release sends them or Drop aborts the connection.
 */
#include "UpdateTestSupport.h"

#include "platform/net/Digest.h"
#include "update/UpdateSignature.h"

#include <openssl/evp.h>
#include <openssl/rsa.h>
#include <openssl/x509.h>

#include <memory>

namespace updatetest {

namespace {
EVP_PKEY* makeKey()
{
    // Uses the OpenSSL 3 quick key generation for a 2048-bit RSA key.
    return EVP_PKEY_Q_keygen(nullptr, nullptr, "RSA", size_t(2048));
}

EVP_PKEY* testKey()
{
    static EVP_PKEY* key = makeKey(); // kept for the whole run, never written anywhere
    return key;
}

// Encodes the public half as DER SubjectPublicKeyInfo in uppercase hex. i2d_PUBKEY allocates der
// because it starts out null, and der is freed once the bytes are copied.
QString publicHex(EVP_PKEY* key)
{
    unsigned char* der = nullptr;
    const int length = i2d_PUBKEY(key, &der);
    const QByteArray bytes(reinterpret_cast<const char*>(der), length);
    OPENSSL_free(der);
    return platform::net::HexUpper(bytes);
}
} // namespace

QString PublicKey() { return publicHex(testKey()); }

QString OtherPublicKey()
{
    // The second key is made once, and only its hex is kept, so the key itself is freed right
    // away.
    static const QString other = [] {
        EVP_PKEY* key = makeKey();
        const QString hex = publicHex(key);
        EVP_PKEY_free(key);
        return hex;
    }();
    return other;
}

QString Sign(const QByteArray& bytes)
{
    // The framed digest text is signed, not the bytes themselves, matching what RSA_CheckSig
    // recovers and compares.
    const QByteArray message = update::ExpectedSignedText(bytes).toLatin1();
    EVP_PKEY_CTX* ctx = EVP_PKEY_CTX_new_from_pkey(nullptr, testKey(), nullptr);
    EVP_PKEY_sign_init(ctx);
    // PKCS#1 v1.5 padding is set with no digest, so the framed text is padded and signed directly.
    EVP_PKEY_CTX_set_rsa_padding(ctx, RSA_PKCS1_PADDING);
    // The buffer is sized to the key, 256 bytes for 2048 bits, and then truncated to the length
    // the signing call reports.
    QByteArray signature(EVP_PKEY_get_size(testKey()), '\0');
    size_t length = size_t(signature.size());
    EVP_PKEY_sign(ctx, reinterpret_cast<unsigned char*>(signature.data()), &length,
                  reinterpret_cast<const unsigned char*>(message.constData()), size_t(message.size()));
    EVP_PKEY_CTX_free(ctx);
    signature.truncate(qsizetype(length));
    // 256 bytes of signature give 512 hex digits.
    return platform::net::HexUpper(signature);
}

QString ProgramXml(const QString& name, const cUpdateInfo& e, const QString& act)
{
    // The XML library writes an element without content as "<tag/>".
    auto leaf = [](const char* tag, const QString& value) {
        if (value.isEmpty()) return QStringLiteral("<%1/>").arg(QString::fromLatin1(tag));
        return QStringLiteral("<%1>%2</%1>").arg(QString::fromLatin1(tag), value);
    };
    // Every program element is written with the same ten children in this order, and act is given
    // apart from the entry.
    return QStringLiteral("<program name=\"%1\">").arg(name) + leaf("appversion", e.AppVersion)
           + leaf("versiontext", e.FileVersion) + leaf("appname", e.AppName) + leaf("apppref", e.AppPref)
           + leaf("description", e.Description) + leaf("downloadurl", e.DownloadURL)
           + leaf("downloadfilename", e.DownloadFileName) + leaf("downloadloc", e.FileLocation)
           + leaf("downloadfilesig", e.DownloadFileSig) + leaf("act", act) + QStringLiteral("</program>");
}

QByteArray SignedList(const QStringList& programs)
{
    // The signature covers exactly the bytes of the programlist element. The XML header, the
    // updatelist wrapper and the filesig element lie outside it.
    const QByteArray list = (QStringLiteral("<programlist>") + programs.join(QString()) + QStringLiteral("</programlist>")).toUtf8();
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<updatelist>\n  <filesig>" + Sign(list).toLatin1()
           + "</filesig>\n  " + list + "\n</updatelist>\n";
}

LocalServer::LocalServer()
{
    // Port 0 lets the system pick a free port, which Address reads back.
    server_.listen(QHostAddress::LocalHost, 0);
    connect(&server_, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            // Each arrival of data looks at the request again, until its head is complete.
            connect(socket, &QTcpSocket::readyRead, this, [this, socket] { answer(socket); });
            connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
}

QUrl LocalServer::Address() const
{
    return QUrl(QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()));
}

void LocalServer::answer(QTcpSocket* socket)
{
    // Requests here are small: answer once the whole head has arrived.
    const QByteArray request = socket->peek(socket->bytesAvailable());
    // peek leaves the bytes unread, so a head split over several reads is gathered and checked
    // whole.
    if (!request.contains("\r\n\r\n")) return;
    // The path is the second word of the request line, for example "/files/p.tgz" from "GET
    // /files/p.tgz HTTP/1.1".
    const QString path = QString::fromLatin1(request.split(' ').value(1));
    socket->readAll();
    Requests << path;
    // OnRequest runs before the answer is built, so it can schedule a Drop or re-enter the checker
    // first.
    if (OnRequest) OnRequest(path);
    // A path with no route gets 404 with the body "not here".
    const Route route = routes_.value(path, Route{404, "not here"});
    QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) + " X\r\nContent-Length: "
                      + QByteArray::number(route.body.size()) + "\r\nConnection: close\r\n\r\n";
    if (route.holdAt < 0) {
        socket->write(head + route.body);
        socket->disconnectFromHost();
        return;
    }
    // Only the first holdAt bytes are sent, and the socket stays open for Release or Drop.
    socket->write(head + route.body.left(route.holdAt));
    held_.push_back({socket, route.body.mid(route.holdAt)});
}

void LocalServer::Release()
{
    for (Held& h : held_) {
        // A null socket is skipped, so nothing is written through it.
        if (!h.socket) continue;
        h.socket->write(h.rest);
        h.socket->disconnectFromHost();
    }
    held_.clear();
}

void LocalServer::Drop()
{
    for (Held& h : held_) {
        // abort closes at once without sending the rest, so the client sees a lost connection
        // instead of a finished answer.
        if (h.socket) h.socket->abort();
    }
    held_.clear();
}

} // namespace updatetest
