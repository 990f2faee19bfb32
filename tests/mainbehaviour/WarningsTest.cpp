// The warning table on screen: texts, places beside their fields in both layouts,
// numbered badges in their level's colour, and the list in the message box.
#include "BehaviourFixture.h"

using behaviour::MainWindowTest;

namespace {

// One pixel inside the badge, at x 7 and y 3, is taken as its fill colour.
QRgb BadgeColour(platform::Canvas* badge) { return badge->Surface().pixel(7, 3); }

} // namespace

// WarningList[row] holds the raised level at 0, the badge top at 1 and the badge left at 2. Three
// rows at error, caution and note levels become badges 1 to 3 in row order. Each badge sits at its
// row's place, carries its row's text as its help tag, and is filled red, yellow or green by
// level.
TEST_F(MainWindowTest, BadgesAreNumberedInRowOrderAndColouredByLevel)
{
    SystemType design = behaviour::UsDesign();
    design.LateralsPerCell = 0;      // row 2, error
    design.OrificeSize = 0.3f;       // row 4, caution
    design.OrificeSizeStr = "0.300";
    design.DischSize = "Other";      // row 23, note
    Show(design);
    ASSERT_EQ(Raised(), (std::vector<std::pair<int, int>>{{2, 2}, {4, 1}, {23, 3}}));
    const struct {
        int badge;
        int row;
        QRgb colour;
    } shown[] = {{1, 2, qRgb(255, 0, 0)}, {2, 4, qRgb(255, 232, 0)}, {3, 23, qRgb(142, 255, 139)}};
    for (const auto& b : shown) {
        SCOPED_TRACE(b.badge);
        platform::Canvas* badge = w->cvAlert(b.badge);
        EXPECT_TRUE(badge->Visible());
        EXPECT_EQ(badge->Top(), w->WarningList[size_t(b.row)][1]);
        EXPECT_EQ(badge->Left(), w->WarningList[size_t(b.row)][2]);
        EXPECT_EQ(badge->HelpTag(), w->WarningText[size_t(b.row)]);
        EXPECT_EQ(BadgeColour(badge), b.colour);
    }
    EXPECT_FALSE(w->cvAlert(4)->Visible());
    // With three rows raised, badge 4 stays hidden, and so does badge 0.
    EXPECT_FALSE(w->cvAlert(0)->Visible());
    // Each raised row is listed with its badge number, and each is followed by a blank line.
    EXPECT_EQ(w->efMsgBox->Text(), "1. " + w->WarningText[2] + "\n\n2. " + w->WarningText[4] + "\n\n3. "
                                       + w->WarningText[23] + "\n\n");

    // Fixing the inputs clears the badges and the list.
    w->efLateralsPerCell->SetText("6");
    w->cboOrificeSize->SetText("1/8");
    // FindPopIndex finds the "1.50" row, so a listed discharge size replaces "Other" and clears
    // row 23.
    w->pmDischSize->SetListIndex(Globals::FindPopIndex("1.50", w->pmDischSize, -1));
    EXPECT_TRUE(Raised().empty());
    EXPECT_FALSE(w->cvAlert(1)->Visible());
    EXPECT_EQ(w->efMsgBox->Text(), QString());
}

// Eleven rows are forced to caution by setting their level directly and are then drawn. Badges 1
// to 9 are 20 wide, while two-digit badges are 24 wide. The caution fill reaches x 20 on badge 10,
// but x 18 on badge 9 is transparent.
TEST_F(MainWindowTest, TenOrMoreBadgesAreWiderCapsules)
{
    Show(behaviour::UsDesign());
    for (int row : {0, 1, 2, 3, 4, 6, 8, 21, 22, 23, 24}) w->WarningList[size_t(row)][0] = 1;
    w->Warning_Show();
    EXPECT_EQ(w->cvAlert(9)->Width(), 20);
    EXPECT_EQ(w->cvAlert(10)->Width(), 24);
    EXPECT_EQ(w->cvAlert(11)->Width(), 24);
    EXPECT_EQ(w->cvAlert(10)->Surface().pixel(20, 7), qRgb(255, 232, 0));
    EXPECT_EQ(w->cvAlert(9)->Surface().pixel(18, 7), qRgba(0, 0, 0, 0));
}

TEST_F(MainWindowTest, WarningPlacesFollowTheirFieldsInBothLayouts)
{
    const auto besideInput = [](const platform::Control* a) {
        // The expected place is 2 below the field's top and 7 right of its right edge.
        return std::array<int32_t, 2>{a->Top() + 2, a->Left() + a->Width() + 7};
    };
    for (bool pressurized : {true, false}) {
        SCOPED_TRACE(pressurized);
        Show(behaviour::UsDesign(), pressurized);
        const auto place = [this](int row) {
            return std::array<int32_t, 2>{w->WarningList[size_t(row)][1], w->WarningList[size_t(row)][2]};
        };
        EXPECT_EQ(place(0), besideInput(w->pmValveModel));
        EXPECT_EQ(place(1), besideInput(w->efManifoldLift));
        EXPECT_EQ(place(21), besideInput(w->efDesignFlowRate));
        EXPECT_EQ(place(24), besideInput(w->efTransLenPostV));
        EXPECT_EQ(place(23), besideInput(w->efAddon));
        const platform::Control* spacing = w->cboOrificeSpacing;
        // Row 4 takes its top from the orifice size field, plus 4, but sits beside the spacing
        // field's right edge.
        EXPECT_EQ(place(4), (std::array<int32_t, 2>{w->cboOrificeSize->Top() + 4, spacing->Left() + spacing->Width() + 7}));
        // Row 12 sits 56 from the discharge-loss field's left edge, not beside its width.
        EXPECT_EQ(place(12), (std::array<int32_t, 2>{w->efDischHL->Top() + 2, w->efDischHL->Left() + 56}));
        // Column 3 is each row's configured level, and every one of the 25 rows has one.
        for (int row = 0; row < 25; ++row) EXPECT_GT(w->WarningList[size_t(row)][3], 0) << row;
    }
    // Where the layout puts them: beside the lift field (Top 315) and the add-on field (Top 661, then 406).
    Show(behaviour::UsDesign(), true);
    EXPECT_EQ(w->WarningList[1][1], 317);
    // The lift field starts at 262 and is 65 wide, so its badge starts at 334.
    EXPECT_EQ(w->WarningList[1][2], 262 + 65 + 7);
    EXPECT_EQ(w->WarningList[23][1], 663);
    Show(behaviour::UsDesign(), false);
    EXPECT_EQ(w->WarningList[23][1], 408);
    EXPECT_EQ(w->WarningList[21][1], 344);
}

// A metric design must change the text of exactly rows 4, 5, 6, 10, 11, 15, 17 and 22, while every
// row keeps its configured level and badge top. The next US design restores the US texts in full.
TEST_F(MainWindowTest, WarningTextsFollowTheUnitSystemOfTheDesignShown)
{
    Show(behaviour::UsDesign(), true, 0);
    const std::vector<QString> us = w->WarningText;
    const auto levelsAndPlaces = w->WarningList;
    Show(behaviour::MetricDesign(), true, 1);
    for (int row = 0; row < 25; ++row) {
        SCOPED_TRACE(row);
        const bool metricWording = row == 4 || row == 5 || row == 6 || row == 10 || row == 11 || row == 15
                                || row == 17 || row == 22;
        EXPECT_EQ(w->WarningText[size_t(row)] != us[size_t(row)], metricWording);
        EXPECT_EQ(w->WarningList[size_t(row)][3], levelsAndPlaces[size_t(row)][3]);
        EXPECT_EQ(w->WarningList[size_t(row)][1], levelsAndPlaces[size_t(row)][1]);
    }
    // Row 10 stays an error though its metric text calls it a caution.
    EXPECT_TRUE(w->WarningText[10].startsWith("Caution:"));
    EXPECT_EQ(w->WarningList[10][3], 2);
    // The 150 m limit is the same one the metric lateral-length rule cases test.
    EXPECT_EQ(w->WarningText[22], "Error: The lateral length cannot be zero or greater than 150 meters.");
    EXPECT_EQ(w->cboOrificeSize->HelpTag(),
              "Actual diameter of orifices in distribution laterals.  Typical values range from 3mm to 6mm.");
    // The second residual-head field carries the same help as the residual-head menu.
    EXPECT_EQ(w->efResidualHead2->HelpTag(), w->cboResidualHead->HelpTag());
    // Back to US units with the next design.
    Show(behaviour::UsDesign(), true, 0);
    EXPECT_EQ(w->WarningText, us);
}

TEST_F(MainWindowTest, HelpTagsRepeatOnLabelsAndStaticHeads)
{
    Show(behaviour::UsDesign());
    // Both system-type buttons, each label and the static-head copy of the lift repeat the help of
    // their input.
    EXPECT_EQ(w->rbPressurized(1)->HelpTag(), w->rbPressurized(0)->HelpTag());
    EXPECT_EQ(w->stLateralLength->HelpTag(), w->efLateralLength->HelpTag());
    EXPECT_EQ(w->stAddonHL->HelpTag(), w->efAddonHL->HelpTag());
    EXPECT_EQ(w->stManifoldLift2->HelpTag(), w->efManifoldLift->HelpTag());
    EXPECT_EQ(w->efAddon->HelpTag(),
              "The total of any losses not already accounted for above.\n\nWhen the Add-on friction head loss is used, "
              "the resulting system curve is approximated using a geometric progression.");
    // The post-valve velocity result and the message box carry no help tag.
    EXPECT_EQ(w->efVelocityPreV->HelpTag(), QString());
    EXPECT_EQ(w->efMsgBox->HelpTag(), QString());
}
