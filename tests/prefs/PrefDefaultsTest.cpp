/*
 * Checks that Globals::Setup_PrefDefaults writes default text into the two records of a PrefPair,
 * US in element 0 and metric in element 1. Each call fills only the fields of the chosen group and
 * unit element, and each value keeps its exact written form. Pipe classes, coefficient rows and
 * fields without a default survive the call, and a null record is reported to the error report.
 */
#include "PrefsTestSupport.h"
#include "prefs/PrefDefaults.h"
#include "core/ErrorReportingProperties.h"

using namespace prefstest;

// Pins the length of TextFields(), the field list that the counting and round-trip checks iterate
// over.
TEST(PrefDefaults, RecordListsEveryTextField) { EXPECT_EQ(TextFields().size(), 65u); }

TEST(PrefDefaults, GroupsAndUnitsFillTheirElementsOnly)
{
    // group and units select the defaults to write; filled0 and filled1 are how many text fields
    // each element holds afterwards. Traced from the table: units -1 fills both elements, 0 only
    // element 0 and 1 only element 1, so group 2 gives 23/23, 23/0 and 0/23. Groups 5 and -2 and
    // units 2 fill nothing.
    struct Case {
        int group, units, filled0, filled1;
    };
    const Case cases[] = {
        {-1, -1, 54, 36}, {0, 1, 4, 0},  {1, -1, 12, 0}, {2, -1, 23, 23}, {2, 0, 23, 0}, {2, 1, 0, 23},
        {3, -1, 13, 13},  {3, 2, 0, 0},  {4, 1, 2, 0},   {5, -1, 0, 0},   {-2, -1, 0, 0},
    };
    for (const Case& c : cases) {
        // A fresh pair for each case keeps the counts from adding up across cases.
        PrefPair p = NewPair();
        Globals::Setup_PrefDefaults(p, c.group, c.units);
        EXPECT_EQ(FilledFields(*p[0]), c.filled0) << "group " << c.group << " units " << c.units;
        EXPECT_EQ(FilledFields(*p[1]), c.filled1) << "group " << c.group << " units " << c.units;
    }
}

TEST(PrefDefaults, ValuesKeepTheirWrittenForm)
{
    PrefPair p = NewPair();
    Globals::Setup_PrefDefaults(p, -1, -1);
    const PrefType& us = *p[0];
    const PrefType& m = *p[1];
    // Values are compared as strings, so "5.0" must not come back as "5" and "1.50" must not come
    // back as "1.5".
    EXPECT_EQ(us.NPDischargeLift, "5.0");
    EXPECT_EQ(us.NPAddon, "0.0");
    EXPECT_EQ(us.Addon, "0");
    EXPECT_EQ(us.OrificeSize, "0.125");
    EXPECT_EQ(us.OrificeSizeStr, "1/8");
    EXPECT_EQ(us.DKQTM, "QTM57-1813");
    EXPECT_EQ(us.DKFloatHWA, "40");
    EXPECT_EQ(us.DKFloatRO, "18");
    EXPECT_EQ(us.PipeCoeff_CurrentName, "Default");
    EXPECT_EQ(us.PipeCoeff_CurrentValue, "150");
    EXPECT_EQ(m.ResidualHead, "1.50");
    EXPECT_EQ(m.OrificeSpacing, "1.20");
    EXPECT_EQ(m.TransLenPreV, "100");
    EXPECT_EQ(m.NPDesignFlow, "0.63");
    EXPECT_EQ(m.AddonLbl, "'Add-on' Friction Losses");
    // Fields no group writes stay empty.
    for (const PrefType* r : {&us, &m}) {
        EXPECT_TRUE(r->NPManifoldLength.isEmpty());
        EXPECT_TRUE(r->DKWOOverride.isEmpty());
        EXPECT_TRUE(r->DKFloatAssembly.isEmpty());
        EXPECT_TRUE(r->DKDefaultTank.isEmpty());
        EXPECT_TRUE(r->dkexternalsplicebox.isEmpty());
    }
    // Update and the current coefficient value are defaults of element 0 only.
    EXPECT_TRUE(m.Update.isEmpty());
    EXPECT_TRUE(m.PipeCoeff_CurrentValue.isEmpty());
}

TEST(PrefDefaults, UserClassesCoefficientRowsAndUndefaultedFieldsSurvive)
{
    PrefPair p = NewPair();
    ::PipeType pipe;
    pipe.Name = "SDR 35";
    pipe.Size = {"4.00"};
    pipe.ID = {"4.13"};
    p[0]->PipeType.push_back(pipe);
    p[1]->PipeType.push_back(pipe);
    p[0]->PipeCoeff_Names = {"Old"};
    p[0]->PipeCoeff_Values = {"120"};
    p[0]->PipeCoeff_CurrentName = "Old";
    p[0]->PipeCoeff_CurrentValue = "120";
    p[0]->DKDefaultTank = "NP-1000";
    p[0]->DKTankSurge = "80";
    p[0]->DKDDROFloat = "1";
    Globals::Setup_PrefDefaults(p, -1, -1);
    EXPECT_EQ(p[0]->PipeType.size(), 1u);
    EXPECT_EQ(p[1]->PipeType.size(), 1u);
    EXPECT_EQ(p[0]->PipeCoeff_Names, QStringList{"Old"});
    // The current coefficient name and value are reset to the default pair even though they named
    // a user row. The rows themselves and the class lists are kept.
    EXPECT_EQ(p[0]->PipeCoeff_CurrentName, "Default");
    EXPECT_EQ(p[0]->PipeCoeff_CurrentValue, "150");
    EXPECT_EQ(p[0]->DKDefaultTank, "NP-1000");
    EXPECT_EQ(p[0]->DKTankSurge, "80");
    EXPECT_EQ(p[0]->DKDDROFloat, "1");
}

TEST(PrefDefaults, MissingRecordGoesToTheErrorReport)
{
    // Element 1 is null, and group 2 writes to both elements, so the call fails partway.
    PrefPair p = {std::make_shared<PrefType>(), nullptr};
    // Reset before and after so a report left by another test cannot pass or fail this one.
    ErrorReportingProperties::ResetForTests();
    Globals::Setup_PrefDefaults(p, 2, -1);
    EXPECT_EQ(p[0]->DischSize, "2.00"); // written before the failure
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Module, "Global-Setup_PrefDefaults");
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Spot, 0);
    ErrorReportingProperties::ResetForTests();
}
