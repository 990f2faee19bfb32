#include "platform/net/HttpClient.h"

#include <QEventLoop>
#include <QHostAddress>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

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

HttpResult HttpGet(const QUrl& url, int timeoutMs)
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
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(timeoutMs, &loop, [reply] { reply->abort(); });
    if (!reply->isFinished()) loop.exec(QEventLoop::ExcludeUserInputEvents);

    result.status = statusOf(reply);
    result.body = reply->readAll();
    result.answered = result.status != 0 && !isTransferError(reply->error());
    if (!result.answered) result.error = ErrorCode(reply->error());
    // A connection lost just before the last bytes is not always told as an error:
    // an answer shorter than it announced is a lost connection whatever Qt says.
    const QVariant announced = reply->header(QNetworkRequest::ContentLengthHeader);
    if (result.answered && announced.isValid() && announced.toLongLong() != result.body.size()) {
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
    reply_ = reply;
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

void HttpDownload::onReadyRead()
{
    if (!reply_) return;
    const QByteArray chunk = reply_->readAll();
    if (chunk.isEmpty()) return;
    body_ += chunk;
    if (body_.size() > maxBytes_) {
        stop();
        body_.clear();
        emit Failed(HttpError::OutOfMemory);
        return;
    }
    // Counted here rather than from Qt's progress signal, which skips updates that
    // come close together and so can leave a stalled transfer showing nothing.
    const qint64 total = reply_->header(QNetworkRequest::ContentLengthHeader).toLongLong();
    emit Progress(body_.size(), total < 0 ? 0 : total);
}

void HttpDownload::onFinished()
{
    QNetworkReply* reply = reply_.data();
    if (!reply) return;
    onReadyRead();
    if (!reply_) return; // too large: already failed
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
