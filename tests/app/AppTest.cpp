// Start-up order, the splash window and the application's last guard against
// exceptions that no routine caught.
#include "app/App.h"
#include "app/Startup.h"
#include "app/wSplash.h"
#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"
#include "mainwindow/wMain.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/gui/Pictures.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/MenuBar.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Reports are counted instead of shown; questions are answered from a script.
class ShellTest : public ::testing::Test {
protected:
    // Each test starts with an empty error report and counts the reports the handler receives
    // instead of showing them. The program folder is a fresh temporary directory, so it holds no
    // catalogue unless a test writes one.
    void SetUp() override
    {
        ErrorReportingProperties::ResetForTests();
        ErrorReportingProperties::SetShowHandler([this] { ++reports; });
        platform::Folders::SetProgramFolder(dir.path());
        // The main window's opening reads and writes the preferences: never the user's own.
        platform::Folders::SetPreferencesFolder(prefsDir.path());
    }
    // Clears every hook SetUp set, and the dialog service too, so the next test starts from the
    // defaults.
    void TearDown() override
    {
        ErrorReportingProperties::SetShowHandler(nullptr);
        ErrorReportingProperties::ResetForTests();
        platform::Folders::SetProgramFolder(QString());
        platform::Folders::SetPreferencesFolder(QString());
        platform::SetDialogService(nullptr);
    }
    void writePumpData(const QByteArray& text)
    {
        QFile f(dir.filePath("PumpData.xml"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    int reports = 0;
    QTemporaryDir dir;
    QTemporaryDir prefsDir;
};

// Throws from inside event delivery, so the exception reaches the application's own guard rather
// than the test.
class Thrower : public QObject {
protected:
    bool event(QEvent* e) override
    {
        // Only the User event type throws; all other events go on to the base handling.
        if (e->type() == QEvent::User) throw std::out_of_range("index 7");
        return QObject::event(e);
    }
};

// Runs queued events a few times, then deletes objects whose deletion was posted. Windows closed
// by timers or clicks are then gone before Existing() is checked.
void settle()
{
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace

TEST_F(ShellTest, StartUpRunsInItsOrderAndEndsWithTheSplash)
{
    // The step list and the global design are cleared first, so the check sees only this
    // start-up's steps and the design it creates.
    Startup::Steps().clear();
    Globals::SysVal.reset();
    Startup::_Startup(*App::Instance());
    platform::ScopedScriptedDialogs script;
    EXPECT_EQ(Startup::Steps(), (QStringList{"InitExternalClasses", "_InitFileTypes", "_NewAppInstance",
                                             "_ApplicationAddMenuHandlers", "_MakeDefaultView"}));
    EXPECT_NE(Globals::SysVal, nullptr); // exists before any main window
    EXPECT_EQ(wMain::Existing(), nullptr);
    wSplash* splash = wSplash::Existing();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->Content()->size(), QSize(643, 481));
    EXPECT_EQ(splash->lblVersion->Text(), "Version " + App::ShortVersion());
    EXPECT_TRUE(splash->tmrSplash->IsRunning());
    EXPECT_EQ(splash->tmrSplash->Period(), 2000);

    // Two seconds later the main window is open and the splash gone.
    QTest::qWait(1500);
    EXPECT_EQ(wMain::Existing(), nullptr);
    QTest::qWait(900);
    settle();
    ASSERT_NE(wMain::Existing(), nullptr);
    EXPECT_TRUE(wMain::Existing()->isVisible());
    EXPECT_EQ(wSplash::Existing(), nullptr);

    // About shows the splash again, without its timer, until it is clicked.
    EXPECT_TRUE(wMain::Existing()->RunMenuHandler("HydraventoAbout"));
    wSplash* about = wSplash::Existing();
    ASSERT_NE(about, nullptr);
    EXPECT_FALSE(about->tmrSplash->IsRunning());
    QTest::qWait(50);
    QTest::mouseClick(about->Content(), Qt::LeftButton);
    settle();
    EXPECT_EQ(wSplash::Existing(), nullptr);
    delete wMain::Existing();
    settle();
}

TEST_F(ShellTest, AClickOpensTheMainWindowAtOnce)
{
    platform::ScopedScriptedDialogs script;
    // Instance makes the splash if there is none. A click on its version label opens the main
    // window, not only a click on the content.
    wSplash& splash = wSplash::Instance();
    QTest::mouseClick(splash.lblVersion->Widget(), Qt::LeftButton);
    settle();
    ASSERT_NE(wMain::Existing(), nullptr);
    EXPECT_EQ(wSplash::Existing(), nullptr);
    delete wMain::Existing();
    settle();
}

TEST_F(ShellTest, SplashShowsThePumpCatalogueVersion)
{
    struct Case {
        const char* file; // null: no catalogue beside the program
        const char* shown;
    };
    // With no file the label is empty. A Version element gives "PDV " followed by its text. A file
    // without one still gives the prefix with nothing after it.
    const Case cases[] = {{nullptr, ""},
                          {"<PumpDataFile><Version>2.7</Version></PumpDataFile>", "PDV 2.7"},
                          {"<PumpDataFile><Chart/></PumpDataFile>", "PDV "}};
    for (const Case& c : cases) {
        // Files stay between cases, so the cases run in order from no file to each file written
        // over the last.
        if (c.file) writePumpData(c.file);
        wSplash s;
        // The timer is disabled so the splash never moves on to the main window during the check.
        s.tmrSplash->SetEnabled(false);
        s.OpenWindow();
        EXPECT_EQ(s.lblPDV->Text(), c.shown);
    }
    // Reading either file, even the one without a version, raises no error report.
    EXPECT_EQ(reports, 0);
}

TEST_F(ShellTest, AnExceptionThatReachesTheApplicationIsReportedAs9999)
{
    Thrower t;
    QEvent e(QEvent::User);
    // sendEvent delivers the event at once, so the report is counted before the next line runs.
    QCoreApplication::sendEvent(&t, &e);
    // The message of the out_of_range is not what is reported: the uncaught exception becomes
    // number 9999 with a fixed message.
    EXPECT_EQ(reports, 1);
    ASSERT_NE(ErrorReportingProperties::ErrorReport_Err, nullptr);
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_ErrNum(), 9999);
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_ErrMess(), "UnHandled Exception");
}

TEST_F(ShellTest, FailuresInControlAndMenuHandlersAreReportedTheSameWay)
{
    platform::Window w;
    w.SetContentSize(200, 100, false);
    auto* pb = w.AddControl(std::make_unique<platform::PushButton>(&w));
    pb->PlaceIn(w.Content(), nullptr);
    pb->SetBounds(10, 10, 80, 20);
    // RuntimeException carries its own number 12, yet the report still shows 9999.
    pb->Action = [] { throw RuntimeException("lost", 12); };
    w.show();
    QTest::mouseClick(pb->Widget(), Qt::LeftButton);
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_ErrNum(), 9999);

    platform::MenuItem item("Broken", "Broken", false);
    item.Action = []() -> bool { throw std::runtime_error("menu"); };
    // Triggering the Qt action runs the item's Action as a menu choice would.
    item.QtAction()->trigger();
    EXPECT_EQ(reports, 2);
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_ErrMess(), "UnHandled Exception");
}

TEST_F(ShellTest, SplashPictureWithBothVersionLines)
{
    // The program's own pictures and catalogue, laid out as beside the installed program.
    QDir().mkpath(dir.filePath("resources"));
    // Copies the pictures and the real catalogue into the temporary program folder, then resets
    // the picture cache so they are loaded from there.
    const QDir pictures(testsupport::ResourcePath("pictures"));
    for (const QString& name : pictures.entryList(QDir::Files))
        QFile::copy(pictures.filePath(name), dir.filePath("resources/" + name));
    QFile::copy(testsupport::ResourcePath("program/PumpData.xml"), dir.filePath("PumpData.xml"));
    Pictures::ResetForTests();

    wSplash s;
    s.tmrSplash->SetEnabled(false);
    s.OpenWindow();
    s.show();
    QTest::qWait(20);
    EXPECT_TRUE(s.lblPDV->Text().startsWith("PDV "));
    // More than the four characters of "PDV " means a version was read from the real catalogue.
    EXPECT_GT(s.lblPDV->Text().size(), 4);
    const QImage shot = s.Content()->grab().toImage();
    EXPECT_EQ(shot.size(), QSize(643, 481));
    // The screenshot is kept as a test artifact; the test checks only that saving it succeeded.
    EXPECT_TRUE(shot.save(testsupport::ArtifactPath("wSplash.png")));
    Pictures::ResetForTests();
}

TEST_F(ShellTest, AHandedOverDocumentOpensInAMainWindowBuiltFirst)
{
    platform::ScopedScriptedDialogs script;
    QStringList opened;
    bool windowWasOpen = false;
    // The hook records each path and whether the window had finished opening when the document
    // reached it.
    App::OpenDocumentInWindow = [&](wMain& w, const QString& path) {
        windowWasOpen = w.IsOpened();
        opened << path;
    };
    App::Instance()->Event_OpenDocument("/tmp/House.kvkp");
    ASSERT_NE(wMain::Existing(), nullptr);
    EXPECT_TRUE(windowWasOpen); // its whole opening ran before the file
    // A second document goes to the window already open, after the first.
    App::Instance()->Event_OpenDocument("/tmp/Barn.kvkp");
    EXPECT_EQ(opened, (QStringList{"/tmp/House.kvkp", "/tmp/Barn.kvkp"}));
    // The hook is global, so it is cleared before the window is deleted.
    App::OpenDocumentInWindow = nullptr;
    delete wMain::Existing();
    settle();
}
