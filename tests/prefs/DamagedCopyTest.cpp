// A damaged preferences file or tank catalogue is kept aside under a name of its
// own in the preferences folder, whatever already sits at "<name>.damaged".
#include "PrefsTestSupport.h"
#include "prefs/PrefsFile.h"
#include "prefs/PrefsIdentity.h"
#include "prefs/TankCatalogue.h"
#include "prefs/XmlText.h"

using namespace prefstest;

class DamagedCopy : public FolderTest {};

TEST_F(DamagedCopy, ALinkInTheKeptNameIsNeverFollowed)
{
    TankType tank;
    tank.Name = "Mine";
    struct Case {
        const char* name;
        QString path;
        QByteArray damaged;
        std::function<void()> handle; // the reading path that meets the damaged file
    };
    const Case cases[] = {
        {"tank catalogue", prefs::UserTankFilePath(), "<TankDataFile><Tanks><Tank name=\"cut",
         [&] {
             std::vector<TankType> tanks;
             const prefs::TankReadResult read = prefs::LoadTanks(tanks, nullptr);
             EXPECT_TRUE(prefs::ReplaceTanks({tank}, read.status, nullptr));
             EXPECT_EQ(Slurp(prefs::UserTankFilePath()), prefs::TankFileText({tank}));
         }},
        {"preferences", prefs::PrefsFilePath(), "<DuvaroZozidoPrefs> & cut",
         [] {
             PrefPair p = NewPair();
             prefs::PrefsWriteOptions options;
             options.Version = "1.0";
             EXPECT_EQ(prefs::Prefs_ReadFile(p, options, nullptr), prefs::PrefsReadStatus::Damaged);
             EXPECT_TRUE(Slurp(prefs::PrefsFilePath()).contains("<dkqtm>QTM57-1813</dkqtm>"));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ExpectLinkInTheDamagedNameLeftAlone(c.path, c.damaged, c.handle);
    }
}

// The copy is made under a name chosen a moment before: a link put there meanwhile
// refuses it, and nothing is written where the link leads.
TEST_F(DamagedCopy, TheCopyIsNeverWrittenThroughALinkAtItsName)
{
    const QString kept = prefs::FreeDamagedName(prefs::UserTankFilePath());
    ASSERT_FALSE(kept.isEmpty());
    const QDir folder = QFileInfo(kept).dir();
    WithLinkLeadingOut(kept, [&] {
        const QStringList before = folder.entryList(EveryEntry);
        QString error;
        EXPECT_FALSE(platform::WriteNewFile(kept, "damaged bytes", &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(folder.entryList(EveryEntry), before) << "no temporary file is left";
    });
    // A free name takes the bytes, as a file of its own.
    QFile::remove(kept);
    EXPECT_TRUE(platform::WriteNewFile(kept, "damaged bytes"));
    EXPECT_FALSE(QFileInfo(kept).isSymLink());
    EXPECT_EQ(Slurp(kept), "damaged bytes");
}
