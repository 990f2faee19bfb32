#pragma once
// An HTTP server on 127.0.0.1 for answers too large to hold: the body is generated and
// written only as fast as the client takes it, so the server itself stays small and
// counts what it could send. It is bounded: a stream ends once its body is sent or the
// client leaves, and every connection is closed when the server's lifetime is up.
#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <QUrl>
#include <algorithm>

namespace testsupport {

class LoopbackStream {
public:
    struct Answer {
        int status = 200;
        QByteArray body;         // sent as it is, unless generated is set
        qint64 generated = -1;   // >= 0: this many pattern bytes instead of body
        qint64 announced = -2;   // Content-Length sent: -2 the true length, -1 none
        QByteArray location;     // a Location header, for redirects
        bool holdBody = false;   // the head only; the body never comes
    };

    explicit LoopbackStream(int lifetimeMs = 20000) : chunk_(Chunk, 'x')
    {
        server_.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* s = server_.nextPendingConnection()) {
                QObject::connect(s, &QTcpSocket::readyRead, s, [this, s] { request(s); });
                QObject::connect(s, &QTcpSocket::bytesWritten, s, [this, s] { feed(s); });
                QObject::connect(s, &QTcpSocket::disconnected, s, [this, s] {
                    left_.remove(s);
                    s->deleteLater();
                });
            }
        });
        lifetime_.setSingleShot(true);
        QObject::connect(&lifetime_, &QTimer::timeout, &server_, [this] {
            left_.clear();
            for (QTcpSocket* s : server_.findChildren<QTcpSocket*>()) s->abort();
            server_.close();
        });
        lifetime_.start(lifetimeMs);
    }

    void Serve(const QString& path, Answer answer) { answers_[path] = std::move(answer); }
    QUrl Url(const QString& path) const
    {
        return QUrl(QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path));
    }
    // Body bytes handed to the connections so far.
    qint64 Sent() const { return sent_; }
    QStringList Requests; // paths in the order asked

private:
    static constexpr qint64 Chunk = 64 * 1024;

    void request(QTcpSocket* s)
    {
        const QByteArray text = s->peek(s->bytesAvailable());
        if (!text.contains("\r\n\r\n")) return;
        s->readAll();
        const QString path = QString::fromLatin1(text.split(' ').value(1));
        Requests << path;
        Answer missing;
        missing.status = 404;
        missing.body = "not here";
        const Answer a = answers_.value(path, missing);
        const qint64 length = a.generated >= 0 ? a.generated : a.body.size();
        QByteArray head = "HTTP/1.1 " + QByteArray::number(a.status) + " X\r\n";
        const qint64 announced = a.announced == -2 ? length : a.announced;
        if (announced >= 0) head += "Content-Length: " + QByteArray::number(announced) + "\r\n";
        if (!a.location.isEmpty()) head += "Location: " + a.location + "\r\n";
        s->write(head + "Connection: close\r\n\r\n");
        if (a.holdBody) return;
        if (a.generated < 0) {
            s->write(a.body);
            sent_ += a.body.size();
            s->disconnectFromHost();
            return;
        }
        left_[s] = a.generated;
        feed(s);
    }

    // Tops the connection up to one chunk waiting to be written.
    void feed(QTcpSocket* s)
    {
        auto it = left_.find(s);
        if (it == left_.end()) return;
        while (*it > 0 && s->bytesToWrite() < Chunk && s->state() == QAbstractSocket::ConnectedState) {
            const qint64 n = std::min(*it, Chunk);
            s->write(chunk_.constData(), n);
            *it -= n;
            sent_ += n;
        }
        if (*it == 0) {
            left_.erase(it);
            s->disconnectFromHost();
        }
    }

    QByteArray chunk_;
    QHash<QString, Answer> answers_;
    QHash<QTcpSocket*, qint64> left_;
    qint64 sent_ = 0;
    QTimer lifetime_;
    QTcpServer server_; // last: its connections go first
};

} // namespace testsupport
