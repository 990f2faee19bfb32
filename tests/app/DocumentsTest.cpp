// Projects handed to the program: named on the command line or opened from the
// file manager, they open in the main window once its opening has run; a display
// that cannot be reached ends the program with one line.
#include "app/App.h"
#include "app/Startup.h"
#include "app/wSplash.h"
#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"
#include "mainwindow/wMain.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "project/ProjectFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

TEST(StartupDocuments, CommandLineNamesBecomeAbsolutePaths)
{
    // Relative names are expected to resolve against the current directory.
    const QString here = QDir::currentPath();
    struct Case {
        QStringList arguments;
        QStringList paths;
    };
    // The first argument is the program and never a document. File URLs decode to local paths,
    // empty arguments are dropped, and several names keep their order.
    const Case cases[] = {
        {{"duvaro-rozeze"}, {}},
        {{"duvaro-rozeze", "/tmp/Plant.kvkp"}, {"/tmp/Plant.kvkp"}},
        {{"duvaro-rozeze", "Plant.kvkp"}, {here + "/Plant.kvkp"}},
        {{"duvaro-rozeze", "file:///tmp/My%20Plant.kvkp", ""}, {"/tmp/My Plant.kvkp"}},
        {{"duvaro-rozeze", "a.kvkp", "/x/b.kvkp"}, {here + "/a.kvkp", "/x/b.kvkp"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Startup::DocumentArguments(c.arguments), c.paths) << c.arguments.join(' ').toStdString();
}

TEST(StartupDocuments, AHandedOverProjectOpensOrIsSaidToBeMissing)
{
    // The temporary folder serves as both the preferences and program folder, with copies of the
    // catalogue files, so start-up reads nothing of the user's own.
    QTemporaryDir folder;
    platform::Folders::SetPreferencesFolder(folder.path());
    platform::Folders::SetProgramFolder(folder.path());
    for (const char* name : {"PumpData.xml", "TankData.xml"})
        QFile::copy(testsupport::ResourcePath(QStringLiteral("program/") + name), folder.filePath(name));
    ErrorReportingProperties::ResetForTests();
    int reports = 0;
    ErrorReportingProperties::SetShowHandler([&] { ++reports; });
    // Start-up runs first, so the document is handed over only after it.
    Startup::_Startup(*App::Instance());
    platform::ScopedScriptedDialogs dialogs;

    project::ProjectState state;
    state.Design.ProjectName = "Lakeview";
    const QString path = folder.filePath("Lakeview.kvkp");
    // A real project file is written with a known name, so the design that opens can be
    // recognised.
    ASSERT_TRUE(project::File_Write(path, state, nullptr, "1.0.0", nullptr));

    App::Instance()->Event_OpenDocument(path);
    ASSERT_NE(wMain::Existing(), nullptr);
    EXPECT_EQ(Globals::OpenSaveFilePath, path);
    EXPECT_EQ(Globals::SysVal->ProjectName, "Lakeview");
    // A project that opens asks no question.
    EXPECT_TRUE(dialogs->asked.empty());

    // One scripted answer is queued for the missing-file message, which must then be asked exactly
    // once.
    dialogs->push(0);
    App::Instance()->Event_OpenDocument(folder.filePath("Gone.kvkp"));
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_EQ(dialogs->asked[0].message.message, "File Missing");
    // The failed open leaves the previous path in place and makes no error report.
    EXPECT_EQ(Globals::OpenSaveFilePath, path);
    EXPECT_EQ(reports, 0);

    // With no fixture here, the windows, hooks and folders are cleared by hand at the end.
    delete wSplash::Existing();
    delete wMain::Existing();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ErrorReportingProperties::SetShowHandler(nullptr);
    App::OpenDocumentInWindow = nullptr;
    platform::Folders::SetPreferencesFolder(QString());
    platform::Folders::SetProgramFolder(QString());
}

namespace {
// A display number no X server answers on: no socket in the file system nor in the
// abstract namespace (where the client looks first), and no server's lock file.
QString AbsentDisplay()
{
    // The list of Unix sockets is read once. If it cannot be read, the text is empty and only the
    // file checks remain.
    QFile unixSockets(QStringLiteral("/proc/net/unix"));
    const QString listening = unixSockets.open(QIODevice::ReadOnly) ? QString::fromLatin1(unixSockets.readAll()) : QString();
    // Numbers from 277 up to 999 are tried and the first free one is returned; if all are taken,
    // the result is an empty text.
    for (int n = 277; n < 1000; ++n) {
        const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(n);
        // A dangling symbolic link counts as taken, because exists() follows the link and would
        // miss it.
        if (QFileInfo::exists(socket) || QFileInfo(socket).isSymLink()) continue;
        if (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))) continue;
        // Abstract sockets are listed as "@" plus the path. The trailing whitespace keeps display
        // 277 from matching a socket of 2770.
        if (listening.contains(QRegularExpression(QStringLiteral("@%1\\s").arg(QRegularExpression::escape(socket))))) continue;
        return QStringLiteral(":%1").arg(n);
    }
    return QString();
}
} // namespace

TEST(StartupDocuments, AnUnreachableDisplayIsOneLineAndANonZeroExit)
{
    const QString display = AbsentDisplay();
    ASSERT_FALSE(display.isEmpty()) << "every display number checked is taken";
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The platform and Wayland variables are removed so the program has to reach X through
    // DISPLAY.
    env.remove("QT_QPA_PLATFORM");
    env.remove("WAYLAND_DISPLAY");
    env.insert("DISPLAY", display);
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(DUVARO_PROGRAM), {});
    // The program must end within 30 seconds.
    ASSERT_TRUE(program.waitForFinished(30000));
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "no abort, no core dump";
    // A normal exit with code 1 and exactly one line on standard error that names the display.
    EXPECT_EQ(program.exitCode(), 1);
    const QString said = QString::fromLocal8Bit(program.readAllStandardError());
    EXPECT_EQ(said.count('\n'), 1) << said.toStdString();
    EXPECT_TRUE(said.contains("DISPLAY=" + display)) << said.toStdString();
}
