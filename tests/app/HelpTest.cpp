// The Help menu built from the help index, the help window and its link rules, and
// the help pages that come with the program.
#include "app/App.h"
#include "app/HelpMenu.h"
#include "app/Startup.h"
#include "app/wHelp.h"
#include "app/wSplash.h"
#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"
#include "mainwindow/MenuBars.h"
#include "mainwindow/wMain.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/XmlDocument.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Names of a menu's direct items in order; submenus are not entered.
QStringList names(const platform::MenuItem& menu)
{
    QStringList out;
    for (int i = 0; i < menu.Count(); ++i) out << menu.Item(i)->Name;
    return out;
}

// Closes the single help window if it exists, then delivers pending DeferredDelete events so that
// a window deleted later is really gone before the next step.
void closeHelp()
{
    if (wHelp* h = wHelp::Existing()) h->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Failure reports only count instead of opening the report window. Help is read from the test data
// folder, and links handed to the desktop are recorded in opened.
class HelpTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ErrorReportingProperties::ResetForTests();
        ErrorReportingProperties::SetShowHandler([this] { ++reports; });
        // The help-menu rows and the menu bars are global, so they are cleared here to drop
        // entries left by earlier tests.
        Globals::HelpMenuFiles.clear();
        MenuBars::ResetForTests();
        useProgramFolder(testsupport::DataPath("help"));
        // Web and mail links are recorded here instead of being opened on the desktop.
        wHelp::OpenOutside = [this](const QUrl& url) { opened << url.toString(); };
    }
    void TearDown() override
    {
        closeHelp();
        wHelp::OpenOutside = nullptr;
        MenuBars::ResetForTests();
        Globals::HelpMenuFiles.clear();
        platform::Folders::SetProgramFolder(QString());
        ErrorReportingProperties::SetShowHandler(nullptr);
        ErrorReportingProperties::ResetForTests();
    }
    void useProgramFolder(const QString& folder) { platform::Folders::SetProgramFolder(folder); }
    // Dereferenced without a check, so the bar must hold an item named HelpMenu.
    platform::MenuItem& helpMenuOf(platform::MenuBar& bar) { return *bar.Find(QStringLiteral("HelpMenu")); }
    // File name of the page the viewer shows. Needs an open help window.
    QString shownPage() { return QFileInfo(wHelp::Existing()->HTMLViewer1->source().toLocalFile()).fileName(); }

    // As a member it records every dialog of the test, so none blocks.
    platform::ScopedScriptedDialogs script;
    QStringList opened;
    int reports = 0;
};

} // namespace

TEST_F(HelpTest, TheMainHelpMenuGainsTheIndexEntriesAfterItsFixedItems)
{
    MB_Main().Name = QStringLiteral("MB_Main");
    Globals::Setup_HelpMenu(MB_Main());
    platform::MenuItem& help = helpMenuOf(MB_Main());
    // The two fixed items stay first, and the index entries follow in index order. HMM is a
    // submenu whose only item is HM2.
    EXPECT_EQ(names(help), (QStringList{"HelpCheckForUpdates", "HydraventoAbout", "HM1", "HMM", "HM3"}));
    EXPECT_EQ(names(*help.Item(3)), QStringList{"HM2"});

    // Captions read the entities as characters and show "&" as itself, not as a mnemonic.
    EXPECT_EQ(help.Item(2)->Text(), "Pumps & Floats");
    // The action text doubles "&" so that Qt draws it and takes no mnemonic from it.
    EXPECT_EQ(help.Item(2)->QtAction()->text(), "Pumps && Floats");
    EXPECT_EQ(help.Item(3)->Text(), "More & More");
    EXPECT_EQ(help.Item(3)->QtAction()->text(), "More && More");

    // One row for each entry that opens a page, including the nested HM2 and HM3, whose page is
    // missing. The submenu HMM has no row.
    const std::vector<std::array<QString, 2>> rows = {{"HM1", "a.html"}, {"HM2", "b.html"}, {"HM3", "gone.html"}};
    EXPECT_EQ(Globals::HelpMenuFiles, rows);
    MB_Main().UpdateEnabled();
    EXPECT_TRUE(help.Item(2)->Enabled());
    EXPECT_EQ(reports, 0);
}

TEST_F(HelpTest, EachEntryOpensItsPageInTheOneHelpWindow)
{
    Globals::Setup_HelpMenu(MB_Main());
    platform::MenuItem& help = helpMenuOf(MB_Main());

    // The first trigger creates the help window and shows a.html.
    help.Find(QStringLiteral("HM1"))->Trigger();
    wHelp* window = wHelp::Existing();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(shownPage(), "a.html");
    EXPECT_TRUE(window->HTMLViewer1->toPlainText().contains("Page A"));
    // The help window's own Help menu lists the same entries.
    EXPECT_EQ(names(helpMenuOf(MB_Help())), (QStringList{"HM1", "HMM", "HM3"}));

    help.Find(QStringLiteral("HM2"))->Trigger();
    // A later entry reuses the same window.
    EXPECT_EQ(wHelp::Existing(), window);
    EXPECT_EQ(shownPage(), "b.html");

    // HM3's page does not exist, so a dialog says so and the window stays on b.html.
    help.Find(QStringLiteral("HM3"))->Trigger();
    ASSERT_EQ(script->asked.size(), 1u);
    EXPECT_EQ(script->asked[0].text, "F no exists");
    EXPECT_EQ(shownPage(), "b.html");

    // Closed and opened again: the help bar's menu is built anew, once.
    closeHelp();
    // After reopening, the help bar lists three entries, not six, and the main menu still has five
    // items.
    help.Find(QStringLiteral("HM1"))->Trigger();
    EXPECT_EQ(names(helpMenuOf(MB_Help())), (QStringList{"HM1", "HMM", "HM3"}));
    EXPECT_EQ(names(helpMenuOf(MB_Main())).size(), 5);
}

TEST_F(HelpTest, LinksLoadOnlyHelpPagesAndSendWebAndMailToTheDesktop)
{
    Globals::Setup_HelpMenu(MB_Main());
    helpMenuOf(MB_Main()).Find(QStringLiteral("HM1"))->Trigger();
    wHelp* window = wHelp::Existing();
    ASSERT_NE(window, nullptr);

    struct Case {
        const char* link;
        const char* page;    // shown afterwards
        const char* outside; // handed to the desktop, or null
        const char* message; // told to the user, or null
    } cases[] = {
        {"b.html", "b.html", nullptr, nullptr},
        {"https://example.com/x?file://y", "a.html", "https://example.com/x?file://y", nullptr},
        {"mailto:help@example.com", "a.html", "mailto:help@example.com", nullptr},
        {"../secret.html", "a.html", nullptr, "refused"},
        {"../Duvaro_Zozido_Help_Old/a.html", "a.html", nullptr, "refused"}, // a sibling named like the folder
        {"file:///etc/passwd", "a.html", nullptr, "refused"},
        {"ftp://example.com/f", "a.html", nullptr, "refused"},
        {"missing.html", "a.html", nullptr, "F no exists"},
    };
    // Each case starts on a.html with the records cleared, so no case depends on the one before.
    for (const Case& c : cases) {
        window->GotoURL(QStringLiteral("a.html"));
        opened.clear();
        script->asked.clear();
        // Emitting anchorClicked directly goes through the window's link handling, just as a click
        // does.
        emit window->HTMLViewer1->anchorClicked(QUrl(QString::fromUtf8(c.link)));
        EXPECT_EQ(shownPage(), c.page) << c.link;
        EXPECT_EQ(opened, c.outside ? QStringList{c.outside} : QStringList{}) << c.link;
        // The word "refused" in a case maps to wHelp::RefusedText, other messages are compared as
        // written, and a null message expects no dialog.
        const QString expected = !c.message ? QString()
                                 : QString::fromUtf8(c.message) == "refused" ? wHelp::RefusedText
                                                                             : QString::fromUtf8(c.message);
        // Only the first dialog's text is compared.
        EXPECT_EQ(script->asked.empty() ? QString() : script->asked[0].text, expected) << c.link;
    }
}

TEST_F(HelpTest, TheViewerReadsNothingFromOutsideTheHelpFolder)
{
    Globals::Setup_HelpMenu(MB_Main());
    helpMenuOf(MB_Main()).Find(QStringLiteral("HM1"))->Trigger();
    HelpViewer* viewer = wHelp::Existing()->HTMLViewer1;
    // A relative resource inside the help folder loads. Relative paths that leave the folder, and
    // an absolute file outside it, give an invalid QVariant.
    EXPECT_TRUE(viewer->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("dot.png"))).isValid());
    EXPECT_FALSE(viewer->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("../outside.png"))).isValid());
    // The sibling folder's name begins with the help folder's name, so a check on the text prefix
    // alone would pass it; the viewer is expected to refuse it.
    EXPECT_FALSE(
        viewer->loadResource(QTextDocument::HtmlResource, QUrl(QStringLiteral("../Duvaro_Zozido_Help_Old/a.html"))).isValid());
    EXPECT_FALSE(viewer->loadResource(QTextDocument::HtmlResource,
                                      QUrl::fromLocalFile(testsupport::DataPath("help/secret.html")))
                     .isValid());
    // A page name that leads out of the folder forms no help file.
    wHelp::Existing()->GotoURL(QStringLiteral("../secret.html"));
    // A page name that leads out of the folder gives "F Nil", not the missing-file message.
    ASSERT_EQ(script->asked.size(), 1u);
    EXPECT_EQ(script->asked[0].text, "F Nil");
}

TEST_F(HelpTest, AMissingIndexAddsNothingAndABrokenOneIsReported)
{
    QTemporaryDir dir;
    // An empty program folder has no help folder, so the menu keeps only its fixed items and
    // nothing is reported.
    useProgramFolder(dir.path());
    Globals::Setup_HelpMenu(MB_Main());
    EXPECT_EQ(names(helpMenuOf(MB_Main())), (QStringList{"HelpCheckForUpdates", "HydraventoAbout"}));
    EXPECT_EQ(reports, 0);

    ASSERT_TRUE(QDir(dir.path()).mkdir("Duvaro_Zozido_Help"));
    QFile f(dir.filePath("Duvaro_Zozido_Help/help.xml"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The HelpItem element is never closed, so the XML is broken. Setup_HelpMenu reports it once,
    // naming its module and spot 2.
    f.write("<HelpIndex><HelpItem id=\"1\"><MenuText>A</MenuText></HelpIndex>");
    f.close();
    Globals::Setup_HelpMenu(MB_Main());
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Module, "Global-Setup-HelpMenu");
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Spot, 2);
}

TEST_F(HelpTest, TheShippedHelpIndexListsPagesThatExistAndLinkOnlyWithinTheirFolder)
{
    // Reads the help pages shipped with the program instead of the test data.
    useProgramFolder(testsupport::ResourcePath("help"));
    const QString folder = HelpFiles::HelpFolder();
    Globals::Setup_HelpMenu(MB_Main());
    EXPECT_EQ(reports, 0);
    ASSERT_GE(Globals::HelpMenuFiles.size(), 5u);

    // Captures each double-quoted href or src value in a page.
    const QRegularExpression ref(QStringLiteral("(?:href|src)=\"([^\"]+)\""));
    for (const auto& [item, page] : Globals::HelpMenuFiles) {
        const QString path = QDir(folder).filePath(page);
        ASSERT_TRUE(QFileInfo(path).isFile()) << page.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString html = QString::fromUtf8(file.readAll());
        EXPECT_FALSE(html.contains("<script", Qt::CaseInsensitive)) << page.toStdString();
        for (auto it = ref.globalMatch(html); it.hasNext();) {
            const QString link = it.next().captured(1);
            const QUrl url(link);
            // A link with a scheme must be https or mailto. Only links without a scheme go on to
            // the file checks.
            if (!url.scheme().isEmpty()) {
                EXPECT_TRUE(url.scheme() == "https" || url.scheme() == "mailto") << link.toStdString();
                continue;
            }
            const QString target = QDir(folder).filePath(url.path());
            // A fragment-only link has an empty path and is skipped; any other link must name a
            // file inside the help folder.
            EXPECT_TRUE(url.path().isEmpty() || QFileInfo(target).isFile())
                << page.toStdString() << " links to " << link.toStdString();
            EXPECT_TRUE(url.path().isEmpty() || HelpLinks::InsideFolder(target, folder)) << link.toStdString();
        }
    }

    // Every page as the user sees it.
    helpMenuOf(MB_Main()).Item(2)->Trigger();
    wHelp* window = wHelp::Existing();
    ASSERT_NE(window, nullptr);
    // Each page is shown and saved as a picture; any dialog recorded along the way means a page
    // failed to open.
    for (const auto& [item, page] : Globals::HelpMenuFiles) {
        window->GotoURL(page);
        QCoreApplication::processEvents();
        window->grab().save(testsupport::ArtifactPath("help_" + QFileInfo(page).baseName() + ".png"));
    }
    EXPECT_TRUE(script->asked.empty());
}

TEST(HelpAtStartUp, TheMainWindowOpensWithTheHelpEntries)
{
    // Full start-up, which installs the real report window and dialog service; both are replaced
    // or removed below.
    Startup::_Startup(*App::Instance());
    // Start-up installs the real report window and dialogs: nothing here may block.
    ErrorReportingProperties::SetShowHandler([] { ADD_FAILURE() << "a failure was reported"; });
    delete wSplash::Existing();
    MenuBars::ResetForTests();
    Globals::HelpMenuFiles.clear();
    platform::Folders::SetProgramFolder(testsupport::DataPath("help"));
    {
        platform::ScopedScriptedDialogs script;
        wMain& main = wMain::Instance();
        // Building the main window sets up its help menu from the test data: the two fixed items
        // and then the index entries.
        EXPECT_EQ(names(*main.HelpMenu()), (QStringList{"HelpCheckForUpdates", "HydraventoAbout", "HM1", "HMM", "HM3"}));
        // Deleted while dialogs are still scripted, so nothing shown during teardown can block.
        delete &main;
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Removes the dialog service start-up installed, then undoes the rest so later tests start
    // from a clean global state.
    platform::SetDialogService(nullptr);
    platform::Folders::SetProgramFolder(QString());
    MenuBars::ResetForTests();
    Globals::HelpMenuFiles.clear();
    ErrorReportingProperties::SetShowHandler(nullptr);
    ErrorReportingProperties::ResetForTests();
}
