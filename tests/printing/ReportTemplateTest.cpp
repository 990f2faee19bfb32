// One report run: the events in their fixed order on one page, a cancelled print
// dialog that raises nothing, and failures reported under the run's location.
#include "PrintingTestSupport.h"

#include "printing/ReportTemplate.h"
#include "printing/pText.h"

#include <QStringList>
#include <stdexcept>

using namespace printtest;

namespace {
// Logs each event's name as it fires. It can throw in the margins event and records whether the
// printer was busy during the body. The body draws one 12-point text, so the sheet gets ink.
class Recorder : public ReportTemplate {
public:
    QStringList events;
    bool throwInMargins = false;
    bool printerBusyInBody = false;
    // Exposes the protected page so tests can see whether a run made one.
    std::shared_ptr<Page> page() const { return myPage; }

protected:
    void Event_DefineMargins() override
    {
        events << QStringLiteral("DefineMargins");
        if (throwInMargins) throw std::runtime_error("margins");
    }
    void Event_DefineHeaders() override { events << QStringLiteral("DefineHeaders"); }
    void Event_DefineFooters() override { events << QStringLiteral("DefineFooters"); }
    void Event_DefineColumns() override { events << QStringLiteral("DefineColumns"); }
    void Event_DrawTitle() override { events << QStringLiteral("DrawTitle"); }
    void Event_DrawBody() override
    {
        events << QStringLiteral("DrawBody");
        printerBusyInBody = Globals::myPrinter->isPrinting();
        auto t = myPage->AddText(QStringLiteral("Body text"), 1, 1);
        t->TextFont = QStringLiteral("Arial");
        t->TextSize = 12;
        t->Draw();
    }
};

// Only what a report of this program handles.
class MarginsAndBody : public ReportTemplate {
public:
    QStringList events;

protected:
    // Only these two events are overridden. The ones left to the base class log nothing here.
    void Event_DefineMargins() override { events << QStringLiteral("DefineMargins"); }
    void Event_DrawBody() override { events << QStringLiteral("DrawBody"); }
};
} // namespace

class ReportTemplateTest : public PrintState {};

// Run fires the six events in this order. The printer counts as no longer printing once the last
// event ends, but the job completes only when the report, which still holds the page, is destroyed
// at the end of this block.
TEST_F(ReportTemplateTest, EventsRunInOrderAndTheJobCompletesWithTheReport)
{
    {
        Recorder report;
        report.Run(true, nullptr);
        EXPECT_EQ(report.events, (QStringList{"DefineMargins", "DefineHeaders", "DefineFooters", "DefineColumns",
                                              "DrawTitle", "DrawBody"}));
        EXPECT_TRUE(report.printerBusyInBody);
        EXPECT_FALSE(printer->isPrinting()); // marked finished after the last event
        EXPECT_FALSE(setup->jobComplete);    // the page still holds the sheet
    }
    EXPECT_TRUE(setup->jobComplete);
    ASSERT_EQ(setup->sheets.size(), 1u);
    EXPECT_TRUE(InkBounds(setup->sheets[0]).isValid());
    EXPECT_TRUE(NoErrorReported());

    MarginsAndBody plain;
    plain.Run(true, nullptr);
    EXPECT_EQ(plain.events, (QStringList{"DefineMargins", "DrawBody"}));
}

// A declined dialog shows once, then fires no events, makes no page or sheet and reports no error.
TEST_F(ReportTemplateTest, CancelledDialogRaisesNothingAndPrintsNothing)
{
    setup->confirmDialog = false;
    {
        Recorder report;
        report.Run(true, nullptr);
        EXPECT_TRUE(report.events.isEmpty());
        EXPECT_EQ(report.page(), nullptr);
    }
    EXPECT_EQ(setup->dialogsShown, 1);
    EXPECT_FALSE(setup->jobComplete);
    EXPECT_TRUE(setup->sheets.empty());
    EXPECT_FALSE(printer->isPrinting());
    EXPECT_TRUE(NoErrorReported());
}

// With no global printer, Run makes one and stores it in Globals::myPrinter. The second Run reuses
// that same object.
TEST_F(ReportTemplateTest, MissingPrinterIsMadeOnceAndKept)
{
    Globals::myPrinter.reset();
    // The platform printer: with no print dialog installed the run cancels quietly.
    Recorder report;
    report.Run(true, nullptr);
    ASSERT_TRUE(Globals::myPrinter);
    const Printer* made = Globals::myPrinter.get();
    report.Run(true, nullptr);
    EXPECT_EQ(Globals::myPrinter.get(), made);
    EXPECT_TRUE(report.events.isEmpty());
}

// The first run's job stays open. The next Run completes it before its own dialog, even though
// that dialog is declined, and leaves no page behind.
TEST_F(ReportTemplateTest, SecondRunCompletesTheFirstJobBeforeItsDialog)
{
    Recorder report;
    report.Run(true, nullptr);
    EXPECT_FALSE(setup->jobComplete);
    setup->confirmDialog = false;
    report.Run(true, nullptr);
    EXPECT_TRUE(setup->jobComplete);
    EXPECT_EQ(report.page(), nullptr);
}

// Run catches the exception thrown in the margins event and reports it under "ReportTemplate-Run"
// at spot 2. No later event fires.
TEST_F(ReportTemplateTest, FailingEventIsReportedUnderTheRunAndStopsTheEvents)
{
    Recorder report;
    report.throwInMargins = true;
    report.Run(true, nullptr);
    EXPECT_EQ(report.events, QStringList{"DefineMargins"});
    ASSERT_FALSE(NoErrorReported());
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Module, QStringLiteral("ReportTemplate-Run"));
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Spot, 2);
}
