/*
 * Checks the text of error reports. Guarded runs a body that may throw, records its module name
 * and the last checkpoint the body set, then runs a second lambda that attaches named values with
 * ErrorReport_Add. CreateReport(env) renders the latest record as CR-ended lines: header,
 * environment, error and then variables. The fixture clears the shared report state around each
 * test and scripts dialogs so that message boxes are recorded in asked.
 */
#include "core/ErrorReportText.h"
#include "core/ErrorReportingProperties.h"
#include "platform/Dialogs.h"

#include <gtest/gtest.h>

namespace {

using namespace ErrorReportingProperties;

class ErrorReportTextTest : public ::testing::Test {
protected:
    // The report state is shared, so it is reset on both sides of every test to keep records from
    // leaking between tests.
    void SetUp() override { ResetForTests(); }
    void TearDown() override { ResetForTests(); }
    platform::ScopedScriptedDialogs dialogs;
    ErrorReportText::ReportEnvironment env{"1.2.0", "Debian GNU/Linux 12 (bookworm) 6.1.0", "/opt/duvaro"};
};

// The whole report is compared exactly: the checkpoint 3 becomes ErrorLocation, 120.5f prints
// without trailing zeros, and values appear in the order they were added.
TEST_F(ErrorReportTextTest, LinesInOrderEachEndedByCR)
{
    Guarded(
        "Chart_FindIntersection",
        [](int& checkpoint) {
            checkpoint = 3;
            throw OutOfBoundsException(QStringLiteral("Index 27 is out of bounds."));
        },
        [] {
            ErrorReport_Add(120.5f, QStringLiteral("Pmax"));
            ErrorReport_Add(QStringLiteral("PF3005"), QStringLiteral("pump"));
        });
    const QString expected = QStringLiteral(
        "Report Contents:\r"
        "\r"
        "Application: TessaronZozido\r"
        "AppVersion: 1.2.0\r"
        "Operating System: Debian GNU/Linux 12 (bookworm) 6.1.0\r"
        "ProgramInstallDirectory: /opt/duvaro\r"
        "\r"
        "ErrorNumber: 0\r"
        "ErrorType: OutOfBoundsException\r"
        "ErrorMessage: Index 27 is out of bounds.\r"
        "ErrorModule: Chart_FindIntersection\r"
        "ErrorLocation: 3\r"
        "\r"
        "Variables:\r"
        "Pmax: 120.5\r"
        "pump: PF3005\r");
    EXPECT_EQ(ErrorReportText::CreateReport(env), expected);
}

TEST_F(ErrorReportTextTest, UnhandledAfterEarlierRecordKeepsItsValues)
{
    // The body here sets no checkpoint.
    Guarded("Global-ParseKey", [](int&) { throw NilObjectException(QStringLiteral("x")); },
            [] { ErrorReport_Add(2.0f, QStringLiteral("i")); });
    // The unhandled record takes number 9999 and location 0 but keeps the earlier record's module
    // and variables.
    ErrorReport_Unhandled();
    // An empty install directory prints a fixed placeholder line instead of a blank path.
    env.InstallDirectory.clear();
    const QString report = ErrorReportText::CreateReport(env);
    EXPECT_TRUE(report.contains("ProgramInstallDirectory: No Path - f is nil\r"));
    EXPECT_TRUE(report.contains("ErrorNumber: 9999\rErrorType: Unknown Exception\rErrorMessage: UnHandled Exception\r"
                                "ErrorModule: Global-ParseKey\rErrorLocation: 0\r"));
    EXPECT_TRUE(report.endsWith("Variables:\ri: 2\r"));
    // Without a report window the report went to a message box, once per record.
    ASSERT_EQ(dialogs->asked.size(), 2u);
    // One message box was shown per record, and in its text the line ends are \n rather than \r.
    EXPECT_TRUE(dialogs->asked[1].text.contains("ErrorNumber: 9999\n"));
}

TEST_F(ErrorReportTextTest, NoValuesEndsWithVariablesLine)
{
    ErrorReport_Unhandled();
    const QString report = ErrorReportText::CreateReport(env);
    // With no earlier record the module is empty, and the report ends at the Variables line.
    EXPECT_TRUE(report.endsWith("ErrorModule: \rErrorLocation: 0\r\rVariables:\r"));
}

TEST_F(ErrorReportTextTest, FileValuesGiveThreeLines)
{
    const QString missing = QStringLiteral("/no/such/folder/PumpData.xml");
    ErrorReport_AddFile(&missing, QStringLiteral("f"));
    ErrorReport_Unhandled();
    const QString report = ErrorReportText::CreateReport(env);
    // A file value adds its file name, its full path and an exists line; the path does not exist,
    // so it reads False.
    EXPECT_TRUE(report.endsWith("Variables:\rf: PumpData.xml\rf: /no/such/folder/PumpData.xml\rf exists:: False\r"));
}

TEST_F(ErrorReportTextTest, NothingRecordedFails)
{
    // With nothing recorded there is no record to render, so CreateReport throws.
    EXPECT_THROW(ErrorReportText::CreateReport(env), NilObjectException);
}

TEST(ErrorReportOS, NamesAndNumbers)
{
    using ErrorReportText::OSVersionText;
    // On macOS, 10.0 to 10.6 get a release name, and from 10.7 (and any later major) only "Mac OS"
    // and the numbers; elsewhere the numbers follow the given system name.
    EXPECT_EQ(OSVersionText({}, true, 10, 4, 11), "Mac OSX Tiger 10.4.11");
    EXPECT_EQ(OSVersionText({}, true, 10, 0, 0), "Mac OSX Chetaah 10.0.0");
    EXPECT_EQ(OSVersionText({}, true, 10, 6, 8), "Mac OSX Snow Leopard 10.6.8");
    EXPECT_EQ(OSVersionText({}, true, 10, 7, 5), "Mac OS 10.7.5");
    EXPECT_EQ(OSVersionText({}, true, 14, 2, 1), "Mac OS 14.2.1");
    EXPECT_EQ(OSVersionText("Debian GNU/Linux 12 (bookworm)", false, 6, 1, 0), "Debian GNU/Linux 12 (bookworm) 6.1.0");
    // The live host name is only checked to be non-empty.
    EXPECT_FALSE(ErrorReportText::GetOSVersion().isEmpty());
}

TEST(ErrorReportOS, SocketErrorTexts)
{
    const struct {
        int code;
        const char* text;
    } cases[] = {{100, "Open Driver Error."},    {101, "Unknown Error."},       {102, "Lost Connection."},
                 {103, "Name Resolution Error."}, {104, "Unknown Error."},      {105, "Address In Use Error."},
                 {106, "Invalid State Error."},  {107, "Invalid Port Error."},  {108, "Out Of Memory Error."},
                 {0, "Unknown Error."}};
    // Codes 100 to 108 have texts, except 101 and 104; those and any unlisted code such as 0 give
    // "Unknown Error.".
    for (const auto& c : cases) EXPECT_EQ(ErrorReportText::GetErrorText(c.code), c.text) << c.code;
}

} // namespace
