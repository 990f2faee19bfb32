// The General and Settings tabs: each control shows its field and stores its change.
#include "DialogTestSupport.h"

using dialogtest::DialogTest;

namespace {
// One check-box case: the box's name, a pointer to the PrefType field it edits, the text written
// to the file, whether the box should show checked, and the field's text once loaded.
struct CheckCase {
    const char* box;
    QString PrefType::* field;
    const char* stored;
    bool shownChecked;
    const char* afterLoad; // the field once loaded: boxes that always store make it canonical
};
} // namespace

TEST_F(DialogTest, CheckBoxesShowTheirFieldAndStoreEveryToggle)
{
    // Each box has its own reading: cbAnalogTimer shows checked for an empty field and unchecked
    // for "0", while cbSingleFloat shows "yes" unchecked; a loaded field keeps its stored text
    // until the box is toggled.
    const CheckCase cases[] = {
        {"cbUpdate", &PrefType::Update, "1", true, "1"},
        {"cbUpdate", &PrefType::Update, "", false, ""},
        {"cbRoundFlag", &PrefType::DKRoundFlag, "1", true, "1"},
        {"cbSingleFloat", &PrefType::DKDDSingleFloat, "yes", false, "yes"},
        {"cbAnalogTimer", &PrefType::DKAnalogTimer, "", true, ""},
        {"cbAnalogTimer", &PrefType::DKAnalogTimer, "0", false, "0"},
        {"cbDemandROFloat", &PrefType::DKDDROFloat, "1", true, "1"},
        {"cbTimedDoseROFloat", &PrefType::DKTDROFloat, "1", true, "1"},
        {"cbTimedDoseOverFloat", &PrefType::DKTDOverrideFloat, "1", true, "1"},
        {"cbExtSB", &PrefType::dkexternalsplicebox, "1", true, "1"},
    };
    for (const CheckCase& c : cases) {
        SCOPED_TRACE(c.box);
        SCOPED_TRACE(c.stored);
        // Each case writes its own file and opens a fresh dialog, so no case sees another's
        // changes; row 0 of the pair is the US record.
        PrefPair p = SamplePrefs(false);
        (*p[0]).*c.field = QString::fromLatin1(c.stored);
        QString error;
        ASSERT_TRUE(prefs::WritePrefsFile(prefs::PrefsFilePath(), p, {}, &error));
        auto d = Open();
        auto* box = d->Control<platform::CheckBox>(c.box);
        EXPECT_EQ(box->Value(), c.shownChecked);
        EXPECT_EQ((*d->PrefsTemp[0]).*c.field, c.afterLoad);
        // Whatever the field held, a toggle stores "0" or "1" by the box's new state:
        // cbAnalogTimer loaded from "" shows checked and, once unchecked, stores "0".
        box->SetValue(!c.shownChecked);
        EXPECT_EQ((*d->PrefsTemp[0]).*c.field, c.shownChecked ? "0" : "1");
    }
}

TEST_F(DialogTest, FieldsAndMenusOfTheSettingsTabStoreTheirText)
{
    WriteFiles(false);
    auto d = Open();
    // Each edit field is paired with the PrefType field it writes; the text is stored as typed,
    // with no check that it is a number and with an empty text kept empty.
    const std::pair<const char*, QString PrefType::*> fields[] = {
        {"efHWA", &PrefType::DKFloatHWA},         {"efPumpOn", &PrefType::DKFloatOn},
        {"efPumpOff", &PrefType::DKFloatOff},     {"efPumpRO", &PrefType::DKFloatRO},
        {"efReserve", &PrefType::DKTankReserve},  {"efSurge", &PrefType::DKTankSurge},
        {"efGalsPerDay", &PrefType::DKGalsPerDay}, {"efTankDepth", &PrefType::DKTankDepth}};
    for (const auto& [name, field] : fields) {
        Field(*d, name)->SetText(QStringLiteral("12x"));
        EXPECT_EQ((*d->PrefsTemp[0]).*field, "12x") << name;
        Field(*d, name)->SetText(QString());
        EXPECT_EQ((*d->PrefsTemp[0]).*field, "") << name;
    }
    // Row 8 of the timer-dose menu stores a DKTimer of "12".
    d->pmTimerDose->SetListIndex(8);
    EXPECT_EQ(d->PrefsTemp[0]->DKTimer, "12");
    // The QTM menu offers three models in this order, and the chosen row's text is what is stored.
    EXPECT_EQ(Rows(d->pmQTM), (QStringList{"QTM57-1813", "QTM57-1819", "QTM68-1819"}));
    d->pmQTM->SetListIndex(2);
    EXPECT_EQ(d->PrefsTemp[0]->DKQTM, "QTM68-1819");
}

TEST_F(DialogTest, ColdWeatherBoxAndRadiosAgreeOnTheStoredCode)
{
    struct Case {
        const char* stored;
        bool checked;
        int radio;
    };
    // "0" leaves the box off with radio 1 on, "1" is box on with radio 0, and "2" is box on with
    // radio 1; a radio is usable only while the box is checked.
    for (const Case& c : {Case{"0", false, 1}, Case{"1", true, 0}, Case{"2", true, 1}}) {
        PrefPair p = SamplePrefs(false);
        p[0]->DKColdWeather = QString::fromLatin1(c.stored);
        ASSERT_TRUE(prefs::WritePrefsFile(prefs::PrefsFilePath(), p, {}, nullptr));
        auto d = Open();
        EXPECT_EQ(d->cbColdWeather->Value(), c.checked) << c.stored;
        EXPECT_TRUE(d->rbColdWeather(c.radio)->Value()) << c.stored;
        EXPECT_EQ(d->rbColdWeather(0)->Enabled(), c.checked) << c.stored;
        EXPECT_EQ(d->PrefsTemp[0]->DKColdWeather, c.stored);
    }
    // Nothing is written after the loop, so this opening reads the last file written there,
    // holding "2".
    auto d = Open(); // "2": kit
    // Unchecking stores "0" and disables the radios but keeps radio 1 on, which is why checking
    // the box again can store "2".
    d->cbColdWeather->SetValue(false);
    EXPECT_EQ(d->PrefsTemp[0]->DKColdWeather, "0");
    EXPECT_FALSE(d->rbColdWeather(1)->Enabled());
    EXPECT_TRUE(d->rbColdWeather(1)->Value());
    d->cbColdWeather->SetValue(true);
    EXPECT_EQ(d->PrefsTemp[0]->DKColdWeather, "2");
    d->rbColdWeather(0)->SetValue(true);
    EXPECT_EQ(d->PrefsTemp[0]->DKColdWeather, "1");
}

TEST_F(DialogTest, RadioGroupsStoreTheirElementAndAnUnknownNumberShowsTheFirst)
{
    PrefPair p = SamplePrefs(false);
    p[0]->PressurizedFlag = QStringLiteral("7");
    p[0]->ProjectType = QStringLiteral("2");
    p[0]->DKDosing = QStringLiteral("1");
    // The program's reader already refuses an out-of-range option; the dialog copes with one all the same.
    auto d = std::make_unique<Preferences>();
    d->PrefsTemp = p;
    d->TempPipeData = std::make_shared<PipeClassType>();
    d->MaxDefaultCoeffs = 5;
    d->Prefs_Load();
    // "7" names no element of the pressurized group, so element 0 is shown.
    EXPECT_TRUE(d->rbPressurized(0)->Value());
    EXPECT_EQ(d->PrefsTemp[0]->PressurizedFlag, "7"); // element 0 was already on: nothing stored
    EXPECT_TRUE(d->rbProjectType(2)->Value());
    EXPECT_TRUE(d->rbDosing(1)->Value());
    // Choosing an element stores its number as text, here "1", replacing the unknown "7".
    d->rbPressurized(1)->SetValue(true);
    EXPECT_EQ(d->PrefsTemp[0]->PressurizedFlag, "1");
    d->rbDosing(0)->SetValue(true);
    EXPECT_EQ(d->PrefsTemp[0]->DKDosing, "0");
    // Loading is over, so later changes are stored rather than ignored.
    EXPECT_FALSE(d->SetupFlag);
}

TEST_F(DialogTest, RestoreDefaultsIsOutOfUseOnlyOnTheTanksTab)
{
    auto d = Open();
    // Tab 5 is visited twice with other tabs in between, so the button must follow every change in
    // both directions.
    for (int tab : {5, 2, 5, 0, 4}) {
        d->TabPanel1->SetValue(tab);
        EXPECT_EQ(d->pbDefaults->Enabled(), tab != 5) << tab;
    }
}
