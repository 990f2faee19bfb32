#include "platform/net/HttpClient.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include <algorithm>

namespace platform::net {

namespace {
bool& loopbackOnly()
{
    static bool on = false;
    return on;
}

bool refused(const QUrl& url)
{
    if (!loopbackOnly()) return false;
    const QString host = url.host();
    return host != QLatin1String("localhost") && !QHostAddress(host).isLoopback();
}

QNetworkRequest requestFor(const QUrl& url)
{
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    // No compressed answers: the cap then counts the bytes that arrive, and a small
    // answer cannot unpack into a huge one.
    request.setRawHeader("Accept-Encoding", "identity");
    return request;
}

// Errors below 200 are the transfer's own (connection, time-out, proxy): the answer
// may be cut off. From 200 on, an HTTP error answer arrived whole.
bool isTransferError(int error)
{
    return error != QNetworkReply::NoError && error < 200;
}

int statusOf(QNetworkReply* reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

// The body length the answer announces; -1 when it says none.
qint64 announcedLength(QNetworkReply* reply)
{
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    return length.isValid() ? length.toLongLong() : -1;
}

// A redirect's own body is never read: only the answer it leads to counts.
bool announcesTooMuch(QNetworkReply* reply, qint64 maxBytes)
{
    const int status = statusOf(reply);
    return !(status >= 300 && status <= 399) && announcedLength(reply) > maxBytes;
}

// Appends what the reply holds to body. Reads nothing and answers false when that
// would pass maxBytes. The body grows by doubling, or at once to an announced length,
// but never past the cap.
bool takeAvailable(QNetworkReply* reply, QByteArray& body, qint64 maxBytes)
{
    const qint64 available = reply->bytesAvailable();
    if (available <= 0) return true;
    const qint64 had = body.size();
    if (available > maxBytes - had) return false;
    const qint64 needed = had + available;
    if (needed > body.capacity()) {
        const qint64 announced = announcedLength(reply);
        const qint64 grown = std::min(announced >= needed ? announced : 2 * qint64(body.capacity()), maxBytes);
        body.reserve(std::max(needed, grown));
    }
    body.resize(needed);
    const qint64 got = reply->read(body.data() + had, available);
    body.resize(had + std::max<qint64>(got, 0));
    return true;
}
} // namespace

void RestrictToLoopback(bool on) { loopbackOnly() = on; }

int ErrorCode(int qtNetworkError)
{
    switch (QNetworkReply::NetworkError(qtNetworkError)) {
    case QNetworkReply::HostNotFoundError: return HttpError::HostNotFound;
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError: return HttpError::ConnectionLost;
    default: return HttpError::Unknown;
    }
}

HttpResult HttpGet(const QUrl& url, int timeoutMs, qint64 maxBytes)
{
    HttpResult result;
    if (refused(url)) {
        result.error = HttpError::HostNotFound;
        return result;
    }
    QNetworkAccessManager manager;
    QNetworkRequest request = requestFor(url);
    request.setTransferTimeout(timeoutMs);
    QNetworkReply* reply = manager.get(request);
    reply->setReadBufferSize(ReadBufferBytes);
    bool tooLarge = false;
    QEventLoop loop;
    const auto refuse = [&] {
        tooLarge = true;
        reply->abort();
    };
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        if (!tooLarge && announcesTooMuch(reply, maxBytes)) refuse();
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        if (!tooLarge && !takeAvailable(reply, result.body, maxBytes)) refuse();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, [reply] { reply->abort(); });
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!tooLarge && !takeAvailable(reply, result.body, maxBytes)) tooLarge = true;

    result.status = statusOf(reply);
    result.answered = !tooLarge && result.status != 0 && !isTransferError(reply->error());
    if (tooLarge) {
        result.body = QByteArray();
        result.error = HttpError::OutOfMemory;
    } else if (!result.answered) {
        result.error = ErrorCode(reply->error());
    }
    // A connection lost just before the last bytes is not always told as an error:
    // an answer shorter than it announced is a lost connection whatever Qt says.
    const qint64 announced = announcedLength(reply);
    if (result.answered && announced >= 0 && announced != result.body.size()) {
        result.answered = false;
        result.error = HttpError::ConnectionLost;
    }
    delete reply;
    return result;
}

HttpDownload::HttpDownload(QObject* parent) : QObject(parent), manager_(new QNetworkAccessManager(this)) {}

HttpDownload::~HttpDownload() { stop(); }

void HttpDownload::Start(const QUrl& url, qint64 maxBytes)
{
    stop();
    body_.clear();
    maxBytes_ = maxBytes;
    if (refused(url)) {
        QTimer::singleShot(0, this, [this] { emit Failed(HttpError::HostNotFound); });
        return;
    }
    QNetworkReply* reply = manager_->get(requestFor(url));
    reply->setReadBufferSize(ReadBufferBytes);
    reply_ = reply;
    connect(reply, &QNetworkReply::metaDataChanged, this, &HttpDownload::onMetaData);
    connect(reply, &QNetworkReply::readyRead, this, &HttpDownload::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, &HttpDownload::onFinished);
}

void HttpDownload::Abort() { stop(); }

void HttpDownload::stop()
{
    QNetworkReply* reply = reply_.data();
    reply_ = nullptr;
    if (!reply) return;
    reply->disconnect(this); // late events of this transfer reach nobody
    reply->abort();
    reply->deleteLater();
}

void HttpDownload::refuse()
{
    stop();
    body_ = QByteArray();
    emit Failed(HttpError::OutOfMemory);
}

void HttpDownload::onMetaData()
{
    if (reply_ && announcesTooMuch(reply_, maxBytes_)) refuse();
}

void HttpDownload::onReadyRead()
{
    if (!reply_) return;
    const qint64 had = body_.size();
    if (announcesTooMuch(reply_, maxBytes_) || !takeAvailable(reply_, body_, maxBytes_)) {
        refuse();
        return;
    }
    if (body_.size() == had) return;
    // Counted here rather than from Qt's progress signal, which skips updates that
    // come close together and so can leave a stalled transfer showing nothing.
    const qint64 total = announcedLength(reply_);
    emit Progress(body_.size(), total < 0 ? 0 : total);
}

void HttpDownload::onFinished()
{
    QNetworkReply* reply = reply_.data();
    if (!reply) return;
    onReadyRead();
    if (!reply_) return; // refused: already failed
    const int status = statusOf(reply);
    const int error = reply->error();
    reply_ = nullptr;
    reply->disconnect(this);
    reply->deleteLater();
    // An HTTP error answer goes on to be checked like any other body.
    if (status == 0 ? error != QNetworkReply::NoError : isTransferError(error)) {
        body_.clear();
        emit Failed(ErrorCode(error));
        return;
    }
    QByteArray body;
    body.swap(body_);
    emit Completed(status, body);
}

} // namespace platform::net
