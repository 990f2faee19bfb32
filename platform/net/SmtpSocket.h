#pragma once
// An SMTP client socket: queue messages, then SendMail delivers them one after the
// other and reports through its events. libcurl talks to the server on a thread of
// its own, because it waits for the server's replies (its closing QUIT among them)
// without returning; the thread only fills a queue that a timer empties on the
// caller's thread, so every event arrives there and no window ever stops answering.
// STARTTLS is used whenever the server offers it; no login is ever given.
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <memory>

namespace platform {

struct EmailMessage {
    QString FromAddress;
    QStringList Recipients;
    QString Subject;
    QString BodyPlainText; // any line ends; sent as CRLF

    void AddRecipient(const QString& address) { Recipients.append(address); }
};

// The message as it goes on the wire: headers, a blank line, the body, every line ended by CRLF.
QByteArray FrameMessage(const EmailMessage& message);

class SmtpSocket : public QObject {
    Q_OBJECT
public:
    // Error codes of the socket's events, as LastErrorCode answers them.
    enum Code {
        NoError = 0,
        OpenDriverError = 100,
        LostConnection = 102,
        NameResolutionError = 103,
        AddressInUseError = 105,
        InvalidStateError = 106,
        InvalidPortError = 107,
        OutOfMemoryError = 108,
        UnknownError = 199
    };

    explicit SmtpSocket(QObject* parent = nullptr);
    ~SmtpSocket() override;

    QString Address;
    int Port = 0;
    std::deque<EmailMessage> Messages;

    // Starts delivering the queued messages; a delivery under way is dropped and started again.
    void SendMail();
    // Drops the delivery under way, if any; no event follows.
    void Abort();
    bool IsSending() const { return job_ != nullptr; }
    int LastErrorCode() const { return lastError_; }

    // The events, each optional; they arrive on the socket's thread.
    std::function<void(const QString& greeting)> ConnectionEstablished;
    std::function<bool(qint64 sent, qint64 left)> SendProgress;
    std::function<void(int code, const QString& text, const EmailMessage& failed)> ServerError;
    std::function<void()> MailSent;
    std::function<void()> Error;

    struct Job; // one delivery, shared with the thread that talks to the server

private:
    void startFront();
    void failLater(int code);
    void drain();
    void finish(int curlResult, long reply, const QString& replyText);

    std::shared_ptr<Job> job_;
    int lastError_ = NoError;
    int generation_ = 0; // changes whenever a delivery is dropped or restarted
    QTimer pump_;
};

} // namespace platform
