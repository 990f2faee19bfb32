/*
 * Tests Dosing::CheckParams, which checks a design's float depths and tank volumes and returns one
 * mark per field with a failed flag and a reason. It also tests DosingHelpTags. Design builds a
 * tank with fixed dimensions and volumes from four float depths. The cases show the rules: the
 * alarm is below the inlet invert, floats are at least 2 inches apart, each float stays above its
 * stem limit, and volumes are not below zero. A later rule replaces the reason of an earlier one
 * on the same field.
 */
#include "core/SystemType.h"
#include "dosing/DosingChecks.h"

#include <gtest/gtest.h>

namespace {

using Dosing::FloatField;

// Invert depth 14 (height 60, invert 50, lid 4), positive volumes.
SystemType Design(float hwa, float on, float off, float ro, int dosing = 0)
{
    SystemType s;
    // Invert depth is height minus invert height plus lid: 60 - 50 + 4 = 14.
    s.DKTankHeight = 60;
    s.DKTankInvertHeight = 50;
    s.DKTankLidThickness = 4;
    s.DKFloatHWA = hwa, s.DKFloatOn = on, s.DKFloatOff = off, s.DKFloatRO = ro;
    s.DKTankSurge = 50, s.DKTankReserve = 150;
    s.DKDosing = dosing;
    return s;
}

const QString kBelow = "The depth of the HWA float must be less than the floats below it.";

TEST(DosingChecks, EachRuleWithItsReason)
{
    // With 27 as the third argument, the stem limits are HWA 23, On 25, Off 27 and RO 29 with four
    // floats. With three floats they are HWA 25, On 27 and Off 29, and with two they are HWA 27
    // and On 29.
    struct Case {
        const char* what;
        SystemType s;
        int floats;
        FloatField field; // the one field marked
        QString reason;
    } cases[] = {
        {"alarm above the inlet invert", Design(13.9f, 22, 27, 29), 4, Dosing::HWA,
         "The depth of the HWA float must be greater than the depth of the invert to inlet."},
        {"alarm within 2 inches of the on float", Design(20.5f, 22, 27, 29), 4, Dosing::HWA, kBelow},
        {"on float within 2 inches of the off float", Design(19, 25.5f, 27, 29), 3, Dosing::On,
         "The depth of the On float must be less than the float below it."},
        {"off float within 2 inches of the redundant off", Design(19, 22, 26.5f, 28), 4, Dosing::Off,
         "The depth of the Off float must be less than the float below it."},
        {"second of two floats below its stem limit", Design(19, 30, 40, 45), 2, Dosing::On,
         "The depth of this float can not be lower than 29 inches."},
        {"redundant off below the stem", Design(19, 22, 25, 29.5f), 4, Dosing::RO,
         "The depth of the this float can not be lower than 29 inches."},
    };
    // Each case must fail exactly its one field. For example, HWA 20.5 against On 22 is only 1.5
    // inches apart.
    for (const Case& c : cases) {
        const auto marks = Dosing::CheckParams(c.s, c.floats, 27);
        for (int f = 0; f < Dosing::kFloatFieldCount; ++f) {
            EXPECT_EQ(marks[f].failed, f == c.field) << c.what << ", field " << f;
        }
        EXPECT_EQ(marks[c.field].reason.toStdString(), c.reason.toStdString()) << c.what;
    }
}

TEST(DosingChecks, InOrderAtTheLimits)
{
    // Exactly 2 inches apart, exactly at the invert depth and the stem limits (23, 25, 27, 29).
    for (const SystemType& s : {Design(19, 22, 27, 29), Design(14, 22, 27, 29), Design(23, 25, 27, 29)}) {
        // The limits are inclusive: a gap of exactly 2, an HWA of exactly 14, and floats exactly
        // at 23, 25, 27 and 29 all pass.
        for (const auto& m : Dosing::CheckParams(s, 4, 27))
            EXPECT_FALSE(m.failed) << m.reason.toStdString();
    }
}

TEST(DosingChecks, FloatsTheAssemblyLacksAreIgnored)
{
    // Two floats: the off and redundant-off depths count for nothing.
    const auto marks = Dosing::CheckParams(Design(19, 22, 0, 0), 2, 27);
    // A depth of 0 for the missing Off and RO floats would otherwise break the spacing rule.
    for (const auto& m : marks)
        EXPECT_FALSE(m.failed) << m.reason.toStdString();
}

TEST(DosingChecks, LaterRulesReplaceTheReason)
{
    // Shallower than the invert (30) and deeper than its limit (23): the stem text wins.
    SystemType s = Design(25, 28, 30, 32);
    // With invert height 34 the invert depth is 60 - 34 + 4 = 30. HWA 25 then fails both the
    // invert rule and its limit of 23, and the limit's text is the one kept.
    s.DKTankInvertHeight = 34;
    auto marks = Dosing::CheckParams(s, 4, 27);
    EXPECT_EQ(marks[Dosing::HWA].reason, "The depth of this float can not be lower than 23 inches.");
    // Wrong order with three floats: alarm and on float end on their stem limits.
    marks = Dosing::CheckParams(Design(40, 30, 20, 18), 3, 27);
    // Off 20 is above the On float, yet only HWA and On are marked, with the reasons of their
    // three-float limits.
    EXPECT_EQ(marks[Dosing::HWA].reason, "The depth of this float can not be lower than 25 inches.");
    EXPECT_EQ(marks[Dosing::On].reason, "The depth of this float can not be lower than 27 inches.");
    EXPECT_FALSE(marks[Dosing::Off].failed);
}

TEST(DosingChecks, EmptyVolumes)
{
    // The dosing mode changes only the surge wording: 0 says "dose", 1 says "surge". A zero surge
    // and a negative reserve both fail.
    for (int dosing : {0, 1}) {
        SystemType s = Design(19, 22, 27, 29, dosing);
        s.DKTankSurge = 0;
        s.DKTankReserve = -5;
        const auto marks = Dosing::CheckParams(s, 4, 27);
        EXPECT_EQ(marks[Dosing::Surge].reason, dosing == 0 ? "The dose volume can not be less than zero."
                                                           : "The surge volume can not be less than zero.");
        EXPECT_EQ(marks[Dosing::Reserve].reason, "The reserve volume can not be less than zero.");
    }
}

TEST(DosingChecks, SurgeHelpFollowsTheDosingMode)
{
    // Returns the help text of the stTVSurge tag, or an empty string if no such tag is listed.
    auto surgeTag = [](int dosing) {
        for (const auto& [name, text] : Dosing::DosingHelpTags(dosing))
            if (QString(name) == "stTVSurge") return text;
        return QString();
    };
    EXPECT_EQ(surgeTag(0), "The volume between the On float and the Off float.");
    EXPECT_EQ(surgeTag(1), "The volume between the High Water Alarm float and the Timer Off float.");
}

} // namespace
