// A new design from the preference records: which record and which defaults each
// input comes from, in both unit systems and both system types.
#include "LifecycleFixture.h"

#include "core/PipeClassType.h"
#include "prefs/NewDesign.h"

namespace {
// Each call builds a new pair, so a case can edit its copy without changing the pair later calls
// return.
PrefPair defaults()
{
    PrefPair p{std::make_shared<PrefType>(), std::make_shared<PrefType>()};
    Globals::Setup_PrefDefaults(p, -1, -1);
    // Values that tell the records and the defaults apart.
    p[0]->TransLenPreV = "101";
    p[0]->NPTransLenPreV = "102";
    p[1]->TransLenPreV = "201";
    p[1]->NPTransLenPreV = "202";
    p[0]->LateralLength = "103";
    p[1]->LateralLength = "203";
    p[0]->NPDesignFlow = "104";
    p[1]->NPDesignFlow = "204";
    p[0]->Flowmeter = "US meter";
    p[0]->NPFlowmeter = "NP meter";
    p[0]->DKGalsPerDay = "450";
    p[1]->DKGalsPerDay = "999";
    p[0]->DKDefaultTank = "NP-750";
    return p;
}
} // namespace

TEST(NewDesignDefaults, EachInputComesFromItsRecordAndMode)
{
    // The metric value picks the record: 0 reads p[0], 1 reads p[1]. Pressurized picks
    // TransLenPreV, non-pressurized NPTransLenPreV; for example metric 1, non-pressurized gives
    // p[1]->NPTransLenPreV, 202.
    struct Case {
        int32_t metric;
        bool pressurized;
        float transLen, lateralLen, designFlow;
    };
    const Case cases[] = {
        {0, true, 101, 103, 104},
        {0, false, 102, 103, 104},
        {1, true, 201, 203, 204},
        {1, false, 202, 203, 204},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "metric " << c.metric << " pressurized " << c.pressurized);
        // A new design for each case, so no value from an earlier case can pass the checks.
        SystemType d;
        d.ProjectName = "kept";
        prefs::ApplyDesignDefaults(defaults(), c.metric, c.pressurized, d);
        EXPECT_EQ(d.TransLengthPreV, c.transLen);
        EXPECT_EQ(d.LateralLength, c.lateralLen) << "hidden inputs keep their pressurized defaults";
        EXPECT_EQ(d.DesignFlow, c.designFlow) << "taken in both modes";
        EXPECT_EQ(d.DKGalsPerDay, 450.f) << "dosing from the first record in both unit systems";
        EXPECT_EQ(d.DKTank, "NP-750");
        // Only the first record was given telling meter names, so the meter is checked only for
        // metric 0.
        if (c.metric == 0) {
            EXPECT_EQ(d.Flowmeter, "US meter") << "the non-pressurized meter is never applied";
        }
        EXPECT_EQ(d.ProjectName, "kept") << "names are the window's to clear";
    }
    // This design is reused by the calls below; each call sets the orifice size again.
    SystemType us;
    prefs::ApplyDesignDefaults(defaults(), 0, true, us);
    EXPECT_EQ(us.OrificeSize, 0.125f);
    EXPECT_EQ(us.OrificeSizeStr, "1/8");
    EXPECT_EQ(us.LateralsPerCell, 24);

    // A fraction stored as the orifice size is its value, never its numerator.
    PrefPair fraction = defaults();
    // 3/16 must give 0.1875, not 3.
    fraction[0]->OrificeSize = "3/16";
    prefs::ApplyDesignDefaults(fraction, 0, true, us);
    EXPECT_EQ(us.OrificeSize, 0.1875f);
    // A zero denominator from a hand-edited file counts as no size, never infinity.
    fraction[0]->OrificeSize = "1/0";
    prefs::ApplyDesignDefaults(fraction, 0, true, us);
    EXPECT_EQ(us.OrificeSize, 0.f);

    // Empty dosing values become 0 and an empty tank name.
    PrefPair empty{std::make_shared<PrefType>(), std::make_shared<PrefType>()};
    SystemType blank;
    // A nonzero reserve beforehand shows that the empty value overwrote it rather than being
    // skipped.
    blank.DKTankReserve = 5;
    prefs::ApplyDesignDefaults(empty, 0, true, blank);
    EXPECT_EQ(blank.DKTankReserve, 0.f);
    EXPECT_EQ(blank.DKTank, "");

    // A metric value of 2 names neither record of the pair, so the call throws instead of reading
    // past it.
    EXPECT_THROW(prefs::ApplyDesignDefaults(defaults(), 2, true, us), OutOfBoundsException);
}

// Values written to the preferences file reach the window's own settings through the opening
// sequence.
TEST_F(Lifecycle, NewDesignTakesTheWindowsSettingsFromThePreferences)
{
    WritePrefs([](PrefType& us, PrefType&) {
        // A flag of "1" selects the second system-type button, so the window opens
        // non-pressurized.
        us.PressurizedFlag = "1";
        us.PipeCoeff_CurrentName = "Alt140";
        us.PipeCoeff_CurrentValue = "140";
        us.DKRoundFlag = "1";
        us.PipeCoeff_Names = {"Mine"};
        us.PipeCoeff_Values = {"137"};
    });
    wMain& w = Open();
    EXPECT_FALSE(w.PressurizedFlag);
    EXPECT_TRUE(w.rbPressurized(1)->Value());
    EXPECT_EQ(w.CurrentCoeff, 140.f);
    EXPECT_EQ(Globals::RoundFlag, 1);
    EXPECT_TRUE(Globals::PipeData->PipeCoeff_Names.contains("Mine"));
    // Because the design is non-pressurized, the valve model is taken from the NP field of the
    // first record.
    EXPECT_EQ(Globals::SysVal->ValveModel, Globals::PrefValues[0]->NPValveModel);
    EXPECT_EQ(reports, 0);
}

TEST_F(Lifecycle, PreferencesThatNameNoSystemTypeAreReported)
{
    wMain& w = Open();
    // The records are changed in memory after opening, so Prefs_Load reads them without reading
    // the file again.
    Globals::PrefValues[0]->MetricFlag = "1";
    // "2" names neither system type, which gives exactly one report from spot 0.
    Globals::PrefValues[0]->PressurizedFlag = "2";
    w.Prefs_Load();
    EXPECT_EQ(reports, 1);
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Module, "Prefs_Load");
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Spot, 0);
    EXPECT_EQ(Globals::MetricFlag, 1) << "the steps before the failure stay done";
}
