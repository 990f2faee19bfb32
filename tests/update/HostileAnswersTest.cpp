// Answers far larger than anything the server should send: a 600 MiB "list" and a
// download announcing 600 MiB. Each is refused with the usual message, the server does
// not get to send it, and the memory they take stays near the cap.
#include "FlowFixture.h"
#include "support/LoopbackStream.h"
#include "support/PeakMemory.h"
#include "update/UpdateSettings.h"

#include <QDir>

using testsupport::LoopbackStream;

namespace {
constexpr qint64 MiB = 1024 * 1024;
const QString ListPath = "/directlinks/updatelist2.html";
// Room for what a check itself takes besides the answer.
constexpr qint64 Slack = 48 * MiB;
} // namespace

TEST_F(UpdateFlow, AListLargerThanAnyListIsNotRead)
{
    for (const qint64 announced : {qint64(-2), qint64(-1)}) {
        const char* what = announced == -1 ? "no length" : "announced";
        LoopbackStream stream;
        LoopbackStream::Answer list;
        list.generated = 600 * MiB;
        list.announced = announced;
        stream.Serve(ListPath, list);
        update::SetUpdateServer(stream.Url("/"));
        dialogs->asked.clear();
        const auto peak = testsupport::PeakGrowth([this] { Check(false); });
        ASSERT_TRUE(peak) << "no reading of the memory in use";
        const qint64 grown = *peak;
        EXPECT_EQ(MessagesShown(), QStringList{"Couldn't read update list from server. | Please try again later."}) << what;
        EXPECT_LT(stream.Sent(), 64 * MiB) << what;
        EXPECT_LT(grown, cAutoUpdate::MaxListBytes + Slack) << what << ": peak grew by " << grown / MiB << " MiB";
    }
}

TEST_F(UpdateFlow, ADownloadAnnouncingMoreThanTheCapIsRefusedBeforeItsBody)
{
    LoopbackStream stream;
    update::SetUpdateServer(stream.Url("/"));
    LoopbackStream::Answer file;
    file.generated = 600 * MiB;
    stream.Serve("/files/p.tgz", file);
    cUpdateInfo e;
    e.AppVersion = "2";
    e.AppPref = "p.plist";
    e.DownloadURL = stream.Url("/files/p.tgz").toString();
    e.DownloadFileName = "p.tgz";
    e.DownloadFileSig = updatetest::Sign("p");
    LoopbackStream::Answer list;
    list.body = updatetest::SignedList({updatetest::ProgramXml("DuvaroZozido", e, "1")});
    stream.Serve(ListPath, list);
    dialogs->push(1); // Download

    const auto peak = testsupport::PeakGrowth([this] { Check(false); });
    ASSERT_TRUE(peak) << "no reading of the memory in use";
    const qint64 grown = *peak;
    EXPECT_EQ(MessagesShown().value(1), "An error occured in downloading the update. | Error 108: Out of memory.");
    EXPECT_TRUE(checker->DownloadError);
    EXPECT_LT(stream.Sent(), 64 * MiB);
    EXPECT_LT(grown, Slack) << "peak grew by " << grown / MiB << " MiB";
    EXPECT_TRUE(QDir(program.filePath("temp")).entryList(QDir::Files).isEmpty());
}
