/*
 * Tests the pipe class tables: the built-in US and metric classes, inside-diameter lookup by
 * class, size and unit flag, the class and size menus, and user classes and coefficient rows added
 * at run time. They also check how bad input is recorded in ErrorReportingProperties or told in a
 * dialog. Each test builds its own PipeClassType. The error tests wrap the shared static error
 * state in ErrorStateReset and script the dialogs, so no real window opens and no report carries
 * into the next test.
 */
#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"
#include "core/PipeClassType.h"
#include "platform/Dialogs.h"
#include "platform/PopupRows.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

// Clears the static error report when built and again when destroyed, so the report is cleared
// even when an ASSERT ends the test early.
struct ErrorStateReset {
    ErrorStateReset() { ErrorReportingProperties::ResetForTests(); }
    ~ErrorStateReset() { ErrorReportingProperties::ResetForTests(); }
};

// Size and ID are parallel lists: sizes[j] is answered with ids[j], and the tests rely on that
// pairing.
PipeType userClass(const QString& name, QStringList sizes, QStringList ids)
{
    PipeType p;
    p.Name = name;
    p.Size = std::move(sizes);
    p.ID = std::move(ids);
    return p;
}

TEST(PipeClassType, BuiltInClassesOfBothUnitSystems)
{
    PipeClassType pipes;
    const QStringList names = {"40", "80", "125", "160", "200", "315"};
    EXPECT_EQ(pipes.USPipeNames, names);
    EXPECT_EQ(pipes.MetricPipeNames, names);
    EXPECT_EQ(pipes.USMaxDefaultNames, 5);
    EXPECT_EQ(pipes.MetricMaxDefaultNames, 5);
    // Rows per built-in class, in the order of names; both unit systems share the counts, and
    // every class must have one ID per size.
    const int counts[6] = {15, 15, 11, 12, 14, 12};
    for (int c = 0; c < 6; ++c) {
        const PipeType& us = pipes.USPipeClasses[size_t(c)];
        const PipeType& metric = pipes.MetricPipeClasses[size_t(c)];
        EXPECT_EQ(us.Name, names[c]);
        EXPECT_EQ(us.Size.size(), counts[c]) << us.Name.toStdString();
        EXPECT_EQ(us.ID.size(), us.Size.size());
        EXPECT_EQ(metric.Size.size(), counts[c]);
        EXPECT_EQ(metric.ID.size(), metric.Size.size());
    }
    // Index 2 is class "125": its metric sizes run from 32 to 300 mm.
    EXPECT_EQ(pipes.MetricPipeClasses[2].Size.first(), "32");
    EXPECT_EQ(pipes.MetricPipeClasses[2].Size.last(), "300");
    // US class "125" has no 2.50 size, while class "160" has one (it answers 2.655 below).
    EXPECT_FALSE(pipes.USPipeClasses[2].Size.contains("2.50"));
    EXPECT_EQ(pipes.USPipeClasses[5].Size.last(), "6.00");
    EXPECT_EQ(pipes.USPipeClasses[4].Size.first(), "0.75");
    // Converting the metric diameters leaves the US texts as they are.
    EXPECT_EQ(pipes.USPipeClasses[0].ID[5], "2.067");
    EXPECT_EQ(pipes.PipeCoeff_Names, QStringList({"Default", "Alt140", "Alt130", "Alt120", "Alt110", "Alt100"}));
    EXPECT_EQ(pipes.PipeCoeff_Values, QStringList({"150", "140", "130", "120", "110", "100"}));
}

TEST(PipeClassType, InsideDiametersInInches)
{
    PipeClassType pipes;
    // Flag 0 reads the size as a US text and flag 1 as a metric one; in these cases flags 2 and -1
    // answer like 1, and -1.0 means not found. For example, "40" with "2.00" under flag 1 fails
    // because the metric list holds "50", not "2.00".
    const struct {
        const char* cls;
        const char* size;
        int flag;
        float expected;
    } cases[] = {
        {"40", "2.00", 0, 2.067f},  {"40", "50", 1, 2.067f},     {"40", "50", 2, 2.067f},
        {"40", "50", -1, 2.067f},   {"80", "12.0", 0, 11.376f},  {"315", "15", 1, 0.716f},
        {"200", "20", 1, 0.93f},    {"125", "0.50", 0, -1.0f},   {"125", "15", 1, -1.0f},
        {"90", "2.00", 0, -1.0f},   {"40", "2.00", 1, -1.0f},    {"40", "50", 0, -1.0f},
        {"160", "2.50", 0, 2.655f},
    };
    for (const auto& c : cases) {
        EXPECT_FLOAT_EQ(pipes.PipeID(c.cls, c.size, c.flag), c.expected)
            << c.cls << " " << c.size << " flag " << c.flag;
    }
    // Every metric twin answers its US diameter to single precision.
    for (size_t c = 0; c < 6; ++c) {
        const PipeType& us = pipes.USPipeClasses[c];
        const PipeType& metric = pipes.MetricPipeClasses[c];
        for (qsizetype j = 0; j < us.Size.size(); ++j) {
            // Pairing by index j shows that each metric class lists its sizes in the same order
            // and number as its US twin.
            EXPECT_FLOAT_EQ(pipes.PipeID(metric.Name, metric.Size[j], 1), pipes.PipeID(us.Name, us.Size[j], 0))
                << us.Name.toStdString() << " " << us.Size[j].toStdString();
        }
    }
}

TEST(PipeClassType, MenusOfClassesAndSizes)
{
    PipeClassType pipes;
    // The menu starts with a "stale" row, so an equal result shows that SetPCMenu replaces the
    // rows rather than appending to them.
    platform::StringRows menu({"stale"});
    pipes.SetPCMenu(&menu, 1);
    EXPECT_EQ(menu.Rows(), pipes.MetricPipeNames);
    pipes.SetSizeMenu(&menu, "315", 0);
    EXPECT_EQ(menu.Rows(), pipes.USPipeClasses[5].Size);
    pipes.SetSizeMenu(&menu, "125", 1);
    EXPECT_EQ(menu.Rows().first(), "32");
    // An unknown class leaves the menu with no rows at all.
    pipes.SetSizeMenu(&menu, "no such class", 0);
    EXPECT_EQ(menu.ListCount(), 0);
}

TEST(PipeClassType, UserClassesReplaceOnlyTheirUnitSystem)
{
    PipeClassType pipes;
    // Flag 0 loads into the US tables. "Empty" has one size whose diameter text is empty.
    pipes.LoadUserClasses({userClass("PE", {"1.00", "1.50", "2.00"}, {"1.1", "0", "2.1"}),
                           userClass("Empty", {"3.00"}, {""})},
                          0);
    // 50.8 mm is 2.0 inches (50.8 / 25.4), which is checked below.
    pipes.LoadUserClasses({userClass("PEm", {"63"}, {"50.8"})}, 1);
    EXPECT_EQ(pipes.USPipeNames, QStringList({"40", "80", "125", "160", "200", "315", "PE", "Empty"}));
    // Rows with a zero or empty diameter are dropped; a class with none left stays listed.
    EXPECT_EQ(pipes.USPipeClasses[6].Size, QStringList({"1.00", "2.00"}));
    EXPECT_EQ(pipes.USPipeClasses[7].Size.size(), 0);
    // Class names match without regard to case: "pe" finds "PE".
    EXPECT_FLOAT_EQ(pipes.PipeID("pe", "2.00", 0), 2.1f);
    // Size 1.50 had the diameter "0", so it was dropped and the lookup fails.
    EXPECT_EQ(pipes.PipeID("PE", "1.50", 0), -1.0f);
    EXPECT_FLOAT_EQ(pipes.PipeID("PEm", "63", 1), 2.0f); // millimetres answered in inches

    // A second load replaces the first; the metric user classes stay.
    pipes.LoadUserClasses({userClass("PVC", {"4.00"}, {"4.1"})}, 0);
    // Six built-ins plus "PVC" gives 7; "PE" and "Empty" from the first load are gone.
    EXPECT_EQ(pipes.USPipeNames.size(), 7);
    EXPECT_EQ(pipes.USPipeNames.last(), "PVC");
    EXPECT_EQ(pipes.USPipeClasses.size(), 7u);
    EXPECT_EQ(pipes.MetricPipeNames.last(), "PEm");
    // An empty list removes the metric user classes, leaving the six built-ins.
    pipes.LoadUserClasses({}, 1);
    EXPECT_EQ(pipes.MetricPipeNames.size(), 6);
    EXPECT_EQ(pipes.MetricPipeClasses.size(), 6u);
}

TEST(PipeClassType, DiametersBeyondTheRangeOfASingleAreFinite)
{
    PipeClassType pipes;
    const QString digits(400, QLatin1Char('9'));
    // 1e-400 is too small for a double and reads as 0, 1e309 and the 400 nines are too large, and
    // -1e40 is too large for a float. All of them go through the same loader.
    pipes.LoadUserClasses({userClass("X", {"tiny", "huge", "long", "-huge"}, {"1e-400", "1e309", digits, "-1e40"})}, 0);
    pipes.LoadUserClasses({userClass("Xm", {"huge"}, {"1e40"})}, 1);
    const float big = std::numeric_limits<float>::max();
    EXPECT_EQ(pipes.PipeID("X", "tiny", 0), -1.0f); // reads as 0, so the size is left out
    // An overflowing diameter is held at the largest float; a negative one is held at its
    // negative.
    EXPECT_EQ(pipes.PipeID("X", "huge", 0), big);
    EXPECT_EQ(pipes.PipeID("X", "long", 0), big);
    EXPECT_EQ(pipes.PipeID("X", "-huge", 0), -big);
    // Even after the millimetre value is converted to inches, it is not infinite.
    EXPECT_TRUE(std::isfinite(pipes.PipeID("Xm", "huge", 1)));
}

TEST(PipeClassType, UserClassNamedLikeABuiltInOne)
{
    PipeClassType pipes;
    // The user's "40" is appended after the built-in "40", so the class list holds the name twice.
    pipes.LoadUserClasses({userClass("40", {"2.00", "14.0"}, {"1.9", "13.1"})}, 0);
    platform::StringRows menu;
    pipes.SetPCMenu(&menu, 0);
    EXPECT_EQ(menu.Rows().count("40"), 2);
    pipes.SetSizeMenu(&menu, "40", 0);
    // The size menu takes the first class with that name, which is the built-in one.
    EXPECT_EQ(menu.Rows(), pipes.USPipeClasses[0].Size);
    EXPECT_FLOAT_EQ(pipes.PipeID("40", "2.00", 0), 2.067f); // built-in first
    EXPECT_FLOAT_EQ(pipes.PipeID("40", "14.0", 0), 13.1f);  // then the user's
}

TEST(PipeClassType, CoefficientRowsOnlyGrow)
{
    PipeClassType pipes;
    // Loading the same rows twice appends them again: 6 built-in rows plus 2 plus 2 gives 10.
    pipes.LoadUserCoeff({"Old PVC", "Steel"}, {"135", "100"});
    pipes.LoadUserCoeff({"Old PVC", "Steel"}, {"135", "100"});
    EXPECT_EQ(pipes.PipeCoeff_Names.size(), 10);
    EXPECT_EQ(pipes.PipeCoeff_Names.mid(6), QStringList({"Old PVC", "Steel", "Old PVC", "Steel"}));
    EXPECT_EQ(pipes.PipeCoeff_Values.at(7), "100");
    EXPECT_EQ(pipes.PipeCoeff_Names.first(), "Default");
}

TEST(PipeClassType, BrokenInputIsReported)
{
    ErrorStateReset reset;
    platform::ScopedScriptedDialogs dialogs;
    PipeClassType pipes;

    // Two sizes with one diameter makes the metric load read past the ID list. The report carries
    // the module name, the spot and the exception kind.
    pipes.LoadUserClasses({userClass("Short", {"1.00", "2.00"}, {"1.1"})}, 1);
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Module, "PipeClass-LoadUserClasses");
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Spot, 9);
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_ErrorType(), "OutOfBoundsException");

    // Two names with one value: the report names LoadUserCoeff, and name "B" is already stored
    // when the value is found missing.
    pipes.LoadUserCoeff({"A", "B"}, {"120"});
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Module, "PipeClass-LoadUserCoeff");
    EXPECT_EQ(pipes.PipeCoeff_Names.last(), "B"); // appended before the missing value was found

    // A null menu is recorded as a NilObjectException and is not dereferenced.
    pipes.SetPCMenu(nullptr, 0);
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Module, "PipeClass-SetPCMenu");
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_ErrorType(), "NilObjectException");
}

TEST(PipeClassType, LookupFailureIsToldAndAnswersMinusOne)
{
    ErrorStateReset reset;
    platform::ScopedScriptedDialogs dialogs;
    PipeClassType pipes;
    // With the last diameter removed, the lookup of "12.0" in class "40" fails.
    pipes.USPipeClasses[0].ID.removeLast(); // a size without a diameter
    // The spot set here comes back as the number after the module name in the dialog text.
    ErrorReportingProperties::ErrorReport_Spot = 7;
    EXPECT_EQ(pipes.PipeID("40", "12.0", 0), -1.0f);
    ASSERT_EQ(dialogs->asked.size(), 1u);
    const auto& m = dialogs->asked[0].message;
    EXPECT_EQ(m.message, "An error occured in section PipeClass-PipeID:7");
    EXPECT_EQ(m.actionCaption, "OK");
    EXPECT_TRUE(m.cancelCaption.isEmpty());
    EXPECT_TRUE(m.alternateCaption.isEmpty());
    EXPECT_EQ(m.icon, 2);
    EXPECT_FALSE(m.explanation.isEmpty());
    // The failure is told through the dialog only; the error report stays empty.
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Module, ""); // not reported
}

} // namespace
