/*
 * Tests for the tank catalogue functions in prefs, each run against the empty preferences and
 * program folders that FolderTest sets up, with the scripted dialogs recording every message
 * shown. TankFileText is the writer's exact text, WriteTanks and ReadTankFile write and read the
 * user's file, and LoadTanks fills a list from the user's file or, when there is none, from the
 * program's file. The status LoadTanks returns is then handed to ReplaceTanks, which decides
 * whether the user's file may be overwritten and keeps a damaged one aside under the next free
 * ".damaged" name. Several tests put a program file only to show that it is not used.
 */
#include "PrefsTestSupport.h"
#include "prefs/PrefsIdentity.h"
#include "prefs/TankCatalogue.h"
#include "support/TestSupport.h"

using namespace prefstest;
using prefs::TankReadStatus;

namespace {
TankType Tank(const QString& name, const QString& maker, int size, float gpi)
{
    TankType t;
    t.Name = name;
    t.Manufacturer = maker;
    t.Type = "Concrete";
    t.Size = size;
    t.Height = 60;
    t.InnerHeight = 56.5f;
    t.InvertHeight = 50;
    t.GalsPerInch = gpi;
    t.LidThickness = 4;
    t.Compartment = "Single";
    return t;
}

// Compares the two lists field by field and position by position, so order matters. ASSERT_EQ
// inside this helper returns only from the helper, which still stops it from indexing past the
// shorter list.
void ExpectSameTanks(const std::vector<TankType>& a, const std::vector<TankType>& b)
{
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].Name, b[i].Name);
        EXPECT_EQ(a[i].Manufacturer, b[i].Manufacturer);
        EXPECT_EQ(a[i].Type, b[i].Type);
        EXPECT_EQ(a[i].Size, b[i].Size);
        EXPECT_EQ(a[i].Height, b[i].Height);
        EXPECT_EQ(a[i].InnerHeight, b[i].InnerHeight);
        EXPECT_EQ(a[i].InvertHeight, b[i].InvertHeight);
        EXPECT_EQ(a[i].GalsPerInch, b[i].GalsPerInch);
        EXPECT_EQ(a[i].LidThickness, b[i].LidThickness);
        EXPECT_EQ(a[i].Compartment, b[i].Compartment);
    }
}

// Wraps tank elements in the same declaration, root and Tanks lines that TankFileText writes for
// an empty list, so the test files differ only in their tanks.
QByteArray TankFile(const QByteArray& tanks)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TankDataFile>\n\t<Tanks>\n" + tanks + "\t</Tanks>\n</TankDataFile>\n";
}
} // namespace

// The fixture gets FolderTest's fresh folders and reset globals before each test.
class TankCatalogue : public FolderTest {};

TEST_F(TankCatalogue, LayoutOfAnEmptyAndAThreeTankList)
{
    // Even an empty list is written as the full five-line skeleton.
    EXPECT_EQ(prefs::TankFileText({}), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TankDataFile>\n\t<Tanks>\n"
                                       "\t</Tanks>\n</TankDataFile>\n");
    const std::vector<TankType> three = {Tank("A", "M", 1000, 20), Tank("B", "M", 1500, 26.8f), Tank("C", "", 0, 0)};
    const QString text = QString::fromUtf8(prefs::TankFileText(three));
    // Five skeleton lines plus eleven per tank (the opening tag, nine child elements, the closing
    // tag): 5 + 3 × 11 = 38. Tank C, with an empty maker and zero numbers, still gets every
    // element.
    EXPECT_EQ(text.count('\n'), 38);
    // Whole numbers are written without a decimal point (60, 50, 4), and 26.8f is written as 26.8
    // rather than with every digit of the float.
    EXPECT_TRUE(text.contains("\t\t<Tank name=\"B\">\n\t\t\t<Manufacturer>M</Manufacturer>\n\t\t\t<Type>Concrete</Type>\n"
                              "\t\t\t<Size>1500</Size>\n\t\t\t<Height>60</Height>\n\t\t\t<InnerHeight>56.5</InnerHeight>\n"
                              "\t\t\t<InvertHeight>50</InvertHeight>\n\t\t\t<GalsPerInch>26.8</GalsPerInch>\n"
                              "\t\t\t<LidThickness>4</LidThickness>\n\t\t\t<Compartment>Single</Compartment>\n\t\t</Tank>\n"));
    EXPECT_TRUE(text.contains("<Manufacturer></Manufacturer>"));
    EXPECT_TRUE(text.contains("<GalsPerInch>0</GalsPerInch>"));
}

TEST_F(TankCatalogue, RoundTripKeepsEveryTextWithMarkupCharacters)
{
    std::vector<TankType> tanks = {Tank("Plain", "Northfield", 1000, 19.2f)};
    // The name has a quote, angle brackets, an ampersand, a tab and a newline. Because XML
    // attribute normalisation reads a plain tab or newline back as a space, exact equality here
    // requires the writer to encode them so they survive.
    tanks.push_back(Tank("\"Quoted\" <tank> & co\tx\ny", "<Manufacturer>Evil</Manufacturer>", 750, 15.6f));
    tanks.back().Type = "Fiber & glass";
    tanks.back().Compartment = "<Compartment>Two";
    ASSERT_TRUE(prefs::WriteTanks(tanks, nullptr));
    std::vector<TankType> read;
    EXPECT_EQ(prefs::ReadTankFile(prefs::UserTankFilePath(), read).status, TankReadStatus::Read);
    ExpectSameTanks(read, tanks);
    // A successful write and read show no message.
    EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(TankCatalogue, ReadingTakesWhatItFindsAndIgnoresTheRest)
{
    // The cases are: a nameless tank with a non-number Size; unknown and out-of-order elements, a
    // number with trailing text, a fractional Size and a repeated Manufacturer; a self-closed tank
    // reusing a name; and an entity in the name.
    const QByteArray file = TankFile(
        "\t\t<Tank>\n\t\t\t<Size>abc</Size>\n\t\t</Tank>\n"
        "\t\t<Tank name=\"Mixed\">\n\t\t\t<Compartment>Two</Compartment>\n\t\t\t<Extra>1</Extra>\n"
        "\t\t\t<GalsPerInch>12.5 gal</GalsPerInch>\n\t\t\t<Size>1200.7</Size>\n\t\t\t<Manufacturer>First</Manufacturer>\n"
        "\t\t\t<Manufacturer>Second</Manufacturer>\n\t\t</Tank>\n"
        "\t\t<Tank name=\"Mixed\"/>\n"
        "\t\t<Tank name=\"A &amp; B\">\n\t\t\t<Type>Fiberglass</Type>\n\t\t</Tank>\n");
    Put(prefs::UserTankFilePath(), file + "<!-- a Tank elsewhere is ignored -->\n");
    std::vector<TankType> read;
    ASSERT_EQ(prefs::ReadTankFile(prefs::UserTankFilePath(), read).status, TankReadStatus::Read);
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read[0].Name, "");
    EXPECT_EQ(read[0].Size, 0);
    EXPECT_EQ(read[1].Name, "Mixed");
    EXPECT_EQ(read[1].Manufacturer, "First");
    // The integer Size truncates 1200.7 to 1200 rather than rounding it to 1201. The "12.5 gal"
    // value below keeps its leading number.
    EXPECT_EQ(read[1].Size, 1200);
    EXPECT_EQ(read[1].GalsPerInch, 12.5f);
    EXPECT_EQ(read[1].Compartment, "Two");
    EXPECT_EQ(read[2].Name, "Mixed"); // duplicate names are separate tanks
    EXPECT_EQ(read[2].Height, 0.f);
    EXPECT_EQ(read[3].Name, "A & B");
}

TEST_F(TankCatalogue, NumbersBeyondAFieldsRangeAreStoredFinite)
{
    // Each text goes into every numeric field at once. Size holds an int32 and the rest hold
    // floats, so one case checks both ways of clamping: overflow becomes the signed largest finite
    // value and underflow becomes 0.
    for (const ExtremeNumber& c : ExtremeNumbers()) {
        // Traces only the first 20 bytes, since two of the texts are over 5000 bytes long.
        SCOPED_TRACE(c.text.left(20).toStdString());
        QByteArray fields;
        for (const char* name : {"Size", "Height", "InnerHeight", "InvertHeight", "GalsPerInch", "LidThickness"})
            fields += QByteArray("<") + name + ">" + c.text + "</" + name + ">";
        Put(prefs::UserTankFilePath(), TankFile("<Tank name=\"T\">" + fields + "</Tank>"));
        std::vector<TankType> read;
        ASSERT_EQ(prefs::ReadTankFile(prefs::UserTankFilePath(), read).status, TankReadStatus::Read);
        ASSERT_EQ(read.size(), 1u);
        EXPECT_EQ(read[0].Size, c.whole);
        for (float v : {read[0].Height, read[0].InnerHeight, read[0].InvertHeight, read[0].GalsPerInch,
                        read[0].LidThickness})
            EXPECT_EQ(v, c.single);
    }
}

TEST_F(TankCatalogue, CDataAndCharactersXmlCannotHold)
{
    // CDATA content is read as plain text, so the Type markup inside Manufacturer does not replace
    // the real Type element, and a number in CDATA still parses.
    Put(prefs::UserTankFilePath(),
        TankFile("<Tank name=\"T\"><Manufacturer><![CDATA[<Type>Steel</Type> & co]]></Manufacturer>"
                 "<Type>Concrete</Type><GalsPerInch><![CDATA[19.5]]></GalsPerInch></Tank>"));
    std::vector<TankType> read;
    ASSERT_EQ(prefs::ReadTankFile(prefs::UserTankFilePath(), read).status, TankReadStatus::Read);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].Manufacturer, "<Type>Steel</Type> & co");
    EXPECT_EQ(read[0].Type, "Concrete");
    EXPECT_EQ(read[0].GalsPerInch, 19.5f);

    // Written, they leave out what XML 1.0 cannot hold, in the name attribute too.
    TankType t = Tank(QString("N\x01\t\x1f" "1"), QString("M\x02" "k"), 1000, 20);
    // U+FFFE, like the control characters other than tab, is outside XML 1.0's allowed characters.
    // The tab in the name is allowed and must be kept.
    t.Compartment = QString("Two") + QChar(0xFFFE);
    ASSERT_TRUE(prefs::WriteTanks({t}, nullptr));
    // An empty result means QXmlStreamReader accepted the whole file.
    EXPECT_EQ(StrictXmlError(Slurp(prefs::UserTankFilePath())), "");
    read.clear();
    ASSERT_EQ(prefs::ReadTankFile(prefs::UserTankFilePath(), read).status, TankReadStatus::Read);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].Name, "N\t1");
    EXPECT_EQ(read[0].Manufacturer, "Mk");
    EXPECT_EQ(read[0].Compartment, "Two");
}

TEST_F(TankCatalogue, OnlyATankCatalogueReadsAsOneAndAnythingElseIsToldAsDamaged)
{
    struct Case {
        const char* name;
        QByteArray contents;
        TankReadStatus status;
    };
    // Only a TankDataFile root with a Tanks child reads as a catalogue. An empty Tanks reads fine
    // with no tanks, and no message is shown for it.
    const Case cases[] = {
        {"other root", "<?xml version=\"1.0\"?>\n<PumpDataFile><Tanks><Tank name=\"X\"/></Tanks></PumpDataFile>\n",
         TankReadStatus::Damaged},
        {"no Tanks", "<TankDataFile><Tank name=\"X\"/></TankDataFile>", TankReadStatus::Damaged},
        {"not well-formed", "<TankDataFile><Tanks><Tank name=\"X\"", TankReadStatus::Damaged},
        {"empty Tanks", "<TankDataFile><Tanks></Tanks></TankDataFile>", TankReadStatus::Read},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fixture does not reset dialogs between loop cases, so each case clears them itself.
        dialogs->asked.clear();
        Put(prefs::UserTankFilePath(), c.contents);
        // The list starts non-empty to show that LoadTanks empties it for every status, including
        // Damaged.
        std::vector<TankType> tanks = {Tank("old", "", 1, 1)};
        EXPECT_EQ(prefs::LoadTanks(tanks, nullptr).status, c.status);
        EXPECT_TRUE(tanks.empty());
        if (c.status == TankReadStatus::Damaged) {
            ASSERT_EQ(dialogs->asked.size(), 1u);
            EXPECT_EQ(dialogs->asked[0].message.message, prefs::TankReadMessage);
            EXPECT_EQ(dialogs->asked[0].message.explanation, prefs::TankDamagedExplanation);
        } else {
            EXPECT_TRUE(dialogs->asked.empty());
        }
        EXPECT_EQ(Slurp(prefs::UserTankFilePath()), c.contents); // reading never moves or changes it
    }
}

TEST_F(TankCatalogue, AFileThatWasNotUnderstoodIsKeptAsideAndNeverReplacedByNothing)
{
    const QByteArray foreign = "<?xml version=\"1.0\"?>\n<Inventory><Item>pump</Item></Inventory>\n";
    const QString user = prefs::UserTankFilePath();
    const std::vector<TankType> mine = {Tank("Mine", "", 500, 11)};

    Put(user, foreign);
    // An empty list offered after a Damaged read is refused, and the foreign file is neither
    // replaced nor copied aside.
    EXPECT_FALSE(prefs::ReplaceTanks({}, TankReadStatus::Damaged, nullptr));
    EXPECT_EQ(Slurp(user), foreign);
    EXPECT_FALSE(QFile::exists(user + ".damaged"));

    // With ".damaged" already taken, the foreign bytes go to ".damaged2" and the earlier copy is
    // left untouched.
    Put(user + ".damaged", "an earlier one");
    EXPECT_TRUE(prefs::ReplaceTanks(mine, TankReadStatus::Damaged, nullptr));
    EXPECT_EQ(Slurp(user + ".damaged"), "an earlier one");
    EXPECT_EQ(Slurp(user + ".damaged2"), foreign);
    EXPECT_EQ(Slurp(user), prefs::TankFileText(mine));

    // A file that could not be read at all is left as it is; a catalogue read well
    // may be emptied by the user.
    EXPECT_FALSE(prefs::ReplaceTanks({Tank("Other", "", 1, 1)}, TankReadStatus::Failed, nullptr));
    EXPECT_EQ(Slurp(user), prefs::TankFileText(mine));
    EXPECT_TRUE(prefs::ReplaceTanks({}, TankReadStatus::Read, nullptr));
    EXPECT_EQ(Slurp(user), prefs::TankFileText({}));
    EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(TankCatalogue, ReplacingADamagedFileOnAFullDiskLeavesItWhereItWas)
{
    const QByteArray damaged = "<TankDataFile><Tanks><Tank name=\"cut";
    const QString user = prefs::UserTankFilePath();
    const QString userName = QFileInfo(user).fileName();
    // The shipped file is present so the later LoadTanks can show that a failed replace does not
    // fall back to it.
    Put(prefs::ProgramTankFilePath(), prefs::TankFileText({Tank("Shipped", "", 1000, 20)}));
    std::vector<TankType> mine;
    for (int i = 0; i < 8; ++i) mine.push_back(Tank(QString("Mine %1").arg(i), "Northfield", 1000 + i, 20));

    // The disk fills while the damaged bytes are copied aside, or only while the
    // new catalogue is written.
    for (const long limit : {long(damaged.size() / 2), 1024L}) {
        // With the limit at half the damaged bytes, copying them aside fails. With 1024 bytes the
        // copy fits, but eight Northfield tanks at over two hundred bytes each do not.
        SCOPED_TRACE(limit);
        dialogs->asked.clear();
        Put(user, damaged);
        std::vector<TankType> tanks;
        const TankReadStatus status = prefs::LoadTanks(tanks, nullptr).status;
        ASSERT_EQ(status, TankReadStatus::Damaged);
        const bool written =
            testsupport::UnderFileSizeLimit(limit, [&] { return prefs::ReplaceTanks(mine, status, nullptr); });
        EXPECT_FALSE(written);
        // The first message comes from LoadTanks reading the damaged file; the second is the
        // failed write.
        ASSERT_EQ(dialogs->asked.size(), 2u);
        EXPECT_EQ(dialogs->asked[1].message.message, prefs::TankWriteMessage);
        // The explanation carries the error of the failed write. The stream message prints the
        // whole explanation if it lacks that error.
        EXPECT_TRUE(dialogs->asked[1].message.explanation.contains("File too large"))
            << dialogs->asked[1].message.explanation.toStdString();
        EXPECT_EQ(Slurp(user), damaged);
        EXPECT_EQ(PrefsFolderEntries(), QStringList{userName}); // no copy, no temporary file
        // Still told as damaged next time, never quietly the shipped catalogue.
        EXPECT_EQ(prefs::LoadTanks(tanks, nullptr).status, TankReadStatus::Damaged);
    }

    dialogs->asked.clear();
    // Without a limit, the same call moves the damaged bytes to the first free name, ".damaged",
    // and writes the new catalogue.
    EXPECT_TRUE(prefs::ReplaceTanks(mine, TankReadStatus::Damaged, nullptr));
    EXPECT_EQ(Slurp(user), prefs::TankFileText(mine));
    EXPECT_EQ(Slurp(user + ".damaged"), damaged);
    EXPECT_EQ(PrefsFolderEntries(), (QStringList{userName, userName + ".damaged"}));
    EXPECT_TRUE(dialogs->asked.empty());
}

TEST_F(TankCatalogue, TheUsersFileWinsAndTheProgramsServesUntilThen)
{
    std::vector<TankType> tanks;
    // With neither file present, the status is NoFile and the list stays empty, without a message.
    EXPECT_EQ(prefs::LoadTanks(tanks, nullptr).status, TankReadStatus::NoFile);
    EXPECT_TRUE(tanks.empty());

    // The program's file serves only while the user has no file of their own.
    Put(prefs::ProgramTankFilePath(), prefs::TankFileText({Tank("Shipped", "", 1000, 20)}));
    prefs::LoadTanks(tanks, nullptr);
    ASSERT_EQ(tanks.size(), 1u);
    EXPECT_EQ(tanks[0].Name, "Shipped");

    // Once the user's file exists it wins over the program's, and repeated loads replace the list
    // instead of appending to it.
    ASSERT_TRUE(prefs::WriteTanks({Tank("Mine", "", 500, 11), Tank("Mine too", "", 600, 12)}, nullptr));
    prefs::LoadTanks(tanks, nullptr); // loading twice gives the same list
    prefs::LoadTanks(tanks, nullptr);
    ASSERT_EQ(tanks.size(), 2u);
    EXPECT_EQ(tanks[0].Name, "Mine");
    EXPECT_TRUE(dialogs->asked.empty());
    EXPECT_TRUE(QFile::exists(prefs::ProgramTankFilePath())); // never written
}

TEST_F(TankCatalogue, DamagedUsersFileIsToldAndTheShippedOneIsNotTried)
{
    // A damaged user's file is reported and the list is emptied, even though a good shipped file
    // sits beside it.
    Put(prefs::ProgramTankFilePath(), prefs::TankFileText({Tank("Shipped", "", 1000, 20)}));
    Put(prefs::UserTankFilePath(), "<TankDataFile><Tanks><Tank name=\"cut");
    std::vector<TankType> tanks = {Tank("old", "", 1, 1)};
    EXPECT_EQ(prefs::LoadTanks(tanks, nullptr).status, TankReadStatus::Damaged);
    EXPECT_TRUE(tanks.empty());
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_EQ(dialogs->asked[0].message.message, "Error reading TankData file.");
    EXPECT_EQ(dialogs->asked[0].message.explanation,
              "Your TankData file may be corrupt or damaged.  You will need to replace the file with a new copy "
              "from the original program installer.");
    EXPECT_EQ(dialogs->asked[0].message.actionCaption, "OK");
    EXPECT_EQ(dialogs->asked[0].message.icon, 0);
    EXPECT_EQ(Slurp(prefs::UserTankFilePath()), "<TankDataFile><Tanks><Tank name=\"cut"); // left as it was
}

TEST_F(TankCatalogue, FailedWriteKeepsTheOldFileAndSaysSo)
{
    ASSERT_TRUE(prefs::WriteTanks({Tank("Kept", "", 1000, 20)}, nullptr));
    const QByteArray before = Slurp(prefs::UserTankFilePath());
    // The path is taken before MakePreferencesUnwritable moves the preferences folder, so it still
    // names the file written at 454.
    const QString userFile = prefs::UserTankFilePath();
    MakePreferencesUnwritable();
    EXPECT_FALSE(prefs::WriteTanks({Tank("New", "", 1, 1)}, nullptr));
    ASSERT_EQ(dialogs->asked.size(), 1u);
    EXPECT_EQ(dialogs->asked[0].message.message, "Error writing TankData file.");
    EXPECT_FALSE(dialogs->asked[0].message.explanation.isEmpty());
    EXPECT_EQ(Slurp(userFile), before);
}

TEST_F(TankCatalogue, ShippedCatalogueIsUsableForDosing)
{
    std::vector<TankType> tanks;
    // Checks the real shipped data rather than a file made by the test.
    const QString shipped = testsupport::ResourcePath("program/TankData.xml");
    ASSERT_EQ(prefs::ReadTankFile(shipped, tanks).status, TankReadStatus::Read);
    ASSERT_GE(tanks.size(), 10u);
    bool concrete = false, fiberglass = false;
    for (const TankType& t : tanks) {
        SCOPED_TRACE(t.Name.toStdString());
        EXPECT_FALSE(t.Name.isEmpty());
        EXPECT_FALSE(t.Manufacturer.isEmpty());
        concrete |= t.Type == "Concrete";
        fiberglass |= t.Type == "Fiberglass";
        // Each tank's compartment must be one of three words.
        EXPECT_TRUE(t.Compartment == "Single" || t.Compartment == "Two" || t.Compartment == "Baffled");
        EXPECT_GT(t.GalsPerInch, 0.f);
        EXPECT_LT(t.InvertHeight, t.Height);
        // The inlet invert lies above the deepest float of the smallest vault (27-inch stem, RO 2 inches lower).
        EXPECT_LT(t.Height - t.InvertHeight + t.LidThickness, 27.f);
        EXPECT_GT(t.Height + t.LidThickness, 29.f);
        // A single-compartment tank holds about its size below the invert.
        if (t.Compartment != "Two") {
            // The tolerance is 5% of the size. For example, 20 gallons per inch times a 50-inch
            // invert gives 1000, which passes for a size of 1000 within plus or minus 50.
            EXPECT_NEAR(t.GalsPerInch * t.InvertHeight, float(t.Size), t.Size * 0.05f);
        }
    }
    // The shipped file must have at least one concrete tank and at least one fiberglass tank.
    EXPECT_TRUE(concrete && fiberglass);
    // The shipped file is in the writer's own layout.
    EXPECT_EQ(prefs::TankFileText(tanks), Slurp(shipped));
}
