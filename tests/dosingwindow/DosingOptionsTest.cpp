// The dosing options, float fields and tank inputs of the Start tab.
#include "DosingWindowFixture.h"

#include "dosing/QTMClassType.h"

TEST_F(DosingWindow, ChoosingTimedDosingSetsUpTheTimedAssembly)
{
    wMain& w = OpenSaved();
    EXPECT_EQ(w.stFloatAssembly->Text(), "ZK3A"); // never the layout's placeholder
    w.cbTDROFloat->SetValue(false); // as a design without the timed redundant-off float leaves it
    // Clicking the timed option stores 1 in the design, marks the project as needing a save,
    // disables the demand-only boxes and enables the timer ones.
    Click(w.rbDosing(1));
    EXPECT_EQ(Design().DKDosing, 1);
    EXPECT_TRUE(Globals::WeNeedToSaveFlag);
    EXPECT_FALSE(w.cbDDSingleFloat->Enabled());
    EXPECT_FALSE(w.cbDDROFloat->Enabled());
    EXPECT_TRUE(w.cbAnalogTimer->Enabled());
    EXPECT_TRUE(w.cbTDOverrideFloat->Enabled());
    EXPECT_EQ(w.stHWA->Text(), "High Water:");
    EXPECT_EQ(w.stPumpOn->Text(), "Timer On/Off:");
    EXPECT_EQ(w.stPumpOff->Text(), "RO/LWA:");
    EXPECT_FALSE(w.efPumpRO->Visible());
    EXPECT_EQ(w.stSurge->Text(), "Surge:");
    EXPECT_EQ(w.stTVSurgelbl->HelpTag(), "The volume between the High Water Alarm float and the Timer Off float.");
    EXPECT_TRUE(w.gbTimer->Visible());
    EXPECT_EQ(w.stTVSurgelbl->Text(), "Surge Volume:");

    // A digital timer always has the redundant-off float: ticked, and only an analog
    // timer lets it be unticked.
    EXPECT_TRUE(w.cbTDROFloat->Value());
    EXPECT_FALSE(w.cbTDROFloat->Enabled());
    EXPECT_EQ(Design().DKTDROFloat, 1);
    Click(w.cbAnalogTimer);
    EXPECT_TRUE(w.cbTDROFloat->Enabled());
    // Unticking the analog timer again forces the redundant-off float back on and locks it, both
    // on screen and in the design.
    Click(w.cbAnalogTimer);
    EXPECT_FALSE(w.cbAnalogTimer->Value());
    EXPECT_TRUE(w.cbTDROFloat->Value());
    EXPECT_FALSE(w.cbTDROFloat->Enabled());
    EXPECT_EQ(Design().DKTDROFloat, 1);

    // Back in demand dosing, the timer group is hidden and the redundant-off box stays disabled.
    Click(w.rbDosing(0));
    EXPECT_FALSE(w.gbTimer->Visible());
    EXPECT_EQ(w.stTVSurgelbl->Text(), "Dose Volume:");
    EXPECT_FALSE(w.cbTDROFloat->Enabled());
}

TEST_F(DosingWindow, ChangingTheDosingTypeKeepsTheWarningsOnShow)
{
    wMain& w = OpenSaved();
    // Zero laterals per cell raises warning row 2, which gives a non-empty warning text to compare
    // against.
    Type(w.efLateralsPerCell, "0");
    // Collects the indexes of the warning rows whose first entry is nonzero, that is, the raised
    // ones.
    const auto raised = [&w] {
        std::vector<int> rows;
        for (size_t i = 0; i < w.WarningList.size(); ++i)
            if (w.WarningList[i][0] != 0) rows.push_back(int(i));
        return rows;
    };
    const std::vector<int> before = raised();
    ASSERT_NE(std::find(before.begin(), before.end(), 2), before.end()) << "laterals per cell 0 is an error";
    const QString listed = w.efMsgBox->Text();
    ASSERT_FALSE(listed.isEmpty());
    // Switching to timed and back to demand must leave the same rows raised, the same text, and
    // the alert at the count of raised rows visible.
    for (int mode : {1, 0}) {
        SCOPED_TRACE(mode);
        Click(w.rbDosing(mode));
        EXPECT_EQ(raised(), before);
        EXPECT_EQ(w.efMsgBox->Text().toStdString(), listed.toStdString());
        EXPECT_TRUE(w.cvAlert(int(before.size()))->Visible());
    }
}

TEST_F(DosingWindow, DemandFloatOptionsShowAndHideTheFloatRows)
{
    wMain& w = OpenSaved();
    // A single on/off float puts on and off in one row, so the off and redundant-off rows hide and
    // the surge field is disabled.
    Click(w.cbDDSingleFloat);
    EXPECT_FALSE(w.efPumpOff->Visible());
    EXPECT_FALSE(w.efPumpRO->Visible());
    EXPECT_EQ(w.stPumpOn->Text(), "Pump On/Off:");
    EXPECT_FALSE(w.efSurge->Enabled());
    // With the single float, the redundant-off float takes over the off row under its own label.
    Click(w.cbDDROFloat);
    EXPECT_TRUE(w.efPumpOff->Visible());
    EXPECT_EQ(w.stPumpOff->Text(), "RO/LWA:");
    // Without the single float, the redundant-off float moves to its own fourth row.
    Click(w.cbDDSingleFloat);
    EXPECT_TRUE(w.efPumpRO->Visible());
    EXPECT_EQ(w.stPumpRO->Text(), "RO/LWA:");
    EXPECT_TRUE(w.efSurge->Enabled());
    EXPECT_TRUE(w.stTVRO->Visible());
}

// Closing asks about every dosing option the user changed, the timer kind included.
TEST_F(DosingWindow, EveryDosingOptionTheUserChangesMarksTheProject)
{
    using Steps = std::function<void(wMain&)>;
    const Steps timed = [](wMain& w) { Click(w.rbDosing(1)); };
    const Steps analog = [](wMain& w) {
        Click(w.rbDosing(1));
        Click(w.cbAnalogTimer);
    };
    const Steps coldWeather = [](wMain& w) { Click(w.cbColdWeather); };
    using Box = platform::Control* (*)(wMain&);
    // The before steps put the window where the clicked control is enabled; for instance, the
    // analog timer is what unlocks the timed redundant-off box.
    const struct {
        const char* name;
        Steps before;
        Box clicked;
    } cases[] = {
        {"timed dosing", {}, [](wMain& w) -> platform::Control* { return w.rbDosing(1); }},
        {"single on/off float", {}, [](wMain& w) -> platform::Control* { return w.cbDDSingleFloat; }},
        {"demand redundant-off float", {}, [](wMain& w) -> platform::Control* { return w.cbDDROFloat; }},
        {"external splice box", {}, [](wMain& w) -> platform::Control* { return w.cbEXSB; }},
        {"cold weather", {}, [](wMain& w) -> platform::Control* { return w.cbColdWeather; }},
        {"cold weather kit", coldWeather, [](wMain& w) -> platform::Control* { return w.rbColdWeather(1); }},
        {"demand dosing again", timed, [](wMain& w) -> platform::Control* { return w.rbDosing(0); }},
        {"analog timer ticked", timed, [](wMain& w) -> platform::Control* { return w.cbAnalogTimer; }},
        {"override float", timed, [](wMain& w) -> platform::Control* { return w.cbTDOverrideFloat; }},
        {"analog timer unticked", analog, [](wMain& w) -> platform::Control* { return w.cbAnalogTimer; }},
        {"timed redundant-off float", analog, [](wMain& w) -> platform::Control* { return w.cbTDROFloat; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row reopens the window, so no case inherits the options an earlier one ticked.
        window.reset();
        wMain& w = OpenSaved();
        if (c.before) c.before(w);
        // Cleared after the setup steps, so only the final click can set it.
        Globals::WeNeedToSaveFlag = false;
        Click(c.clicked(w));
        EXPECT_TRUE(Globals::WeNeedToSaveFlag);
    }
}

TEST_F(DosingWindow, ColdWeatherChoices)
{
    wMain& w = OpenSaved();
    Click(w.cbColdWeather);
    EXPECT_EQ(Design().DKColdWeather, 1);
    EXPECT_TRUE(w.rbColdWeather(1)->Enabled());
    Click(w.rbColdWeather(1));
    EXPECT_EQ(Design().DKColdWeather, 2);
    // Unticking cold weather stores 0 and disables the kit choices; ticking it again stores 2, the
    // kit chosen before.
    Click(w.cbColdWeather);
    EXPECT_EQ(Design().DKColdWeather, 0);
    EXPECT_FALSE(w.rbColdWeather(0)->Enabled());
    Click(w.cbColdWeather);
    EXPECT_EQ(Design().DKColdWeather, 2);
    // The part of the package name after its first dash is "CW".
    EXPECT_EQ(w.stTVPakName->Text().section('-', 1), "CW");
}

TEST_F(DosingWindow, VolumesGiveDepthsAndDepthsGiveVolumes)
{
    wMain& w = OpenSaved();
    ExampleTank();
    w.pmQTM->SetListIndex(0);
    Type(w.efReserve, "150");
    Type(w.efSurge, "45");
    // The alarm, on and off depths come from the two volumes, and the shown surge is then
    // recomputed from the rounded depths: (27 − 22) × 10 gallons per inch = 50.
    EXPECT_EQ(w.efHWA->Text(), "19");
    EXPECT_EQ(w.efPumpOn->Text(), "22");
    EXPECT_EQ(w.efPumpOff->Text(), "27");
    EXPECT_EQ(w.efPumpRO->Text(), "29");
    EXPECT_EQ(w.efSurge->Text(), "50"); // what the rounded depths hold
    EXPECT_EQ(w.efReserve->Text(), "150");
    EXPECT_EQ(w.efSurge->BackColor(), QColor(Qt::white));

    // Each keystroke is stored; the volumes follow when the field is left.
    w.efHWA->SetFocus();
    w.efHWA->SelectAll();
    QTest::keyClicks(w.efHWA->Widget(), "2");
    EXPECT_EQ(Design().DKFloatHWA, 2);
    QTest::keyClicks(w.efHWA->Widget(), "1");
    EXPECT_EQ(Design().DKFloatHWA, 21);
    EXPECT_EQ(w.stTVHWA->Text(), "21");
    EXPECT_EQ(Design().DKTankReserve, 150);
    w.efHWA->LostFocus();
    // The new reserve matches (21 − 4 lid) × 10 gallons per inch = 170, just as 150 matched the
    // alarm at 19.
    EXPECT_EQ(Design().DKTankReserve, 170);
    // Within 2 inches of the on float: marked, with the reason.
    EXPECT_EQ(w.efHWA->BackColor(), QColor(255, 0, 0));
    EXPECT_EQ(w.efHWA->HelpTag(), "The depth of the HWA float must be less than the floats below it.");
    EXPECT_TRUE(Globals::WeNeedToSaveFlag);

    // The 68-inch vault's longer stem moves the floats down.
    w.pmQTM->SetListIndex(2);
    EXPECT_EQ(w.efPumpOff->Text(), "37");
    EXPECT_EQ(w.efPumpRO->Text(), "39");
}

TEST_F(DosingWindow, WithoutTankDataNothingBecomesInfinite)
{
    wMain& w = OpenSaved();
    ExampleTank();
    // With zero gallons per inch the volume-to-depth conversion is refused, so the alarm keeps its
    // 19 and no field shows the result of a division by zero.
    Design().DKTankGalPerInch = 0;
    Design().DKFloatHWA = 19;
    Type(w.efSurge, "45");
    EXPECT_EQ(Design().DKFloatHWA, 19);
    for (auto* f : {w.efHWA, w.efPumpOn, w.efPumpOff, w.efPumpRO, w.efSurge, w.efReserve})
        EXPECT_FALSE(f->Text().contains("INF") || f->Text().contains("NaN")) << f->Text().toStdString();
}

TEST_F(DosingWindow, TabAndReturnMoveWithinTheFloatsOrTheVolumes)
{
    wMain& w = OpenSaved();
    w.show();
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const QString tab(QChar(platform::Keys::Tab));
    const QString ret(QChar(platform::Keys::Return));
    // KeyDown returns true when it handles Tab or Return by moving the focus; Return from the off
    // field wraps round to the alarm field.
    EXPECT_TRUE(w.efPumpOn->KeyDown(tab));
    EXPECT_TRUE(w.efPumpOff->HasFocus());
    EXPECT_TRUE(w.efPumpOff->KeyDown(ret));
    EXPECT_TRUE(w.efHWA->HasFocus()); // no fourth float in the first assembly
    EXPECT_FALSE(w.efHWA->KeyDown("a"));
    Click(w.cbDDSingleFloat);
    w.efReserve->SetFocus();
    EXPECT_TRUE(w.efReserve->KeyDown(tab));
    EXPECT_TRUE(w.efReserve->HasFocus()); // the dose is fixed with a single float
}

TEST_F(DosingWindow, CodeChangesLeaveTheProjectSaved)
{
    wMain& w = OpenSaved();
    // Text and values set from code update the design but not the save flag; only typing through
    // Type sets it.
    w.efHWA->SetText("33");
    w.efTankDepth->SetText("36");
    w.cbEXSB->SetValue(true);
    EXPECT_EQ(Design().DKTankDepth, 36);
    EXPECT_EQ(Design().DKExternalSpliceBox, 1);
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
    // Only the leading digits of "12abc" are stored.
    Type(w.efGalsPerDay, "12abc");
    EXPECT_EQ(Design().DKGalsPerDay, 12);
    EXPECT_TRUE(Globals::WeNeedToSaveFlag);
}
