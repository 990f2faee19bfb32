#pragma once
// HTTP(S) on QtNetwork with Qt's default certificate checks. Redirects are followed
// only to the same scheme, host and port. Waiting runs an event loop, never a busy poll.
// Every answer has a size cap: one announcing more is refused before its body is read,
// and one sending more is dropped as soon as it passes the cap, so a refused answer
// never holds more than the cap plus one read buffer.
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace platform::net {

// Transfer failures as the update checker reports them.
namespace HttpError {
constexpr int ConnectionLost = 102;
constexpr int HostNotFound = 103;
constexpr int Unknown = 101;
constexpr int OutOfMemory = 108;
} // namespace HttpError

struct HttpResult {
    bool answered = false; // an HTTP answer arrived (whatever its status)
    int status = 0;        // HTTP status code of the answer
    QByteArray body;
    int error = 0;         // HttpError code when no answer arrived
};

// What Qt may hold of an answer that has not been read yet.
constexpr qint64 ReadBufferBytes = 256 * 1024;

// Blocking GET: returns once the answer is complete, the transfer failed or timeoutMs passed.
// A body larger than maxBytes fails it with HttpError::OutOfMemory.
// User input waits while it runs; the window still repaints.
HttpResult HttpGet(const QUrl& url, int timeoutMs, qint64 maxBytes);

inline bool IsSuccess(int status) { return status >= 200 && status <= 299; }

// An asynchronous GET into memory. After Abort, or once Completed or Failed has been
// raised, no signal is raised again for that transfer.
class HttpDownload : public QObject {
    Q_OBJECT
public:
    explicit HttpDownload(QObject* parent = nullptr);
    ~HttpDownload() override;

    // Starts a transfer; a body larger than maxBytes fails it with HttpError::OutOfMemory.
    void Start(const QUrl& url, qint64 maxBytes);
    void Abort();
    bool Running() const { return !reply_.isNull(); }

signals:
    void Progress(qint64 received, qint64 total); // total 0 when the server does not say
    void Completed(int status, const QByteArray& body);
    void Failed(int error);

private:
    void onMetaData();
    void onReadyRead();
    void onFinished();
    void refuse();
    void stop();

    QNetworkAccessManager* manager_;
    QPointer<QNetworkReply> reply_;
    QByteArray body_;
    qint64 maxBytes_ = 0;
};

// Test seam: while on, every address but the loopback interface fails at once as an
// unknown host, so no test can reach the network by accident.
void RestrictToLoopback(bool on);

// The HttpError code for a Qt network error.
int ErrorCode(int qtNetworkError);

} // namespace platform::net
