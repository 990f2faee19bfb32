/*
 * Runs a report by making the shared printer if none exists, releasing the previous page, and
 * starting a job with or without the dialog. It then raises the drawing events in order and ends
 * printing.
 */
#include "printing/ReportTemplate.h"

#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"
#include "printing/Page.h"
#include "printing/Printer.h"

ReportTemplate::~ReportTemplate() = default;

void ReportTemplate::Run(bool withDialog, QObject* parent)
{
    Guarded("ReportTemplate-Run", [&](int& checkpoint) {
        checkpoint = 0;
        if (!Globals::myPrinter) Globals::myPrinter = std::make_shared<Printer>(QString());
        checkpoint = 1;
        myPage.reset(); // completes an earlier job of this report
        checkpoint = 2;
        // This local copy keeps the printer alive for the whole run even if an event replaces the
        // global.
        const std::shared_ptr<Printer> printer = Globals::myPrinter;
        myPage = withDialog ? printer->StartPrintingWithDialog(parent) : printer->StartPrinting();
        if (!myPage) return;
        Event_DefineMargins();
        Event_DefineHeaders();
        Event_DefineFooters();
        Event_DefineColumns();
        Event_DrawTitle();
        Event_DrawBody();
        printer->EndPrinting();
    });
}
