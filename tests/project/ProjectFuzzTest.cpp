/*
 * Feeds randomly mutated copies of a saved project and of a recents file to the readers, with
 * fixed generator seeds so every run tries the same inputs. An opened project must show no dialog,
 * a positive coefficient and a metric flag of 0 or 1. A refused one must show the single
 * corrupt-file message and leave the design name untouched. Loading a mutated recents list must
 * never raise a dialog.
 */
#include "../prefs/FuzzSupport.h"
#include "../prefs/PrefsTestSupport.h"
#include "core/PipeClassType.h"
#include "prefs/PrefsIdentity.h"
#include "project/ProjectFile.h"
#include "project/RecentFiles.h"
#include "support/TestSupport.h"

using namespace prefstest;

class ProjectFuzz : public FolderTest {};

// Every mutated project is either opened or refused with the corrupt-file
// message, and a refused one leaves the open design as it was.
TEST_F(ProjectFuzz, MutatedProjectsOpenOrAreRefusedWithTheirMessage)
{
    Globals::SysVal = std::make_shared<SystemType>();
    Globals::PipeData = std::make_shared<PipeClassType>();
    Globals::PrefValues = NewPair();
    const QByteArray seed = Slurp(testsupport::DataPath("project/lakeview.kvkp"));
    const QString path = prefsDir.filePath("fuzz.kvkp");
    std::mt19937 rng(4242);
    int opened = 0, refused = 0;
    for (int i = 0; i < 400; ++i) {
        Put(path, Mutate(seed, rng));
        dialogs->asked.clear();
        // A sentinel name shows whether a refused file touched the design.
        Globals::SysVal->ProjectName = "sentinel";
        project::ProjectState window;
        if (project::File_Read(path, window, nullptr)) {
            ++opened;
            ASSERT_TRUE(dialogs->asked.empty()) << "case " << i;
            ASSERT_TRUE(window.CurrentCoeff > 0) << "case " << i;
            ASSERT_TRUE(Globals::MetricFlag == 0 || Globals::MetricFlag == 1) << "case " << i;
        } else {
            ++refused;
            ASSERT_EQ(dialogs->asked.size(), 1u) << "case " << i;
            ASSERT_EQ(dialogs->asked[0].message.message, "Error reading project file.") << "case " << i;
            ASSERT_EQ(Globals::SysVal->ProjectName, "sentinel") << "case " << i;
        }
    }
    // Both counts must exceed 40 of the 400 cases, so the mutations reach the open path and the
    // refuse path alike.
    EXPECT_GT(opened, 40);
    EXPECT_GT(refused, 40);
}

TEST_F(ProjectFuzz, MutatedRecentListsNeverFail)
{
    project::RecentFiles seedList;
    seedList.Version = "1.0";
    // Adding entries writes the recents file, whose bytes then serve as the seed.
    for (const char* n : {"/a/one.kvkp", "/b/R&D.kvkp", "/c/three.kvkp"}) seedList.Recents_AddToList(n, "x - y");
    const QByteArray seed = Slurp(prefs::RecentsFilePath());
    std::mt19937 rng(99);
    for (int i = 0; i < 200; ++i) {
        Put(prefs::RecentsFilePath(), Mutate(seed, rng));
        project::RecentFiles list;
        list.Recents_LoadList();
        ASSERT_LE(list.Recents.size(), 4u) << i;
        ASSERT_TRUE(dialogs->asked.empty()) << i;
    }
}
