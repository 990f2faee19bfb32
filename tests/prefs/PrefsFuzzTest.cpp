/*
 * Feeds mutated preferences files and tank catalogues to the readers and requires each result to
 * be Read or Damaged. The preferences seeds alternate by case index between a default pair
 * enriched with classes and coefficient rows holding markup characters, and the older hand-written
 * fixture. Each file that reads is written back and read again, and element 0's text fields must
 * match, so anything the reader accepts is also something the writer can store.
 */
#include "FuzzSupport.h"
#include "PrefsTestSupport.h"
#include "prefs/PrefDefaults.h"
#include "prefs/PrefsFile.h"
#include "prefs/PrefsIdentity.h"
#include "prefs/TankCatalogue.h"
#include "support/TestSupport.h"

using namespace prefstest;

class PrefsFuzz : public FolderTest {};

// A few hundred damaged variants of real files: every one is either read or
// refused as damaged; none crashes, hangs or fails in another way.
TEST_F(PrefsFuzz, MutatedPreferencesFilesReadCleanlyOrAreRefused)
{
    // Classes in both sections and a coefficient row give the mutations more nested structure to
    // break than the defaults alone.
    PrefPair rich = NewPair();
    Globals::Setup_PrefDefaults(rich, -1, -1);
    ::PipeType pipe;
    pipe.Name = "SDR & 21";
    pipe.Size = {"1.50", "2.00"};
    pipe.ID = {"1.72", "2.16"};
    rich[0]->PipeType = {pipe};
    rich[1]->PipeType = {pipe, pipe};
    rich[0]->PipeCoeff_Names = {"<Rough>"};
    rich[0]->PipeCoeff_Values = {"110"};
    prefs::PrefsWriteOptions o;
    o.Version = "1.0";
    const QByteArray seeds[] = {prefs::PrefsFileText(*rich[0], *rich[1], o),
                                Slurp(testsupport::DataPath("prefs/older-file.plist"))};
    // A fixed seed makes all 400 cases the same on every run, and the case index in each failure
    // message identifies the one to replay.
    std::mt19937 rng(20261213);
    const QString path = prefs::PrefsFilePath();
    int read = 0, damaged = 0;
    for (int i = 0; i < 400; ++i) {
        Put(path, Mutate(seeds[i % 2], rng));
        PrefPair p = NewPair();
        const auto r = prefs::ReadPrefsFile(path, p);
        ASSERT_TRUE(r.status == prefs::PrefsReadStatus::Read || r.status == prefs::PrefsReadStatus::Damaged)
            << "case " << i << ": " << r.error.toStdString();
        if (r.status == prefs::PrefsReadStatus::Read) {
            ++read;
            // What was read can always be written and read back the same.
            ASSERT_TRUE(prefs::WritePrefsFile(path, p, o, nullptr)) << "case " << i;
            PrefPair again = NewPair();
            ASSERT_EQ(prefs::ReadPrefsFile(path, again).status, prefs::PrefsReadStatus::Read) << "case " << i;
            for (const auto& [name, f] : TextFields()) ASSERT_EQ((*again[0]).*f, (*p[0]).*f) << "case " << i << " " << name;
        } else {
            ++damaged;
        }
    }
    // Both counts must exceed 40 of the 400 cases, so the mutations neither almost always break
    // the file nor almost always leave it readable.
    EXPECT_GT(read, 40);
    EXPECT_GT(damaged, 40);
}

TEST_F(PrefsFuzz, MutatedTankCataloguesReadCleanlyOrAreRefused)
{
    // A single seed, the program's own catalogue, mutated 300 times with a separate fixed seed.
    const QByteArray seed = Slurp(testsupport::ResourcePath("program/TankData.xml"));
    std::mt19937 rng(7);
    for (int i = 0; i < 300; ++i) {
        Put(prefs::UserTankFilePath(), Mutate(seed, rng));
        std::vector<TankType> tanks;
        const auto r = prefs::ReadTankFile(prefs::UserTankFilePath(), tanks);
        ASSERT_TRUE(r.status == prefs::TankReadStatus::Read || r.status == prefs::TankReadStatus::Damaged) << i;
        if (r.status == prefs::TankReadStatus::Damaged) {
            // A damaged catalogue must leave the vector empty, never a partial list of tanks.
            EXPECT_TRUE(tanks.empty());
        }
    }
}
