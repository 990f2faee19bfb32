// What the dialog does to the preferences and tank files: nothing unless OK, and on
// OK exactly the working copies, read back the same by the next dialog.
#include "DialogTestSupport.h"

using dialogtest::DialogTest;

// The parameter is the metric flag handed to WriteFiles, so the test runs once over a US file and
// once over a metric one.
class UnchangedOK : public DialogTest, public ::testing::WithParamInterface<bool> {};

TEST_P(UnchangedOK, LeavesBothFilesByteIdentical)
{
    WriteFiles(GetParam());
    // Bytes are captured exactly as written before the dialog opens, so a rewrite that changes
    // only formatting or order still shows as a difference.
    const QByteArray prefsBefore = PrefsBytes();
    const QByteArray tanksBefore = TankBytes();
    auto d = Open();
    // P_US_MetricFlag starts from the file's metric flag: 1 for the metric run, 0 for the US run.
    EXPECT_EQ(d->P_US_MetricFlag, GetParam() ? 1 : 0);
    d->pbOK->Push();
    // Converted to std::string so that gtest prints both texts on a mismatch.
    EXPECT_EQ(PrefsBytes().toStdString(), prefsBefore.toStdString());
    EXPECT_EQ(TankBytes().toStdString(), tanksBefore.toStdString());
    // No message or question reached the user while opening or on OK.
    EXPECT_TRUE(dialogs->asked.empty());
}

INSTANTIATE_TEST_SUITE_P(Units, UnchangedOK, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Metric" : "US"; });

namespace {
// One edit on every tab, each through its control as the user makes it.
void EditEveryTab(Preferences& d)
{
    d.cbUpdate->SetValue(false);
    d.rbPressurized(1)->SetValue(true);
    d.efHWA->SetText(QStringLiteral("44"));
    d.rbDosing(1)->SetValue(true);
    d.Control<platform::EditField>("efPManifoldLength")->SetText(QStringLiteral("12.5"));
    // Markup after a number in a number box; after OK only the leading 7 is expected to be stored.
    d.Control<platform::EditField>("efNPDesignFlow")->SetText(QStringLiteral("7 & <8>"));
    // The added pipe type goes at the end, and row 0 is then renamed, which gives three types
    // after OK.
    d.bbPipeTypeAdd->Push();
    d.lbPipeType->SetListIndex(0);
    d.lbPipeType->SetCell(0, 0, QStringLiteral("Renamed"));
    // The new coefficient row gets 135 in its value column; selecting row 1, one of the six
    // built-in rows, makes Alt140 / 140 current.
    d.bbPipeCoeffAdd->Push();
    d.lbPipeCoeff->SetCell(d.lbPipeCoeff->ListCount() - 1, 1, QStringLiteral("135"));
    d.lbPipeCoeff->SetListIndex(1);
    // A new tank named with markup characters becomes the default tank.
    d.bbTankAdd->Push();
    d.efTankName->SetText(QStringLiteral("Mine & <yours>"));
    d.bbSetDefaultTank->Push();
}
} // namespace

TEST_F(DialogTest, CancelAfterEditsOnEveryTabChangesNothing)
{
    WriteFiles(false);
    const QByteArray prefsBefore = PrefsBytes();
    const QByteArray tanksBefore = TankBytes();
    // The program's US record is copied by value so that any change Cancel made to
    // Globals::PrefValues would show.
    const PrefType programBefore = *Globals::PrefValues[0];
    auto d = Open();
    EditEveryTab(*d);
    d->pbCancel->Push();
    EXPECT_EQ(PrefsBytes(), prefsBefore);
    EXPECT_EQ(TankBytes(), tanksBefore);
    // Each pair names a text member of PrefType and points to it; the name labels any failure.
    for (const auto& [name, f] : prefstest::TextFields())
        EXPECT_EQ(Globals::PrefValues[0].get()->*f, programBefore.*f) << name;
    EXPECT_EQ(Globals::PrefValues[0]->PipeType.size(), programBefore.PipeType.size());
}

TEST_F(DialogTest, OKCommitsEveryTabAndTheNextDialogReadsItBack)
{
    WriteFiles(false);
    auto d = Open();
    EditEveryTab(*d);
    d->pbOK->Push();

    // These checks read the program's record, which OK fills from the dialog's working copy.
    const PrefType& us = *Globals::PrefValues[0];
    EXPECT_EQ(us.Update, "0");
    EXPECT_EQ(us.PressurizedFlag, "1");
    EXPECT_EQ(us.DKFloatHWA, "44");
    EXPECT_EQ(us.DKDosing, "1");
    EXPECT_EQ(us.ManifoldLength, "12.5");
    // A number box keeps the number its text stands for; the names carry the markup.
    EXPECT_EQ(us.NPDesignFlow, "7");
    EXPECT_EQ(us.PipeCoeff_CurrentName, "Alt140");
    EXPECT_EQ(us.DKDefaultTank, "Mine & <yours>");
    ASSERT_EQ(us.PipeType.size(), 3u);
    EXPECT_EQ(us.PipeType[0].Name, "Renamed");
    EXPECT_EQ(us.PipeType[2].Name, "NewType");

    // A second dialog reads the files that OK wrote, so the checks below cover the whole write and
    // read round trip.
    auto again = Open();
    const PrefType& read = *again->PrefsTemp[0];
    EXPECT_EQ(read.NPDesignFlow, "7");
    EXPECT_EQ(read.DKDefaultTank, "Mine & <yours>");
    EXPECT_EQ(Rows(again->lbPipeType), (QStringList{"Renamed", "Empty", "NewType"}));
    // The first six rows are built in; mid(6) leaves the two sample coefficients and the added
    // one.
    EXPECT_EQ(Rows(again->lbPipeCoeff, 0).mid(6), (QStringList{"Old & rough", "Plastic", "New Coeff"}));
    EXPECT_EQ(Rows(again->lbPipeCoeff, 1).last(), "135");
    EXPECT_EQ(Rows(again->lbTanks).last(), "Mine & <yours>");
    EXPECT_EQ(again->stTankDefault->Text(), "Current Default: Mine & <yours>");
    EXPECT_EQ(again->stCurrentCoeff->Text(), "Alt140 / 140");
}

TEST_F(DialogTest, MetricRecordKeepsItsOwnProgramWideFieldsOnOK)
{
    WriteFiles(false);
    // Values set only in the program's records after the file was read; OK must leave them as they
    // are.
    Globals::PrefValues[1]->DKFloatHWA = QStringLiteral("kept");
    Globals::PrefValues[0]->DKWOOverride = QStringLiteral("kept too");
    auto d = Open();
    d->pbOK->Push();
    EXPECT_EQ(Globals::PrefValues[1]->DKFloatHWA, "kept");
    EXPECT_EQ(Globals::PrefValues[0]->DKWOOverride, "kept too");
    EXPECT_EQ(Globals::PrefValues[1]->PipeType.size(), 1u);
}

TEST_F(DialogTest, AFailedWriteSaysSoAndTheDialogStillCloses)
{
    WriteFiles(false);
    auto d = Open();
    bool closed = false;
    // Closed fires when the dialog closes, so the flag shows that it closed despite the failed
    // writes.
    d->Closed = [&closed] { closed = true; };
    MakePreferencesUnwritable();
    d->pbOK->Push();
    EXPECT_TRUE(closed);
    // Both writes fail, and each is reported with its own message, the preferences first and the
    // tanks second.
    ASSERT_GE(dialogs->asked.size(), 2u);
    EXPECT_EQ(dialogs->asked[0].message.message, prefs::DialogPrefsWriteMessage);
    EXPECT_EQ(dialogs->asked[1].message.message, prefs::TankWriteMessage);
}

// No WriteFiles here, so the dialog opens with no preferences file present.
TEST_F(DialogTest, MissingFileGivesDefaultsAndWritesNothingUntilOK)
{
    auto d = Open();
    EXPECT_EQ(d->PrefsTemp[0]->DKQTM, "QTM57-1813");
    // Six built-in coefficient rows and no user rows.
    EXPECT_EQ(d->lbPipeCoeff->ListCount(), 6);
    EXPECT_EQ(d->stCurrentCoeff->Text(), "Default / 150");
    // Opening the dialog creates nothing in the preferences folder.
    EXPECT_TRUE(PrefsFolderEntries().isEmpty());
    EXPECT_TRUE(dialogs->asked.empty());
    d->pbCancel->Push();
    EXPECT_TRUE(PrefsFolderEntries().isEmpty());
}

TEST_F(DialogTest, DamagedFileIsToldLoadsDefaultsAndIsLeftAlone)
{
    // A preferences file cut off in the middle of a tag.
    prefstest::Put(prefs::PrefsFilePath(), "<DuvaroZozidoPrefs><updatecheck>0</upd");
    auto d = Open();
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_EQ(dialogs->asked[0].message.message, prefs::PrefsReadMessage);
    // Update falls back to its default of 1, although the broken file began to store 0.
    EXPECT_EQ(d->PrefsTemp[0]->Update, "1");
    d->pbCancel->Push();
    EXPECT_EQ(PrefsBytes(), "<DuvaroZozidoPrefs><updatecheck>0</upd");
}

TEST_F(DialogTest, ACatalogueThatWasNotUnderstoodIsToldKeptAsideAndNeverEmptied)
{
    // Three catalogues the reader rejects: one that is cut off, a pump file, and a tank file whose
    // only Tank element is empty.
    const QByteArray files[] = {
        "<TankData><Tank>",
        "<?xml version=\"1.0\"?>\n<PumpDataFile><Pump name=\"P1\"/></PumpDataFile>\n",
        "<TankDataFile><Tank name=\"Loose\"/></TankDataFile>",
    };
    const QString user = prefs::UserTankFilePath();
    for (const QByteArray& file : files) {
        SCOPED_TRACE(file.toStdString());
        for (const bool addTank : {false, true}) {
            // Each round rewrites both files and removes the .damaged copy from the round before,
            // so every round starts from the same state.
            WriteFiles(false);
            QFile::remove(user + ".damaged");
            prefstest::Put(user, file);
            dialogs->asked.clear();
            auto d = Open();
            ASSERT_EQ(dialogs->asked.size(), 1u);
            EXPECT_EQ(dialogs->asked[0].message.message, prefs::TankReadMessage);
            EXPECT_EQ(d->lbTanks->ListCount(), 0);
            if (addTank) {
                d->bbTankAdd->Push();
                d->efTankName->SetText(QStringLiteral("Fresh"));
            }
            d->pbOK->Push();
            // Only an OK that has a tank to save moves the rejected file aside to .damaged and
            // writes TankFileText of the dialog's tanks; with no tanks, the rejected file stays as
            // it was and no copy is made.
            if (addTank) {
                EXPECT_EQ(prefstest::Slurp(user + ".damaged"), file);
                EXPECT_EQ(TankBytes(), prefs::TankFileText(d->TempTanks));
                EXPECT_TRUE(TankBytes().contains("<Tank name=\"Fresh\">"));
            } else {
                EXPECT_EQ(TankBytes(), file);
                EXPECT_FALSE(QFile::exists(user + ".damaged"));
            }
        }
    }
}
