// Loading a design into the controls, the Parameters tab layout of each system
// type, and the results display.
#include "BehaviourFixture.h"

#include <QTest>

using behaviour::MainWindowTest;

// The title adds " - " and whichever project names are set after the program name, with " / "
// between the two names when both are present.
TEST_F(MainWindowTest, TheTitleNamesTheProject)
{
    const struct {
        const char* first;
        const char* second;
        const char* title;
    } cases[] = {
        {"", "", "Duvaro Rozeze"},
        {"Smith", "", "Duvaro Rozeze - Smith"},
        {"", "Lot 4", "Duvaro Rozeze - Lot 4"},
        {"Smith", "Lot 4", "Duvaro Rozeze - Smith / Lot 4"},
    };
    for (const auto& c : cases) {
        SystemType design = behaviour::UsDesign();
        design.ProjectName = c.first;
        design.ProjectName2 = c.second;
        Show(design);
        EXPECT_EQ(w->windowTitle(), c.title);
        // Only the first name is checked against its input field.
        EXPECT_EQ(w->efProjectName1->Text(), c.first);
    }
}

// The tank is not in the catalogue. Loading therefore builds a single custom entry from the
// design's tank fields, shows the dosing values, and leaves neither the save mark nor LoadFlag
// set.
TEST_F(MainWindowTest, LoadingShowsTheDesignAndMarksNothing)
{
    SystemType design = behaviour::UsDesign();
    design.DKTank = "Custom 1000";
    design.DKTankManuf = "Acme";
    design.DKTankSize = 1000;
    design.DKTankHeight = 60;
    design.DKTankGalPerInch = 20;
    design.DKTimer = 7;
    design.DKFloatOn = 40;
    design.DKTankReserve = 123.6f;
    design.DKDosing = 3;
    design.DKColdWeather = 2;
    // With RoundFlag at 1, the reserve 123.6 shows as "124", while the pump-on level 40 shows
    // "40.0".
    Globals::RoundFlag = 1;
    Show(design);
    ASSERT_EQ(w->Tanks.size(), 1u);
    EXPECT_EQ(w->Tanks[0].Name, "Custom 1000");
    EXPECT_EQ(w->Tanks[0].Size, 1000);
    EXPECT_EQ(w->pmTanks->Text(), "Custom 1000");
    EXPECT_EQ(w->pmTimerDose->Text(), "7");
    EXPECT_EQ(w->efPumpOn->Text(), "40.0");
    EXPECT_EQ(w->efReserve->Text(), "124");
    // The stored dosing code 3 and cold-weather code 2 each select the second button of their
    // group.
    EXPECT_TRUE(w->rbDosing(1)->Value());
    EXPECT_TRUE(w->rbColdWeather(1)->Value());
    // Loading the same design again finds its tank; a timer the menu lacks keeps the row.
    design.DKTimer = 25;
    Show(design);
    // A second load of the same design does not add the custom tank again.
    EXPECT_EQ(w->Tanks.size(), 1u);
    EXPECT_EQ(w->pmTimerDose->Text(), "7");

    // On load, a whole length shows as "150" with no decimal, unlike the "12.0" a field shows
    // after it is left.
    EXPECT_EQ(w->efTransLenPreV->Text(), "150");
    EXPECT_EQ(w->cboOrificeSize->Text(), "1/8");
    EXPECT_EQ(w->cboOrificeSpacing->Text(), "4");
    // Spacing 4 is matched to a menu row, index 3, rather than left as free text.
    EXPECT_EQ(w->cboOrificeSpacing->ListIndex(), 3);
    EXPECT_EQ(w->pmLateralSize->Text(), "1.25");
    // With no valve, the post-valve length field is disabled.
    EXPECT_FALSE(w->efTransLenPostV->Enabled()) << "no valve";
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
    EXPECT_FALSE(w->LoadFlag);
}

// A valve and a flowmeter that their menus lack are still shown as stored. The orifice size is
// shown from its number, 0.1, not from the stored text. The loading steps are then rerun with
// LoadFlag already set, and they must leave it set and change none of the stored choices.
TEST_F(MainWindowTest, LoadingKeepsTheCallersMutingAndShowsStoredChoicesTheMenusLack)
{
    SystemType design = behaviour::UsDesign();
    design.ValveModel = "KC08";      // known to the calculation, not listed
    design.TransLengthPostV = 30;
    design.LateralsPerCell = 8;
    design.Flowmeter = "3.0";
    design.OrificeSize = 0.1f;
    design.OrificeSizeStr = "1/8";   // a text that is not the size computed
    Show(design);
    const SystemType loaded = Design();
    EXPECT_EQ(w->pmValveModel->Text(), "KC08");
    EXPECT_EQ(w->pmFlowmeter->Text(), "3.0");
    EXPECT_EQ(w->cboOrificeSize->Text(), "0.1");
    EXPECT_EQ(Raised().size(), 0u) << "8 laterals on 8 zones";

    w->LoadFlag = true;
    w->Params_Load();
    // Params_Load must not clear a LoadFlag that it did not set.
    EXPECT_TRUE(w->LoadFlag);
    w->Setup_USMetric();
    w->Setup_PopulatePipeMenus();
    EXPECT_EQ(Design().ValveModel, loaded.ValveModel);
    EXPECT_EQ(Design().TransPCPreV, loaded.TransPCPreV);
    EXPECT_EQ(Design().DischSize, loaded.DischSize);
    w->LoadFlag = false;

    // The next design finds the valve menu with its own rows only.
    Show(behaviour::UsDesign());
    // The row count equals the catalogue's, so the unlisted valve added for the previous design is
    // gone.
    EXPECT_EQ(w->pmValveModel->ListCount(), wMain::ValveModels().size());
}

// Places are checked for both system types, in pixels. Switching to non-pressurized hides the
// orifice, static-head and lateral-loss controls, shows the design flow, and moves the result
// boxes up or left. Switching back must restore the pressurized places exactly.
TEST_F(MainWindowTest, EachSystemTypeHasItsLayout)
{
    struct Place {
        const char* name;
        platform::Control* control;
        int left, top; // -1: hidden
    };
    Show(behaviour::UsDesign(), true);
    const std::vector<Place> pressurized = {
        {"input box", w->gbParameters, 32, 44},   {"flow meter", w->pmFlowmeter, 262, 634},
        {"add-on", w->efAddon, 262, 661},         {"add-on caption", w->efAddonLbl, 76, 661},
        {"orifice", w->cboOrificeSize, 262, 544}, {"design flow", w->efDesignFlowRate, -1, -1},
        {"friction box", w->gbFrictionalHeadLoss, 376, 267}, {"volumes", w->gbPipeVolumes, 714, 133},
        {"size pump", w->gbSizePump, 714, 338},   {"TDH", w->efTDH, 928, 391},
        {"message frame", w->gbMsgBox, 376, 530}, {"messages", w->efMsgBox, 384, 537},
        {"lateral loss", w->efLateralHL, 618, 428},
    };
    // Visibility is compared for every place, but position only for the places expected to be
    // visible.
    const auto check = [](const std::vector<Place>& places) {
        for (const Place& p : places) {
            SCOPED_TRACE(p.name);
            EXPECT_EQ(p.control->Visible(), p.left >= 0);
            if (p.left < 0) continue;
            EXPECT_EQ(p.control->Left(), p.left);
            EXPECT_EQ(p.control->Top(), p.top);
        }
    };
    check(pressurized);
    EXPECT_EQ(w->gbMsgBox->Width(), 617);
    EXPECT_EQ(w->gbMsgBox->Height(), 160);
    EXPECT_EQ(w->efMsgBox->Width(), 601);

    // The switch is an edit of the project when the user makes it.
    w->rbPressurized(1)->SetValue(true);
    // A switch made by SetValue from code relays the layout without marking the project. A real
    // click is the next test.
    EXPECT_FALSE(Globals::WeNeedToSaveFlag) << "switched by code";
    check({{"input box", w->gbParameters, 32, 44},   {"design flow", w->efDesignFlowRate, 262, 342},
           {"flow meter", w->pmFlowmeter, 262, 379}, {"add-on", w->efAddon, 262, 406},
           {"orifice", w->cboOrificeSize, -1, -1},   {"static heads", w->gbStaticHead, -1, -1},
           {"friction box", w->gbFrictionalHeadLoss, 376, 133}, {"volumes", w->gbPipeVolumes, 376, 330},
           {"size pump", w->gbSizePump, 714, 44},    {"TDH", w->efTDH, 928, 97},
           {"message frame", w->gbMsgBox, 32, 456},  {"messages", w->efMsgBox, 40, 463},
           {"lateral loss", w->efLateralHL, -1, -1}, {"flow meter loss", w->efFlowmeterHL, 618, 267}});
    EXPECT_EQ(w->gbParameters->Height(), 390);
    EXPECT_EQ(w->gbPipeVolumes->Height(), 104);
    EXPECT_EQ(w->efMsgBox->Width(), 651);
    // In this layout the lift field shows the discharge lift, which is 0 in the sample.
    EXPECT_EQ(w->efManifoldLift->Text(), "0");
    EXPECT_EQ(w->efDesignFlowRate->Text(), "0");

    w->rbPressurized(0)->SetValue(true);
    check(pressurized);
    // The lateral length survives the round trip through the layout that hides it, and the lift
    // field shows the manifold lift 15 again.
    EXPECT_EQ(Design().LateralLength, behaviour::UsDesign().LateralLength);
    EXPECT_EQ(w->efManifoldLift->Text(), "15");
}

TEST_F(MainWindowTest, AUsersSystemTypeSwitchMarksTheProject)
{
    Show(behaviour::UsDesign(), true);
    w->show();
    w->tabMain->SetValue(0);
    // A real mouse click on the second system-type button is a user switch, so it clears
    // PressurizedFlag and sets the save mark.
    QTest::mouseClick(w->rbPressurized(1)->Widget(), Qt::LeftButton);
    EXPECT_FALSE(w->PressurizedFlag);
    EXPECT_TRUE(Globals::WeNeedToSaveFlag);
}

// ResultText rounds half away from zero and drops the zero before the point. With one place it
// always keeps one digit, so 0.25 gives ".3", -0.5 gives "-.5" and 3 gives "3.0". With more
// places, trailing zeros are dropped, so 1.5 at three places gives "1.5".
TEST_F(MainWindowTest, ResultsShowToTheirDecimalsWithoutConversion)
{
    const struct {
        float value;
        int places;
        const char* text;
    } cases[] = {
        {0, 1, ".0"},      {0.25f, 1, ".3"},   {12.34f, 1, "12.3"}, {12.35f, 1, "12.4"}, {0.5f, 1, ".5"},
        {-1.26f, 1, "-1.3"}, {-0.5f, 1, "-.5"}, {0.4567f, 2, ".46"}, {0.4567f, 3, ".457"}, {1.5f, 3, "1.5"},
        {3, 1, "3.0"},     {12.34567f, 4, "12.3457"},
    };
    for (const auto& c : cases) EXPECT_EQ(wMain::ResultText(c.value, c.places), c.text) << c.value;

    SystemType design = behaviour::UsDesign();
    Show(design);
    // The total and actual flows show the same text, and the chart labels repeat the flow and TDH
    // texts exactly.
    EXPECT_EQ(w->efTotalFlowRate->Text(), w->efActualFlowRate->Text());
    EXPECT_EQ(w->stGPMChart->Text(), w->efTotalFlowRate->Text());
    EXPECT_EQ(w->stTDHChart->Text(), w->efTDH->Text());
    // The sample has no valve, so the post-valve velocity is zero.
    EXPECT_EQ(w->efVelocityPostV->Text(), ".0") << "no line after the valve";
    EXPECT_EQ(w->efOrificesPerZone->Text(), QString::number(Design().OrificesPerZone));
    EXPECT_EQ(w->efAddonHL->Text(), "1.0");
}
