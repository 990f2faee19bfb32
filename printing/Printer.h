#pragma once
// The program's printer: the page set-up the user chose (kept for the whole run,
// never saved) and the print jobs started on it. Globals::myPrinter holds the one
// the program uses.
#include "printing/PrinterSetup.h"

#include <QString>
#include <memory>

class Page;
class QObject;

class Printer : public std::enable_shared_from_this<Printer> {
public:
    // An empty set-up string keeps the platform's defaults. setup: the platform's
    // page set-up to use (the platform printer's when none).
    explicit Printer(const QString& setupString, std::unique_ptr<printing::PrinterSetup> setup = nullptr);

    // The page set-up dialog; its answer is not looked at, the set-up keeps what it left.
    void PageSetup(QObject* parent);
    // A job through the print dialog (or without it); its page, or none when the user cancelled.
    std::shared_ptr<Page> StartPrintingWithDialog(QObject* parent);
    std::shared_ptr<Page> StartPrinting();
    void EndPrinting() { mFinished = true; }

    QString SetupString() const { return mPrinterSetup->SetupString(); }
    void SetSetupString(const QString& text) { mPrinterSetup->SetSetupString(text); }
    // Whether a job runs: from its start to EndPrinting or to the user's cancel.
    bool isPrinting();
    int HorizontalResolution() const { return mPrinterSetup->HorizontalResolution(); }
    int VerticalResolution() const { return mPrinterSetup->VerticalResolution(); }
    // The unprintable strips at the sheet's left and top, in dots.
    int LeftOffset() const { return -mPrinterSetup->PageLeft(); }
    int TopOffset() const { return -mPrinterSetup->PageTop(); }
    bool Landscape() const { return mPrinterSetup->Landscape(); }
    void SetLandscape(bool on) { mPrinterSetup->SetLandscape(on); }

    printing::PrinterSetup& Setup() { return *mPrinterSetup; }

private:
    std::shared_ptr<Page> Start(bool withDialog, QObject* parent, const char* location);

    std::unique_ptr<printing::PrinterSetup> mPrinterSetup;
    bool mFinished = true;
};
