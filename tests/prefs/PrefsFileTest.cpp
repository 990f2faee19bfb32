/*
 * Tests the preferences file end to end. PrefsFileText lays both records out as text,
 * WritePrefsFile and ReadPrefsFile store and restore them, and Prefs_ReadFile and Prefs_WriteFile
 * wrap these with defaults, dialogs and a damaged copy kept aside. The helpers build a default
 * pair, a pair whose every field holds text that XML would take as markup, and a comparison
 * limited to the fields the file holds. Each test runs in FolderTest's folders, and dialogs->asked
 * records each message shown so a test can check its exact text.
 */
#include "PrefsTestSupport.h"
#include "prefs/PrefDefaults.h"
#include "prefs/PrefsFile.h"
#include "prefs/PrefsIdentity.h"
#include "support/TestSupport.h"

using namespace prefstest;
using prefs::PrefsReadStatus;

namespace {
// A fresh pair with every group and both unit elements filled, the state that the stored default
// layout corresponds to.
PrefPair Defaults()
{
    PrefPair p = NewPair();
    Globals::Setup_PrefDefaults(p, -1, -1);
    return p;
}

// Only Version is set, so every other write option keeps its default value.
prefs::PrefsWriteOptions Options()
{
    prefs::PrefsWriteOptions o;
    o.Version = "1.0";
    return o;
}

// Values a user can type that XML would otherwise take for markup.
const QString kAwkward[] = {
    "<dkqtm>X</dkqtm>", "Smith & Sons", "a > b < c", "\"quoted\" 'single'", " ", "  12  ", "tab\there",
    "two\nlines", "cr\rlf\r\n", "&amp; stays &amp;", "Ünïcödé ✓", "]]>", "",
};

// Every text field of both records filled with a different awkward value.
PrefPair Awkward()
{
    PrefPair p = NewPair();
    int i = 0;
    // i cycles through the 13 awkward values, and the appended index makes every field's value
    // unique, so a value read into the wrong field shows. Element 1 is offset by 3: field 0 gets
    // "<dkqtm>X</dkqtm>0" in element 0 and "\"quoted\" 'single'0" in element 1.
    for (const auto& [name, f] : TextFields()) {
        (*p[0]).*f = kAwkward[i % std::size(kAwkward)] + QString::number(i);
        (*p[1]).*f = kAwkward[(i + 3) % std::size(kAwkward)] + QString::number(i);
        ++i;
    }
    // Options and the coefficient must hold usable values, or the reader puts defaults in.
    for (auto f : {&PrefType::Update, &PrefType::MetricFlag, &PrefType::PressurizedFlag, &PrefType::ProjectType,
                   &PrefType::DKDosing, &PrefType::DKAnalogTimer, &PrefType::DKColdWeather, &PrefType::DKDDSingleFloat,
                   &PrefType::DKDDROFloat, &PrefType::DKTDROFloat, &PrefType::DKTDOverrideFloat, &PrefType::DKRoundFlag,
                   &PrefType::dkexternalsplicebox})
        (*p[0]).*f = "1";
    // A positive coefficient, so the reader keeps it instead of falling back to "Default" 150.
    p[0]->PipeCoeff_CurrentValue = "137.5";
    ::PipeType a;
    a.Name = "SDR <21> & co";
    a.Size = {"1.50", "2.00"};
    a.ID = {"1.72", "2.16"};
    ::PipeType empty;
    empty.Name = "no sizes";
    p[0]->PipeType = {a, empty};
    ::PipeType metric;
    metric.Name = "PE 100";
    metric.Size = {"63"};
    metric.ID = {"55.4"};
    p[1]->PipeType = {metric};
    p[0]->PipeCoeff_Names = {"Old & rough", "<new>"};
    p[0]->PipeCoeff_Values = {"120", "145"};
    return p;
}

// The fields the file holds: everything of element 0 except three, and element 1's section.
void ExpectFileFieldsEqual(const PrefPair& a, const PrefPair& b)
{
    static const QStringList notStored = {"NPManifoldLength", "DKWOOverride", "DKFloatAssembly"};
    for (const auto& [name, f] : TextFields()) {
        if (notStored.contains(QString::fromLatin1(name))) continue;
        EXPECT_EQ((*a[0]).*f, (*b[0]).*f) << "US " << name;
    }
    // Groups 2 and 3 with units 1 fill only element 1, so a field non-empty in this probe is one
    // that the metric section holds.
    PrefPair sectionProbe = NewPair();
    Globals::Setup_PrefDefaults(sectionProbe, 2, 1);
    Globals::Setup_PrefDefaults(sectionProbe, 3, 1);
    for (const auto& [name, f] : TextFields()) {
        if (((*sectionProbe[1]).*f).isEmpty()) continue; // not a section field
        EXPECT_EQ((*a[1]).*f, (*b[1]).*f) << "metric " << name;
    }
    // Classes are compared in order for both elements; coefficient rows exist only on element 0.
    for (int e = 0; e < 2; ++e) {
        ASSERT_EQ(a[e]->PipeType.size(), b[e]->PipeType.size());
        for (size_t c = 0; c < a[e]->PipeType.size(); ++c) {
            EXPECT_EQ(a[e]->PipeType[c].Name, b[e]->PipeType[c].Name);
            EXPECT_EQ(a[e]->PipeType[c].Size, b[e]->PipeType[c].Size);
            EXPECT_EQ(a[e]->PipeType[c].ID, b[e]->PipeType[c].ID);
        }
    }
    EXPECT_EQ(a[0]->PipeCoeff_Names, b[0]->PipeCoeff_Names);
    EXPECT_EQ(a[0]->PipeCoeff_Values, b[0]->PipeCoeff_Values);
}

// If the text ends with a newline, the last entry is empty, and the line-count comparisons include
// it.
QStringList Lines(const QByteArray& bytes) { return QString::fromUtf8(bytes).split('\n'); }
} // namespace

class PrefsFile : public FolderTest {};

TEST_F(PrefsFile, DefaultFileMatchesTheLayoutLineForLine)
{
    const QStringList expected = Lines(Slurp(testsupport::DataPath("prefs/defaults.plist")));
    const PrefPair p = Defaults();
    const QStringList written = Lines(prefs::PrefsFileText(*p[0], *p[1], Options()));
    // Asserted first so the loop below never indexes past the end of written, and a failure names
    // the first differing line, 1-based.
    ASSERT_EQ(written.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) EXPECT_EQ(written[i], expected[i]) << "line " << i + 1;
}

TEST_F(PrefsFile, DefaultFileForAMetricUserDiffersOnlyInTheUnitFlag)
{
    PrefPair p = Defaults();
    p[0]->MetricFlag = "1";
    QStringList expected = Lines(Slurp(testsupport::DataPath("prefs/defaults.plist")));
    // Index 5 is the sixth line of the layout, where the unit flag sits.
    expected[5] = "\t<metricflag>1</metricflag>";
    EXPECT_EQ(Lines(prefs::PrefsFileText(*p[0], *p[1], Options())), expected);
}

TEST_F(PrefsFile, ProgramFolderIsWrittenWhenItExists)
{
    const PrefPair p = Defaults();
    prefs::PrefsWriteOptions o = Options();
    o.ProgramFolder = programDir.path();
    // The fourth line holds the program folder: an existing folder is written as its path, and a
    // missing one as a single blank.
    EXPECT_EQ(Lines(prefs::PrefsFileText(*p[0], *p[1], o))[3], "\t<app_path>" + programDir.path() + "</app_path>");
    o.ProgramFolder = programDir.filePath("gone");
    EXPECT_EQ(Lines(prefs::PrefsFileText(*p[0], *p[1], o))[3], "\t<app_path> </app_path>");
}

TEST_F(PrefsFile, ClassesAndCoefficientRowsAreLaidOutPerSection)
{
    PrefPair p = Defaults();
    ::PipeType a;
    a.Name = "SDR 21";
    a.Size = {"1.50"};
    a.ID = {"1.72"};
    ::PipeType none;
    none.Name = "Empty";
    p[0]->PipeType = {a, none};
    p[1]->PipeType = {a};
    p[0]->PipeCoeff_Names = {"Rough"};
    p[0]->PipeCoeff_Values = {"110"};
    const QString text = QString::fromUtf8(prefs::PrefsFileText(*p[0], *p[1], Options()));
    EXPECT_TRUE(text.contains("\t\t<npaddonlbl>'Add-on' Friction Losses</npaddonlbl>\n"
                              "\t\t<PipeTypes>\n"
                              "\t\t\t<PipeType name=\"0\">\n"
                              "\t\t\t\t<name>SDR 21</name>\n"
                              "\t\t\t\t<PipeSizes>\n"
                              "\t\t\t\t\t<Row>\n"
                              "\t\t\t\t\t\t<size>1.50</size>\n"
                              "\t\t\t\t\t\t<id>1.72</id>\n"
                              "\t\t\t\t\t</Row>\n"
                              "\t\t\t\t</PipeSizes>\n"
                              "\t\t\t</PipeType>\n"
                              "\t\t\t<PipeType name=\"1\">\n"
                              "\t\t\t\t<name>Empty</name>\n"
                              "\t\t\t\t<PipeSizes>\n"
                              "\t\t\t\t</PipeSizes>\n"
                              "\t\t\t</PipeType>\n"
                              "\t\t</PipeTypes>\n"
                              "\t</Defaults_US>\n"));
    // The first metric class is numbered 0 again.
    EXPECT_TRUE(text.contains("\t<Defaults_Metric>\n"));
    // Two matches, one per section, because class numbering starts at 0 in each section.
    EXPECT_EQ(text.count("<PipeType name=\"0\">"), 2);
    EXPECT_TRUE(text.contains("\t\t<currentcoeffvalue>150</currentcoeffvalue>\n"
                              "\t\t<Row>\n"
                              "\t\t\t<name>Rough</name>\n"
                              "\t\t\t<value>110</value>\n"
                              "\t\t</Row>\n"
                              "\t</PipeCoeff>\n"));
}

TEST_F(PrefsFile, EveryFieldRoundTripsWithMarkupCharacters)
{
    const PrefPair written = Awkward();
    const QString path = prefs::PrefsFilePath();
    ASSERT_TRUE(prefs::WritePrefsFile(path, written, Options(), nullptr));
    // An empty result means a strict parser accepts the whole file, not only this reader.
    EXPECT_EQ(StrictXmlError(Slurp(path)), "");
    PrefPair read = NewPair();
    const auto r = prefs::ReadPrefsFile(path, read);
    ASSERT_EQ(r.status, PrefsReadStatus::Read) << r.error.toStdString();
    ExpectFileFieldsEqual(written, read);
    // A value that looks like an element stays a value.
    EXPECT_EQ(read[0]->DKQTM, written[0]->DKQTM);
    EXPECT_NE(read[0]->DKQTM, "X");
}

TEST_F(PrefsFile, CharactersXmlCannotHoldAreLeftOutAndTheFileStaysStrictXml)
{
    PrefPair written = Awkward();
    for (const auto& [name, f] : TextFields()) (*written[1]).*f = QString("a\x01" "b\x1f") + QChar(0xFFFF) + "c";
    written[0]->PipeType[0].Name = QString("SDR\x08 21");
    written[0]->PipeType[0].ID[0] = QString("1.72\x1b");
    const QString path = prefs::PrefsFilePath();
    ASSERT_TRUE(prefs::WritePrefsFile(path, written, Options(), nullptr));
    EXPECT_EQ(StrictXmlError(Slurp(path)), "");
    PrefPair read = NewPair();
    ASSERT_EQ(prefs::ReadPrefsFile(path, read).status, PrefsReadStatus::Read);
    EXPECT_EQ(read[1]->LateralPC, "abc");
    EXPECT_EQ(read[1]->NPAddonLbl, "abc");
    EXPECT_EQ(read[0]->PipeType[0].Name, "SDR 21");
    EXPECT_EQ(read[0]->PipeType[0].ID[0], "1.72");
}

TEST_F(PrefsFile, ReadingKeepsFieldsTheFileDoesNotHold)
{
    ASSERT_TRUE(prefs::WritePrefsFile(prefs::PrefsFilePath(), Defaults(), Options(), nullptr));
    PrefPair read = NewPair();
    // DKFloatAssembly is one of the three fields of element 0 the file omits, and DKQTM is not in
    // the metric section, so reading must not clear either.
    read[0]->DKFloatAssembly = "kept";
    read[1]->DKQTM = "metric element 1 is not in the file";
    ASSERT_EQ(prefs::ReadPrefsFile(prefs::PrefsFilePath(), read).status, PrefsReadStatus::Read);
    EXPECT_EQ(read[0]->DKFloatAssembly, "kept");
    EXPECT_EQ(read[1]->DKQTM, "metric element 1 is not in the file");
}

TEST_F(PrefsFile, AnOlderHandWrittenFileReadsAsWritten)
{
    PrefPair read = NewPair();
    // Preset so the check further down shows that a missing metric section empties its fields
    // rather than leaving old values.
    read[1]->LateralSize = "old metric";
    const auto r = prefs::ReadPrefsFile(testsupport::DataPath("prefs/older-file.plist"), read);
    ASSERT_EQ(r.status, PrefsReadStatus::Read);
    const PrefType& us = *read[0];
    EXPECT_EQ(us.Update, "0");           // found inside Defaults_US first
    EXPECT_EQ(us.MetricFlag, "1");
    EXPECT_EQ(us.ResidualHead, "  5.5  "); // blanks kept
    EXPECT_EQ(us.AddonLbl, "Filter > 2 ft \"sand\" 'gravel'");
    EXPECT_EQ(us.DKDosing, "1");
    EXPECT_EQ(us.DKTankReserve, "");
    EXPECT_EQ(us.DKTankSurge, "12");
    EXPECT_EQ(us.DKQTM, "");               // missing elements empty their fields
    EXPECT_EQ(us.PipeCoeff_CurrentName, "Old PVC");
    EXPECT_EQ(us.PipeCoeff_CurrentValue, "140");
    EXPECT_EQ(us.PipeCoeff_Names, QStringList{"Old PVC"});
    ASSERT_EQ(us.PipeType.size(), 2u);
    EXPECT_EQ(us.PipeType[0].Name, "SDR 21");
    EXPECT_EQ(us.PipeType[0].Size, (QStringList{"1.50", "2.00"}));
    EXPECT_EQ(us.PipeType[0].ID, (QStringList{"1.72", ""})); // a row without id stays parallel
    EXPECT_EQ(us.PipeType[1].Name, "Odd");
    EXPECT_TRUE(us.PipeType[1].Size.isEmpty()); // its attribute is not its position
    // No metric section: its values and classes are empty.
    EXPECT_EQ(read[1]->LateralSize, "");
    EXPECT_TRUE(read[1]->PipeType.empty());

    // The parser lets a lone ampersand through, so such a file is not lost either.
    ASSERT_EQ(prefs::ReadPrefsFile(testsupport::DataPath("prefs/bare-ampersand.plist"), read).status,
              PrefsReadStatus::Read);
    EXPECT_EQ(read[0]->AddonLbl, "Smith & Sons");
}

TEST_F(PrefsFile, OptionsOutOfRangeAndUnusableCoefficientFallBack)
{
    PrefPair read = NewPair();
    ASSERT_EQ(prefs::ReadPrefsFile(testsupport::DataPath("prefs/out-of-range.plist"), read).status,
              PrefsReadStatus::Read);
    const PrefType& us = *read[0];
    // In the out-of-range fixture, an out-of-range Update falls back to "1" and the other options
    // fall back to "0"; an unusable coefficient falls back to "Default" 150.
    EXPECT_EQ(us.Update, "1");
    EXPECT_EQ(us.MetricFlag, "0");
    EXPECT_EQ(us.PressurizedFlag, "0");
    EXPECT_EQ(us.ProjectType, "0");
    EXPECT_EQ(us.DKColdWeather, "0");
    EXPECT_EQ(us.DKAnalogTimer, "0");
    EXPECT_EQ(us.DKRoundFlag, "0");
    EXPECT_EQ(us.DKDosing, "1"); // in range: kept
    EXPECT_EQ(us.dkexternalsplicebox, "1");
    EXPECT_EQ(us.PipeCoeff_CurrentName, "Default");
    EXPECT_EQ(us.PipeCoeff_CurrentValue, "150");
}

// A design holds its coefficient as a Single: the reader keeps the current coefficient only
// when that Single is positive, and falls back to "Default" 150 otherwise.
TEST_F(PrefsFile, CurrentCoefficientIsKeptOnlyWhenTheSingleItGivesIsPositive)
{
    const struct {
        QString value;
        bool kept;
    } cases[] = {
        {"137.5", true}, {"1.5e-45", true}, {"1e400", true}, // the smallest Single; the largest double
        {"1e-46", false}, {"1e-50", false}, {"0." + QString(50, '0') + "1", false},
        {"0", false}, {"-20", false}, {"", false}, {"abc", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value.toStdString());
        prefs::PrefsWriteOptions o = Options();
        // The current coefficient comes from the options, not the record, so each case writes its
        // value into the file unchanged.
        o.OwnCoefficients = true;
        o.CurrentCoeffName = "Mine";
        o.CurrentCoeffValue = c.value;
        Put(prefs::PrefsFilePath(), prefs::PrefsFileText(*Defaults()[0], *Defaults()[1], o));
        PrefPair read = NewPair();
        ASSERT_EQ(prefs::ReadPrefsFile(prefs::PrefsFilePath(), read).status, PrefsReadStatus::Read);
        EXPECT_EQ(read[0]->PipeCoeff_CurrentName, c.kept ? "Mine" : "Default");
        // A kept value is returned in its written form, for example "1e400", not as a reformatted
        // number.
        EXPECT_EQ(read[0]->PipeCoeff_CurrentValue, c.kept ? c.value : "150");
    }
}

TEST_F(PrefsFile, DialogWriterStoresTheOrificeAsANumberAndItsOwnCoefficients)
{
    PrefPair p = Defaults();
    p[0]->OrificeSize = "1/8";
    p[1]->OrificeSize = "";
    p[0]->PipeCoeff_Names = {"stale"};
    p[0]->PipeCoeff_Values = {"1"};
    prefs::PrefsWriteOptions o = Options();
    // With OrificeSizeAsNumber, "1/8" is stored as 0.125 and the fraction stays in osizestr. An
    // empty size is stored as 0, and element 1's osizestr keeps its default "3.20".
    o.OrificeSizeAsNumber = true;
    // With OwnCoefficients, the current coefficient and the rows come from the options; the
    // record's "stale" row is not written.
    o.OwnCoefficients = true;
    o.CurrentCoeffName = "Alt140";
    o.CurrentCoeffValue = "140";
    o.CoeffNames = {"Mine"};
    o.CoeffValues = {"125"};
    const QString text = QString::fromUtf8(prefs::PrefsFileText(*p[0], *p[1], o));
    EXPECT_TRUE(text.contains("\t\t<osize>0.125</osize>\n\t\t<osizestr>1/8</osizestr>"));
    EXPECT_TRUE(text.contains("\t\t<osize>0</osize>\n\t\t<osizestr>3.20</osizestr>"));
    // A size that is already a decimal keeps its written form.
    p[1]->OrificeSize = "3.20";
    EXPECT_TRUE(QString::fromUtf8(prefs::PrefsFileText(*p[0], *p[1], o)).contains("<osize>3.20</osize>"));
    EXPECT_TRUE(text.contains("<currentcoeffname>Alt140</currentcoeffname>\n\t\t<currentcoeffvalue>140</currentcoeffvalue>\n"
                              "\t\t<Row>\n\t\t\t<name>Mine</name>\n\t\t\t<value>125</value>\n\t\t</Row>\n\t</PipeCoeff>"));
    EXPECT_FALSE(text.contains("stale"));
}

// The main window's reader: each way a file can be missing or damaged.
TEST_F(PrefsFile, MissingFileGivesDefaultsSilentlyAndWritesNothing)
{
    PrefPair p = NewPair();
    // A missing file loads all 54 defaults into element 0 with no dialog, and the empty folder
    // shows that nothing was written.
    EXPECT_EQ(prefs::Prefs_ReadFile(p, Options(), nullptr), PrefsReadStatus::Missing);
    EXPECT_EQ(FilledFields(*p[0]), 54);
    EXPECT_TRUE(dialogs->asked.empty());
    EXPECT_TRUE(PrefsFolderEntries().isEmpty());
}

TEST_F(PrefsFile, DamagedFilesAreKeptAsideAndReplacedByTheDefaults)
{
    struct Case {
        const char* name;
        QByteArray contents;
    };
    // Four kinds of damage; an empty file counts as damaged, not missing, and the truncated case
    // is the first 700 bytes of the default file.
    const Case cases[] = {
        {"bare less-than", Slurp(testsupport::DataPath("prefs/bare-less-than.plist"))},
        {"truncated", Slurp(testsupport::DataPath("prefs/defaults.plist")).left(700)},
        {"empty", QByteArray()},
        {"wrong root", Slurp(testsupport::DataPath("prefs/wrong-root.plist"))},
    };
    const QByteArray defaults = Slurp(testsupport::DataPath("prefs/defaults.plist"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh folder per case keeps ".damaged" free, so each case's copy lands under that
        // exact name. The fixture's folder is restored after the loop.
        QTemporaryDir dir;
        platform::Folders::SetPreferencesFolder(dir.path());
        const QString path = prefs::PrefsFilePath();
        Put(path, c.contents);
        dialogs->asked.clear();

        PrefPair p = NewPair();
        // Defaults leave coefficient rows alone, and the rewritten file contains this row, so the
        // rewrite stores the pair as it stands after the defaults are applied.
        p[0]->PipeCoeff_Names = {"earlier row"};
        p[0]->PipeCoeff_Values = {"99"};
        EXPECT_EQ(prefs::Prefs_ReadFile(p, Options(), nullptr), PrefsReadStatus::Damaged);
        ASSERT_EQ(dialogs->asked.size(), 1u);
        // The dialog texts are compared exactly, including their wording and spelling.
        EXPECT_EQ(dialogs->asked[0].message.message, "Error reading Preferences file, loading defaults.");
        EXPECT_EQ(dialogs->asked[0].message.explanation,
                  "Your preference file was corrupt, any user changed defaults have been lost.");
        EXPECT_EQ(dialogs->asked[0].message.actionCaption, "OK");
        EXPECT_TRUE(dialogs->asked[0].message.cancelCaption.isEmpty());
        EXPECT_EQ(dialogs->asked[0].message.icon, 0);
        EXPECT_EQ(p[0]->DKQTM, "QTM57-1813");
        EXPECT_EQ(p[0]->PipeCoeff_Names, QStringList{"earlier row"}); // defaults leave the rows alone
        // Nothing of the user's is lost: the old file sits beside the new one.
        EXPECT_EQ(Slurp(path + ".damaged"), c.contents);
        EXPECT_TRUE(QFileInfo(path).isFile());
        EXPECT_TRUE(Slurp(path).contains("<dkqtm>QTM57-1813</dkqtm>"));
        EXPECT_TRUE(Slurp(path).contains("<name>earlier row</name>"));
    }
    platform::Folders::SetPreferencesFolder(prefsDir.path());
}

// Tests run as root, who may read any file: a folder in the file's place is what
// cannot be read.
TEST_F(PrefsFile, UnreadableFileIsLeftAloneAndTheDefaultsServeInMemory)
{
    const QString path = prefs::PrefsFilePath();
    // A directory at the file's path can't be read even by root, which makes the read report
    // Unreadable.
    ASSERT_TRUE(QDir().mkdir(path));
    Put(path + "/inside", "the user's");
    PrefPair p = NewPair();
    EXPECT_EQ(prefs::ReadPrefsFile(path, p).status, PrefsReadStatus::Unreadable);
    // ReadPrefsFile itself loads no defaults; Prefs_ReadFile does, as the next call shows.
    EXPECT_EQ(FilledFields(*p[0]), 0);

    EXPECT_EQ(prefs::Prefs_ReadFile(p, Options(), nullptr), PrefsReadStatus::Unreadable);
    // Unlike Damaged, Unreadable forbids a rewrite, so the folder still holds only the directory
    // and its contents are untouched.
    EXPECT_FALSE(prefs::MayRewritePrefs(PrefsReadStatus::Unreadable));
    EXPECT_TRUE(prefs::MayRewritePrefs(PrefsReadStatus::Damaged));
    EXPECT_EQ(p[0]->DKQTM, "QTM57-1813");
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_EQ(dialogs->asked[0].message.message, "Error reading Preferences file, loading defaults.");
    const QString explanation = dialogs->asked[0].message.explanation;
    EXPECT_TRUE(explanation.startsWith("Your preference file could not be read (")) << explanation.toStdString();
    // The explanation carries the reason the read failed, which here names the directory.
    EXPECT_TRUE(explanation.contains("directory")) << explanation.toStdString();
    EXPECT_FALSE(explanation.contains("corrupt"));
    EXPECT_EQ(PrefsFolderEntries(), QStringList{QFileInfo(path).fileName()});
    EXPECT_EQ(Slurp(path + "/inside"), "the user's");
}

TEST_F(PrefsFile, ASecondDamagedFileDoesNotReplaceTheFirstCopy)
{
    const QString path = prefs::PrefsFilePath();
    Put(path, "first <");
    PrefPair p = NewPair();
    // The first damaged file takes ".damaged"; the second finds that name taken and gets
    // ".damaged2".
    prefs::Prefs_ReadFile(p, Options(), nullptr);
    Put(path, "second &");
    prefs::Prefs_ReadFile(p, Options(), nullptr);
    EXPECT_EQ(Slurp(path + ".damaged"), "first <");
    EXPECT_EQ(Slurp(path + ".damaged2"), "second &");
}

TEST_F(PrefsFile, FailedWriteIsToldAndAnswersFalse)
{
    MakePreferencesUnwritable();
    const PrefPair p = Defaults();
    EXPECT_FALSE(prefs::Prefs_WriteFile(p, Options(), nullptr));
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_EQ(dialogs->asked[0].message.message, "An error occured in section Prefs_WriteFile");
    EXPECT_FALSE(dialogs->asked[0].message.explanation.isEmpty());
    // A failed write uses icon 2, while the damaged-read dialog above uses icon 0.
    EXPECT_EQ(dialogs->asked[0].message.icon, 2);
}

TEST_F(PrefsFile, FailedWriteLeavesTheOldFile)
{
    const QString path = prefs::PrefsFilePath();
    ASSERT_TRUE(prefs::Prefs_WriteFile(Defaults(), Options(), nullptr));
    const QByteArray before = Slurp(path);

    // A broken class list stops the writer before it touches the disk.
    PrefPair broken = Awkward();
    // Dropping the last ID leaves Size with 2 entries and ID with 1, which the writer refuses
    // before writing anything.
    broken[0]->PipeType[0].ID.removeLast();
    EXPECT_FALSE(prefs::Prefs_WriteFile(broken, Options(), nullptr));
    EXPECT_EQ(Slurp(path), before);

    // A full disk: the file size limit stops the write part-way.
    PrefPair big = Awkward();
    // Twenty thousand characters exceed the 8192-byte file-size limit, so the write fails partway.
    // The old file still reads the same afterwards, so a partly written copy never takes its
    // place.
    big[0]->AddonLbl = QString(20000, 'x');
    const bool written =
        testsupport::UnderFileSizeLimit(8192, [&] { return prefs::Prefs_WriteFile(big, Options(), nullptr); });
    EXPECT_FALSE(written);
    EXPECT_EQ(Slurp(path), before);
    // One dialog for each failed write: the refused class list, then the size limit.
    ASSERT_EQ(dialogs->asked.size(), 2u);
    EXPECT_EQ(dialogs->asked[1].message.explanation, "File too large");
}
