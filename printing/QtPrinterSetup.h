#pragma once
// The page set-up of the platform's printer (QPrinter); its dialogs go through
// the print dialogs service.
#include "printing/PrinterSetup.h"

#include <memory>

class QPrinter;

namespace printing {

class QtPrinterSetup : public PrinterSetup {
public:
    QtPrinterSetup();
    ~QtPrinterSetup() override;

    bool PageSetupDialog(QObject* parent) override;
    int PageWidth() const override;
    int PageHeight() const override;
    int PageLeft() const override;
    int PageTop() const override;
    bool Landscape() const override;
    void SetLandscape(bool on) override;
    QString SetupString() const override;
    void SetSetupString(const QString& text) override;
    std::unique_ptr<PrintSurface> OpenPrinter() override;
    std::unique_ptr<PrintSurface> OpenPrinterDialog(QObject* parent) override;
    bool UserCancelled() override;

private:
    std::unique_ptr<PrintSurface> Open();
    std::unique_ptr<QPrinter> printer_;
};

} // namespace printing
