/*
 * Delivers queued messages over SMTP through libcurl. startFront frames the front message and
 * hands a shared Job to a detached thread. That thread's libcurl callbacks post Greeting, Progress
 * and Done events under the Job's mutex. The pump timer runs drain on the socket's thread, which
 * raises the events and ends in finish. finish then starts the next message, hands a refused one
 * back, or reports a transfer error. generation_ changes on every Abort, so deferred errors and
 * the rest of a drained batch from a dropped delivery are discarded.
 */
#include "platform/net/SmtpSocket.h"

#include <QDateTime>
#include <QLocale>
#include <QUrl>
#include <atomic>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>
#include <curl/curl.h>

namespace platform {

namespace {
// Often enough that a loopback conversation takes milliseconds, rarely enough to cost nothing.
constexpr int PollMs = 5;

// Line ends are first made all \n so that a \r\n is not doubled, then each becomes \r\n. For
// example, "a\r\nb\rc" gives "a\r\nb\r\nc\r\n", with the last line ended too.
QByteArray crlfLines(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (!text.endsWith(QLatin1Char('\n'))) text += QLatin1Char('\n');
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return text.toUtf8();
}

// Header values never carry a line end: one would start a header of its own.
QByteArray headerValue(const QString& value)
{
    QString v = value;
    v.replace(QLatin1Char('\r'), QLatin1Char(' '));
    v.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return v.toUtf8();
}

// Maps libcurl results onto the socket's Code values. A timeout counts as a lost connection, and
// any result not listed is UnknownError.
int socketCode(CURLcode result)
{
    switch (result) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY: return SmtpSocket::NameResolutionError;
    case CURLE_COULDNT_CONNECT:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_OPERATION_TIMEDOUT: return SmtpSocket::LostConnection;
    case CURLE_OUT_OF_MEMORY: return SmtpSocket::OutOfMemoryError;
    case CURLE_URL_MALFORMAT: return SmtpSocket::InvalidPortError;
    case CURLE_FAILED_INIT: return SmtpSocket::OpenDriverError;
    default: return SmtpSocket::UnknownError;
    }
}
} // namespace

QByteArray FrameMessage(const EmailMessage& message)
{
    QByteArray out;
    const QString date = QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("ddd, dd MMM yyyy hh:mm:ss"));
    // The offset in minutes, written as sign, hours and minutes: -330 gives -0530 and 120 gives
    // +0200.
    const int offset = QDateTime::currentDateTime().offsetFromUtc() / 60;
    const QString zone = QStringLiteral("%1%2%3")
                             .arg(offset < 0 ? QLatin1Char('-') : QLatin1Char('+'))
                             .arg(qAbs(offset) / 60, 2, 10, QLatin1Char('0'))
                             .arg(qAbs(offset) % 60, 2, 10, QLatin1Char('0'));
    out += "Date: " + headerValue(date + QLatin1Char(' ') + zone) + "\r\n";
    out += "From: <" + headerValue(message.FromAddress) + ">\r\n";
    for (const QString& to : message.Recipients) out += "To: <" + headerValue(to) + ">\r\n";
    out += "Subject: " + headerValue(message.Subject) + "\r\n";
    out += "MIME-Version: 1.0\r\n";
    out += "Content-Type: text/plain; charset=UTF-8\r\n";
    out += "Content-Transfer-Encoding: 8bit\r\n";
    out += "\r\n";
    out += crlfLines(message.BodyPlainText);
    return out;
}

// What the talking thread hands over; everything in it is guarded by its mutex but
// the cancel flag, which libcurl's progress hook reads on its own.
struct SmtpSocket::Job {
    // Kind says which fields matter: text for Greeting and Done, sent and left for Progress, and
    // result and reply for Done.
    struct Event {
        enum Kind { Greeting, Progress, Done } kind;
        QString text;
        qint64 sent = 0;
        qint64 left = 0;
        int result = 0;
        long reply = 0;
    };
    std::atomic<bool> cancelled{false};
    std::mutex lock;
    std::vector<Event> events;

    // Owned by the talking thread alone.
    QByteArray url, from, payload;
    QList<QByteArray> recipients;
    qint64 sent = 0;
    bool greeted = false;
    QString lastReply;

    void post(Event e)
    {
        std::lock_guard<std::mutex> g(lock);
        events.push_back(std::move(e));
    }

    // Each call copies as much of the remaining payload as fits, and returning 0 ends the body. A
    // 1000-byte payload with 640 bytes of room goes out as 640 then 360, and the third call
    // returns 0.
    static size_t readBody(char* buffer, size_t size, size_t count, void* user)
    {
        auto* j = static_cast<Job*>(user);
        const qint64 n = qMin(qint64(size * count), qint64(j->payload.size()) - j->sent);
        if (n <= 0) return 0;
        std::memcpy(buffer, j->payload.constData() + j->sent, size_t(n));
        j->sent += n;
        j->post({Event::Progress, {}, j->sent, qint64(j->payload.size()) - j->sent});
        return size_t(n);
    }

    // With CURLOPT_VERBOSE on, each reply line from the server arrives as CURLINFO_HEADER_IN. The
    // first line is posted once as the greeting, and lastReply keeps being replaced so that Done
    // carries the last line received.
    static int serverLine(CURL*, curl_infotype type, char* data, size_t size, void* user)
    {
        if (type != CURLINFO_HEADER_IN) return 0;
        auto* j = static_cast<Job*>(user);
        j->lastReply = QString::fromUtf8(data, qsizetype(size)).trimmed();
        if (!j->greeted) {
            j->greeted = true;
            j->post({Event::Greeting, j->lastReply});
        }
        return 0;
    }

    // A nonzero answer makes libcurl abort the transfer, so Abort stops the thread at its next
    // poll.
    static int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
    {
        return static_cast<Job*>(user)->cancelled.load() ? 1 : 0;
    }

    void run()
    {
        CURL* easy = curl_easy_init();
        if (!easy) {
            post({Event::Done, {}, 0, 0, CURLE_FAILED_INIT, 0});
            return;
        }
        curl_slist* rcpt = nullptr;
        for (const QByteArray& to : recipients) rcpt = curl_slist_append(rcpt, to.constData());
        curl_easy_setopt(easy, CURLOPT_URL, url.constData());
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "smtp");
        curl_easy_setopt(easy, CURLOPT_USE_SSL, long(CURLUSESSL_TRY));
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_MAIL_FROM, from.constData());
        curl_easy_setopt(easy, CURLOPT_MAIL_RCPT, rcpt);
        curl_easy_setopt(easy, CURLOPT_UPLOAD, 1L);
        curl_easy_setopt(easy, CURLOPT_READFUNCTION, &Job::readBody);
        curl_easy_setopt(easy, CURLOPT_READDATA, this);
        // The server's replies come through the debug hook: the greeting and the last reply's text.
        curl_easy_setopt(easy, CURLOPT_VERBOSE, 1L);
        curl_easy_setopt(easy, CURLOPT_DEBUGFUNCTION, &Job::serverLine);
        curl_easy_setopt(easy, CURLOPT_DEBUGDATA, this);
        // Polled at least once a second, also while waiting: a dropped delivery stops there.
        curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, &Job::progress);
        curl_easy_setopt(easy, CURLOPT_XFERINFODATA, this);
        // Blocks this thread for the whole conversation. Its result and the last SMTP reply code
        // are then posted as Done.
        const CURLcode result = curl_easy_perform(easy);
        long reply = 0;
        curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &reply);
        post({Event::Done, lastReply, 0, 0, int(result), reply});
        curl_easy_cleanup(easy); // says QUIT and may wait for the answer: after the result is out
        curl_slist_free_all(rcpt);
    }
};

SmtpSocket::SmtpSocket(QObject* parent) : QObject(parent)
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    pump_.setInterval(PollMs);
    connect(&pump_, &QTimer::timeout, this, [this] { drain(); });
}

SmtpSocket::~SmtpSocket() { Abort(); }

// The thread holds its own reference to the Job, so dropping job_ here never frees the Job under
// it. The cancel flag ends the transfer, and the new generation makes pending failLater calls and
// the rest of a drain batch stale.
void SmtpSocket::Abort()
{
    pump_.stop();
    ++generation_;
    if (job_) job_->cancelled = true;
    job_.reset();
}

void SmtpSocket::SendMail()
{
    Abort();
    lastError_ = NoError;
    if (!Messages.empty()) startFront();
}

// Error is raised later from the event loop, not inside SendMail. If Abort or another SendMail
// runs first, generation_ changes and the event is dropped, though lastError_ stays set.
void SmtpSocket::failLater(int code)
{
    lastError_ = code;
    const int generation = generation_;
    QTimer::singleShot(0, this, [this, generation] {
        if (generation == generation_ && Error) Error();
    });
}

void SmtpSocket::startFront()
{
    // Port must be 1 to 65535 and the address must not be blank. Either failure is reported before
    // any thread starts.
    if (Port <= 0 || Port > 65535) return failLater(InvalidPortError);
    if (Address.trimmed().isEmpty()) return failLater(NameResolutionError);
    const EmailMessage& m = Messages.front();
    auto job = std::make_shared<Job>();
    job->url = "smtp://" + QUrl::toAce(Address.trimmed()) + ':' + QByteArray::number(Port);
    job->from = '<' + headerValue(m.FromAddress) + '>';
    for (const QString& to : m.Recipients) job->recipients.append('<' + headerValue(to) + '>');
    job->payload = FrameMessage(m);
    job_ = job;
    // The lambda holds a copy of the shared pointer, so the Job outlives Abort until run returns.
    std::thread([job] { job->run(); }).detach();
    pump_.start();
}

void SmtpSocket::drain()
{
    if (!job_) return;
    std::vector<Job::Event> events;
    {
        std::lock_guard<std::mutex> g(job_->lock);
        events.swap(job_->events);
    }
    // A handler may drop the delivery or start another: the rest of this batch is then stale.
    const int generation = generation_;
    for (const Job::Event& e : events) {
        if (generation != generation_) return;
        switch (e.kind) {
        case Job::Event::Greeting:
            if (ConnectionEstablished) ConnectionEstablished(e.text);
            break;
        case Job::Event::Progress:
            if (SendProgress) SendProgress(e.sent, e.left);
            break;
        case Job::Event::Done:
            finish(e.result, e.reply, e.text);
            return;
        }
    }
}

void SmtpSocket::finish(int curlResult, long reply, const QString& replyText)
{
    // Stops the pump and drops the finished job before the next message starts or any handler
    // runs.
    Abort();
    if (curlResult == CURLE_OK) {
        Messages.pop_front();
        if (!Messages.empty()) startFront();
        else if (MailSent) MailSent();
        return;
    }
    // A failed transfer with a reply code of 400 or more means the server refused the message: it
    // is removed and the queue is not continued. Otherwise the message stays at the front and only
    // Error is raised.
    if (reply >= 400) {
        // The server refused the message: it leaves the queue and goes back to the caller.
        EmailMessage failed = Messages.front();
        Messages.pop_front();
        if (ServerError) ServerError(int(reply), replyText, failed);
        return;
    }
    lastError_ = socketCode(CURLcode(curlResult));
    if (Error) Error();
}

} // namespace platform
