// The error-report window: its report, its mail against a small SMTP server of our
// own on the loopback interface, and that every way out of it quits.
#include "FakeSmtpServer.h"
#include "app/ErrorReportMail.h"
#include "app/wErrorReporting.h"
#include "core/ErrorReportingProperties.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/gui/Pictures.h"
#include "platform/net/SmtpSocket.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each test gets a new report window for a fixed error: a nil-object exception in module
// Chart_DrawMain at spot 3, plus one path under the home folder. The quit hook only counts calls,
// and the timer periods are short so the time-out and quit-delay paths end within the waits.
class ReportWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        using namespace ErrorReportingProperties;
        // Reset before filling in the error so that values from an earlier test never reach this
        // report; TearDown resets again for the next test.
        ResetForTests();
        ErrorReport_Err = std::make_shared<NilObjectException>(QStringLiteral("Nil object"));
        ErrorReport_Module = QStringLiteral("Chart_DrawMain");
        ErrorReport_Spot = 3;
        // The path starts with the home folder so that the first test can check the report shows
        // it as "~" and keeps no home prefix anywhere.
        ErrorReport_Add(QDir::homePath() + QStringLiteral("/Projects/plant.kvkp"), QStringLiteral("path"));
        // QuitProgram only counts instead of ending the process. The tests expect exactly 1 for
        // each way out and 0 after viewing the data.
        wErrorReporting::QuitProgram = [this] { ++quits; };
        // The maker's logo stands at the left, from the pictures beside the program.
        QDir(program.path()).mkdir(QStringLiteral("resources"));
        // The logo and the program folder must be in place before the window is built. Pictures is
        // reset so that a picture cached by another test, or remembered as missing, is looked up
        // again in this folder.
        QFile::copy(testsupport::ResourcePath("pictures/KVRLogoSmall1.png"), program.filePath("resources/KVRLogoSmall1.png"));
        platform::Folders::SetProgramFolder(program.path());
        Pictures::ResetForTests();
        w = std::make_unique<wErrorReporting>();
        // Periods in milliseconds: a 300 quit delay and a 400 time-out. The stop-while-sending
        // test then waits 600, longer than either, to show that neither fires.
        w->tQuitDelay->SetPeriod(300);
        w->tTimeout->SetPeriod(400);
        // The same text repeated back to back is kept once, so the expected lists name each step
        // one time.
        QObject::connect(w.get(), &wErrorReporting::statusChanged, [this](const QString& s) {
            if (statuses.isEmpty() || statuses.last() != s) statuses.append(s);
        });
        // Runs the window's open handler by hand before showing the window.
        w->pbViewData_Open();
        w->show();
    }
    void TearDown() override
    {
        // The window goes first, while the quit hook and program folder are still set. The shared
        // state is then undone in reverse of SetUp.
        w.reset();
        wErrorReporting::QuitProgram = nullptr;
        platform::Folders::SetProgramFolder(QString());
        Pictures::ResetForTests();
        ErrorReportingProperties::ResetForTests();
    }
    // Host, first port, retry port, sender, recipient. Every mail test points the ports at a
    // FakeSmtpServer or at a closed port.
    void mailTo(int port, int retryPort)
    {
        w->Mail = {QStringLiteral("127.0.0.1"), port, retryPort, QStringLiteral("maker@example.com"),
                   QStringLiteral("reports@example.com")};
    }
    // Sends and waits for the quit that ends every path; answers the status shown just before it.
    QString sendAndWaitForQuit()
    {
        QTest::mouseClick(w->pbSend, Qt::LeftButton);
        // Right after the click, Send must be disabled and the first status must be "Contacting
        // server...".
        EXPECT_FALSE(w->pbSend->isEnabled());
        EXPECT_EQ(statuses.value(0), "Contacting server...");
        // Waits up to 10 s for the quit. If it never comes, a failure is added but the status is
        // still returned, so the caller's own check shows what the window last said.
        if (!QTest::qWaitFor([this] { return quits > 0; }, 10000)) ADD_FAILURE() << "the window never quit";
        // Read after the quit, so this is the final text the user saw.
        return w->stStatus->text();
    }

    QTemporaryDir program;
    std::unique_ptr<wErrorReporting> w;
    QStringList statuses;
    int quits = 0;
};

// Removes every "Sending report..." entry so that the remaining steps can be compared exactly.
// Tests that care about progress check for it on their own.
QStringList withoutProgress(QStringList s)
{
    s.removeAll(QStringLiteral("Sending report..."));
    return s;
}

} // namespace

TEST_F(ReportWindowTest, OpensWithTheProgramNamedAndAnAnonymousReport)
{
    EXPECT_EQ(w->windowTitle(), "Error Reporting");
    EXPECT_EQ(w->stError1->text(),
              "TessaronZozido has encountered a problem and needs to shut down.  We are sorry for the inconvenience.");
    EXPECT_EQ(w->stError2->text(),
              "TessaronZozido has created an error report that you can send to help us improve TessaronZozido.  "
              "This report is treated as confidential and anonymous.");
    // Report lines end in a bare CR. The view dialog shows them as LF, and the mail carries them
    // as CRLF.
    EXPECT_TRUE(w->ReportData.startsWith("Report Contents:\r\rApplication: TessaronZozido\r"));
    EXPECT_TRUE(w->ReportData.contains("ErrorModule: Chart_DrawMain\rErrorLocation: 3\r"));
    EXPECT_TRUE(w->ReportData.endsWith("path: ~/Projects/plant.kvkp\r"));
    // The home-folder prefix is gone from the whole report, not only from the path line.
    EXPECT_FALSE(w->ReportData.contains(QDir::homePath() + "/"));
    EXPECT_TRUE(w->stStatus->text().isEmpty());
    EXPECT_FALSE(w->tQuitDelay->IsRunning());
    EXPECT_FALSE(w->tTimeout->IsRunning());
    // 720x360 is 160 wider and 61 taller than the 560x299 set below. So the no-send button keeps
    // its 115x20 size and moves by (160, 61), while the first text grows 160 wider.
    w->resize(720, 360);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->pbNoSend->geometry(), QRect(425 + 160, 259 + 61, 115, 20));
    EXPECT_EQ(w->stError1->width(), 344 + 160);
    w->resize(560, 299);
    QCoreApplication::processEvents();
    w->grab().save(testsupport::ArtifactPath("error_report_window.png"));
}

TEST_F(ReportWindowTest, ViewReportDataShowsTheReportAndDoesNotQuit)
{
    // Dialogs are recorded in script->asked instead of shown, so the click does not block.
    platform::ScopedScriptedDialogs script;
    QTest::mouseClick(w->pbViewData, Qt::LeftButton);
    ASSERT_EQ(script->asked.size(), 1u);
    EXPECT_TRUE(script->asked[0].text.startsWith("Report Contents:\n\nApplication: TessaronZozido\n"));
    EXPECT_EQ(quits, 0);
}

TEST_F(ReportWindowTest, EveryWayOutWithoutSendingQuitsAtOnce)
{
    // Leaving without sending quits at once; no delay timer runs.
    QTest::mouseClick(w->pbNoSend, Qt::LeftButton);
    EXPECT_EQ(quits, 1);

    for (int way = 0; way < 2; ++way) {
        quits = 0;
        // A second window, new for each way out; the fixture's hook still counts its quit.
        wErrorReporting other;
        other.show();
        // close() acts as the title-bar close button; the other way is the Esc key.
        if (way == 0) other.close();
        else QTest::keyClick(&other, Qt::Key_Escape);
        EXPECT_EQ(quits, 1) << (way == 0 ? "close button" : "Esc");
        EXPECT_FALSE(other.isVisible());
    }
}

TEST_F(ReportWindowTest, MailGoesOnTheFirstPortThenTheProgramQuitsAfterTheDelay)
{
    // The retry port is closed, so a report can only arrive if the first port was used.
    FakeSmtpServer first(FakeSmtpServer::Mode::Accept);
    mailTo(first.port(), FakeSmtpServer::closedPort());
    QTest::mouseClick(w->pbSend, Qt::LeftButton);
    // EmailSent turns true first; the quit then waits for tQuitDelay. The count is still 0 just
    // after.
    ASSERT_TRUE(QTest::qWaitFor([this] { return w->EmailSent; }, 10000));
    EXPECT_EQ(quits, 0); // the status stays readable for a moment
    w->grab().save(testsupport::ArtifactPath("error_report_window_sent.png"));
    EXPECT_TRUE(QTest::qWaitFor([this] { return quits == 1; }, 5000));
    EXPECT_EQ(withoutProgress(statuses), (QStringList{"Contacting server...", "Connected", "Report sent."}));
    EXPECT_TRUE(statuses.contains("Sending report..."));

    ASSERT_EQ(first.messages.size(), 1);
    const QByteArray mail = first.messages[0];
    // sender holds the whole MAIL line as the server got it.
    EXPECT_EQ(first.sender, "MAIL FROM:<maker@example.com>");
    EXPECT_TRUE(mail.contains("\r\nSubject: TessaronZozido ErrorReport\r\n"));
    EXPECT_TRUE(mail.contains("\r\n\r\nReport Contents:\r\n\r\nApplication: TessaronZozido\r\n"));
    EXPECT_TRUE(mail.contains("path: ~/Projects/plant.kvkp\r\n"));
    // Every line end on the wire is CRLF.
    EXPECT_EQ(mail.count('\n'), mail.count("\r\n"));
    // With the check above, no lone CR or LF is left on the wire, even though the report itself
    // uses bare CR.
    EXPECT_EQ(mail.count('\r'), mail.count("\r\n"));
}

TEST_F(ReportWindowTest, AServerErrorIsRetriedOnceOnTheRetryPort)
{
    // The refusing server answers 550 to MAIL FROM, so no DATA reaches it and its messages list
    // stays empty.
    FakeSmtpServer refusing(FakeSmtpServer::Mode::RejectSender);
    FakeSmtpServer retry(FakeSmtpServer::Mode::Accept);
    mailTo(refusing.port(), retry.port());
    EXPECT_EQ(sendAndWaitForQuit(), "Report sent.");
    // "Connected" appears twice, once for each server.
    EXPECT_EQ(withoutProgress(statuses), (QStringList{"Contacting server...", "Connected", "An error occured.  Retrying...",
                                                      "Connected", "Report sent."}));
    EXPECT_TRUE(refusing.messages.isEmpty());
    EXPECT_EQ(retry.messages.size(), 1);
}

TEST_F(ReportWindowTest, ASilentServerTimesOutAndTheRetryGivesUpAfterItsOwnTimeOut)
{
    // A silent server accepts the connection but never sends its greeting, so only tTimeout (400
    // ms) ends each attempt.
    FakeSmtpServer silent(FakeSmtpServer::Mode::Silent);
    FakeSmtpServer alsoSilent(FakeSmtpServer::Mode::Silent);
    mailTo(silent.port(), alsoSilent.port());
    EXPECT_EQ(sendAndWaitForQuit(), "Couldn't send report.");
    // No "Connected" appears because no greeting ever arrives. One connection to each server shows
    // a single retry and nothing more.
    EXPECT_EQ(statuses, (QStringList{"Contacting server...", "Timeout, retrying...", "Couldn't send report."}));
    EXPECT_EQ(silent.connections, 1);
    EXPECT_EQ(alsoSilent.connections, 1);
    EXPECT_FALSE(w->EmailSocket->IsSending());
}

TEST_F(ReportWindowTest, ATimeOutIsFollowedByTheRetryPort)
{
    FakeSmtpServer silent(FakeSmtpServer::Mode::Silent);
    FakeSmtpServer retry(FakeSmtpServer::Mode::Accept);
    mailTo(silent.port(), retry.port());
    EXPECT_EQ(sendAndWaitForQuit(), "Report sent.");
    EXPECT_EQ(withoutProgress(statuses),
              (QStringList{"Contacting server...", "Timeout, retrying...", "Connected", "Report sent."}));
    EXPECT_EQ(retry.messages.size(), 1);
}

TEST_F(ReportWindowTest, ARefusedConnectionIsRetriedOnceThenGivenUp)
{
    // Both ports refuse the connection. A refusal takes the lost-connection path, not the time-out
    // path, and the window gives up after one retry.
    mailTo(FakeSmtpServer::closedPort(), FakeSmtpServer::closedPort());
    EXPECT_EQ(sendAndWaitForQuit(), "Error: Lost Connection. Can't send report.");
    EXPECT_EQ(statuses, (QStringList{"Contacting server...", "Error: Lost Connection. Retrying...",
                                     "Error: Lost Connection. Can't send report."}));
}

TEST_F(ReportWindowTest, DontSendWhileSendingStopsTheMailAndQuits)
{
    FakeSmtpServer silent(FakeSmtpServer::Mode::Silent);
    // One server on both ports, so a retry would show up as a second connection.
    mailTo(silent.port(), silent.port());
    QTest::mouseClick(w->pbSend, Qt::LeftButton);
    // Cancel only once the client is connected and waiting for the greeting.
    ASSERT_TRUE(QTest::qWaitFor([&] { return silent.connections == 1; }, 5000));
    QTest::mouseClick(w->pbNoSend, Qt::LeftButton);
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(w->EmailSocket->IsSending());
    EXPECT_FALSE(w->tTimeout->IsRunning());
    // 600 ms outlasts both the 400 ms time-out and the 300 ms quit delay, so a timer left running
    // would show as a second quit or connection.
    QTest::qWait(600); // no time-out or retry follows
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(silent.connections, 1);
}

// The home folder becomes "~" when a path starts with it and ends there or goes on with a
// separator. A longer name such as /home/alice, or the same text deeper in a path, is left as it
// is.
TEST(ErrorReportMail, TheHomeFolderReadsAsATilde)
{
    struct Case {
        const char* text;
        const char* expected;
    } cases[] = {
        {"f: /home/al/plant.kvkp\r", "f: ~/plant.kvkp\r"},
        {"ProgramInstallDirectory: /home/al\r", "ProgramInstallDirectory: ~\r"},
        {"/home/al", "~"},
        {"f: /home/alice/plant.kvkp", "f: /home/alice/plant.kvkp"},
        {"f: /opt/home/al/x", "f: /opt/home/al/x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ErrorReportMail::Anonymise(QString::fromUtf8(c.text), QStringLiteral("/home/al")), c.expected) << c.text;
}

TEST(ErrorReportMail, TheMessageIsFramedWithCrlfAndNoHeaderCanBeInjected)
{
    platform::EmailMessage m;
    m.FromAddress = QStringLiteral("maker@example.com");
    m.AddRecipient(QStringLiteral("reports@example.com"));
    // The CRLF and the Bcc line in the subject each turn into a blank, so the Bcc text stays
    // inside the Subject header.
    m.Subject = QStringLiteral("Report\r\nBcc: someone@example.com");
    // The body mixes a bare CR, a bare LF and a CRLF. Each becomes one CRLF, and the framed
    // message ends with a CRLF.
    m.BodyPlainText = QStringLiteral("one\rtwo\nthree\r\nfour");
    const QByteArray framed = platform::FrameMessage(m);
    EXPECT_TRUE(framed.contains("\r\nSubject: Report  Bcc: someone@example.com\r\n"));
    EXPECT_FALSE(framed.contains("\r\nBcc:"));
    EXPECT_TRUE(framed.endsWith("\r\n\r\none\r\ntwo\r\nthree\r\nfour\r\n"));
}
