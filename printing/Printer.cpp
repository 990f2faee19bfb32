/*
 * Holds a page set-up, the platform's when none is given, and starts jobs on it. Each job opens a
 * surface with or without the print dialog and wraps it in a Page that shares this printer.
 * mFinished goes false once a page exists; EndPrinting, or a cancel seen by isPrinting, sets it
 * again.
 */
#include "printing/Printer.h"

#include "core/ErrorReportingProperties.h"
#include "printing/Page.h"

Printer::Printer(const QString& setupString, std::unique_ptr<printing::PrinterSetup> setup)
{
    Guarded(" Printer-Constructor", [&](int&) {
        mPrinterSetup = setup ? std::move(setup) : printing::NewPlatformSetup();
        if (!setupString.isEmpty()) mPrinterSetup->SetSetupString(setupString);
    });
}

void Printer::PageSetup(QObject* parent) { mPrinterSetup->PageSetupDialog(parent); }

std::shared_ptr<Page> Printer::StartPrintingWithDialog(QObject* parent)
{
    return Start(true, parent, " Printer-StartPrintingWithDialog");
}

std::shared_ptr<Page> Printer::StartPrinting() { return Start(false, nullptr, " Printer-StartPrinting"); }

std::shared_ptr<Page> Printer::Start(bool withDialog, QObject* parent, const char* location)
{
    std::shared_ptr<Page> page;
    Guarded(location, [&](int&) {
        std::unique_ptr<printing::PrintSurface> surface =
            withDialog ? mPrinterSetup->OpenPrinterDialog(parent) : mPrinterSetup->OpenPrinter();
        if (!surface) return; // the user cancelled
        // The dialog may have changed the sheet: read it now.
        page = std::make_shared<Page>(std::move(surface), mPrinterSetup->PageHeight(), mPrinterSetup->PageWidth(),
                                      shared_from_this());
        mFinished = false;
    });
    return page;
}

bool Printer::isPrinting()
{
    // A user's cancel takes effect only when isPrinting is asked.
    if (mPrinterSetup->UserCancelled()) EndPrinting();
    return !mFinished;
}
