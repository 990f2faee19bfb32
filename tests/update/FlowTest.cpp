/*
 * Drives whole update checks through the UpdateFlow fixture against its local HTTP server. Each
 * test serves a signed list and sometimes files, queues the answers the scripted dialogs will
 * give, runs Check, then compares the dialog texts, the files on disk, the opened pages and the
 * checker's flags. A route served with a hold point sends only part of its body until Release or
 * Drop. The tick callback passed to Check acts on the progress window during that pause.
 */
#include "FlowFixture.h"
#include "platform/Files.h"
#include "update/UpdateSettings.h"
#include "update/ui/wProgress.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <ctime>

using updatetest::ProgramXml;

namespace {
const QString Program = "DuvaroZozido";
const QString Data = "DuvaroZozido Data File";
const QString Help = "DuvaroZozido Help Files";
const QString ListPath = "/directlinks/updatelist2.html";

// Fills size bytes from the position, for example i = 3 gives 21. The bytes vary with position, so
// a shifted or cut-short copy never compares equal to the original.
QByteArray payload(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i) bytes[i] = char(i * 7 + i / 251);
    return bytes;
}

// Reads a whole file and ignores the read's own result, so the comparisons rest on the returned
// bytes alone.
QByteArray contents(const QString& path)
{
    QByteArray bytes;
    platform::ReadFile(path, bytes);
    return bytes;
}

// Keeps the event loop turning for ms milliseconds, each pass waiting at most 10 ms. This lets
// queued socket events, such as a body sent late by Release, get delivered after Check has
// returned.
void processEventsFor(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
}
} // namespace

// Each case is checked twice: a check by hand shows exactly one message, and an automatic check
// (Check(true)) shows none.
TEST_F(UpdateFlow, ACheckByHandSaysWhyNothingIsOffered)
{
    const QString noUpdates = "No updates are available at this time. | ";
    const QString unreadable = "Couldn't read update list from server. | Please try again later.";
    const QString untrusted = "Had trouble reading update list | Please try again later.";
    const QByteArray sameVersion = updatetest::SignedList({ProgramXml(Program, Entry("p.tgz", "p", "1.0"), "1")});
    QByteArray changed = sameVersion;
    // The entry's description holds "Better" (see "Better pumps" below). Editing it keeps the XML
    // well formed, so the list still parses but no longer matches its signature.
    changed.replace("Better", "Butter");
    struct Case {
        const char* what;
        updatetest::Route list;
        QString message;
    } cases[] = {
        {"nothing newer", {200, sameVersion, -1}, noUpdates},
        {"not found", {404, "<html/>", -1}, unreadable},
        {"server error with a good list", {500, sameVersion, -1}, unreadable},
        {"not a list", {200, "<html><body>maintenance</body></html>", -1}, unreadable},
        {"changed after signing", {200, changed, -1}, untrusted},
    };
    for (const Case& c : cases) {
        // Each case replaces the route at ListPath, so only the current case's answer is served.
        server.Serve(ListPath, c.list);
        dialogs->asked.clear();
        Check(false);
        EXPECT_EQ(MessagesShown(), QStringList{c.message}) << c.what;
        // An automatic check says nothing of it.
        dialogs->asked.clear();
        Check(true);
        EXPECT_TRUE(MessagesShown().isEmpty()) << c.what;
    }
    // A list cut off mid-answer, even one that still parses, is not read.
    server.Serve(ListPath, {200, sameVersion, sameVersion.size() - 1});
    // Fifty milliseconds after the list is requested, Drop aborts the held socket. The answer then
    // ends short of its announced length.
    server.OnRequest = [&](const QString&) { QTimer::singleShot(50, &server, [&] { server.Drop(); }); };
    dialogs->asked.clear();
    Check(false);
    EXPECT_EQ(MessagesShown(), QStringList{unreadable});
    // No server at all.
    update::SetUpdateServer(QUrl("http://127.0.0.1:1"));
    dialogs->asked.clear();
    Check(false);
    EXPECT_EQ(MessagesShown(), QStringList{unreadable});
}

TEST_F(UpdateFlow, EachNewerItemIsOfferedInTurnAndAnAcceptedDownloadIsSaved)
{
    const QByteArray file = payload(300000);
    // Version 7 is offered against an installed PumpData.xml whose element named by FileVersion,
    // pdv, holds 6.
    cUpdateInfo data = Entry("data.xml", "d", "7");
    data.AppName = "PumpData.xml";
    data.FileVersion = "pdv";
    ASSERT_TRUE(platform::WriteFileAtomic(program.filePath("PumpData.xml"), "<pdv>6</pdv>"));
    cUpdateInfo help = Entry("help.zip", "h", "3");
    help.AppName = "help.xml"; // not installed: "9999"
    // Help is listed first, yet the offers come in Program then Data order, and the uninstalled
    // Help item raises none. That gives three messages in all.
    ServeList({ProgramXml(Help, help, "3"), ProgramXml(Data, data, "2"), ProgramXml(Program, Entry("p.tgz", file, "1.5"), "1")});
    QDir(program.path()).mkpath("temp");
    // A file already in temp must survive the cleanup of the download's own temporary copy.
    ASSERT_TRUE(platform::WriteFileAtomic(program.filePath("temp/other"), "kept"));

    dialogs->push(1);            // Download the program
    dialogs->push(chosen.path()); // into this folder
    // Answer 2 on the data offer is the Go to Downloads page choice, which sends the downloads
    // page to the recorded browser instead of fetching.
    dialogs->push(2);            // the data file: Go to Downloads page
    Check(true);
    const QStringList shown = MessagesShown();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0], "A new version of DuvaroZozido is available. | Version: 1.5\n\nBetter pumps");
    EXPECT_EQ(shown[1], "folder: Choose a folder for p.tgz");
    EXPECT_TRUE(shown[2].startsWith("A new version of DuvaroZozido Data File is available."));
    EXPECT_EQ(dialogs->asked[0].message.actionCaption, "Download");
    EXPECT_EQ(dialogs->asked[2].message.actionCaption, "Go to Downloads page");
    EXPECT_EQ(contents(chosen.filePath("p.tgz")), file);
    // The accepted download is saved under the chosen folder, and its copy in temp is removed
    // afterwards.
    EXPECT_FALSE(QFile::exists(program.filePath("temp/p.tgz")));
    EXPECT_EQ(contents(program.filePath("temp/other")), "kept");
    EXPECT_EQ(opened, QList<QUrl>{QUrl("https://www.duvarorozeze.org/directlinks/downloads.cfm")});
    // Once the check ends, no progress window is left open.
    EXPECT_EQ(wProgress::Existing(), nullptr);
}

TEST_F(UpdateFlow, AnInstallReplacesTheItemInItsNestedFolder)
{
    const QByteArray file = payload(5000);
    cUpdateInfo help = Entry("help.zip", file, "3");
    help.AppName = "help.xml";
    // FileLocation places the item under Help/en inside the program folder, and FileVersion names
    // the element read from the installed copy. Here that is hv, holding 2, which is older than 3.
    help.FileLocation = "Help/en";
    help.FileVersion = "hv";
    ASSERT_TRUE(QDir(program.path()).mkpath("Help/en"));
    ASSERT_TRUE(platform::WriteFileAtomic(program.filePath("Help/en/help.xml"), "<hv>2</hv>"));
    ServeList({ProgramXml(Help, help, "3")});
    dialogs->push(1);
    Check(false);
    EXPECT_EQ(MessagesShown().size(), 1);
    EXPECT_EQ(dialogs->asked[0].message.actionCaption, "Install");
    EXPECT_EQ(contents(program.filePath("Help/en/help.xml")), file);
    // Hidden entries are listed too, so no temporary copy of any name may remain in temp.
    EXPECT_EQ(QDir(program.filePath("temp")).entryList(QDir::Files | QDir::Hidden), QStringList{});
}

TEST_F(UpdateFlow, ADownloadThatDoesNotVerifyIsNeitherWrittenNorKept)
{
    cUpdateInfo p = Entry("p.tgz", "the real file", "2");
    // This route replaces the one Entry set up, so the served bytes differ from the signed payload
    // "the real file".
    server.Serve("/files/p.tgz", {200, "a changed file", -1});
    cUpdateInfo missing = Entry("gone.tgz", "x", "2");
    // The second item's file answers 404 with a body, which is checked like any other content.
    server.Serve("/files/gone.tgz", {404, "Not Found", -1});
    ServeList({ProgramXml(Program, p, "1"), ProgramXml(Help, [&] {
                   missing.AppName = "h";
                   return missing;
               }(), "3")});
    ASSERT_TRUE(platform::WriteFileAtomic(program.filePath("h"), "old")); // no version element: reads 0
    dialogs->push(1);
    dialogs->push(1);
    Check(false);
    const QString checksum = "Checksum Error | There was an MD5 checksum error, which usually means the download "
                             "was incomplete.  You may rerun the updater and try again.";
    const QStringList shown = MessagesShown();
    // Four messages follow: the program offer, its checksum error, the help offer and its checksum
    // error.
    ASSERT_EQ(shown.size(), 4);
    EXPECT_EQ(shown[1], checksum);
    EXPECT_EQ(shown[3], checksum); // an error page fails the check like any wrong content
    EXPECT_TRUE(QDir(program.filePath("temp")).isEmpty());
    EXPECT_EQ(contents(program.filePath("h")), "old");
}

TEST_F(UpdateFlow, CancelStopsTheTransferAndTheCheckGoesOn)
{
    const QByteArray file = payload(2000000);
    cUpdateInfo p = Entry("p.tgz", file, "2");
    // Only the first 600000 of the 2000000 bytes are sent, so the transfer stalls with progress
    // above zero until Release.
    server.Serve("/files/p.tgz", {200, file, 600000});
    ServeList({ProgramXml(Program, p, "1"), ProgramXml(Data, Entry("d.xml", "d", "2"), "0")});
    dialogs->push(1); // Download
    dialogs->push(0); // Cancel the second offer
    QString progressShown;
    QElapsedTimer waited;
    std::clock_t cpuAtStart = 0;
    double cpuMs = 0;
    Check(false, [&] {
        wProgress* w = wProgress::Existing();
        // The callback waits for the progress window to exist and show some progress before it
        // starts timing.
        if (!w || w->pbrDownload->Value() == 0) return;
        if (!waited.isValid()) {
            waited.start();
            cpuAtStart = std::clock();
            progressShown = w->stTitle->Text() + " / " + w->stProgress->Text();
        }
        if (waited.elapsed() < 400) return; // the transfer stalls meanwhile
        // This is the CPU time used over the 400 ms stall. It must stay under 200 ms, so the wait
        // cannot be a busy loop.
        cpuMs = double(std::clock() - cpuAtStart) * 1000.0 / CLOCKS_PER_SEC;
        w->pbCancel->Push();
    });
    EXPECT_LT(cpuMs, 200.0) << "waiting must not spin";
    EXPECT_TRUE(progressShown.startsWith("Downloading DuvaroZozido / ")) << progressShown.toStdString();
    // 2000000 bytes is 2000000 / 1048576 = 1.907 MiB, shown to two places as 1.91 MB.
    EXPECT_TRUE(progressShown.endsWith(" MB of 1.91 MB")) << progressShown.toStdString();
    EXPECT_TRUE(checker->DownloadCancel);
    EXPECT_EQ(MessagesShown().size(), 2); // both offers, nothing about the cancelled download
    EXPECT_EQ(wProgress::Existing(), nullptr);
    // The rest of the answer arrives late and is ignored.
    server.Release();
    processEventsFor(200);
    EXPECT_EQ(MessagesShown().size(), 2);
    EXPECT_FALSE(QFile::exists(program.filePath("temp/p.tgz")));
}

TEST_F(UpdateFlow, TheCloseBoxHidesTheProgressWithoutCancelling)
{
    const QByteArray file = payload(1500000);
    cUpdateInfo p = Entry("p.tgz", file, "2");
    server.Serve("/files/p.tgz", {200, file, 500000});
    ServeList({ProgramXml(Program, p, "1")});
    dialogs->push(1);
    dialogs->push(chosen.path());
    bool closed = false;
    Check(false, [&] {
        wProgress* w = wProgress::Existing();
        if (closed || !w || w->pbrDownload->Value() == 0) return;
        // Closing the window is reported as accepted. Releasing the held bytes then lets the
        // download run to its end, and it is saved.
        closed = w->close();
        server.Release();
    });
    EXPECT_TRUE(closed);
    EXPECT_FALSE(checker->DownloadCancel);
    EXPECT_EQ(contents(chosen.filePath("p.tgz")), file);
}

TEST_F(UpdateFlow, ALostConnectionIsReportedWithItsCode)
{
    const QByteArray file = payload(1000000);
    server.Serve("/files/p.tgz", {200, file, 100000});
    cUpdateInfo p = Entry("p.tgz", file, "2");
    server.Serve("/files/p.tgz", {200, file, 100000});
    ServeList({ProgramXml(Program, p, "1")});
    dialogs->push(1);
    Check(false, [&] {
        // The held socket is aborted as soon as any progress shows, and this is reported as error
        // 102.
        if (wProgress* w = wProgress::Existing(); w && w->pbrDownload->Value() > 0) server.Drop();
    });
    EXPECT_EQ(MessagesShown().value(1), "An error occured in downloading the update. | Error 102: The connection was lost.");
    EXPECT_TRUE(checker->DownloadError);
    EXPECT_FALSE(QFile::exists(program.filePath("temp/p.tgz")));
}

TEST_F(UpdateFlow, WithoutAWritableTempFolderNothingIsFetched)
{
    ServeList({ProgramXml(Program, Entry("p.tgz", "p", "2"), "1")});
    // A plain file named temp stands where the download folder must go. The refusal comes before
    // any file request reaches the server.
    ASSERT_TRUE(platform::WriteFileAtomic(program.filePath("temp"), "a file where the folder should be"));
    dialogs->push(1);
    Check(false);
    EXPECT_EQ(MessagesShown().value(1), "Unable to download file, the Duvaro Rozeze directory is read-only. | "
                                        "Duvaro Rozeze must be able to write to its own directory to perform updates.");
    EXPECT_FALSE(server.Requests.contains("/files/p.tgz"));
    EXPECT_EQ(wProgress::Existing(), nullptr);
}

TEST_F(UpdateFlow, ASecondCheckWhileOneRunsIsRefused)
{
    ServeList({ProgramXml(Program, Entry("p.tgz", "p", "1.0"), "1")});
    int nested = 0;
    // The nested CheckVersion runs while the first check waits for its list, re-entering the
    // checker from inside its own request.
    server.OnRequest = [&](const QString&) {
        ++nested;
        checker->CheckVersion(UpdateNames, nullptr, false);
    };
    Check(false);
    EXPECT_EQ(nested, 1);
    // A single list request shows that the nested check fetched nothing.
    EXPECT_EQ(server.Requests, QStringList{ListPath});
    EXPECT_EQ(MessagesShown().size(), 1); // the first check's closing message only
}
