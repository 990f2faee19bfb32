#pragma once
// What the update tests share: a key pair made at test time that signs lists and
// files the way the publishers' tool does, and a small HTTP server on 127.0.0.1.
#include "update/UpdateInfo.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <functional>
#include <ostream>

// Failed comparisons print texts, not characters one by one.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace updatetest {

// The public key (hexadecimal DER) of the test key pair; the same for the whole run.
QString PublicKey();
// A signature over bytes with the test key, as the list carries it.
QString Sign(const QByteArray& bytes);
// The public key of another key pair: a signature by the test key does not verify with it.
QString OtherPublicKey();

// One <program> element, written the way the XML library writes it back.
QString ProgramXml(const QString& name, const cUpdateInfo& e, const QString& act);
// A whole list: the programs inside one signed <programlist>.
QByteArray SignedList(const QStringList& programs);

struct Route {
    int status = 200;
    QByteArray body;
    qint64 holdAt = -1; // send this many body bytes, then wait for Release or Drop
};

class LocalServer : public QObject {
    Q_OBJECT
public:
    LocalServer();
    QUrl Address() const; // http://127.0.0.1:<port>
    QUrl Url(const QString& path) const { return Address().resolved(QUrl(path)); }
    void Serve(const QString& path, Route route) { routes_[path] = std::move(route); }
    QStringList Requests; // paths in the order asked
    std::function<void(const QString& path)> OnRequest;
    void Release(); // sends the rest of every held answer
    void Drop();    // closes every held connection

private:
    void answer(QTcpSocket* socket);

    QTcpServer server_;
    QMap<QString, Route> routes_;
    struct Held {
        QPointer<QTcpSocket> socket;
        QByteArray rest;
    };
    QList<Held> held_;
};

} // namespace updatetest
