/*
 * Drives the update flow end to end through the main window: the fixture's local server supplies a
 * signed list and a file, and each test checks which requests reached the server and which
 * messages the user saw. The first test swaps in the real Qt dialogs and answers them from a
 * timer; the others use the fixture's scripted answers.
 */
#include "FlowFixture.h"
#include "support/TestSupport.h"
#include "core/Globals.h"
#include "mainwindow/wMain.h"
#include "prefs/PrefType.h"
#include "platform/Files.h"
#include "platform/widgets/QtDialogs.h"
#include "update/ui/wProgress.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

using updatetest::ProgramXml;

namespace {
// Returns the first visible message box among the top-level windows, or null while none is open.
QMessageBox* openMessageBox()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
    }
    return nullptr;
}

// Falls back to the first button when no caption matches, so an unexpected box is still closed and
// the run does not hang.
void click(QMessageBox* box, const QString& caption)
{
    for (QAbstractButton* b : box->buttons()) {
        if (b->text() == caption) return b->click();
    }
    box->buttons().first()->click();
}
} // namespace

TEST_F(UpdateFlow, HelpCheckForUpdatesOffersDownloadsAndInstalls)
{
    const QByteArray file(3 * 1048576 + 123, 'd');
    cUpdateInfo data = Entry("PumpData-2026.2.xml", file, "2026.2");
    data.AppName = "PumpData.xml";
    data.FileVersion = "pumpdataversion";
    data.Description = "New pumps from three makers, and corrected curves for the 1/2 hp effluent pumps.";
    // The server sends the first 1200000 of about 3.1 million bytes and then holds, so the
    // progress window stays up with a nonzero bar until the timer calls Release.
    server.Serve("/files/PumpData-2026.2.xml", {200, file, 1200000});
    ServeList({ProgramXml("DuvaroZozido Data File", data, "3")});
    ASSERT_TRUE(platform::WriteFileAtomic(program.filePath("PumpData.xml"), "<pumpdataversion>2026.1</pumpdataversion>"));

    wMain w;
    w.show();
    // The real dialogs, so the offer can be seen; this test answers them itself.
    auto scripted = platform::SetDialogService(std::make_unique<platform::QtDialogs>());
    bool offerSeen = false, progressSeen = false;
    QStringList otherMessages;
    int nested = 0;
    // The first list request starts a second check from inside the running one; nested keeps this
    // to one try, and the test later expects only one list request.
    server.OnRequest = [&](const QString& path) {
        if (path.endsWith("updatelist2.html") && nested++ == 0) w.RunMenuHandler("HelpCheckForUpdates");
    };
    QTimer timer;
    timer.setInterval(20);
    // Polled every 20 ms while RunMenuHandler runs: the offer is answered with Install, any other
    // box is recorded and answered with OK, and the held download is released once the bar has
    // moved.
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (QMessageBox* box = openMessageBox()) {
            if (box->text().startsWith("A new version") && !offerSeen) {
                offerSeen = true;
                box->grab().save(testsupport::ArtifactPath("update-offer.png"));
                click(box, "Install");
            } else {
                otherMessages << box->text();
                click(box, "OK");
            }
            return;
        }
        wProgress* progress = wProgress::Existing();
        if (progress && progress->pbrDownload->Value() > 0 && !progressSeen) {
            progressSeen = true;
            progress->grab().save(testsupport::ArtifactPath("update-progress.png"));
            EXPECT_EQ(progress->stTitle->Text(), "Downloading DuvaroZozido Data File");
            server.Release();
        }
    });
    timer.start();
    ASSERT_TRUE(w.RunMenuHandler("HelpCheckForUpdates"));
    timer.stop();
    // Puts the scripted dialogs back for the tests that follow.
    platform::SetDialogService(std::move(scripted));

    EXPECT_TRUE(offerSeen);
    EXPECT_TRUE(progressSeen);
    EXPECT_TRUE(otherMessages.isEmpty()) << otherMessages.join(" / ").toStdString();
    EXPECT_EQ(server.Requests.count("/directlinks/updatelist2.html"), 1); // the second check was refused
    QByteArray installed;
    ASSERT_TRUE(platform::ReadFile(program.filePath("PumpData.xml"), installed));
    EXPECT_EQ(installed, file);
    EXPECT_FALSE(w.AutoUpdate->IsRunning());
}

TEST_F(UpdateFlow, TheAutomaticCheckStaysSilentWithNothingNewer)
{
    ServeList({ProgramXml("DuvaroZozido", Entry("p.tgz", "p", "1.0"), "1")});
    wMain w;
    w.AutoUpdate_CheckForUpdates(true);
    EXPECT_EQ(server.Requests, QStringList{"/directlinks/updatelist2.html"});
    EXPECT_TRUE(MessagesShown().isEmpty());
    // Passing true kept the check silent with nothing newer; false ends with the no-updates
    // message.
    w.AutoUpdate_CheckForUpdates(false);
    EXPECT_EQ(MessagesShown(), QStringList{"No updates are available at this time. | "});
}

TEST_F(UpdateFlow, OpeningAProjectChecksOnlyWhenThePreferencesAllow)
{
    ServeList({ProgramXml("DuvaroZozido", Entry("p.tgz", "p", "1.5"), "1")});
    wMain w;
    // PrefValues[0] may be empty in a test run, so one is made; its Update setting is saved and
    // restored around the two runs.
    if (!Globals::PrefValues[0]) Globals::PrefValues[0] = std::make_shared<PrefType>();
    const QString before = Globals::PrefValues[0]->Update;
    Globals::PrefValues[0]->Update = "0";
    w.Timer1_Action();
    EXPECT_TRUE(server.Requests.isEmpty());
    Globals::PrefValues[0]->Update = "1";
    dialogs->push(0); // the offer of the newer program: Cancel
    w.Timer1_Action();
    Globals::PrefValues[0]->Update = before;
    EXPECT_EQ(server.Requests, QStringList{"/directlinks/updatelist2.html"});
    EXPECT_EQ(MessagesShown(), QStringList{"A new version of DuvaroZozido is available. | Version: 1.5\n\nBetter pumps"});
}
