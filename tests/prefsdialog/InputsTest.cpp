// The Pressurized and Non-Pressurized tabs: stores into the element shown, size
// menus that follow their class, the unit switches and Restore Defaults.
#include "DialogTestSupport.h"

#include <QApplication>
#include <QTest>

using dialogtest::DialogTest;

TEST_F(DialogTest, EveryDefaultInputStoresIntoTheShownElementOnly)
{
    WriteFiles(false);
    auto d = Open();
    const PrefType metricBefore = *d->PrefsTemp[1];
    // Each table entry names a control, the US field it stores into, an optional second field, and
    // whether the control is a size menu.
    for (const PrefsInputs::Input* in = PrefsInputs::Begin(); in != PrefsInputs::End(); ++in) {
        SCOPED_TRACE(in->control);
        platform::Control* c = d->Control<platform::Control>(in->control);
        QString expected;
        if (auto* ef = dynamic_cast<platform::EditField*>(c)) {
            // Every edit field gets the same text, markup included, and the working copy is
            // expected to hold it exactly as typed.
            expected = QStringLiteral("12.5 & <b>");
            ef->SetText(expected);
        } else if (auto* cbo = dynamic_cast<platform::ComboBox*>(c)) {
            expected = QStringLiteral("5/32");
            cbo->SetText(expected);
        } else if (auto* pm = dynamic_cast<platform::PopupMenu*>(c)) {
            const int row = in->sizeMenu ? 1 : pm->ListCount() - 1; // a class that has sizes
            // A menu stores the text of the chosen row, so the expected value is read back from
            // the menu.
            pm->SetListIndex(row);
            expected = pm->List(row);
        }
        // The dialog opened in US units, so only the US record at index 0 receives the stores.
        EXPECT_EQ((*d->PrefsTemp[0]).*in->field, expected);
        // An entry with a second field stores the same value there too; for size menus the loop
        // does not check it.
        if (in->other && !in->sizeMenu) {
            EXPECT_EQ((*d->PrefsTemp[0]).*in->other, expected);
        }
    }
    // The metric record at index 1 must come out of the whole loop unchanged.
    for (const auto& [name, f] : prefstest::TextFields()) EXPECT_EQ(d->PrefsTemp[1].get()->*f, metricBefore.*f) << name;
}

TEST_F(DialogTest, ASizeMenuFollowsItsClassAndKeepsTheStoredSizeWhenOffered)
{
    WriteFiles(false);
    auto d = Open();
    auto* cls = Menu(*d, "pmPLateralPC");
    auto* size = Menu(*d, "pmPLateralSize");
    EXPECT_EQ(size->Text(), "1.25");
    cls->SetListIndex(Globals::FindPopIndex("80", cls, -1)); // offers 1.25 too
    // The new class is stored, and the size stays 1.25 because the new class lists it too.
    EXPECT_EQ(d->PrefsTemp[0]->LateralPC, "80");
    EXPECT_EQ(d->PrefsTemp[0]->LateralSize, "1.25");
    EXPECT_EQ(size->Text(), "1.25");
    cls->SetListIndex(Globals::FindPopIndex("PE <100> & co", cls, -1)); // offers 1.00 and 2.00 only
    // The sample pipe type's sizes replace the menu; 1.25 is not among them, so the first size,
    // 1.00, is stored.
    EXPECT_EQ(Rows(size), (QStringList{"1.00", "2.00"}));
    EXPECT_EQ(d->PrefsTemp[0]->LateralSize, "1.00");
    cls->SetListIndex(Globals::FindPopIndex("Empty", cls, -1)); // a class without sizes: nothing to choose
    // A class with no sizes empties the menu and selects nothing, yet the last stored size, 1.00,
    // is kept.
    EXPECT_EQ(size->ListCount(), 0);
    EXPECT_EQ(size->ListIndex(), -1);
    EXPECT_EQ(d->PrefsTemp[0]->LateralPC, "Empty");
    EXPECT_EQ(d->PrefsTemp[0]->LateralSize, "1.00");
}

TEST_F(DialogTest, AStoredClassThatNoLongerExistsSelectsNothingAndStaysStored)
{
    PrefPair p = SamplePrefs(false);
    p[0]->ManifoldPC = QStringLiteral("Gone");
    p[0]->ManifoldSize = QStringLiteral("3.00");
    // The file is written directly with default write options, so no pipe type named Gone exists
    // when the dialog reads it.
    ASSERT_TRUE(prefs::WritePrefsFile(prefs::PrefsFilePath(), p, {}, nullptr));
    auto d = Open();
    // The missing class selects nothing and the size menu stays empty, but both stored values
    // survive.
    EXPECT_EQ(Menu(*d, "pmPManifoldPC")->ListIndex(), -1);
    EXPECT_EQ(Menu(*d, "pmPManifoldSize")->ListCount(), 0);
    EXPECT_EQ(d->PrefsTemp[0]->ManifoldPC, "Gone");
    EXPECT_EQ(d->PrefsTemp[0]->ManifoldSize, "3.00");
}

TEST_F(DialogTest, MetricPreferencesOpenEveryTabInMetricUnits)
{
    WriteFiles(true);
    auto d = Open();
    // The metric file sets all three unit flags, so every tab opens in metric units.
    EXPECT_EQ(d->P_US_MetricFlag, 1);
    EXPECT_EQ(d->NP_US_MetricFlag, 1);
    EXPECT_EQ(d->Pipe_US_MetricFlag, 1);
    EXPECT_EQ(d->Control<platform::StaticText>("stPManifoldLength")->Text(), "Manifold Length (m)");
    EXPECT_EQ(d->Control<platform::StaticText>("stNPDesignFlowRate")->Text(), "Design Flow Rate (L/s)");
    EXPECT_EQ(d->Control<platform::StaticText>("stNPManifoldLift")->Text(), "Lift to Discharge (m)");
    EXPECT_EQ(d->lbPipeSize->Heading(1), "ID (mm)");
    // The discharge size menu lists metric sizes, and the orifice box shows its metric value.
    EXPECT_EQ(Rows(d->pmPDischSize), (QStringList{"25", "25FC", "32", "40", "50"}));
    EXPECT_EQ(d->cboPOrificeSize->Text(), "3.20");
    EXPECT_EQ(Field(*d, "efPManifoldLength")->Text(), "6");
    // The Pipes tab lists the metric record's own pipe types and sizes from SamplePrefs.
    EXPECT_EQ(Rows(d->lbPipeType), QStringList{"PE-M"});
    EXPECT_EQ(Rows(d->lbPipeSize, 1), (QStringList{"28.5", "44"}));
}

TEST_F(DialogTest, UnitSwitchesShowEachElementAndStoreNothing)
{
    WriteFiles(false);
    auto d = Open();
    EXPECT_EQ(d->lbPipeSize->Heading(1), "ID (in)");
    EXPECT_EQ(Rows(d->cboPResidualHead).first(), "1");
    // Both records are copied by value so that the loop below can show the switches themselves
    // stored nothing.
    const PrefType usBefore = *d->PrefsTemp[0];
    const PrefType metricBefore = *d->PrefsTemp[1];
    // Switching the Pressurized tab to metric changes only that tab's flag and labels; the
    // Non-Pressurized tab stays in feet.
    d->rbPUSMetric(1)->SetValue(true);
    EXPECT_EQ(d->P_US_MetricFlag, 1);
    EXPECT_EQ(d->NP_US_MetricFlag, 0);
    EXPECT_EQ(d->Control<platform::StaticText>("stPLateralLength")->Text(), "Lateral Length (m)");
    EXPECT_EQ(d->Control<platform::StaticText>("stNPTransLenPreV")->Text(), "Transport Length Before Valve (feet)");
    // The field now shows the metric record's lateral length.
    EXPECT_EQ(Field(*d, "efPLateralLength")->Text(), "17");
    // With metric shown, typing 18 stores into the metric record.
    Field(*d, "efPLateralLength")->SetText(QStringLiteral("18"));
    d->rbNPUSMetric(1)->SetValue(true);
    EXPECT_EQ(Rows(d->pmNPDischSize).first(), "25");
    d->rbPUSMetric(0)->SetValue(true);
    // Back in US units the field shows the US value again, while the metric record keeps 18.
    EXPECT_EQ(Field(*d, "efPLateralLength")->Text(), "56");
    EXPECT_EQ(d->PrefsTemp[1]->LateralLength, "18");
    // Undoes the one typed change, so any other difference the loop finds comes from the switches.
    d->PrefsTemp[1]->LateralLength = metricBefore.LateralLength;
    for (const auto& [name, f] : prefstest::TextFields()) {
        EXPECT_EQ(d->PrefsTemp[0].get()->*f, usBefore.*f) << name;
        EXPECT_EQ(d->PrefsTemp[1].get()->*f, metricBefore.*f) << name;
    }
    // Six built-in rows plus the two sample coefficients: switching units does not add the user's
    // rows again.
    EXPECT_EQ(d->lbPipeCoeff->ListCount(), 8); // the user's rows are not added again
}

namespace {
// One Restore Defaults run: the tab shown, the units shown, the answer given to the question, and
// which records should end up restored.
struct RestoreCase {
    int tab;
    bool metricShown;
    int answer; // 1 the shown units, 0 Cancel, 2 both
    bool usRestored;
    bool metricRestored;
};
} // namespace

TEST_F(DialogTest, RestoreDefaultsOfTheInputTabsAsksWhichUnits)
{
    // Tab 2 is checked through ManifoldLength and tab 3 through NPDesignFlow; for example, {2,
    // true, 1, false, true} shows metric units, answers with the shown units, and expects only the
    // metric record to be reset.
    const RestoreCase cases[] = {
        {2, false, 1, true, false}, {2, false, 2, true, true}, {2, false, 0, false, false},
        {2, true, 1, false, true},  {3, false, 1, true, false}, {3, true, 2, true, true},
    };
    for (const RestoreCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "tab " << c.tab << " metric " << c.metricShown << " answer " << c.answer);
        WriteFiles(c.metricShown);
        auto d = Open();
        // Both records get values that differ from the defaults, so a restore shows as a changed
        // value.
        QString PrefType::* field = c.tab == 2 ? &PrefType::ManifoldLength : &PrefType::NPDesignFlow;
        (*d->PrefsTemp[0]).*field = QStringLiteral("us edit");
        (*d->PrefsTemp[1]).*field = QStringLiteral("metric edit");
        d->TabPanel1->SetValue(c.tab);
        dialogs->asked.clear();
        // The answer queued here is the one the question from pbDefaults receives.
        dialogs->push(c.answer);
        d->pbDefaults->Push();
        ASSERT_EQ(dialogs->asked.size(), 1u);
        const auto& q = dialogs->asked[0].message;
        // The question names the units that are shown, and its two buttons are those units and
        // Both.
        EXPECT_EQ(q.message, c.metricShown ? "Restore defaults for Metric values, or both?"
                                           : "Restore defaults for US values, or both?");
        EXPECT_EQ(q.actionCaption, c.metricShown ? "Metric" : "US");
        EXPECT_EQ(q.alternateCaption, "Both");
        EXPECT_EQ((*d->PrefsTemp[0]).*field != "us edit", c.usRestored);
        EXPECT_EQ((*d->PrefsTemp[1]).*field != "metric edit", c.metricRestored);
        const char* shownField = c.tab == 2 ? "efPManifoldLength" : "efNPDesignFlow";
        // The field shows the record for the shown units, after any restore.
        EXPECT_EQ(Field(*d, shownField)->Text(), (*d->PrefsTemp[c.metricShown ? 1 : 0]).*field);
    }
}

TEST_F(DialogTest, RestoreDefaultsOfGeneralSettingsAndPipes)
{
    WriteFiles(false);
    auto d = Open();
    d->cbUpdate->SetValue(false);
    d->rbPressurized(1)->SetValue(true);
    d->cbRoundFlag->SetValue(true);
    d->efHWA->SetText(QStringLiteral("99"));
    d->efReserve->SetText(QStringLiteral("77"));
    d->cbExtSB->SetValue(true);
    // On tab 0, restore resets Update and the pressurized choice back to their defaults.
    d->TabPanel1->SetValue(0);
    d->pbDefaults->Push();
    EXPECT_EQ(d->PrefsTemp[0]->Update, "1");
    EXPECT_TRUE(d->cbUpdate->Value());
    EXPECT_TRUE(d->rbPressurized(0)->Value());
    EXPECT_EQ(d->PrefsTemp[0]->DKRoundFlag, "1"); // rounding belongs to the Settings tab's group
    d->TabPanel1->SetValue(1);
    // Tab 1's restore resets the HWA to 40 and the rounding flag to 0, but leaves the reserve and
    // the external splice box as edited.
    d->pbDefaults->Push();
    EXPECT_EQ(d->PrefsTemp[0]->DKFloatHWA, "40");
    EXPECT_EQ(d->efHWA->Text(), "40");
    EXPECT_EQ(d->PrefsTemp[0]->DKRoundFlag, "0");
    EXPECT_EQ(d->PrefsTemp[0]->DKTankReserve, "77");
    EXPECT_EQ(d->PrefsTemp[0]->dkexternalsplicebox, "1");
    d->TabPanel1->SetValue(4);
    // Tab 4's restore resets the current coefficient to Default / 150 but keeps all eight
    // coefficient rows and the user's pipe types.
    d->pbDefaults->Push();
    EXPECT_EQ(d->PrefsTemp[0]->PipeCoeff_CurrentName, "Default");
    EXPECT_EQ(d->stCurrentCoeff->Text(), "Default / 150");
    EXPECT_EQ(d->lbPipeCoeff->ListCount(), 8);
    EXPECT_EQ(Rows(d->lbPipeType), (QStringList{"PE <100> & co", "Empty"}));
    // Unlike on the input tabs, none of these three restores asks a question.
    EXPECT_TRUE(dialogs->asked.empty());
}

// Clicking into every box of every tab and out again, twice, typing nothing, writes the
// same preferences as an OK with nothing touched.
TEST_F(DialogTest, VisitingEveryBoxWithoutTypingChangesNoSetting)
{
    WriteFiles(false);
    // A first OK with nothing touched gives the baseline bytes, so the last check compares against
    // what an untouched OK writes, not against the sample file.
    Open()->pbOK->Push();
    const QByteArray untouched = PrefsBytes();
    auto d = Open();
    // The dialog must be shown before its boxes can take focus.
    d->show();
    QTest::qWait(10);
    int visited = 0;
    for (int tab = 0; tab < 6; ++tab) {
        d->TabPanel1->SetValue(tab);
        QApplication::processEvents();
        for (const auto& c : d->Controls()) {
            const bool box = dynamic_cast<platform::EditField*>(c.get()) || dynamic_cast<platform::ComboBox*>(c.get());
            QWidget* w = c->Widget();
            // Skips anything that is not an edit or combo box, and any box that is hidden,
            // disabled or refuses focus, since it cannot take the keyboard.
            if (!box || !w->isVisible() || !w->isEnabled() || w->focusPolicy() == Qt::NoFocus) continue;
            for (int visit = 0; visit < 2; ++visit) {
                c->SetFocus();
                QApplication::processEvents();
                ASSERT_TRUE(c->HasFocus()) << c->Name.toStdString();
                // Clearing focus on the focused widget moves the keyboard out of the box the way
                // leaving it does.
                QApplication::focusWidget()->clearFocus();
                QApplication::processEvents();
            }
            ++visited;
        }
    }
    // More than 20 boxes were visited, so the filter above did not skip most of the dialog.
    EXPECT_GT(visited, 20);
    d->pbOK->Push();
    EXPECT_EQ(PrefsBytes(), untouched);
}
