/*
 * Tests Dosing::DK_DeterminePump, which picks a pump by zone flow in gallons per minute and
 * converts a metric flow from L/s first. The first form takes the design and unit flag as
 * arguments. The second reads Globals::SysVal and Globals::MetricFlag, and when no design is open
 * it answers an empty string and records an error.
 */
#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"
#include "core/SystemType.h"
#include "dosing/DeterminePump.h"
#include "platform/Dialogs.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(DeterminePump, ByZoneFlowInGallonsPerMinute)
{
    // The bands close on the top value: up to 17 gpm gives DO1503, above that to 26 RU2005, to 39
    // RO3005, and above 39 RU5005.
    struct Case {
        float flow;
        int32_t metric;
        const char* pump;
    } cases[] = {
        {0, 0, "DO1503"},     {17, 0, "DO1503"},   {17.5f, 0, "RU2005"}, {26, 0, "RU2005"},
        {26.01f, 0, "RO3005"}, {39, 0, "RO3005"},  {39.1f, 0, "RU5005"}, {500, 0, "RU5005"},
        {NAN, 0, "DO1503"},   // a flow that is no number is not above 17
        // Metric flows are converted first: 1.5 L/s is 23.8 gpm, 1 L/s 15.9 gpm, 2 L/s 31.7 gpm, 2.5 L/s 39.6 gpm.
        {1.5f, 1, "RU2005"},  {1, 1, "DO1503"},    {2, 1, "RO3005"},     {2.5f, 1, "RU5005"},
        {17, 1, "RU5005"},    // 17 L/s is 269 gpm, not 17 gpm
    };
    for (const Case& c : cases) {
        SystemType s;
        s.ActualFlowRate = c.flow;
        EXPECT_EQ(Dosing::DK_DeterminePump(s, c.metric), c.pump) << c.flow << (c.metric ? " L/s" : " gpm");
    }
}

TEST(DeterminePump, ReadsTheOpenDesign)
{
    // The open design and unit flag are global, so they are saved here and restored at the end of
    // the test.
    auto saved = Globals::SysVal;
    const int32_t savedUnit = Globals::MetricFlag;
    Globals::SysVal = std::make_shared<SystemType>();
    Globals::SysVal->ActualFlowRate = 1.5f;
    Globals::MetricFlag = 1;
    EXPECT_EQ(Dosing::DK_DeterminePump(), "RU2005");
    Globals::MetricFlag = 0;
    EXPECT_EQ(Dosing::DK_DeterminePump(), "DO1503");

    platform::ScopedScriptedDialogs dialogs;
    ErrorReportingProperties::ResetForTests();
    // With no design open, the answer is empty and the error is recorded under DK_DeterminePump.
    Globals::SysVal.reset();
    EXPECT_EQ(Dosing::DK_DeterminePump(), "");
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Module, "DK_DeterminePump");
    ErrorReportingProperties::ResetForTests();

    Globals::SysVal = saved;
    Globals::MetricFlag = savedUnit;
}

} // namespace
