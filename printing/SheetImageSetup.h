#pragma once
// Test seam: a page set-up whose jobs paint whole sheets into pictures instead of on
// a printer, so that a report can be looked at and measured without paper. The print
// "dialog" is answered by a flag.
#include "printing/PrinterSetup.h"

#include <QImage>
#include <vector>

namespace printing {

class SheetImageSetup : public PrinterSetup {
public:
    // A sheet of widthDots x heightDots (portrait) with unprintable strips of margin
    // dots on every side, painted at pixelsPerInch.
    SheetImageSetup(int widthDots = 612, int heightDots = 792, int margin = 18, double pixelsPerInch = 150);

    bool PageSetupDialog(QObject*) override { return true; }
    int PageWidth() const override { return landscape_ ? height_ : width_; }
    int PageHeight() const override { return landscape_ ? width_ : height_; }
    int PageLeft() const override { return -margin_; }
    int PageTop() const override { return -margin_; }
    bool Landscape() const override { return landscape_; }
    void SetLandscape(bool on) override { landscape_ = on; }
    QString SetupString() const override;
    void SetSetupString(const QString& text) override;
    std::unique_ptr<PrintSurface> OpenPrinter() override;
    std::unique_ptr<PrintSurface> OpenPrinterDialog(QObject* parent) override;
    bool UserCancelled() override { return cancelRequested; }

    bool confirmDialog = true;    // what the print dialog answers
    bool cancelRequested = false; // the user stopping the running job
    int firstPage = 1;
    int lastPage = 1 << 30;
    int dialogsShown = 0;
    std::vector<QImage> sheets;   // every sheet sent, in order
    bool jobComplete = false;

private:
    QImage NewSheet() const;
    int width_;
    int height_;
    int margin_;
    double ppi_;
    bool landscape_ = false;
    QImage current_;
};

} // namespace printing
