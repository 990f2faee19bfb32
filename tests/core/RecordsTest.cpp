/*
 * Tests that new record types start empty, that Globals::ResetForTests restores the state seen
 * before any window opens, and how ErrorReportingProperties records a failure. The ErrorStateTest
 * fixture clears the static error state before and after each test and scripts dialogs. Guarded
 * runs a body that moves a checkpoint and an extra-values callback, and the exception kinds map to
 * fixed type texts.
 */
#include "core/ChartRecords.h"
#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"
#include "core/SmallRecords.h"
#include "core/SystemType.h"
#include "platform/Dialogs.h"

#include <gtest/gtest.h>
#include <stdexcept>

TEST(Records, NewRecordsAreEmpty)
{
    SystemType s;
    EXPECT_EQ(s.TDH, 0.f);
    EXPECT_EQ(s.LateralsPerCell, 0);
    EXPECT_TRUE(s.ValveModel.isEmpty());
    EXPECT_EQ(s.ActualPumpFlowRate, 0.f);
    ChartDataType c;
    EXPECT_TRUE(c.Curve.empty());
    EXPECT_TRUE(c.InfoBox.isEmpty());
    PumpDataType p;
    EXPECT_TRUE(p.Data.empty());
    TankType t;
    EXPECT_TRUE(t.Compartment.isEmpty());
    OrificeCalcType o;
    // The three orifice results are checked together through their sum.
    EXPECT_EQ(o.OrificeFlowRate + o.LateralHL + o.PercentDiff, 0.f);
}

TEST(Globals, StartStateBeforeTheWindowsOpen)
{
    // Globals are static and shared by all tests, so they are reset first to drop anything an
    // earlier test left behind.
    Globals::ResetForTests();
    EXPECT_FALSE(Globals::SysVal);
    EXPECT_FALSE(Globals::PrefValues[0]);
    EXPECT_FALSE(Globals::PrefValues[1]);
    EXPECT_FALSE(Globals::PipeData);
    EXPECT_FALSE(Globals::myPrinter);
    EXPECT_TRUE(Globals::PumpData.empty());
    EXPECT_TRUE(Globals::HelpMenuFiles.empty());
    EXPECT_EQ(Globals::UntitledName, "Untitled.kvkp");
}

namespace {
// The ScopedScriptedDialogs member holds the dialogs for the whole test, so a reported error opens
// no real window.
struct ErrorStateTest : ::testing::Test {
    void SetUp() override { ErrorReportingProperties::ResetForTests(); }
    void TearDown() override { ErrorReportingProperties::ResetForTests(); }
    platform::ScopedScriptedDialogs dialogs;
};
} // namespace

TEST_F(ErrorStateTest, GuardedRoutineRecordsCheckpointLocationAndValues)
{
    using namespace ErrorReportingProperties;
    // The body gets the checkpoint by reference: it sets 2 and then throws. After catching,
    // Guarded records the module, the spot 2 and the exception, runs the second lambda to add
    // named extra values, and shows one dialog.
    Guarded("Global-ParseKey", [](int& cp) { cp = 2; throw IllegalCastException("bad cast"); },
            [] { ErrorReport_Add(1.5f, "Pmax"); ErrorReport_Add(QStringLiteral("x"), "name"); });
    EXPECT_EQ(ErrorReport_Spot, 2);
    EXPECT_EQ(ErrorReport_Module, "Global-ParseKey");
    EXPECT_EQ(ErrorReport_ErrorType(), "IllegalCastException");
    EXPECT_EQ(ErrorReport_ErrMess(), "bad cast");
    EXPECT_EQ(ErrorReport_ExtraName, QStringList({"Pmax", "name"}));
    // Extra values are stored as text: 1.5f becomes "1.5".
    EXPECT_EQ(ErrorReport_Extra, QStringList({"1.5", "x"}));
    ASSERT_EQ(dialogs->asked.size(), 1u);
}

TEST_F(ErrorStateTest, TypeTextFollowsTheKindTable)
{
    using namespace ErrorReportingProperties;
    // Each exception is converted through FromCurrentException. A RuntimeException whose kind
    // number is not in the table, and a thrown non-exception value such as 42, both give "Unknown
    // Exception"; std::out_of_range maps to "OutOfBoundsException".
    struct Case { std::exception_ptr e; const char* text; } cases[] = {
        {std::make_exception_ptr(RegExSearchPatternException("p")), "RegExSearchPatternException"},
        {std::make_exception_ptr(RegExException("p")), "RegExException"},
        {std::make_exception_ptr(XmlException("p")), "XMLException"},
        {std::make_exception_ptr(RuntimeException("p", 9999)), "Unknown Exception"},
        {std::make_exception_ptr(std::out_of_range("p")), "OutOfBoundsException"},
        {std::make_exception_ptr(42), "Unknown Exception"},
    };
    for (auto& c : cases) {
        ErrorReport_Err = FromCurrentException(c.e);
        EXPECT_EQ(ErrorReport_ErrorType(), c.text);
    }
}

TEST_F(ErrorStateTest, FileFormRecordsOneOrThreePairs)
{
    using namespace ErrorReportingProperties;
    // A null path records one pair whose value is "Nil".
    ErrorReport_AddFile(nullptr, "f");
    EXPECT_EQ(ErrorReport_Extra, QStringList({"Nil"}));
    QString path = QStringLiteral("/nonexistent/a.kvkp");
    // A path adds three more pairs, the last one labelled "f exists:", and for this missing file
    // it reads "False".
    ErrorReport_AddFile(&path, "f");
    EXPECT_EQ(ErrorReport_ExtraName, QStringList({"f", "f", "f", "f exists:"}));
    EXPECT_EQ(ErrorReport_Extra.last(), "False");
    // With no error stored after a reset, asking for the error number throws NilObjectException.
    ResetForTests();
    EXPECT_THROW(ErrorReport_ErrNum(), NilObjectException);
}
