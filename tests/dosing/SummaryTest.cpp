/*
 * Tests Dosing::CalcDoseTimes, which turns daily volume, pump flow and dose count into pump-on and
 * pump-off texts. It also tests PackageModel, which builds the package code and its option lines
 * from the shown pumps and option choices. Summarize gathers a design's display texts. A metric
 * design, converted from the same US values, must give the same US-unit texts.
 */
#include "core/SystemType.h"
#include "dosing/PackageSummary.h"

#include <gtest/gtest.h>

namespace {

TEST(DoseTimes, OnAndOffTimes)
{
    // On is minutes per dose and off is hours between doses. For 500 gpd in 4 doses at 25 gpm,
    // each dose is 125 gal, so on = 5.00. Off = (1440 - 4 × 5) / 4 / 60 = 5.92. With 0 gpd, off is
    // 1440 / 4 / 60 = 6.00.
    struct Case {
        float galsPerDay, pumpFlow;
        int metric;
        const char* doses;
        const char* on;
        const char* off;
    } cases[] = {
        {500, 25, 0, "4", "5.00", "5.92"},
        {0, 25, 0, "4", "0.00", "6.00"},
        {1000, 10, 0, "18", "5.56", "1.24"},
        {10000, 5, 0, "4", "500.00", "-2.33"},  // no bound: the pump cannot keep up
        {500, -1, 0, "4", "---", "---"},        // no operating point
        {500, 0, 0, "4", "---", "---"},
        {500, 25, 0, "", "---", "---"},         // no dose count
        // A metric pump flow is converted first: 1.5772 L/s is 25 gpm.
        {500, 1.57725f, 1, "4", "5.00", "5.92"},
    };
    // For 1000 gpd at 10 gpm with 18 doses, on = 55.56 / 10 = 5.56 and off = (1440 - 100) / 18 /
    // 60 = 1.24.
    for (const Case& c : cases) {
        const auto t = Dosing::CalcDoseTimes(c.galsPerDay, c.pumpFlow, c.metric, c.doses);
        EXPECT_EQ(t.on, c.on) << c.galsPerDay << " gpd at " << c.pumpFlow;
        EXPECT_EQ(t.off, c.off) << c.galsPerDay << " gpd at " << c.pumpFlow;
    }
}

TEST(PackageModel, EveryOptionCombination)
{
    // The digits after HMQ follow the first listed pump: 20 for RU2005, 30 for RO3005, 15 for
    // DO1503, and 50 for RU5005, RI5005 or no pump. Timed dosing adds T, and the last letter is A
    // with an analog timer, otherwise D. Cold choice 1 adds DB and 2 adds CW, splice adds SX, and
    // a 68 vault adds 68, with one hyphen before any options. The option lines fill from the first
    // slot in cold, splice, vault order.
    struct Case {
        const char* pumps;
        int dosing, analog, cold, splice, vault;
        const char* code;
        const char* lines; // the three option lines joined by "|"
    } cases[] = {
        {"RU2005", 0, 0, 0, 0, 57, "HMQ20DD", "||"},
        {"RU2005", 0, 0, 1, 1, 68, "HMQ20DD-DBSX68", "Cold Weather w/ Drainback|External Splice Box|68 inch vault"},
        {"RU2005", 0, 0, 2, 1, 68, "HMQ20DD-CWSX68", "Cold Weather Kit|External Splice Box|68 inch vault"},
        {"RU2005", 0, 0, 1, 0, 57, "HMQ20DD-DB", "Cold Weather w/ Drainback||"},
        {"RO3005", 1, 0, 2, 0, 57, "HMQ30TDD-CW", "Cold Weather Kit||"},
        {"DO1503", 1, 0, 0, 1, 57, "HMQ15TDD-SX", "External Splice Box||"},
        {"DO1503", 0, 0, 0, 1, 68, "HMQ15DD-SX68", "External Splice Box|68 inch vault|"},
        {"RU5005", 1, 1, 2, 0, 68, "HMQ50TDA-CW68", "Cold Weather Kit|68 inch vault|"},
        {"RO3005,DO1503", 0, 0, 0, 0, 68, "HMQ30DD-68", "68 inch vault||"},
        {"RI5005", 1, 0, 0, 0, 57, "HMQ50TDD", "||"},
        {"", 1, 0, 0, 0, 0, "HMQ50TDD", "||"}, // no pump shown, no vault chosen
        {"ru2005", 0, 0, 0, 0, 57, "HMQ20DD", "||"},
    };
    for (const Case& c : cases) {
        std::array<QString, 3> lines;
        EXPECT_EQ(Dosing::PackageModel(c.pumps, {c.dosing, c.analog, c.cold, c.splice, c.vault}, &lines), c.code);
        EXPECT_EQ(QStringList(lines.begin(), lines.end()).join('|'), c.lines) << c.code;
    }
}

SystemType Design()
{
    SystemType s;
    s.TDH = 30;
    s.ActualFlowRate = 20;
    s.ActualPumpFlowRate = 25;
    s.DKGalsPerDay = 500;
    s.VolTransPreV = 12.34f;
    s.DKFloatHWA = 19, s.DKFloatOn = 22.5f, s.DKFloatOff = 27, s.DKFloatRO = 29;
    s.DKTankSize = 1000, s.DKTankFreeboard = 100, s.DKTankReserve = 150, s.DKTankSurge = 45;
    return s;
}

TEST(PackageSummary, MetricDesignShowsTheSamePackageInUsUnits)
{
    const SystemType us = Design();
    SystemType metric = us;
    // 0.3048 converts feet to metres, and 3.7854118 / 60 converts gallons per minute to litres per
    // second.
    metric.TDH = 30 * 0.3048f;
    metric.ActualFlowRate = 20 * 3.7854118f / 60;
    metric.ActualPumpFlowRate = 25 * 3.7854118f / 60;
    metric.VolTransPreV = 12.34f * 3.7854118f;
    const auto a = Dosing::Summarize({&us, "RU2005", true, 57, "High Water:,Pump On:,Pump Off:", 0, "4"});
    const auto b = Dosing::Summarize({&metric, "RU2005", true, 57, "High Water:,Pump On:,Pump Off:", 1, "4"});
    for (const auto& s : {a, b}) {
        EXPECT_EQ(s.tdh, "30.0");
        EXPECT_EQ(s.gpm, "20.0");
        EXPECT_EQ(s.actualGpm, "25.0");
        EXPECT_EQ(s.drainBack, "12.3");
        EXPECT_EQ(s.times.on, "5.00");
        EXPECT_EQ(s.model, "HMQ20DD");
    }
    // DKFloatOn 22.5 is shown rounded to whole inches as "23".
    EXPECT_EQ(a.depths[1], "23"); // whole inches
    EXPECT_EQ(a.functions[2], "Pump Off:");
    // Only three function labels are given, so the fourth is empty.
    EXPECT_EQ(a.functions[3], "");
    // DKDosing left at 0 gives the dose wording and an untimed summary.
    EXPECT_EQ(a.surgeLabel, "Dose Volume:");
    EXPECT_FALSE(a.timed);
}

TEST(PackageSummary, NoPumpFlowAndTimedTexts)
{
    SystemType s = Design();
    // -1 means no operating point, so the pump flow and dose times show "---".
    s.ActualPumpFlowRate = -1;
    s.DKDosing = 1;
    s.DKAnalogTimer = 1;
    const auto out = Dosing::Summarize({&s, "", false, 57, "", 0, "4"});
    EXPECT_EQ(out.actualGpm, "---");
    EXPECT_EQ(out.times.on, "---");
    EXPECT_EQ(out.dosing, "Timed Dosing - Analog Timer");
    EXPECT_EQ(out.surgeLabel, "Surge Volume:");
    EXPECT_EQ(out.pressure, "Non-Pressurized System");
    EXPECT_TRUE(out.timed);
    s.ActualPumpFlowRate = -2; // only exactly -1 means no pump
    EXPECT_EQ(Dosing::Summarize({&s, "", false, 57, "", 0, "4"}).actualGpm, "-2.0");
}

} // namespace
