// The rows of each design value box by system type, valve and unit system: label,
// value and unit lines, and the number texts.
#include "ReportsTestSupport.h"

#include "reports/DesignBoxes.h"
#include "reports/ReportNumbers.h"

using namespace reports;

namespace {
// Splits a comma list into fields; empty fields still count, so rows stay lined up with values.
QStringList L(const QString& list) { return Fields(list); }

// Any valve model other than "None" counts as a valve here. The add-on label is set, so the last
// row of each box has a name.
SystemType WithValve(bool valve)
{
    SystemType s;
    s.ValveModel = valve ? QStringLiteral("KA04") : QStringLiteral("None");
    s.AddonLbl = QStringLiteral("'Add-on' Friction Losses");
    return s;
}

struct Lines {
    QStringList labels, units;
};
} // namespace

// Decimals rounds half up (12.25 → 12.3) and keeps at least one decimal (3 → "3.0"). It drops
// trailing zeros beyond that, so 1.5 at two places stays "1.5", and it never switches to exponent
// form (1e7).
TEST(ReportNumbersTest, PatternAndDecimalTexts)
{
    struct Case {
        float value;
        int places;
        const char* expect;
    } cases[] = {{1.2345f, 2, "1.23"}, {1.5f, 2, "1.5"},  {24.06f, 1, "24.1"}, {12.25f, 1, "12.3"},
                 {12.04f, 1, "12.0"},  {3.f, 1, "3.0"},   {2.46f, 1, "2.5"},   {25.f, 1, "25.0"},
                 {0.5f, 1, "0.5"},     {1e7f, 1, "10000000.0"}};
    for (const Case& c : cases) EXPECT_EQ(Decimals(c.value, c.places), QString::fromLatin1(c.expect)) << c.value;
    // Values this small still print as "0.0", not in exponent form.
    EXPECT_EQ(PatternText(1e-6), QStringLiteral("0.0"));
    EXPECT_EQ(Plain(150.f), QStringLiteral("150"));
    EXPECT_EQ(Plain(2.5f), QStringLiteral("2.5"));
    EXPECT_EQ(Plain(1e9f), QStringLiteral("1000000000")); // never in exponent form
    // PlainDecimals keeps exactly the places asked for, and zero places gives a whole number.
    EXPECT_EQ(PlainDecimals(12.f, 1), QStringLiteral("12.0"));
    EXPECT_EQ(PlainDecimals(450.f, 0), QStringLiteral("450"));
    EXPECT_EQ(Fields(QStringLiteral("a,,b,")).size(), 4); // empty fields count
}

TEST(ValueBoxContentTest, ParametersRowsByMode)
{
    // A valve adds three rows (9 → 12 and 18 → 21) and pressurization adds nine (12 → 21). Metric
    // swaps inches, feet and gpm for mm, m and L/s.
    struct Case {
        bool pressurized, valve;
        int metric;
        int rows;
        const char* firstUnits;
    } cases[] = {{false, true, 0, 12, "inches,feet,,inches,,feet,,inches,feet,gpm,inches,feet"},
                 {false, false, 1, 9, "mm,m,,mm,,m,L/s,mm,m"},
                 {true, true, 0, 21, "inches,feet,,inches,,feet,,inches,feet,feet,,inches,,feet,,inches,inches,"
                                     "feet,feet,inches,feet"},
                 {true, false, 1, 18, "mm,m,,mm,,m,m,,mm,,m,,mm,mm,m,m,mm,m"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pressurized << c.valve << c.metric);
        SystemType s = WithValve(c.valve);
        s.OrificeSizeStr = QStringLiteral("1/8");
        s.Flowmeter = QStringLiteral("None");
        // Row 1 is the transport length, so its value must read "150".
        s.TransLengthPreV = 150;
        const BoxContent box = ParametersBox({s, c.metric, c.pressurized});
        EXPECT_EQ(box.title, QStringLiteral("Parameters"));
        EXPECT_EQ(L(box.labels).size(), c.rows);
        EXPECT_EQ(box.values.size(), c.rows);
        EXPECT_EQ(box.units, QString::fromLatin1(c.firstUnits));
        EXPECT_EQ(L(box.labels)[1], c.valve ? QStringLiteral("Transport Length Before Valve")
                                            : QStringLiteral("Transport Length"));
        EXPECT_EQ(box.values[1], QStringLiteral("150"));
        EXPECT_EQ(L(box.labels).last(), s.AddonLbl);
        // The flow meter keeps its unit when there is none.
        EXPECT_EQ(box.values[c.rows - 2], QStringLiteral("None"));
        // The second-to-last row is the flow meter; its unit stays inches, or mm in metric.
        EXPECT_EQ(L(box.units)[c.rows - 2], c.metric ? QStringLiteral("mm") : QStringLiteral("inches"));
        // The orifice size is listed only for pressurized systems.
        EXPECT_EQ(box.values.contains(QStringLiteral("1/8")), c.pressurized);
    }
}

TEST(ValueBoxContentTest, CalculationsRowsByMode)
{
    SystemType s = WithValve(true);
    s.FlowRatePerOrifice = 1.2345f;
    s.OrificesPerZone = 24;
    s.ActualFlowRate = 24.06f;
    s.LinesPerZone = 6;
    s.PercentDiff = 12.25f;
    s.VelocityTransPreV = 2.46f;
    s.VelocityTransPostV = 3;
    const BoxContent withValve = CalculationsBox({s, 0, true});
    EXPECT_EQ(L(withValve.labels),
              (QStringList{"Minimum Flow Rate per Orifice", "Number of Orifices per Zone", "Total Flow Rate per Zone",
                           "Number of Laterals per Zone", "% Flow Differential 1st/Last Orifice",
                           "Transport Velocity Before Valve", "Transport Velocity After Valve"}));
    // Flow per orifice keeps two places (1.2345 → 1.23), counts print as whole numbers, and the
    // other rows get one decimal (3 → "3.0").
    EXPECT_EQ(withValve.values, (QStringList{"1.23", "24", "24.1", "6", "12.3", "2.5", "3.0"}));
    EXPECT_EQ(L(withValve.units), (QStringList{"gpm", "", "gpm", "", "%", "fps", "fps"}));

    s.ValveModel = QStringLiteral("None");
    // Metric without a valve gives six rows, with no velocity after a valve.
    EXPECT_EQ(CalculationsBox({s, 1, true}).units, QStringLiteral("L/s,,L/s,,%,m/s"));
    const BoxContent plain = CalculationsBox({s, 0, false});
    // A non-pressurized system without a valve has a single row, so its label string contains no
    // comma.
    EXPECT_EQ(plain.labels, QStringLiteral("Transport Velocity"));
    EXPECT_EQ(plain.values, QStringList{"2.5"});
    EXPECT_EQ(plain.units, QStringLiteral("fps"));
    s.ValveModel = QStringLiteral("KA04");
    const BoxContent plainValve = CalculationsBox({s, 1, false});
    EXPECT_EQ(L(plainValve.labels), (QStringList{"Transport Velocity Before Valve", "Transport Velocity After Valve"}));
    EXPECT_EQ(plainValve.units, QStringLiteral("m/s,m/s"));
}

TEST(ValueBoxContentTest, FrictionRowsByMode)
{
    SystemType s = WithValve(true);
    s.DischHL = 12.04f;
    s.TransHLPreV = 3;
    s.ValveHL = 2.46f;
    const BoxContent full = FrictionBox({s, 0, true});
    EXPECT_EQ(L(full.labels),
              (QStringList{"Loss through Discharge", "Loss in Transport Before Valve", "Loss through Valve",
                           "Loss in Transport after Valve", "Loss in Manifold", "Loss in Laterals",
                           "Loss through Flowmeter", "'Add-on' Friction Losses"}));
    // The first three losses round to one decimal: 12.04 → 12.0, 3 → 3.0, 2.46 → 2.5.
    EXPECT_EQ(full.values.mid(0, 3), (QStringList{"12.0", "3.0", "2.5"}));
    EXPECT_EQ(full.units, QStringLiteral("feet,feet,feet,feet,feet,feet,feet,feet"));

    s.ValveModel = QStringLiteral("None");
    s.AddonLbl.clear();
    const BoxContent plain = FrictionBox({s, 1, false});
    // Without a valve, a non-pressurized design still lists "Loss through Valve". A cleared add-on
    // label leaves an empty last row, giving five rows.
    EXPECT_EQ(L(plain.labels), (QStringList{"Loss through Discharge", "Loss in Transport", "Loss through Valve",
                                            "Loss through Flowmeter", ""}));
    EXPECT_EQ(plain.values.size(), 5);
    EXPECT_EQ(plain.units, QStringLiteral("m,m,m,m,m"));
    // A pressurized design without a valve has seven rows, one fewer than the full eight.
    EXPECT_EQ(FrictionBox({s, 1, true}).values.size(), 7);
    s.ValveModel = QStringLiteral("KA04");
    // Non-pressurized with a valve has six rows, all in feet.
    EXPECT_EQ(FrictionBox({s, 0, false}).units, QStringLiteral("feet,feet,feet,feet,feet,feet"));
}

TEST(ValueBoxContentTest, VolumesAndPumpSizeRowsByMode)
{
    SystemType s = WithValve(false);
    s.VolTransPreV = 12;
    s.VolManifold = 1.04f;
    s.VolLaterals = 3.33f;
    s.VolTotalPreV = 0.26f;
    s.VolTotalPostV = 0.26f; // each rounds to 0.3, the sum once to 0.5
    const BoxContent pressurized = VolumesBox({s, 0, true});
    EXPECT_EQ(L(pressurized.labels),
              (QStringList{"Vol of Transport Line", "Vol of Manifold", "Vol of Laterals per Zone", "Total Volume"}));
    // Each part rounds to one decimal: 1.04 → 1.0 and 3.33 → 3.3.
    EXPECT_EQ(pressurized.values, (QStringList{"12.0", "1.0", "3.3", "0.5"}));
    EXPECT_EQ(pressurized.units, QStringLiteral("gals,gals,gals,gals"));
    EXPECT_EQ(VolumesBox({s, 1, false}).units, QStringLiteral("L"));
    s.ValveModel = QStringLiteral("KA04");
    // A valve adds two rows to the pressurized volumes, making six.
    EXPECT_EQ(VolumesBox({s, 0, true}).values.size(), 6);
    EXPECT_EQ(VolumesBox({s, 1, false}).units, QStringLiteral("L,L"));

    s.ActualFlowRate = 22.04f;
    s.TDH = 25;
    const BoxContent size = PumpSizeBox({s, 0, false});
    EXPECT_EQ(L(size.labels), (QStringList{"Design Flow Rate", "Total Dynamic Head"}));
    // Design flow 22.04 and head 25 each print to one decimal.
    EXPECT_EQ(size.values, (QStringList{"22.0", "25.0"}));
    EXPECT_EQ(size.units, QStringLiteral("gpm,feet"));
    EXPECT_EQ(PumpSizeBox({s, 1, true}).units, QStringLiteral("L/s,m"));
}

// The calculation takes any letter case of "None" for no valve and computes no line
// after it; the boxes must not list that line's length, pipe, loss or volume.
TEST(ValueBoxContentTest, NoValveInAnyLetterCaseListsNoLineAfterIt)
{
    struct Case {
        const char* valve;
        bool listsAfterValve;
    } cases[] = {{"None", false}, {"none", false}, {"NONE", false}, {"KA04", true}, {"ka04", true}};
    for (const Case& c : cases) {
        for (const bool pressurized : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.valve << (pressurized ? " pressurized" : " gravity"));
            SystemType s = WithValve(true);
            s.ValveModel = QString::fromLatin1(c.valve);
            s.TransLengthPostV = 100;
            s.TransPCPostV = QStringLiteral("SCH 80");
            s.TransSizePostV = QStringLiteral("1.25");
            // The fields are the system, the metric flag, then the pressurized flag, the same
            // order the brace lists above use.
            const DesignMode mode{s, 0, pressurized};
            const BoxContent parameters = ParametersBox(mode);
            EXPECT_EQ(L(parameters.labels).contains(QStringLiteral("Transport Length After Valve")), c.listsAfterValve);
            EXPECT_EQ(parameters.values.contains(QStringLiteral("100")), c.listsAfterValve);
            EXPECT_EQ(parameters.values.contains(QStringLiteral("SCH 80")), c.listsAfterValve);
            // Parameters must have as many units as values, so the rows stay aligned.
            EXPECT_EQ(L(parameters.units).size(), parameters.values.size());
            for (const BoxContent& box : {CalculationsBox(mode), FrictionBox(mode), VolumesBox(mode)}) {
                SCOPED_TRACE(box.title.toStdString());
                // Checks the raw label string, ignoring case, so both "After Valve" and "after
                // Valve" labels are caught.
                EXPECT_EQ(box.labels.contains(QStringLiteral("after valve"), Qt::CaseInsensitive), c.listsAfterValve);
                EXPECT_EQ(L(box.labels).size(), box.values.size());
            }
        }
    }
}
