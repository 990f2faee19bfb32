#pragma once
// A small SMTP server on the loopback interface for the report window's tests. It
// speaks just enough SMTP for a client without login or STARTTLS, and can refuse the
// sender or stay silent after accepting a connection.
#include <QByteArray>
#include <QHostAddress>
#include <QList>
#include <QTcpServer>
#include <QTcpSocket>

class FakeSmtpServer : public QTcpServer {
public:
    enum class Mode { Accept, RejectSender, Silent };

    explicit FakeSmtpServer(Mode mode) : mode_(mode)
    {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket* s = nextPendingConnection()) serve(s);
        });
    }

    int port() const { return serverPort(); }
    int connections = 0;
    QList<QByteArray> messages; // the DATA of each accepted mail, as it came on the wire
    QByteArray sender;

    // A port on the loopback interface where nothing listens.
    static int closedPort()
    {
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost, 0);
        const int port = probe.serverPort();
        probe.close();
        return port;
    }

private:
    void serve(QTcpSocket* s)
    {
        ++connections;
        s->setParent(this);
        if (mode_ == Mode::Silent) return;
        s->write("220 fake.test ESMTP ready\r\n");
        auto inData = std::make_shared<bool>(false);
        auto buffer = std::make_shared<QByteArray>();
        connect(s, &QTcpSocket::readyRead, this, [this, s, inData, buffer] {
            *buffer += s->readAll();
            while (true) {
                if (*inData) {
                    const int end = buffer->indexOf("\r\n.\r\n");
                    if (end < 0) return;
                    messages.append(buffer->left(end + 2));
                    buffer->remove(0, end + 5);
                    *inData = false;
                    s->write("250 OK queued\r\n");
                    continue;
                }
                const int eol = buffer->indexOf("\r\n");
                if (eol < 0) return;
                const QByteArray line = buffer->left(eol);
                buffer->remove(0, eol + 2);
                answer(s, line, *inData);
            }
        });
    }

    void answer(QTcpSocket* s, const QByteArray& line, bool& inData)
    {
        const QByteArray verb = line.left(4).toUpper();
        if (verb == "EHLO") s->write("250-fake.test\r\n250 8BITMIME\r\n");
        else if (verb == "HELO") s->write("250 fake.test\r\n");
        else if (verb == "MAIL") {
            sender = line;
            s->write(mode_ == Mode::RejectSender ? "550 sender refused\r\n" : "250 OK\r\n");
        } else if (verb == "RCPT") s->write("250 OK\r\n");
        else if (verb == "DATA") {
            inData = true;
            s->write("354 go ahead\r\n");
        } else if (verb == "QUIT") {
            s->write("221 bye\r\n");
            s->disconnectFromHost();
        } else s->write("250 OK\r\n");
    }

    Mode mode_;
};
