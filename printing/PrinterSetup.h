#pragma once
// The platform side of printing: a page set-up with its dialog, and print jobs
// started with or without the print dialog. Every size is in dots of the layout
// resolution (DotsPerInch), whatever the printer's own resolution.
#include "printing/PrintSurface.h"

#include <QString>
#include <memory>

class QObject;

namespace printing {

class PrinterSetup {
public:
    virtual ~PrinterSetup() = default;

    // Shows the page set-up dialog; true when the user confirmed.
    virtual bool PageSetupDialog(QObject* parent) = 0;
    // The whole sheet for the current orientation.
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;
    // Where the sheet's left and top edges lie from the printable area's corner (zero or negative).
    virtual int PageLeft() const = 0;
    virtual int PageTop() const = 0;
    int HorizontalResolution() const { return DotsPerInch; }
    int VerticalResolution() const { return DotsPerInch; }
    virtual bool Landscape() const = 0;
    virtual void SetLandscape(bool on) = 0;
    // All settings as one text; setting it restores them.
    virtual QString SetupString() const = 0;
    virtual void SetSetupString(const QString& text) = 0;

    // A job with the current settings; none when it cannot start.
    virtual std::unique_ptr<PrintSurface> OpenPrinter() = 0;
    // The print dialog, then the job; none when the user cancels.
    virtual std::unique_ptr<PrintSurface> OpenPrinterDialog(QObject* parent) = 0;
    // Whether the user asked to stop the running job.
    virtual bool UserCancelled() = 0;
};

// The set-up of the platform's printer, through the print dialogs service.
std::unique_ptr<PrinterSetup> NewPlatformSetup();

} // namespace printing
