// The input rules: which rows each design raises, at which level, and whether the
// design is computed.
#include "BehaviourFixture.h"

#include "platform/Text.h"

#include <QElapsedTimer>
#include <functional>

using behaviour::MainWindowTest;

namespace {

// Each case holds an edit applied to a copy of the sample in its unit system, plus the input rows
// expected as (row, level) pairs in row order.
struct RuleCase {
    const char* name;
    bool pressurized;
    int metric;
    std::function<void(SystemType&)> change;
    std::vector<std::pair<int, int>> raised; // input rows only: 0-9, 21-24
    // This says whether the calculation should run after the edit.
    bool computed;
};

// Rows 10 through 20 are filtered out, so each case compares only the input rows.
bool IsInputRow(int row) { return row <= 9 || row >= 21; }

} // namespace

TEST_F(MainWindowTest, InputRulesRaiseTheirRowsAndHoldBackTheCalculationOnErrors)
{
    // Across these cases, any level-2 row holds the calculation back, while level-1 and level-3
    // rows let it run. For example, a lift of 60 on 40 + 20 of transport passes and 61 fails. With
    // no valve, 45 fails on the same lengths. Laterals that do not divide among the zones, such as
    // 6 on 4, raise rows 0 and 3, while 8 on 4 passes. Spacing 0.04 on 500 ft means 12,500
    // orifices, which is over the 10,000 allowed on a lateral.
    const RuleCase cases[] = {
        {"sample", true, 0, [](SystemType&) {}, {}, true},
        {"4 zones, 6 laterals", true, 0, [](SystemType& s) { s.ValveModel = "KA04"; s.TransLengthPostV = 20; },
         {{0, 2}, {3, 2}}, false},
        {"4 zones, 8 laterals", true, 0,
         [](SystemType& s) { s.ValveModel = "KA04"; s.TransLengthPostV = 20; s.LateralsPerCell = 8; }, {}, true},
        {"lift 60 on 40+20", true, 0,
         [](SystemType& s) { s.ValveModel = "KA02"; s.TransLengthPreV = 40; s.TransLengthPostV = 20; s.ManifoldLift = 60; },
         {}, true},
        {"lift 61 on 40+20", true, 0,
         [](SystemType& s) { s.ValveModel = "KA02"; s.TransLengthPreV = 40; s.TransLengthPostV = 20; s.ManifoldLift = 61; },
         {{1, 2}}, false},
        {"lift 45 on 40 + 20 after no valve", true, 0,
         [](SystemType& s) { s.ValveModel = "None"; s.TransLengthPreV = 40; s.TransLengthPostV = 20; s.ManifoldLift = 45; },
         {{1, 2}}, false},
        {"100 laterals", true, 0, [](SystemType& s) { s.LateralsPerCell = 100; }, {}, true},
        {"101 laterals, 2 zones", true, 0,
         [](SystemType& s) { s.LateralsPerCell = 101; s.ValveModel = "KA02"; s.TransLengthPostV = 5; },
         {{0, 2}, {2, 2}, {3, 2}}, false},
        {"0 laterals", true, 0, [](SystemType& s) { s.LateralsPerCell = 0; }, {{2, 2}}, false},
        {"lateral 500 ft", true, 0, [](SystemType& s) { s.LateralLength = 500; }, {}, true},
        {"lateral 501 ft", true, 0, [](SystemType& s) { s.LateralLength = 501; }, {{22, 2}}, false},
        {"orifice 0.25 in", true, 0, [](SystemType& s) { s.OrificeSize = 0.25f; s.OrificeSizeStr = "0.250"; }, {}, true},
        {"orifice 0.5 in", true, 0, [](SystemType& s) { s.OrificeSize = 0.5f; s.OrificeSizeStr = "0.500"; }, {{4, 1}},
         true},
        {"orifice 0.51 in", true, 0, [](SystemType& s) { s.OrificeSize = 0.51f; s.OrificeSizeStr = "0.510"; },
         {{5, 2}}, false},
        {"spacing 5 on 5 ft", true, 0, [](SystemType& s) { s.LateralLength = 5; s.OrificeSpacing = 5; }, {}, true},
        {"spacing 6 on 5 ft", true, 0, [](SystemType& s) { s.LateralLength = 5; s.OrificeSpacing = 6; }, {{7, 2}},
         false},
        {"spacing 40.3 on 40.3 ft", true, 0,
         [](SystemType& s) { s.LateralLength = 40.3f; s.OrificeSpacing = 40.3f; }, {{6, 1}}, true},
        {"spacing 0.5 ft", true, 0, [](SystemType& s) { s.OrificeSpacing = 0.5f; }, {{6, 1}}, true},
        {"10,001 orifices on a lateral", true, 0,
         [](SystemType& s) { s.LateralLength = 500; s.OrificeSpacing = 0.04f; }, {{7, 2}}, false},
        {"residual 10 ft", true, 0, [](SystemType& s) { s.ResidualHead = 10; }, {}, true},
        {"residual 10.5 ft", true, 0, [](SystemType& s) { s.ResidualHead = 10.5f; }, {{8, 1}}, true},
        {"residual 0", true, 0, [](SystemType& s) { s.ResidualHead = 0; }, {{9, 2}}, false},
        {"discharge Other", true, 0, [](SystemType& s) { s.DischSize = "Other"; }, {{23, 3}}, true},
        {"valve without length", true, 0, [](SystemType& s) { s.ValveModel = "KA02"; s.TransLengthPostV = 0; },
         {{24, 2}}, false},
        {"non-pressurized flow 0", false, 0, [](SystemType& s) { s.DesignFlow = 0; s.ResidualHead = 0; }, {{21, 2}},
         false},
        {"non-pressurized flow 30", false, 0, [](SystemType& s) { s.DesignFlow = 30; s.LateralsPerCell = 0; }, {},
         true},
        {"non-pressurized valve without length", false, 0,
         [](SystemType& s) { s.DesignFlow = 30; s.ValveModel = "KA02"; }, {{24, 2}}, false},
        {"metric sample", true, 1, [](SystemType&) {}, {}, true},
        {"metric lateral 150 m", true, 1, [](SystemType& s) { s.LateralLength = 150; }, {}, true},
        {"metric lateral 151 m", true, 1, [](SystemType& s) { s.LateralLength = 151; }, {{22, 2}}, false},
        {"metric orifice 8.0", true, 1, [](SystemType& s) { s.OrificeSize = 8; s.OrificeSizeStr = "8.000"; }, {},
         true},
        {"metric orifice 8.1", true, 1, [](SystemType& s) { s.OrificeSize = 8.1f; s.OrificeSizeStr = "8.100"; },
         {{4, 1}}, true},
        {"metric orifice 12.1", true, 1, [](SystemType& s) { s.OrificeSize = 12.1f; s.OrificeSizeStr = "12.100"; },
         {{5, 2}}, false},
        {"metric spacing 2.4", true, 1, [](SystemType& s) { s.OrificeSpacing = 2.4f; }, {}, true},
        {"metric spacing 0.3", true, 1, [](SystemType& s) { s.OrificeSpacing = 0.3f; }, {}, true},
        {"metric residual 3.5", true, 1, [](SystemType& s) { s.ResidualHead = 3.5f; }, {{8, 1}}, true},
    };
    for (const RuleCase& c : cases) {
        SCOPED_TRACE(c.name);
        SystemType design = c.metric ? behaviour::MetricDesign() : behaviour::UsDesign();
        // The edit changes only the case's copy, never the shared sample.
        c.change(design);
        Show(design, c.pressurized, c.metric);
        std::vector<std::pair<int, int>> inputRows;
        for (const auto& r : Raised())
            if (IsInputRow(r.first)) inputRows.push_back(r);
        // The comparison is order-sensitive, so rows must come back sorted by row number.
        EXPECT_EQ(inputRows, c.raised);
        EXPECT_EQ(w->CalculatingOK, c.computed);
        // A computed design shows its results; one held back is not charted.
        if (c.computed) {
            EXPECT_EQ(w->efTDH->Text(), wMain::ResultText(Design().TDH, 1));
        } else {
            // ChartingOK must be false whenever the calculation was held back.
            EXPECT_FALSE(w->ChartingOK);
        }
    }
}

// The spacing row stands for two faults; its badge and the message box name the one found.
TEST_F(MainWindowTest, TheSpacingErrorNamesItsCause)
{
    // Row 7 holds one of these two texts, and each case must show exactly one of them.
    const QString outOfRange = "Error: The value for the orifice spacing cannot be zero, nor greater than the length "
                               "of the laterals.";
    const QString tooSmall = "Error: The value for the orifice spacing is too small for the length of the laterals: "
                             "it would put more than 10,000 orifices on one lateral.  Increase the orifice spacing.";
    const struct {
        const char* name;
        float lateral, spacing;
        const QString& said;
    } cases[] = {
        {"6 on 5 ft", 5, 6, outOfRange},
        {"0.04 on 500 ft", 500, 0.04f, tooSmall},
        {"0 on 500 ft", 500, 0, outOfRange},
    };
    // Spacing larger than the lateral, or spacing 0, gives the out-of-range text. Spacing 0.04 on
    // 500 ft, which is 12,500 orifices, gives the too-small text.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SystemType design = behaviour::UsDesign();
        design.LateralLength = c.lateral;
        design.OrificeSpacing = c.spacing;
        Show(design);
        // The assertion ends the case early if row 7 is not an error, since the text checks would
        // then mean nothing.
        ASSERT_EQ(w->WarningList[7][0], 2);
        EXPECT_EQ(w->WarningText[7], c.said);
        EXPECT_TRUE(w->efMsgBox->Text().contains(c.said));
        // The other text must be absent from the message box.
        EXPECT_EQ(w->efMsgBox->Text().contains(c.said == tooSmall ? outOfRange : tooSmall), false);
    }
}

// A broken rule leaves the last TDH and chart flow on screen, and a valid value runs the
// calculation again.
TEST_F(MainWindowTest, AnEditThatBreaksARuleKeepsThePreviousResultsOnScreen)
{
    Show(behaviour::UsDesign());
    const QString tdh = w->efTDH->Text();
    const QString chartFlow = w->stGPMChart->Text();
    ASSERT_NE(tdh, QString());
    w->cboResidualHead->SetText("0");
    // The edit breaks only the residual-head rule, raised at error level.
    EXPECT_EQ(Raised(), (std::vector<std::pair<int, int>>{{9, 2}}));
    EXPECT_EQ(w->efTDH->Text(), tdh);
    EXPECT_EQ(w->stGPMChart->Text(), chartFlow);
    w->cboResidualHead->SetText("7");
    EXPECT_NE(w->efTDH->Text(), tdh);
}

// A fraction with no usable denominator, such as "1/", "3/0" or a bare "/", stores size 0. It
// raises only row 5 as an error, and "1/8" then stores 0.125 and calculates again.
TEST_F(MainWindowTest, AFractionWithoutDenominatorCountsAsNoOrifice)
{
    Show(behaviour::UsDesign());
    for (const char* typed : {"1/", "3/0", "/"}) {
        SCOPED_TRACE(typed);
        w->cboOrificeSize->SetText(typed);
        EXPECT_EQ(Design().OrificeSize, 0.f);
        EXPECT_EQ(Raised(), (std::vector<std::pair<int, int>>{{5, 2}}));
        EXPECT_FALSE(w->CalculatingOK);
    }
    w->cboOrificeSize->SetText("1/8");
    EXPECT_EQ(Design().OrificeSize, 0.125f);
    EXPECT_TRUE(w->CalculatingOK);
}

// Spacing 0.00001 on a 500 ft lateral would mean 50,000,000 orifices. The handler must flag row 7
// and return within one second.
TEST_F(MainWindowTest, ASpacingThatWouldPutTooManyOrificesOnALateralIsHeldBackAtOnce)
{
    SystemType design = behaviour::UsDesign();
    design.LateralLength = 500;
    Show(design);
    QElapsedTimer clock;
    clock.start();
    w->cboOrificeSpacing->SetText("0.00001");
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_EQ(w->WarningList[7][0], 2);
    EXPECT_FALSE(w->CalculatingOK);
}

// A manifold class and size missing from the pipe catalogue still calculate but cannot be charted.
// The message box names the pipe by class and size, and the menus keep the stored strings.
TEST_F(MainWindowTest, ADesignWithAPipeTheCatalogueLacksSaysWhichPipe)
{
    SystemType design = behaviour::UsDesign();
    design.ManifoldPC = "Mine";
    design.ManifoldSize = "2.00";
    Show(design);
    EXPECT_TRUE(w->CalculatingOK);
    EXPECT_FALSE(w->ChartingOK);
    EXPECT_TRUE(w->efMsgBox->Text().contains("manifold (class \"Mine\", size \"2.00\")")) << w->efMsgBox->Text().toStdString();
    // The menus show what the calculation used, not another class.
    EXPECT_EQ(w->pmManifoldPC->Text(), "Mine");
    EXPECT_EQ(w->pmManifoldSize->Text(), "2.00");
}
