/*
 * Checks the vault and float-assembly tables against fixed rows. A vault is chosen by name through
 * SetVault and then read for its dimensions and for its gap below a depth. A float assembly is
 * derived from six option fields set on a fresh object, and read back as a tag, float labels and a
 * float count. Lookups by name are also checked in mixed letter case.
 */
#include "dosing/FloatClassType.h"
#include "dosing/QTMClassType.h"

#include <gtest/gtest.h>

namespace {

TEST(PumpVaultTable, ChosenVaultDimensions)
{
    QTMClassType q;
    // The first model counts as chosen before any choice.
    EXPECT_EQ(q.Name(), "QTM57-1813");
    EXPECT_EQ(q.Length(), 57);
    EXPECT_EQ(q.InletPort(), 13);
    EXPECT_EQ(q.StemLength(), 27);
    EXPECT_EQ(q.CT(), 18);
    EXPECT_TRUE(q.SetVault("QTM68-1819"));
    EXPECT_EQ(q.Length(), 68);
    EXPECT_EQ(q.InletPort(), 19);
    EXPECT_EQ(q.StemLength(), 37);
    // An unknown name returns false and leaves no vault chosen, rather than the previous one: the
    // name is empty, every dimension is zero, and the gap is zero even at depth 100.
    EXPECT_FALSE(q.SetVault("QTM99-0000"));
    EXPECT_EQ(q.Name(), "");
    EXPECT_EQ(q.Length() + q.InletPort() + q.CT() + q.StemLength(), 0);
    EXPECT_EQ(q.VaultGap(100), 0);
}

// The rows put the reach at 54 inches for both 57-inch models and at 65 for the 68-inch one. The
// gap is the depth minus the reach, and 0 at or above it, so QTM57-1813 at 58.5 gives 4.5.
TEST(PumpVaultTable, GapBelowTheVaultsReach)
{
    struct Case {
        const char* vault;
        float depth, gap;
    } cases[] = {
        {"QTM57-1819", 60, 6}, {"QTM57-1819", 54, 0}, {"QTM57-1819", 50, 0}, {"QTM57-1813", 60, 6},
        {"QTM68-1819", 70, 5}, {"QTM68-1819", 65, 0}, {"QTM57-1813", 58.5f, 4.5f},
    };
    // One object serves every row, so each SetVault must succeed; a failed lookup would zero the
    // vault and make the later gaps read 0.
    QTMClassType q;
    for (const Case& c : cases) {
        ASSERT_TRUE(q.SetVault(c.vault));
        EXPECT_FLOAT_EQ(q.VaultGap(c.depth), c.gap) << c.vault << " at " << c.depth;
    }
    q.SetVault("QTM57-1819");
    // EffVaultLength is the depth capped at that reach: 50 stays 50, and 60 becomes 54.
    EXPECT_EQ(q.EffVaultLength(50), 50);
    EXPECT_EQ(q.EffVaultLength(60), 54);
}

TEST(FloatAssemblyTable, AssemblyTagsAndLabelsForEveryOptionCombination)
{
    struct Case {
        int demand, single, ddro, analog, tdro, override_;
        const char* assembly;
        const char* functions;
        int floats;
    } cases[] = {
        {0, 0, 0, 0, 0, 0, "ZK3A-Y,B,R", "High Water:,Pump On:,Pump Off:", 3},
        {0, 0, 1, 1, 1, 1, "ZK3AT-Y,B,R,W", "High Water:,Pump On:,Pump Off:,RO/LWA:", 4},
        {0, 1, 0, 0, 0, 0, "ZKAB-Y,G", "High Water:,Pump On/Off:", 2},
        {0, 1, 1, 0, 0, 0, "ZKABT-Y,G,W", "High Water:,Pump On/Off:,RO/LWA:", 3},
        // A digital timer always has the redundant-off float.
        {1, 0, 0, 0, 0, 0, "ZK3A-Y,R,W", "High Water:,Timer On/Off:,RO/LWA:", 3},
        {1, 0, 0, 0, 1, 0, "ZK3A-Y,R,W", "High Water:,Timer On/Off:,RO/LWA:", 3},
        {1, 1, 1, 0, 0, 1, "ZK3A-YG,R,W", "HWA/Override:,Timer On/Off:,RO/LWA:", 3},
        {1, 0, 0, 1, 0, 0, "ZK3A-Y,R", "High Water:,Timer On/Off:", 2},
        {1, 0, 0, 1, 0, 1, "ZK3A-YG,R", "HWA/Override:,Timer On/Off:", 2},
        {1, 0, 0, 1, 1, 0, "ZK3A-Y,R,W", "High Water:,Timer On/Off:,RO/LWA:", 3},
        {2, 0, 0, 1, 1, 1, "ZK3A-YG,R,W", "HWA/Override:,Timer On/Off:,RO/LWA:", 3},
    };
    // The rows show demand 0 choosing the demand assemblies and any other value choosing the timed
    // ones. The timed tags ignore the single and demand redundant-off options, add G for the
    // override float, and drop W only for an analog timer without the redundant-off float.
    for (const Case& c : cases) {
        FloatClassType f;
        f.DemandDosing = c.demand;
        f.SingleOnOffFloat = c.single;
        f.DDROFloat = c.ddro;
        f.AnalogTimer = c.analog;
        f.TDROFloat = c.tdro;
        f.OverrideFloat = c.override_;
        EXPECT_EQ(f.FloatAssembly(), c.assembly);
        EXPECT_EQ(f.Tags(), QString(c.assembly).section('-', 1));
        EXPECT_EQ(f.Functions(), c.functions) << c.assembly;
        EXPECT_EQ(f.NumFloats(), c.floats) << c.assembly;
    }
}

TEST(FloatAssemblyTable, NameLists)
{
    FloatClassType f;
    EXPECT_EQ(f.AllNames.size(), 6);
    EXPECT_EQ(f.DemandNames.join(' '), "ZKAB-Y,G ZK3A-Y,B,R ZKABT-Y,G,W ZK3AT-Y,B,R,W");
    EXPECT_EQ(f.TimedNames.join(' '), "ZK3A-YG,R,W ZK3A-Y,R,W");
    // SetFloat accepts only listed names; "ZK3A-Y,R", built above for an analog timer without the
    // redundant-off float, is not among them.
    EXPECT_FALSE(f.SetFloat("ZK3A-Y,R"));
    EXPECT_TRUE(f.SetFloat("ZK3A-YG,R,W"));
}

TEST(DosingTables, ModelNamesAreFoundWhateverTheirLetterCase)
{
    struct Case {
        const char* name;
        bool found;
        int length; // the vault's length once chosen
    };
    const Case vaults[] = {{"qtm68-1819", true, 68}, {"Qtm57-1819", true, 57}, {"qtm68-181", false, 0}};
    for (const Case& c : vaults) {
        SCOPED_TRACE(c.name);
        QTMClassType q;
        EXPECT_EQ(q.SetVault(c.name), c.found);
        EXPECT_EQ(q.Length(), c.length);
    }
    const Case floats[] = {{"zk3a-yg,r,w", true, 0}, {"zkabt-Y,g,W", true, 0}, {"zk3a-y,r", false, 0}};
    for (const Case& c : floats) {
        SCOPED_TRACE(c.name);
        FloatClassType f;
        EXPECT_EQ(f.SetFloat(c.name), c.found);
    }
}

} // namespace
