// Loading the pump catalogue: the shipped file, its rules, and damaged files.
#include "ChartTestSupport.h"

#include "chart/PumpList.h"
#include "platform/Dialogs.h"
#include "platform/Files.h"
#include "platform/XmlDocument.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <limits>

using namespace charttest;

namespace {
// The dialog texts must match these exactly, character for character. This one is the box shown
// when the catalogue file is missing.
const QString kCannotFind = QStringLiteral(
    "Duvaro Rozeze cannot find the file \"PumpData.xml\". The \"PumpData.xml\" file must be in the same "
    "directory as the Duvaro Rozeze program.");
// This is the message for a catalogue that exists but cannot be read.
const QString kReadError = QStringLiteral("Error reading PumpData file.");
// This is the explanation shown under kReadError, with the double space kept as written.
const QString kReadAdvice = QStringLiteral(
    "Your PumpData file may be corrupt or damaged.  You will need to replace the file with a new copy "
    "from the original program installer.");
} // namespace

// The fixture resets the globals before and after each test, so every load starts from an empty
// catalogue.
class PumpCatalogueTest : public ChartState {};

TEST_F(PumpCatalogueTest, ShippedCatalogueKeepsItsOwnRules)
{
    platform::ScopedScriptedDialogs dialogs;
    LoadShipped();
    EXPECT_TRUE(dialogs->asked.empty());
    EXPECT_FALSE(ErrorReportingProperties::ErrorReport_Err);
    ASSERT_TRUE(Globals::PumpDataXML);
    // The shipped file must carry a non-empty Version node.
    EXPECT_FALSE(platform::NodeText(Globals::PumpDataXML->SelectNode("/PumpDataFile/Version")).isEmpty());

    // Names are stored in lower case, so two pumps that differ only in case count as duplicates.
    QSet<QString> names;
    for (const ChartDataType& c : Globals::PumpData) {
        SCOPED_TRACE(c.Menu.toStdString());
        // Both unit systems have a scale whose extents are whole multiples of the increments.
        for (auto [size, major, minor] : {std::tuple{c.Xsize, c.MajorXinc, c.MinorXinc},
                                          {c.Ysize, c.MajorYinc, c.MinorYinc},
                                          {c.MXsize, c.MMajorXinc, c.MMinorXinc},
                                          {c.MYsize, c.MMajorYinc, c.MMinorYinc}}) {
            // Both increments are asserted positive before the modulo checks, which would
            // otherwise divide by zero.
            ASSERT_GT(major, 0);
            ASSERT_GT(minor, 0);
            // For example, an extent of 600 with major 100 and minor 20 passes because 600 % 100
            // == 0 and 100 % 20 == 0.
            EXPECT_EQ(size % major, 0);
            EXPECT_EQ(major % minor, 0);
        }
        EXPECT_LT(c.CurveLimitLow, c.CurveLimitHigh);
        // The stated counts must match what was read: NumCurves here, NumPoints at 542.
        EXPECT_EQ(c.NumCurves, int(c.Curve.size()));
        for (const PumpDataType& p : c.Curve) {
            SCOPED_TRACE(p.Caption.toStdString());
            EXPECT_FALSE(names.contains(p.Caption.toLower())) << "pump names are unique";
            names.insert(p.Caption.toLower());
            EXPECT_EQ(p.NumPoints, int(p.Data.size()));
            // Every pump has at least five points, so Data.back() and Data[0] are always present
            // below.
            ASSERT_GE(p.Data.size(), 5u);
            EXPECT_EQ(p.Data[0][0], 0.f) << "curves start at shut-off";
            for (size_t k = 1; k < p.Data.size(); ++k) {
                EXPECT_GT(p.Data[k][0], p.Data[k - 1][0]);
                EXPECT_LT(p.Data[k][1], p.Data[k - 1][1]) << "head falls with flow";
            }
            // The model number's first digits are the nominal flow: the pump delivers it.
            const float nominal = p.Caption.mid(2, 2).toFloat() * 10;
            EXPECT_GT(p.Data.back()[0], nominal);
            // Shut-off head is the highest point of a curve, and it must fit the chart's Ysize.
            EXPECT_LE(p.Data[0][1], float(c.Ysize));
            EXPECT_LE(p.Data.back()[0], float(c.Xsize));
            // Caption boxes start on the chart in both unit systems.
            EXPECT_GT(p.CapXloc, 0.f);
            EXPECT_LT(p.CapXloc, float(c.Xsize));
            EXPECT_LT(p.CapYloc, float(c.Ysize));
            EXPECT_GT(p.CapMXloc, 0.f);
            EXPECT_LT(p.CapMXloc, float(c.MXsize));
            EXPECT_LT(p.CapMYloc, float(c.MYsize));
            EXPECT_TRUE(p.Description.startsWith(p.Caption));
            // Descriptions split into at least three parts at '|'.
            EXPECT_GE(p.Description.count(QLatin1Char('|')), 2);
        }
    }
    // These are the pumps the other chart suites draw, so they must be found by name.
    for (const char* pump : {"DO1503", "RU2005", "RO3005", "RU5005", "RI5005"}) {
        EXPECT_TRUE(chart::FindCurve(QString::fromLatin1(pump), Globals::PumpData)) << pump;
    }
    // The catalogue's last chart holds the discontinued pumps.
    EXPECT_TRUE(Globals::PumpData.back().Menu.contains(QStringLiteral("Discontinued")));
}

TEST_F(PumpCatalogueTest, FieldsNamesAndPointsAsWritten)
{
    platform::ScopedScriptedDialogs dialogs;
    // This small file breaks the shipped rules on purpose: names with an apostrophe, one pump with
    // no points, and a chart with no curves. It still loads without any dialog.
    chart::LoadPumpDataFile(testsupport::DataPath(QStringLiteral("chart/Small.xml")));
    EXPECT_TRUE(dialogs->asked.empty());
    ASSERT_EQ(Globals::PumpData.size(), 2u);
    const ChartDataType& c = Globals::PumpData[0];
    // An apostrophe and an entity in a name are read and queried like any other character.
    EXPECT_EQ(c.Menu, QStringLiteral("Joe's & Sons"));
    EXPECT_EQ(c.Xsize, 1000);
    EXPECT_EQ(c.Ysize, 2000);
    EXPECT_EQ(c.MajorXinc, 100);
    EXPECT_EQ(c.MinorYinc, 50);
    EXPECT_EQ(c.MXsize, 70);
    EXPECT_EQ(c.MMajorYinc, 100);
    EXPECT_EQ(c.MMinorXinc, 2);
    EXPECT_FLOAT_EQ(c.CurveLimitLow, 150.5f);
    EXPECT_FLOAT_EQ(c.CurveLimitHigh, 600.f);
    ASSERT_EQ(c.Curve.size(), 2u);
    const PumpDataType& p = c.Curve[0];
    EXPECT_EQ(p.Caption, QStringLiteral("O'Neil 10"));
    EXPECT_FLOAT_EQ(p.CapMXloc, 25.5f);
    EXPECT_EQ(p.Description, QStringLiteral("First line|Second & last <line>"));
    // Points come back in file order with no sorting, and repeats and zero pairs are kept.
    const CurveRows expected{{5, 7}, {2.5f, 3}, {5, 0}, {0, 0}, {5, 7}};
    EXPECT_EQ(p.Data, expected);
    EXPECT_TRUE(c.Curve[1].Data.empty());
    // A field missing from the file does not stop the load.
    EXPECT_EQ(c.Curve[1].CapXloc, 0.f) << "a missing number reads 0";
    EXPECT_TRUE(Globals::PumpData[1].Curve.empty());
}

// Numbers no field can hold come in finite; a CDATA section is the text it holds.
TEST_F(PumpCatalogueTest, ExtremeNumbersAndCDataSections)
{
    // 5000 digits is far beyond what a float can hold, so CurveLimitHigh must clamp to the largest
    // float.
    const QByteArray many(5000, '8');
    // Each value overflows or underflows on purpose. 1e309 and -1e40 clamp to the int32 limits,
    // and 1e-400 and -1e-400 become 0. For floats, 1e40 and -1e309 become plus and minus the
    // largest float.
    const QByteArray file =
        "<PumpDataFile><Charts><Chart name=\"C\"><Name><![CDATA[C]]></Name>"
        "<Xaxis>1e309</Xaxis><Yaxis>-1e40</Yaxis><Xmajor>1e-400</Xmajor><CurveLimitLow>-1e-400</CurveLimitLow>"
        "<CurveLimitHigh>" + many + "</CurveLimitHigh><NumCurves>1</NumCurves>"
        "<Curve name=\"A &lt;1&gt;\"><Name><![CDATA[A <1>]]></Name><TagX>1e40</TagX><TagY>-1e309</TagY>"
        "<NumPoints>2</NumPoints><Description><![CDATA[<Name>B</Name> & more]]></Description>"
        "<Data><DataPoint>1e-400,1e309</DataPoint><DataPoint><![CDATA[5,7]]></DataPoint></Data>"
        "</Curve></Chart></Charts></PumpDataFile>";
    // The temporary folder and the file written into it are removed when dir goes out of scope.
    QTemporaryDir dir;
    const QString path = QDir(dir.path()).filePath(QStringLiteral("PumpData.xml"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(file);
    f.close();
    platform::ScopedScriptedDialogs dialogs;
    chart::LoadPumpDataFile(path);
    EXPECT_TRUE(dialogs->asked.empty());
    ASSERT_EQ(Globals::PumpData.size(), 1u);
    const ChartDataType& c = Globals::PumpData[0];
    const float big = std::numeric_limits<float>::max();
    EXPECT_EQ(c.Menu, QStringLiteral("C"));
    EXPECT_EQ(c.Xsize, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(c.Ysize, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(c.MajorXinc, 0);
    EXPECT_EQ(c.CurveLimitLow, 0.f);
    EXPECT_EQ(c.CurveLimitHigh, big);
    ASSERT_EQ(c.Curve.size(), 1u);
    const PumpDataType& p = c.Curve[0];
    EXPECT_EQ(p.Caption, QStringLiteral("A <1>"));
    EXPECT_EQ(p.CapXloc, big);
    EXPECT_EQ(p.CapYloc, -big);
    EXPECT_EQ(p.Description, QStringLiteral("<Name>B</Name> & more"));
    // The point "1e-400,1e309" reads as {0, big}, and the CDATA point reads as {5, 7}.
    const CurveRows expected{{0, big}, {5, 7}};
    EXPECT_EQ(p.Data, expected);
}

// A document with no Charts gives an empty catalogue but keeps the parsed XML and its root.
TEST_F(PumpCatalogueTest, FileWithoutChartsLoadsQuietly)
{
    platform::ScopedScriptedDialogs dialogs;
    chart::LoadPumpDataFile(testsupport::DataPath(QStringLiteral("chart/NoCharts.xml")));
    EXPECT_TRUE(dialogs->asked.empty());
    EXPECT_TRUE(Globals::PumpData.empty());
    ASSERT_TRUE(Globals::PumpDataXML);
    EXPECT_TRUE(Globals::PumpDataXML->Root());
}

// Damaged catalogues are told to the user and leave no chart; they are no error report.
TEST_F(PumpCatalogueTest, DamagedCataloguesLeaveNoChart)
{
    struct Case {
        const char* file;
        // This flag chooses which dialog to expect.
        bool readError; // the damaged-file message, else the missing-file box
    };
    const Case cases[] = {
        {"chart/DoesNotExist.xml", false},  {"chart/Unparseable.xml", true},
        {"chart/CurvesOverstated.xml", true}, {"chart/CurvesUnderstated.xml", true},
        {"chart/PointsMisstated.xml", true},  {"chart/CurvesMissingCount.xml", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // All cases run in one test, so the globals are reset here to keep one case's catalogue or
        // error state from leaking into the next.
        Globals::ResetForTests();
        ErrorReportingProperties::ResetForTests();
        // A fresh recorder for each case means asked holds only this file's dialogs.
        platform::ScopedScriptedDialogs dialogs;
        chart::LoadPumpDataFile(testsupport::DataPath(QString::fromLatin1(c.file)));
        EXPECT_TRUE(Globals::PumpData.empty());
        // Damaged files are shown to the user but do not set the error-report flag.
        EXPECT_FALSE(ErrorReportingProperties::ErrorReport_Err);
        ASSERT_EQ(dialogs->asked.size(), 1u);
        const auto& asked = dialogs->asked[0];
        if (c.readError) {
            EXPECT_EQ(asked.kind, QStringLiteral("message"));
            EXPECT_EQ(asked.message.message, kReadError);
            EXPECT_EQ(asked.message.explanation, kReadAdvice);
            EXPECT_EQ(asked.message.actionCaption, QStringLiteral("OK"));
            EXPECT_TRUE(asked.message.cancelCaption.isEmpty());
            EXPECT_TRUE(asked.message.alternateCaption.isEmpty());
            EXPECT_EQ(asked.message.icon, 0);
            // The chart list finds nothing of a damaged catalogue either.
            ASSERT_TRUE(Globals::PumpDataXML);
            // Even when the XML parsed, nothing from a file rejected for wrong counts can be
            // reached through it.
            EXPECT_TRUE(Globals::PumpDataXML->Select("//Curve").empty());
        } else {
            EXPECT_EQ(asked.kind, QStringLiteral("box"));
            EXPECT_EQ(asked.text, kCannotFind);
            // A missing file leaves no document at all.
            EXPECT_FALSE(Globals::PumpDataXML);
        }
    }
}

TEST_F(PumpCatalogueTest, CatalogueIsReadFromTheProgramFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The folder is still empty at this point, so the first load must show the missing-file box.
    platform::Folders::SetProgramFolder(dir.path());
    {
        platform::ScopedScriptedDialogs dialogs;
        chart::File_LoadPumpData();
        ASSERT_EQ(dialogs->asked.size(), 1u);
        EXPECT_EQ(dialogs->asked[0].text, kCannotFind);
    }
    // Once the shipped file is copied in, the same call loads all six charts silently.
    ASSERT_TRUE(QFile::copy(testsupport::ResourcePath(QStringLiteral("program/PumpData.xml")),
                            QDir(dir.path()).filePath(QStringLiteral("PumpData.xml"))));
    {
        platform::ScopedScriptedDialogs dialogs;
        chart::File_LoadPumpData();
        EXPECT_TRUE(dialogs->asked.empty());
        EXPECT_EQ(Globals::PumpData.size(), 6u);
    }
    // This clears the folder so that later tests do not read from the deleted temporary path.
    platform::Folders::SetProgramFolder(QString());
}
