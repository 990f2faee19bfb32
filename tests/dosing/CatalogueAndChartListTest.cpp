// The shipped pump catalogue as the dosing package and the chart list read it.
#include "chart/ChartList.h"
#include "chart/PumpCatalogue.h"
#include "core/Globals.h"
#include "platform/Dialogs.h"
#include "platform/XmlDocument.h"
#include "support/TestSupport.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

TEST(ShippedCatalogue, EveryCurveCoversTheRangeItsDescriptionPromises)
{
    platform::ScopedScriptedDialogs dialogs;
    // Loads the shipped catalogue into Globals::PumpData; scripted dialogs catch anything the
    // loader reports.
    chart::LoadPumpDataFile(testsupport::ResourcePath("program/PumpData.xml"));
    ASSERT_FALSE(Globals::PumpData.empty());
    const QRegularExpression bestRange(QStringLiteral("Best range [0-9.]+ to ([0-9.]+) gpm"));
    int promised = 0;
    for (const auto& c : Globals::PumpData) {
        for (const auto& pump : c.Curve) {
            // The capture is the upper gpm bound. For example, "Best range 5 to 30 gpm" requires
            // the curve's last flow to be at least 300 tenths.
            const auto m = bestRange.match(pump.Description);
            if (!m.hasMatch() || pump.Data.empty())
                continue;
            ++promised;
            // Flows are held in tenths of a gallon per minute.
            EXPECT_GE(pump.Data.back()[0], m.captured(1).toFloat() * 10) << pump.Caption.toStdString();
            EXPECT_GT(pump.Data.back()[1], 0) << pump.Caption.toStdString();
        }
    }
    // At least one curve must have been checked, so an empty or changed catalogue cannot pass by
    // skipping every curve.
    EXPECT_GT(promised, 0);
    // PumpData is global, so it is cleared to keep it from leaking into later tests.
    Globals::ResetForTests();
}

TEST(ChartList, PumpsOfAChartAndItsCheckState)
{
    platform::XmlDocument doc;
    // Chart "Other" has the name attribute "Other" but the Name element "Renamed", and "Empty" has
    // no curves.
    ASSERT_TRUE(doc.Parse(R"(<PumpData>
        <Chart name="A"><Name>A</Name><Curve><Name>X</Name></Curve><Curve><Name>Y</Name></Curve>
          <Curve><Name>Z</Name></Curve></Chart>
        <Chart name="Joe's"><Name>Joe's</Name><Curve><Name>RU2005</Name></Curve></Chart>
        <Chart name="Other"><Name>Renamed</Name><Curve><Name>Q</Name></Curve></Chart>
        <Chart name="Empty"><Name>Empty</Name></Chart></PumpData>)"));
    EXPECT_EQ(chart::PumpsOfChart(doc, "A").join(','), "X,Y,Z");
    // The chart name is bound, so an apostrophe is just a character.
    EXPECT_EQ(chart::PumpsOfChart(doc, "Joe's").join(','), "RU2005");
    // Looking up "Renamed" finds nothing, so charts are matched by their name attribute and not by
    // the Name element.
    EXPECT_TRUE(chart::PumpsOfChart(doc, "Renamed").isEmpty());
    EXPECT_TRUE(chart::PumpsOfChart(doc, "Empty").isEmpty());

    // 0 means none of the chart's pumps is shown, 1 means all of them in any order and case, and 2
    // means some. "XX,Y" gives 2 because only Y matches; XX does not count as X.
    struct Case {
        const char* shown;
        int state;
    } cases[] = {{"", 0}, {"X,Y,Z", 1}, {"z,x,y", 1}, {"X,Z", 2}, {"RU2005", 0}, {"XX,Y", 2}};
    for (const Case& c : cases)
        EXPECT_EQ(chart::ChartCheckState({"X", "Y", "Z"}, c.shown), c.state) << c.shown;
    // A chart with no pumps is 0 whatever is shown.
    EXPECT_EQ(chart::ChartCheckState({}, "X"), 0);
}

TEST(ChartList, AWholeEntryNeverAPartOfOne)
{
    // An entry must match a whole list item, ignoring case; an empty list shows nothing, not even
    // an empty name.
    EXPECT_FALSE(chart::IsShown("RU2005", "RU200"));
    EXPECT_FALSE(chart::IsShown("RU2005,DO1503", "2005"));
    EXPECT_TRUE(chart::IsShown("RU2005,DO1503", "do1503"));
    EXPECT_FALSE(chart::IsShown("", ""));
}

TEST(ChartList, MinimumLevelQuestion)
{
    struct Case {
        const char* pumps;
        const char* offText;
        bool asks;
    } cases[] = {
        {"RI5005", "18", true},  {"RI5005", "", true},      {"RI5005", "abc", true}, {"RI5005", "19", false},
        {"RI5005", "19.5", false}, {"RI5005", "20", false}, {"RI5005,RI7507", "10", false}, {"RU2005", "10", false},
    };
    // An off level below 19, empty or not a number asks the question when RI5005 is the only pump.
    // From 19 up it does not ask, and it does not ask in these cases when another pump is listed
    // or a different pump is used.
    for (const Case& c : cases)
        EXPECT_EQ(chart::AsksMinimumLevel(c.pumps, c.offText), c.asks) << c.pumps << " " << c.offText;
    EXPECT_EQ(chart::MinimumLevelMessage(1), "The RI5005 pump has a minimum liquid level of 19\", do you want to "
                                             "change the Redundant Off float to 19\"?");
    EXPECT_TRUE(chart::IsDiscontinued("discontinued - DO Series"));
}

} // namespace
