// A damaged preferences file or tank catalogue is kept aside under a name of its
// own in the preferences folder, whatever already sits at "<name>.damaged".
#include "PrefsTestSupport.h"
#include "prefs/PrefsFile.h"
#include "prefs/PrefsIdentity.h"
#include "prefs/TankCatalogue.h"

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
