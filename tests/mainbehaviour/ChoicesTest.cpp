// The orifice, spacing and residual head boxes, the pipe menus, the valve choice
// and the unit lists.
#include "BehaviourFixture.h"
#include "support/UserEdit.h"

using behaviour::MainWindowTest;

TEST_F(MainWindowTest, OrificeSpacingAndResidualBoxesTakeFractionsAndDecimals)
{
    // orificeText is null for the spacing and residual boxes, whose text the design does not keep.
    const struct {
        const char* box;
        const char* typed;
        const char* shownAfter;
        float stored;
        const char* orificeText; // the orifice size's text as the design keeps it
    } cases[] = {
        {"orifice", "3/16", "3/16", 0.1875f, "3/16"},
        {"orifice", "0.0625", "0.063", 0.0625f, "0.063"},
        {"orifice", "6", "6.000", 6.f, "6.000"},
        {"orifice", "1/2/4", "1/2/4", 0.5f, "1/2/4"},
        {"orifice", "", ".000", 0.f, ".000"},
        {"spacing", "2.25", "2.3", 2.25f, nullptr},
        {"spacing", "2.95", "3.0", 2.95f, nullptr},
        {"spacing", "4", "4.0", 4.f, nullptr},
        {"spacing", "", ".0", 0.f, nullptr},
        {"residual", "2.25", "2.3", 2.25f, nullptr},
        {"residual", "1.2.3", "1.2", 1.2f, nullptr},
    };
    // Typed text is read as far as it parses: "1/2/4" stores 0.5 and "1.2.3" stores 1.2. Empty
    // text stores 0, shown as ".000" or ".0".
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        // Show reloads the US design for each case, so every case starts from OrificeSizeStr "1/8"
        // and the sample's own values.
        Show(behaviour::UsDesign());
        const QString box = c.box;
        platform::ComboBox* combo = box == "orifice" ? w->cboOrificeSize
                                  : box == "spacing" ? w->cboOrificeSpacing
                                                     : w->cboResidualHead;
        // field refers to the design member the chosen box writes, so one set of checks serves all
        // three boxes.
        float& field = box == "orifice" ? Design().OrificeSize
                     : box == "spacing" ? Design().OrificeSpacing
                                        : Design().ResidualHead;
        // before is kept to decide whether typing should raise the save flag.
        const float before = field;
        testsupport::TypeOver(combo, c.typed);
        // The float is stored as the text is typed, before the box loses focus.
        EXPECT_EQ(field, c.stored) << "as typed";
        if (box == "orifice") {
            EXPECT_EQ(Design().OrificeSizeStr, "1/8") << "only leaving the box takes its text";
        }
        // Leaving the box reformats its text. The orifice box shows three decimals (0.0625 becomes
        // 0.063) unless the text is a fraction; the other boxes show one decimal (2.25 becomes
        // 2.3).
        combo->LostFocus();
        EXPECT_EQ(combo->Text(), c.shownAfter);
        EXPECT_EQ(field, c.stored);
        if (c.orificeText) {
            EXPECT_EQ(Design().OrificeSizeStr, c.orificeText);
        }
        // The save flag is raised when the value changed, and always for the orifice box, since
        // leaving it stores its text.
        EXPECT_EQ(Globals::WeNeedToSaveFlag, c.stored != before || box == "orifice");
    }
}

TEST_F(MainWindowTest, ChoosingListRowsStoresThem)
{
    Show(behaviour::UsDesign());
    // Choosing a list row stores both the parsed size and its text: "3/16" stores 0.1875.
    w->cboOrificeSize->SetListIndex(Globals::FindPopIndex("3/16", w->cboOrificeSize, -1));
    EXPECT_EQ(Design().OrificeSize, 0.1875f);
    EXPECT_EQ(Design().OrificeSizeStr, "3/16");
    EXPECT_EQ(w->cboOrificeSize->Text(), "3/16");
    w->cboOrificeSpacing->SetListIndex(Globals::FindPopIndex("3", w->cboOrificeSpacing, -1));
    EXPECT_EQ(Design().OrificeSpacing, 3.f);
    // In metric units, the orifice list's first row is "1.60", stored both as text and as 1.6.
    Show(behaviour::MetricDesign(), true, 1);
    w->cboOrificeSize->SetListIndex(0);
    EXPECT_EQ(w->cboOrificeSize->Text(), "1.60");
    EXPECT_EQ(Design().OrificeSizeStr, "1.60");
    EXPECT_EQ(Design().OrificeSize, 1.6f);
}

TEST_F(MainWindowTest, AClassChangeRefillsItsSizesAndKeepsTheSizeWhereItCan)
{
    SystemType design = behaviour::UsDesign();
    // A 1/2 in size before the valve, so the class changes below test whether a size survives a
    // refill.
    design.TransSizePreV = "0.50";
    Show(design);
    const auto pick = [](platform::PopupMenu* m, const QString& text) {
        m->SetListIndex(Globals::FindPopIndex(text, m, -1));
    };
    // Class 80 has 1/2 in: the size stays.
    pick(w->pmTransPCPreV, "80");
    EXPECT_EQ(Design().TransPCPreV, "80");
    EXPECT_EQ(w->pmTransSizePreV->Text(), "0.50");
    EXPECT_EQ(Design().TransSizePreV, "0.50");
    EXPECT_TRUE(Globals::WeNeedToSaveFlag);
    // Class 125 lacks it: its first size is chosen and stored.
    pick(w->pmTransPCPreV, "125");
    EXPECT_EQ(w->pmTransSizePreV->ListIndex(), 0);
    EXPECT_EQ(Design().TransSizePreV, w->pmTransSizePreV->List(0));
    EXPECT_NE(Design().TransSizePreV, "0.50");
    // A class without sizes leaves nothing chosen.
    Globals::PipeData->USPipeNames.append("Empty");
    Globals::PipeData->USPipeClasses.push_back(PipeType{"Empty", {}, {}});
    w->Setup_PopulatePipeMenus();
    pick(w->pmLateralPC, "Empty");
    EXPECT_EQ(w->pmLateralSize->ListCount(), 0);
    EXPECT_EQ(Design().LateralSize, QString());
    // With no lateral size chosen, charting is marked not possible.
    EXPECT_FALSE(w->ChartingOK);
    // The plain menus store their text.
    Globals::WeNeedToSaveFlag = false;
    pick(w->pmFlowmeter, "None");
    // Choosing the text the design already holds leaves the save flag down.
    EXPECT_FALSE(Globals::WeNeedToSaveFlag) << "the text was already stored";
    pick(w->pmFlowmeter, "0.75");
    EXPECT_EQ(Design().Flowmeter, "0.75");
}

TEST_F(MainWindowTest, TheValveChoiceDrivesTheLineAfterTheValve)
{
    SystemType design = samples::FourZoneValve(); // 40 ft after a KA04
    design.OrificeSizeStr = "1/8";
    Show(design);
    ASSERT_TRUE(w->efTransLenPostV->Enabled());
    // Choosing None sets the length after the valve to 0 and disables the four controls for that
    // line.
    w->pmValveModel->SetListIndex(0); // None
    EXPECT_EQ(Design().ValveModel, "None");
    EXPECT_EQ(w->efTransLenPostV->Text(), "0");
    EXPECT_EQ(Design().TransLengthPostV, 0.f);
    for (platform::Control* c : {static_cast<platform::Control*>(w->efTransLenPostV), static_cast<platform::Control*>(w->pmTransPCPostV),
                                 static_cast<platform::Control*>(w->efVelocityPostV), static_cast<platform::Control*>(w->stVolTransPostV)})
        EXPECT_FALSE(c->Enabled());
    w->pmValveModel->SetListIndex(Globals::FindPopIndex("KA02", w->pmValveModel, -1));
    EXPECT_TRUE(w->efTransLenPostV->Enabled());
    // Warning row 24 is raised at level 2 while a valve has no length after it. Typing 25 clears
    // it.
    EXPECT_EQ(w->WarningList[24][0], 2) << "a valve without a length after it";
    w->efTransLenPostV->SetText("25");
    EXPECT_EQ(w->WarningList[24][0], 0);
}

TEST_F(MainWindowTest, TheUnitSwitchKeepsListPositions)
{
    Show(behaviour::UsDesign());
    const auto pick = [](platform::PopupMenu* m, const QString& text) {
        m->SetListIndex(Globals::FindPopIndex(text, m, -1));
    };
    pick(w->cboOrificeSize, "1/8");
    pick(w->pmDischSize, "2.00");
    pick(w->pmFlowmeter, "0.75");
    pick(w->cboResidualHead, "3");
    // Orifice spacing is left with no row chosen, to check that the unit switch keeps it unchosen.
    w->cboOrificeSpacing->SetListIndex(-1);
    Globals::WeNeedToSaveFlag = false;
    // LoadFlag is held during the switch and, as the last check shows, the save flag stays down.
    w->LoadFlag = true;
    Globals::MetricFlag = 1;
    // Each list keeps its row position in the metric list: 1/8 becomes 3.20, 2.00 becomes 50, 0.75
    // becomes 20, and 3 becomes 0.90.
    w->Setup_USMetric();
    EXPECT_EQ(w->cboOrificeSize->Text(), "3.20");
    EXPECT_EQ(w->pmDischSize->Text(), "50");
    EXPECT_EQ(w->pmFlowmeter->Text(), "20");
    EXPECT_EQ(w->cboResidualHead->Text(), "0.90");
    EXPECT_EQ(w->cboOrificeSpacing->ListIndex(), -1);
    EXPECT_EQ(w->stLateralLength->Text(), "Lateral Length (m)");
    EXPECT_EQ(w->stDesignFlowRate->Text(), w->stTotalFlowRate->Text());
    // The class menu is refilled with the metric pipe names, with no row chosen.
    EXPECT_EQ(w->pmTransPCPreV->ListIndex(), -1);
    EXPECT_EQ(w->pmTransPCPreV->ListCount(), Globals::PipeData->MetricPipeNames.size());
    w->Setup_USMetric(); // twice gives the same as once
    EXPECT_EQ(w->pmDischSize->Text(), "50");
    w->LoadFlag = false;
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
}
