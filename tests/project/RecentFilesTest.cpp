/*
 * Exercises the recents list. Adding moves a project to the top and writes the file at once, and
 * deleting and clearing keep the file in step. Loading copes with hand-edited, foreign, broken and
 * unreadable files. The list and menu rows the window shows are derived from the entries. A
 * RecentFiles can also work on a list it is given, so its changes show in that list.
 */
#include "../prefs/PrefsTestSupport.h"
#include "prefs/PrefsIdentity.h"
#include "project/RecentFiles.h"

using namespace prefstest;
using project::RecentFiles;

namespace {
// Collects the entry names in list order for compact comparisons.
QStringList Names(const RecentFiles& r)
{
    QStringList n;
    for (const RecentType& e : r.Recents) n << e.Name;
    return n;
}
} // namespace

class Recents : public FolderTest {
protected:
    void SetUp() override
    {
        FolderTest::SetUp();
        // The version is set because it is written into every recents file the tests compare.
        list.Version = "1.0";
    }
    QString Project(const QString& name) const { return programDir.filePath(name); }
    RecentFiles list;
};

TEST_F(Recents, EmptyListIsFourLines)
{
    EXPECT_EQ(project::RecentsFileText({}, "1.0"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DuvarroZozidoRecents>\n\t<version>1.0</version>\n"
              "</DuvarroZozidoRecents>\n");
}

TEST_F(Recents, AddingPutsTheProjectOnTopAndTheFileFollows)
{
    list.Recents_LoadList();
    EXPECT_FALSE(QFile::exists(prefs::RecentsFilePath())); // loading never creates the file
    // Adding a path already listed, as b is below, moves it to the top and replaces its
    // description rather than adding a second entry.
    list.Recents_AddToList(Project("a.kvkp"), " - ");
    list.Recents_AddToList(Project("b.kvkp"), "B - 1");
    list.Recents_AddToList(Project("c.kvkp"), "C - 1");
    list.Recents_AddToList(Project("b.kvkp"), "B - renamed");
    EXPECT_EQ(Names(list), (QStringList{"b.kvkp", "c.kvkp", "a.kvkp"}));
    EXPECT_EQ(list.Recents[0].Desc, "B - renamed");
    EXPECT_EQ(list.Recents[0].Path, Project("b.kvkp"));
    EXPECT_EQ(QString::fromUtf8(Slurp(prefs::RecentsFilePath())).count("<recent>"), 3);
    EXPECT_TRUE(Slurp(prefs::RecentsFilePath())
                    .contains("\t<recent>\n\t\t<name>b.kvkp</name>\n\t\t<path>" + Project("b.kvkp").toUtf8() +
                              "</path>\n\t\t<desc>B - renamed</desc>\n\t</recent>\n"));

    // List rows keep the entry order and carry the index as Tag, so a, the third entry, has Tag 2.
    const auto rows = list.ListRows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[2].File, "a.kvkp");
    EXPECT_EQ(rows[2].ProjectName, " - ");
    EXPECT_EQ(rows[2].Tag, 2);
    // Menu rows are one RM item per entry, numbered from 0, then a separator and the clear item,
    // so three entries give five rows. PathOfMenuItem maps an RM name back to its path and any
    // other name to an empty string.
    const auto menu = list.MenuRows();
    ASSERT_EQ(menu.size(), 5u);
    EXPECT_EQ(menu[1].Name, "RM1");
    EXPECT_EQ(menu[1].Text, "c.kvkp");
    EXPECT_EQ(menu[1].Tag, Project("c.kvkp"));
    EXPECT_EQ(menu[3].Name, "FileRecentSep");
    EXPECT_EQ(menu[3].Text, "-");
    EXPECT_EQ(menu[4].Name, "FileRecentsClear");
    EXPECT_EQ(menu[4].Text, "Clear Recents");
    EXPECT_EQ(list.PathOfMenuItem("RM2"), Project("a.kvkp"));
    EXPECT_EQ(list.PathOfMenuItem("FileRecentsClear"), "");
    EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(Recents, MarkupInNamesPathsAndDescriptionsRoundTrips)
{
    const QString odd = Project("R&D <draft> \"v2\".kvkp");
    list.Recents_AddToList(odd, "<desc>x</desc> & more");
    RecentFiles again;
    again.Recents_LoadList();
    ASSERT_EQ(again.Recents.size(), 1u);
    EXPECT_EQ(again.Recents[0].Name, "R&D <draft> \"v2\".kvkp");
    EXPECT_EQ(again.Recents[0].Path, odd);
    EXPECT_EQ(again.Recents[0].Desc, "<desc>x</desc> & more");
}

TEST_F(Recents, DeleteAndClear)
{
    for (const char* n : {"a.kvkp", "b.kvkp", "c.kvkp"}) list.Recents_AddToList(Project(n), "");
    // After three adds the order is c, b, a, so index 1 removes b and the remaining menu items
    // renumber from RM0.
    list.Recents_Delete(1);
    EXPECT_EQ(Names(list), (QStringList{"c.kvkp", "a.kvkp"}));
    EXPECT_EQ(list.MenuRows()[1].Name, "RM1");
    // Indexes below zero or past the end (2 with two entries left) are ignored.
    list.Recents_Delete(-1);
    list.Recents_Delete(2);
    EXPECT_EQ(Names(list), (QStringList{"c.kvkp", "a.kvkp"}));
    list.ClearAndSave();
    EXPECT_TRUE(list.Recents.empty());
    EXPECT_TRUE(list.MenuRows().empty());
    EXPECT_EQ(Slurp(prefs::RecentsFilePath()), project::RecentsFileText({}, "1.0"));
}

TEST_F(Recents, HandEditedFilesLoadWhatTheyHold)
{
    // Elements may come in any order, unknown ones are ignored, a missing description reads as
    // empty, and duplicate entries are loaded as they stand.
    Put(prefs::RecentsFilePath(),
        "<DuvarroZozidoRecents><version>0.1</version>"
        "<recent><path>/p/one.kvkp</path><name>one.kvkp</name><extra>x</extra></recent>"
        "<recent><name>dup</name><path>/p/dup.kvkp</path><desc>first</desc></recent>"
        "<recent><name>dup</name><path>/p/dup.kvkp</path><desc>second</desc></recent>"
        "</DuvarroZozidoRecents>");
    list.Recents_LoadList();
    ASSERT_EQ(list.Recents.size(), 3u);
    EXPECT_EQ(list.Recents[0].Name, "one.kvkp");
    EXPECT_EQ(list.Recents[0].Desc, "");
    // The first duplicate is replaced and moved to the top, so the list stays at three entries.
    list.Recents_AddToList("/p/dup.kvkp", "new");
    ASSERT_EQ(list.Recents.size(), 3u);
    EXPECT_EQ(list.Recents[0].Desc, "new");
    EXPECT_EQ(list.Recents[2].Desc, "second"); // only the first of the two is replaced
}

TEST_F(Recents, DamagedOrForeignFilesLoseNothing)
{
    // Another root: an empty list, and the file stays as it is.
    const QByteArray foreign = "<?xml version=\"1.0\"?><Other><recent><name>x</name></recent></Other>";
    Put(prefs::RecentsFilePath(), foreign);
    list.Recents_LoadList();
    EXPECT_TRUE(list.Recents.empty());
    EXPECT_EQ(Slurp(prefs::RecentsFilePath()), foreign);

    // Not well-formed: replaced by an empty list quietly, the old file kept aside.
    const QByteArray broken = "<DuvarroZozidoRecents><recent><name>half";
    Put(prefs::RecentsFilePath(), broken);
    list.Recents_LoadList();
    EXPECT_TRUE(list.Recents.empty());
    EXPECT_EQ(Slurp(prefs::RecentsFilePath() + ".damaged"), broken);
    EXPECT_EQ(Slurp(prefs::RecentsFilePath()), project::RecentsFileText({}, "1.0"));
    EXPECT_TRUE(dialogs->asked.empty());

    // A file that cannot be read is told and left alone.
    QFile::remove(prefs::RecentsFilePath());
    // A folder in place of the file makes it unreadable; the load reports it with icon 2 and
    // leaves the folder in place.
    ASSERT_TRUE(QDir().mkdir(prefs::RecentsFilePath()));
    list.Recents_LoadList();
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_EQ(dialogs->asked[0].message.message, "An error occured in section Recents_LoadList:2");
    EXPECT_EQ(dialogs->asked[0].message.icon, 2);
    EXPECT_TRUE(QFileInfo(prefs::RecentsFilePath()).isDir());
}

TEST_F(Recents, ALinkInTheKeptNameIsNeverFollowed)
{
    // Within the helper's setup, the load must still act as for any broken file: an empty list and
    // a freshly written empty file.
    ExpectLinkInTheDamagedNameLeftAlone(prefs::RecentsFilePath(), "<DuvarroZozidoRecents><recent><name>half", [&] {
        list.Recents_LoadList();
        EXPECT_TRUE(list.Recents.empty());
        EXPECT_EQ(Slurp(prefs::RecentsFilePath()), project::RecentsFileText({}, "1.0"));
    });
    EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(Recents, FailedWriteIsToldAndTheListShowsTheFile)
{
    // The first add succeeds while the folder is still writable, so only the second write raises a
    // dialog.
    list.Recents_AddToList(Project("a.kvkp"), "");
    MakePreferencesUnwritable();
    list.Recents_AddToList(Project("b.kvkp"), "");
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_EQ(dialogs->asked[0].message.message, "An error occured in section Recents_WriteList");
    EXPECT_FALSE(dialogs->asked[0].message.explanation.isEmpty());
    EXPECT_EQ(dialogs->asked[0].message.icon, 2);
    EXPECT_TRUE(list.Recents.empty()); // what the (unreachable) file gives back
}

TEST_F(Recents, WorksOnTheListItIsGiven)
{
    std::vector<RecentType> windowList = {RecentType{"stale", "/stale", ""}};
    // The RecentFiles is built over windowList, so loading and adding change that vector directly.
    RecentFiles onWindow(windowList);
    onWindow.Version = "1.0";
    onWindow.Recents_LoadList(); // no file yet: the list empties
    EXPECT_TRUE(windowList.empty());
    onWindow.Recents_AddToList(Project("a.kvkp"), "A - 1");
    ASSERT_EQ(windowList.size(), 1u);
    EXPECT_EQ(windowList[0].Desc, "A - 1");
}
