// HTTP against servers on 127.0.0.1: the size cap of both kinds of GET, with and without
// an announced length, and which redirects are followed.
#include "platform/net/HttpClient.h"
#include "support/LoopbackStream.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

using platform::net::HttpDownload;
using platform::net::HttpGet;
using testsupport::LoopbackStream;
namespace HttpError = platform::net::HttpError;

namespace {
constexpr qint64 MiB = 1024 * 1024;

struct Outcome {
    bool done = false;
    bool completed = false;
    int status = 0;
    QByteArray body;
    int error = 0;
    qint64 mostReceived = 0;
};

// Runs one download to its end (or 10 s).
Outcome Download(const QUrl& url, qint64 maxBytes)
{
    Outcome out;
    HttpDownload download;
    QObject::connect(&download, &HttpDownload::Progress, [&](qint64 received, qint64) {
        out.mostReceived = std::max(out.mostReceived, received);
    });
    QObject::connect(&download, &HttpDownload::Completed, [&](int status, const QByteArray& body) {
        out.done = out.completed = true;
        out.status = status;
        out.body = body;
    });
    QObject::connect(&download, &HttpDownload::Failed, [&](int error) {
        out.done = true;
        out.error = error;
    });
    download.Start(url, maxBytes);
    QElapsedTimer t;
    t.start();
    while (!out.done && t.elapsed() < 10000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return out;
}

QByteArray pattern(qint64 n) { return QByteArray(n, 'x'); }
} // namespace

// Both kinds of GET keep a body of exactly the cap and refuse one byte more, whether
// the length is announced or left out.
TEST(HttpClient, AnAnswerUpToTheCapIsKeptAndOneByteMoreIsRefused)
{
    const qint64 cap = 300000;
    struct Case {
        const char* what;
        qint64 size;
        qint64 announced; // -2 the true length, -1 none
        bool kept;
    } cases[] = {
        {"exactly the cap, announced", cap, -2, true},
        {"exactly the cap, not announced", cap, -1, true},
        {"one byte over, announced", cap + 1, -2, false},
        {"one byte over, not announced", cap + 1, -1, false},
    };
    for (const Case& c : cases) {
        LoopbackStream server;
        LoopbackStream::Answer a;
        a.generated = c.size;
        a.announced = c.announced;
        server.Serve("/f", a);

        const platform::net::HttpResult got = HttpGet(server.Url("/f"), 10000, cap);
        const Outcome down = Download(server.Url("/f"), cap);
        ASSERT_TRUE(down.done) << c.what;
        if (c.kept) {
            EXPECT_TRUE(got.answered) << c.what;
            EXPECT_EQ(got.body, pattern(c.size)) << c.what;
            EXPECT_TRUE(down.completed) << c.what;
            EXPECT_EQ(down.body, pattern(c.size)) << c.what;
        } else {
            EXPECT_FALSE(got.answered) << c.what;
            EXPECT_EQ(got.error, HttpError::OutOfMemory) << c.what;
            EXPECT_TRUE(got.body.isEmpty()) << c.what;
            EXPECT_FALSE(down.completed) << c.what;
            EXPECT_EQ(down.error, HttpError::OutOfMemory) << c.what;
        }
        EXPECT_LE(down.mostReceived, cap) << c.what << ": no more than the cap is ever held";
    }
}

// An answer announcing more than the cap is refused from its head: the body, which this
// server never sends, is not waited for.
TEST(HttpClient, AnAnnouncedLengthOverTheCapIsRefusedBeforeTheBody)
{
    LoopbackStream server;
    LoopbackStream::Answer a;
    a.generated = 0;
    a.announced = 600 * MiB;
    a.holdBody = true;
    server.Serve("/big", a);
    QElapsedTimer t;
    t.start();
    const platform::net::HttpResult got = HttpGet(server.Url("/big"), 8000, MiB);
    EXPECT_EQ(got.error, HttpError::OutOfMemory);
    EXPECT_FALSE(got.answered);
    const Outcome down = Download(server.Url("/big"), MiB);
    EXPECT_EQ(down.error, HttpError::OutOfMemory);
    EXPECT_EQ(down.mostReceived, 0);
    EXPECT_LT(t.elapsed(), 4000) << "refused at the head, not after a time-out";
}

// With no length announced, reading stops as the cap is passed: the server does not get
// to send the rest of a 600 MiB answer.
TEST(HttpClient, AnUnannouncedAnswerIsDroppedAsItPassesTheCap)
{
    for (bool blocking : {true, false}) {
        LoopbackStream server;
        LoopbackStream::Answer a;
        a.generated = 600 * MiB;
        a.announced = -1;
        server.Serve("/endless", a);
        int error = 0;
        if (blocking) {
            error = HttpGet(server.Url("/endless"), 10000, MiB).error;
        } else {
            const Outcome down = Download(server.Url("/endless"), MiB);
            error = down.error;
            EXPECT_LE(down.mostReceived, MiB);
        }
        EXPECT_EQ(error, HttpError::OutOfMemory) << (blocking ? "HttpGet" : "HttpDownload");
        // Whatever the socket buffers took on the way, far short of the whole answer.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 200) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_LT(server.Sent(), 64 * MiB) << (blocking ? "HttpGet" : "HttpDownload");
    }
}

// A redirect is followed to the same scheme, host and port, and never to another origin.
TEST(HttpClient, RedirectsAreFollowedOnlyWithinTheOrigin)
{
    LoopbackStream server, other;
    LoopbackStream::Answer there;
    there.body = "arrived";
    server.Serve("/there", there);
    other.Serve("/there", there);
    LoopbackStream::Answer same;
    same.status = 302;
    same.body = "moved";
    same.location = "/there";
    server.Serve("/same", same);
    LoopbackStream::Answer away = same;
    away.location = other.Url("/there").toEncoded();
    server.Serve("/away", away);

    const platform::net::HttpResult followed = HttpGet(server.Url("/same"), 5000, MiB);
    EXPECT_TRUE(followed.answered);
    EXPECT_EQ(followed.status, 200);
    EXPECT_EQ(followed.body, "arrived");
    const Outcome downFollowed = Download(server.Url("/same"), MiB);
    EXPECT_TRUE(downFollowed.completed);
    EXPECT_EQ(downFollowed.body, "arrived");

    const platform::net::HttpResult refused = HttpGet(server.Url("/away"), 5000, MiB);
    EXPECT_NE(refused.body, "arrived");
    EXPECT_FALSE(refused.answered && refused.status == 200);
    const Outcome downRefused = Download(server.Url("/away"), MiB);
    EXPECT_TRUE(downRefused.done);
    EXPECT_FALSE(downRefused.completed && downRefused.status == 200);
    EXPECT_NE(downRefused.body, "arrived");
    EXPECT_TRUE(other.Requests.isEmpty()) << "the other origin was asked for " << other.Requests.join(", ").toStdString();
    EXPECT_EQ(server.Requests, QStringList({"/same", "/there", "/same", "/there", "/away", "/away"}));
}
