/*
 * Checks how project files are read and written. A fixed sample state is written and compared line
 * for line with a reference file. States full of awkward text and extreme numbers are written and
 * read back field by field. Hand-made XML fragments pin down how reading picks elements and what
 * it falls back to. File_Read and File_Write are also checked for what they commit to the global
 * design and the window state, which dialogs they raise, and what they leave untouched when a file
 * is refused or a write fails.
 */
#include "../prefs/PrefsTestSupport.h"
#include "core/PipeClassType.h"
#include "platform/Text.h"
#include "project/ProjectFile.h"
#include "support/TestSupport.h"

#include <QLocale>
#include <limits>

using namespace prefstest;
using project::ProjectReadStatus;
using project::ProjectState;

namespace {
// Builds the sample design whose written text must equal the reference file lakeview.kvkp byte for
// byte, so changing any value here means changing that file too; fields not set here keep their
// SystemType defaults and are written as such.
ProjectState Lakeview()
{
    ProjectState st;
    SystemType& s = st.Design;
    st.MetricFlag = 0;
    st.PressurizedFlag = true;
    st.CurrentCoeff = 150;
    st.CurveList = "P20-05, P30-07";
    s.ProjectName = "Lakeview Cabin";
    s.ProjectName2 = "Lot 7";
    s.DischSize = "2.00";
    s.TransLengthPreV = 295;
    s.TransPCPreV = "40";
    s.TransSizePreV = "2.00";
    s.ValveModel = "None";
    s.TransLengthPostV = 12.5f;
    s.TransPCPostV = "40";
    s.TransSizePostV = "1.25";
    s.ManifoldLift = 5;
    s.ManifoldLength = 20;
    s.ManifoldPC = "40";
    s.ManifoldSize = "1.25";
    s.LateralsPerCell = 24;
    s.LateralLength = 56;
    s.LateralPC = "SDR 21";
    s.LateralSize = "1.00";
    s.OrificeSize = 0.125f;
    s.OrificeSizeStr = "1/8";
    s.OrificeSpacing = 4;
    s.ResidualHead = 5;
    s.Flowmeter = "None";
    s.Addon = 0;
    s.AddonLbl = "'Add-on' Friction Losses";
    s.DesignFlow = 10;
    s.DKDosing = 1;
    s.DKDDROFloat = 1;
    s.DKAnalogTimer = 1;
    s.DKTDOverrideFloat = 1;
    // DKColdWeather takes the value 2, which the reader keeps, so it sits outside the kFlags table
    // and ExpectSameProject compares it on its own.
    s.DKColdWeather = 2;
    s.DKTank = "NP-1000";
    s.DKTankManuf = "Northfield Precast";
    s.DKTankSize = 1000;
    s.DKTankType = "Concrete";
    s.DKTankHeight = 62;
    s.DKTankInvertHeight = 52;
    s.DKTankGalPerInch = 19.2f;
    s.DKFloatHWA = 19;
    s.DKFloatOn = 24;
    s.DKFloatOff = 26;
    s.DKFloatRO = 28;
    s.DKGalsPerDay = 450;
    s.DKTimer = 6;
    s.DKTankDepth = 36;
    s.DKExternalSpliceBox = 1;
    s.DKQTM = "QTM57-1813";
    s.DischargeLift = 5;
    return st;
}

using TextField = QString SystemType::*;
using SingleField = float SystemType::*;
using WholeField = int32_t SystemType::*;
// Pointers to members, grouped by field type. ExpectSameProject compares every listed field, and
// the round-trip test fills every text and single field, so a field left out of these tables goes
// unchecked by both.
const TextField kTexts[] = {&SystemType::ProjectName, &SystemType::ProjectName2, &SystemType::DischSize,
                            &SystemType::TransPCPreV, &SystemType::TransSizePreV, &SystemType::ValveModel,
                            &SystemType::TransPCPostV, &SystemType::TransSizePostV, &SystemType::ManifoldPC,
                            &SystemType::ManifoldSize, &SystemType::LateralPC, &SystemType::LateralSize,
                            &SystemType::OrificeSizeStr, &SystemType::Flowmeter, &SystemType::AddonLbl,
                            &SystemType::DKTank, &SystemType::DKTankManuf, &SystemType::DKTankType,
                            &SystemType::DKQTM};
const SingleField kSingles[] = {
    &SystemType::TransLengthPreV, &SystemType::TransLengthPostV, &SystemType::ManifoldLift, &SystemType::ManifoldLength,
    &SystemType::LateralLength, &SystemType::OrificeSize, &SystemType::OrificeSpacing, &SystemType::ResidualHead,
    &SystemType::Addon, &SystemType::DesignFlow, &SystemType::DKTankSize, &SystemType::DKTankHeight,
    &SystemType::DKTankInvertHeight, &SystemType::DKTankGalPerInch, &SystemType::DKFloatHWA, &SystemType::DKFloatOn,
    &SystemType::DKFloatOff, &SystemType::DKFloatRO, &SystemType::DKGalsPerDay, &SystemType::DKTankDepth,
    &SystemType::DischargeLift};
// kWholes holds counts taken at any value, including negatives, as the round-trip test shows with
// -12 lateral cells.
const WholeField kWholes[] = {&SystemType::LateralsPerCell, &SystemType::DKTimer};
// Option fields; OptionsOutOfRange shows out-of-range values such as 7 or -1 in these elements
// reading back as 0.
const WholeField kFlags[] = {&SystemType::DKDosing, &SystemType::DKDDSingleFloat, &SystemType::DKDDROFloat,
                             &SystemType::dkWOOverride, &SystemType::DKAnalogTimer, &SystemType::DKTDOverrideFloat,
                             &SystemType::DKTDROFloat, &SystemType::DKExternalSpliceBox};

// Compares two states through the tables, so a failure names the exact expectation; ProjectType
// and fields outside the tables are not compared.
void ExpectSameProject(const ProjectState& a, const ProjectState& b)
{
    EXPECT_EQ(a.MetricFlag, b.MetricFlag);
    EXPECT_EQ(a.PressurizedFlag, b.PressurizedFlag);
    EXPECT_EQ(a.CurrentCoeff, b.CurrentCoeff);
    EXPECT_EQ(a.CurveList, b.CurveList);
    for (auto f : kTexts) EXPECT_EQ(a.Design.*f, b.Design.*f);
    for (auto f : kSingles) EXPECT_EQ(a.Design.*f, b.Design.*f);
    for (auto f : kWholes) EXPECT_EQ(a.Design.*f, b.Design.*f);
    for (auto f : kFlags) EXPECT_EQ(a.Design.*f, b.Design.*f);
    EXPECT_EQ(a.Design.DKColdWeather, b.Design.DKColdWeather);
}

// Wraps bare elements in the XML declaration and the project root element, giving the smallest
// file the reader accepts for each fragment test.
QByteArray Project(const QByteArray& elements)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<DuvaroZozido>\n" + elements + "</DuvaroZozido>\n";
}
} // namespace

class ProjectFile : public FolderTest {
protected:
    // Each test starts from a fresh design, pipe catalogue and preference pair, with the
    // preference pipe coefficient set to 140, the value the fallback cases below expect.
    void SetUp() override
    {
        FolderTest::SetUp();
        Globals::SysVal = std::make_shared<SystemType>();
        Globals::PipeData = std::make_shared<PipeClassType>();
        Globals::PrefValues = NewPair();
        Globals::PrefValues[0]->PipeCoeff_CurrentValue = "140";
    }
    QString Path(const char* name) const { return prefsDir.filePath(QString::fromLatin1(name)); }
    // Writes the bytes to t.kvkp and reads them against an empty base design. A status other than
    // Read is reported together with the reader's error, but the state is still returned, so later
    // checks run and show what came back.
    ProjectState ReadBack(const QByteArray& contents, float preferenceCoeff = 140)
    {
        Put(Path("t.kvkp"), contents);
        const auto r = project::ReadProjectFile(Path("t.kvkp"), SystemType(), Globals::PipeData.get(), preferenceCoeff);
        EXPECT_EQ(r.Status, ProjectReadStatus::Read) << r.Error.toStdString();
        return r.State;
    }
};

TEST_F(ProjectFile, WriterMatchesTheLayoutLineForLine)
{
    // Both texts are split on newline so that a mismatch is reported by line number.
    const QStringList expected = QString::fromUtf8(Slurp(testsupport::DataPath("project/lakeview.kvkp"))).split('\n');
    const QStringList written =
        QString::fromUtf8(project::ProjectFileText(Lakeview(), Globals::PipeData.get(), "1.0")).split('\n');
    // The size assertion comes first so the loop never indexes past the shorter list.
    ASSERT_EQ(written.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(written[i], expected[i]) << "line " << i + 1;
}

TEST_F(ProjectFile, ProjectsRoundTripInBothUnitSystemsWithMarkupInEveryText)
{
    // Text needing escaping, a markup lookalike, mixed quotes, a lone space, a newline, a bare
    // carriage return, non-ASCII and the empty string.
    const QString awkward[] = {"<dkqtm>X</dkqtm>", "Smith & Sons", "a > b", "\"q\" 'a'", " ", "two\nlines",
                               "cr\r", "Ünï ✓", ""};
    // The loop runs once with US units and unpressurized, once metric and pressurized, so each
    // flag is written both ways.
    for (int metric = 0; metric < 2; ++metric) {
        ProjectState st = Lakeview();
        st.MetricFlag = metric;
        st.PressurizedFlag = metric == 1;
        st.CurrentCoeff = 137.25f;
        st.CurveList = "A & B, <C>";
        int i = 0;
        // The nine strings are cycled over the text fields with the field index appended, so every
        // field's value is distinct and a value landing in the wrong field is caught.
        for (auto f : kTexts) {
            st.Design.*f = awkward[i % std::size(awkward)] + QString::number(i);
            ++i;
        }
        // Each single is the previous one times -3.7, so values alternate in sign and grow from
        // -0.37 to a magnitude near 8.5e10 by the last field, covering sign, fraction and exponent
        // formatting.
        float x = 0.1f;
        for (auto f : kSingles) st.Design.*f = (x *= -3.7f);
        st.Design.LateralsPerCell = -12;
        st.Design.DKTimer = 18;
        ASSERT_TRUE(project::File_Write(Path("rt.kvkp"), st, Globals::PipeData.get(), "1.0", nullptr));
        // Reading uses an empty base design, so every compared value must come from the file.
        const auto r = project::ReadProjectFile(Path("rt.kvkp"), SystemType(), Globals::PipeData.get(), 140);
        ASSERT_EQ(r.Status, ProjectReadStatus::Read) << r.Error.toStdString();
        ExpectSameProject(r.State, st);
        EXPECT_EQ(r.State.Design.DKQTM, st.Design.DKQTM);
    }
    // A successful write and read raise no dialog at all.
    EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(ProjectFile, ReadingTakesTheFirstPlainElementAndFallsBackSensibly)
{
    struct Case {
        const char* name;
        QByteArray elements;
        bool pressurized;
        float coeff;
    };
    // Every case reads with the preference coefficient 140. A zero, non-numeric or negative
    // coefficient falls back to 140. Of repeated elements only the first counts (130, not 100). An
    // element carrying an attribute is not matched, so it also gives 140. The pressurized cases
    // fix exactly which texts read as true.
    const Case cases[] = {
        {"nothing", "", false, 140},
        {"pressurized 0", "<pressurizedflag>0</pressurizedflag>", true, 140},
        {"pressurized 00", "<pressurizedflag>00</pressurizedflag>", false, 140},
        {"pressurized empty", "<pressurizedflag></pressurizedflag>", false, 140},
        {"coefficient 140", "<currentcoeffvalue>140</currentcoeffvalue>", false, 140},
        {"coefficient 120", "<currentcoeffvalue>120</currentcoeffvalue>", false, 120},
        {"coefficient 0", "<currentcoeffvalue>0</currentcoeffvalue>", false, 140},
        {"coefficient text", "<currentcoeffvalue>abc</currentcoeffvalue>", false, 140},
        {"coefficient negative", "<currentcoeffvalue>-90</currentcoeffvalue>", false, 140},
        {"first occurrence", "<currentcoeffvalue>130</currentcoeffvalue><currentcoeffvalue>100</currentcoeffvalue>",
         false, 130},
        {"tag with attribute", "<currentcoeffvalue unit=\"C\">110</currentcoeffvalue>", false, 140},
    };
    for (const Case& c : cases) {
        const ProjectState st = ReadBack(Project(c.elements));
        EXPECT_EQ(st.PressurizedFlag, c.pressurized) << c.name;
        EXPECT_EQ(st.CurrentCoeff, c.coeff) << c.name;
    }
    // A preference coefficient that is no use either gives the default one.
    EXPECT_EQ(ReadBack(Project(""), 0).CurrentCoeff, 150.f);
    EXPECT_EQ(ReadBack(Project(""), -5).CurrentCoeff, 150.f);
}

TEST_F(ProjectFile, OptionsOutOfRangeFallBackToZero)
{
    // metricflag 3, dkdosing 7 and dkddrofloat -1 read as 0, while projecttype 2, dkcoldweather 2
    // and dkextsb 1 are kept; dktimer and latspercell are plain counts and taken as written.
    const ProjectState st = ReadBack(Project(
        "<metricflag>3</metricflag><projecttype>2</projecttype><dkdosing>7</dkdosing><dkcoldweather>2</dkcoldweather>"
        "<dkddrofloat>-1</dkddrofloat><dkextsb>1</dkextsb><dktimer>12</dktimer><latspercell>30</latspercell>"));
    EXPECT_EQ(st.MetricFlag, 0);
    EXPECT_EQ(st.Design.ProjectType, 2);
    EXPECT_EQ(st.Design.DKDosing, 0);
    EXPECT_EQ(st.Design.DKColdWeather, 2);
    EXPECT_EQ(st.Design.DKDDROFloat, 0);
    EXPECT_EQ(st.Design.DKExternalSpliceBox, 1);
    EXPECT_EQ(st.Design.DKTimer, 12);
    EXPECT_EQ(st.Design.LateralsPerCell, 30);
}

TEST_F(ProjectFile, OpenCommitsEverythingAndKeepsWhatTheFileDoesNotHold)
{
    // Values the reference file does not hold, set beforehand so the test can show File_Read
    // leaves them in the global design.
    Globals::SysVal->DKTankLidThickness = 4;
    Globals::SysVal->TDH = 77;
    Globals::SysVal->DischargeLift = 3.5f;
    // Removing the dischargelift line turns the reference into a file without that element.
    Put(Path("old.kvkp"), Slurp(testsupport::DataPath("project/lakeview.kvkp")).replace("\t<dischargelift>5</dischargelift>\n", ""));
    ProjectState window;
    // File_Read commits the design to Globals::SysVal and the window's fields to the given state.
    ASSERT_TRUE(project::File_Read(Path("old.kvkp"), window, nullptr));
    EXPECT_EQ(Globals::SysVal->ProjectName, "Lakeview Cabin");
    EXPECT_EQ(Globals::SysVal->DKTankLidThickness, 4.f);
    EXPECT_EQ(Globals::SysVal->TDH, 77.f);
    EXPECT_EQ(Globals::SysVal->DischargeLift, 3.5f); // an older file has no lift: the design keeps its own
    EXPECT_TRUE(window.PressurizedFlag);
    EXPECT_EQ(window.CurveList, "P20-05, P30-07");
    EXPECT_EQ(window.CurrentCoeff, 150.f);
    EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(ProjectFile, DamagedFilesAreRefusedAndChangeNothing)
{
    // The files cover an empty file, a cut-off file, a raw less-than sign and a file of another
    // kind.
    const char* files[] = {"project/empty.kvkp", "project/truncated.kvkp", "project/raw-less-than.kvkp",
                           "project/pump-catalogue.kvp"};
    // Each file must be refused with exactly one corrupt-file dialog. The design name, metric
    // flag, window curve list and a metric pipe diameter are checked afterwards to show that
    // nothing was half applied.
    for (const char* file : files) {
        SCOPED_TRACE(file);
        dialogs->asked.clear();
        Globals::SysVal->ProjectName = "Open design";
        Globals::MetricFlag = 1;
        // The lookup is recorded before the read because an opened file can add pipe classes; an
        // unchanged answer shows a refused file added none.
        const float before = Globals::PipeData->PipeID("40", "50", 1);
        ProjectState window;
        window.CurveList = "kept";
        EXPECT_FALSE(project::File_Read(testsupport::DataPath(file), window, nullptr));
        ASSERT_EQ(dialogs->asked.size(), 1u);
        EXPECT_EQ(dialogs->asked[0].message.message, "Error reading project file.");
        EXPECT_EQ(dialogs->asked[0].message.explanation, "Your saved project file seems to be corrupt.");
        EXPECT_EQ(dialogs->asked[0].message.actionCaption, "OK");
        EXPECT_EQ(dialogs->asked[0].message.icon, 0);
        EXPECT_EQ(Globals::SysVal->ProjectName, "Open design");
        EXPECT_EQ(Globals::MetricFlag, 1);
        EXPECT_EQ(window.CurveList, "kept");
        EXPECT_EQ(Globals::PipeData->PipeID("40", "50", 1), before);
    }
}

TEST_F(ProjectFile, MissingFileIsQuietlyNotOpened)
{
    ProjectState window;
    // A missing file and an empty path both return false with no dialog, unlike a damaged file.
    EXPECT_FALSE(project::File_Read(Path("nowhere.kvkp"), window, nullptr));
    EXPECT_FALSE(project::File_Read(QString(), window, nullptr));
    EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(ProjectFile, PipeClassesTheCatalogueLacksAreRestored)
{
    ProjectState window;
    // Each class and size pair comes with its inside diameter. Pairs the catalogue lacks are added
    // from the file, while a pair it already has keeps the built-in value.
    Put(Path("us.kvkp"),
        Project("<metricflag>0</metricflag><transpcprev>SDR 21</transpcprev><transsizeprev>2.00</transsizeprev>"
                "<transprevid>2.16</transprevid><manpc>SDR 21</manpc><mansize>1.50</mansize><manid>1.72</manid>"
                "<latpc>40</latpc><latsize>7.00</latsize><latid>6.9</latid>"
                "<transpcpostv>40</transpcpostv><transsizepostv>2.00</transsizepostv><transpostvid>9</transpostvid>"));
    ASSERT_TRUE(project::File_Read(Path("us.kvkp"), window, nullptr));
    const PipeClassType& pipes = *Globals::PipeData;
    EXPECT_FLOAT_EQ(pipes.PipeID("SDR 21", "2.00", 0), 2.16f);
    EXPECT_FLOAT_EQ(pipes.PipeID("SDR 21", "1.50", 0), 1.72f);
    EXPECT_FLOAT_EQ(pipes.PipeID("40", "7.00", 0), 6.9f); // a further class "40" holds the odd size
    EXPECT_FLOAT_EQ(pipes.PipeID("40", "2.00", 0), 2.067f); // the built-in class answers first

    // A metric project's diameters come in inches and are kept in millimetres.
    Put(Path("metric.kvkp"), Project("<metricflag>1</metricflag><latpc>PE 100</latpc><latsize>63</latsize>"
                                     "<latid>2.18</latid><manpc>40</manpc><mansize>50</mansize>"));
    // The second file is metric and must add its class without dropping the US classes added by
    // the first.
    ASSERT_TRUE(project::File_Read(Path("metric.kvkp"), window, nullptr));
    EXPECT_EQ(Globals::MetricFlag, 1);
    // EXPECT_NEAR allows for float rounding through the conversion to millimetres and back.
    EXPECT_NEAR(Globals::PipeData->PipeID("PE 100", "63", 1), 2.18f, 1e-5);
    EXPECT_FLOAT_EQ(Globals::PipeData->PipeID("SDR 21", "2.00", 0), 2.16f); // the US classes stay
}

TEST_F(ProjectFile, LoadPipeIdCollectsSizesPerClass)
{
    std::vector<PipeType> list;
    // Entries group by class, so five calls give three entries. The repeated A/1.00 pair is
    // appended again rather than merged. An empty diameter stays empty. A metric diameter of 2
    // becomes 50.8 (2 x 25.4), while -1 is kept as written.
    project::File_LoadPipeID(list, "A", "1.00", "1.1", 0);
    project::File_LoadPipeID(list, "B", "2.00", "", 0);
    project::File_LoadPipeID(list, "A", "1.00", "1.1", 0);
    project::File_LoadPipeID(list, "M", "50", "2", 1);
    project::File_LoadPipeID(list, "M", "63", "-1", 1);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].Size, (QStringList{"1.00", "1.00"}));
    EXPECT_EQ(list[1].ID, QStringList{""});
    EXPECT_EQ(list[2].ID, (QStringList{"50.8", "-1"}));
}

TEST_F(ProjectFile, FailedWriteKeepsTheOldFileTheUnsavedFlagAndSaysSo)
{
    const QString path = Path("keep.kvkp");
    // A successful write clears the unsaved flag; setting it again lets the failed write below
    // show that it leaves the flag alone.
    ASSERT_TRUE(project::File_Write(path, Lakeview(), Globals::PipeData.get(), "1.0", nullptr));
    const QByteArray before = Slurp(path);
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
    Globals::WeNeedToSaveFlag = true;

    ProjectState big = Lakeview();
    // A 20000-character name pushes the text far past the 4096-byte file size limit, so the write
    // fails and the earlier file must survive byte for byte.
    big.Design.ProjectName = QString(20000, 'x');
    const bool written = testsupport::UnderFileSizeLimit(
        4096, [&] { return project::File_Write(path, big, Globals::PipeData.get(), "1.0", nullptr); });
    EXPECT_FALSE(written);
    EXPECT_EQ(Slurp(path), before);
    EXPECT_TRUE(Globals::WeNeedToSaveFlag);
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_EQ(dialogs->asked[0].message.explanation, "File too large"); // the system's cause, not "Unknown error"

    MakePreferencesUnwritable();
    // A path under a folder that does not exist also fails, with the same message and icon and a
    // nonempty cause.
    EXPECT_FALSE(project::File_Write(prefsDir.filePath("not-a-folder/p.kvkp"), Lakeview(), nullptr, "1.0", nullptr));
    ASSERT_EQ(dialogs->asked.size(), 2u);
    for (const auto& asked : dialogs->asked) {
        EXPECT_EQ(asked.message.message, "An error occured in writing the project file:");
        EXPECT_FALSE(asked.message.explanation.isEmpty());
        EXPECT_EQ(asked.message.icon, 0);
    }
    EXPECT_TRUE(Globals::WeNeedToSaveFlag);
}

TEST_F(ProjectFile, ACommaDecimalLocaleChangesNothing)
{
    // The default locale is saved so it can be restored. The German default uses a comma as
    // decimal separator.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    const QByteArray written = project::ProjectFileText(Lakeview(), Globals::PipeData.get(), "1.0");
    const ProjectState back = ReadBack(written);
    // Restored right after writing and reading so no later test runs under the German locale.
    QLocale::setDefault(previous);
    // The written bytes must match the reference exactly, so numbers are written with a period
    // whatever the locale.
    EXPECT_EQ(written, Slurp(testsupport::DataPath("project/lakeview.kvkp")));
    EXPECT_EQ(back.Design.TransLengthPostV, 12.5f);
    EXPECT_EQ(back.Design.DKTankGalPerInch, 19.2f);
}

// Hand-edited or foreign files: numbers no field can hold, CDATA sections and
// characters XML cannot hold never reach the design as something else.
TEST_F(ProjectFile, NumbersBeyondAFieldsRangeAreStoredFinite)
{
    // Each listed element gets the same extreme text. Each ExtremeNumber carries the value
    // expected in a float field and in an int32 field, so both kinds are checked from one input.
    const std::pair<const char*, SingleField> singles[] = {
        {"translenprev", &SystemType::TransLengthPreV}, {"latlen", &SystemType::LateralLength},
        {"osize", &SystemType::OrificeSize},           {"dktanksize", &SystemType::DKTankSize},
        {"dkfloatro", &SystemType::DKFloatRO},         {"dischargelift", &SystemType::DischargeLift}};
    const std::pair<const char*, WholeField> wholes[] = {{"latspercell", &SystemType::LateralsPerCell},
                                                         {"dktimer", &SystemType::DKTimer}};
    for (const ExtremeNumber& c : ExtremeNumbers()) {
        SCOPED_TRACE(c.text.left(20).toStdString());
        // The coefficient gets the same text, so its positive-number fallback is checked against
        // every extreme value.
        QByteArray elements = "<currentcoeffvalue>" + c.text + "</currentcoeffvalue>";
        for (const auto& [name, field] : singles) elements += QByteArray("<") + name + ">" + c.text + "</" + name + ">";
        for (const auto& [name, field] : wholes) elements += QByteArray("<") + name + ">" + c.text + "</" + name + ">";
        const ProjectState st = ReadBack(Project(elements));
        for (const auto& [name, field] : singles) EXPECT_EQ(st.Design.*field, c.single) << name;
        for (const auto& [name, field] : wholes) EXPECT_EQ(st.Design.*field, c.whole) << name;
        // A coefficient that is no positive number falls back on the preference.
        EXPECT_EQ(st.CurrentCoeff, c.single > 0 ? c.single : 140.f);
    }

    // A restored metric diameter is converted from inches without overflowing.
    std::vector<PipeType> list;
    // 1e309 is beyond the double range; the stored diameter must read back as the largest float
    // rather than infinity.
    project::File_LoadPipeID(list, "M", "63", "1e309", 1);
    EXPECT_EQ(platform::CSng(platform::Val(list[0].ID[0])), std::numeric_limits<float>::max());
}

TEST_F(ProjectFile, CDataSectionsReadAsTheTextTheyHold)
{
    // CDATA may hold markup that is taken as text, may sit between plain text, and may hold a
    // number. The text inside projectname1 that looks like a dkqtm element must not be mistaken
    // for the real one that follows.
    const ProjectState st = ReadBack(Project(
        "<projectname1><![CDATA[<dkqtm>X</dkqtm> & <b>]]></projectname1>\n"
        "<projectname2>Lot <![CDATA[7]]> east</projectname2>\n"
        "<latlen><![CDATA[56.5]]></latlen>\n"
        "<dkqtm>QTM57-1813</dkqtm>\n"));
    EXPECT_EQ(st.Design.ProjectName, "<dkqtm>X</dkqtm> & <b>");
    EXPECT_EQ(st.Design.ProjectName2, "Lot 7 east");
    EXPECT_EQ(st.Design.LateralLength, 56.5f);
    EXPECT_EQ(st.Design.DKQTM, "QTM57-1813");
}

TEST_F(ProjectFile, CharactersXmlCannotHoldAreLeftOutAndTheFileStaysStrictXml)
{
    ProjectState st = Lakeview();
    // Control characters other than tab, line feed and carriage return, the noncharacter U+FFFF
    // and a lone high surrogate cannot appear in XML and are dropped on writing; the tab, the line
    // breaks and the emoji, a valid surrogate pair, are kept.
    st.Design.ProjectName = QString("a\x01" "b\x1f" "c\td\ne\rf") + QChar(0xFFFF) + QChar(0xD800) + "g" +
                            QString::fromUtf8("\xF0\x9F\x98\x80");
    st.Design.DKQTM = QString(QChar(0)) + "Q\x7";
    st.CurveList = "P20-05\x0b, P30-07";
    ASSERT_TRUE(project::File_Write(Path("c.kvkp"), st, Globals::PipeData.get(), "1.0", nullptr));
    // An empty string from StrictXmlError means a strict parser accepted the whole file.
    EXPECT_EQ(StrictXmlError(Slurp(Path("c.kvkp"))), "");
    const auto r = project::ReadProjectFile(Path("c.kvkp"), SystemType(), Globals::PipeData.get(), 140);
    ASSERT_EQ(r.Status, ProjectReadStatus::Read);
    EXPECT_EQ(r.State.Design.ProjectName, QString("abc\td\ne\rfg") + QString::fromUtf8("\xF0\x9F\x98\x80"));
    EXPECT_EQ(r.State.Design.DKQTM, "Q");
    EXPECT_EQ(r.State.CurveList, "P20-05, P30-07");

    // Files from elsewhere may hold them as references or raw: they are left out on reading too.
    EXPECT_EQ(ReadBack(Project("<projectname1>a&#1;b\x02" "c&#x1F;</projectname1>")).Design.ProjectName, "abc");
}
