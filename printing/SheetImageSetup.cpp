/*
 * Implements the picture-backed setup: OpenPrinter starts a fresh job on a blank white sheet. Each
 * newPage callback stores a copy of the sheet and clears it, and done stores the last sheet and
 * marks the job complete.
 */
#include "printing/SheetImageSetup.h"

#include <QColor>

namespace printing {

SheetImageSetup::SheetImageSetup(int widthDots, int heightDots, int margin, double pixelsPerInch)
    : width_(widthDots), height_(heightDots), margin_(margin), ppi_(pixelsPerInch)
{
}

QString SheetImageSetup::SetupString() const
{
    return landscape_ ? QStringLiteral("orientation=landscape") : QStringLiteral("orientation=portrait");
}

void SheetImageSetup::SetSetupString(const QString& text)
{
    // Portrait is checked second, so a text naming both ends in portrait; a text naming neither
    // keeps the orientation.
    if (text.contains(QLatin1String("orientation=landscape"))) landscape_ = true;
    if (text.contains(QLatin1String("orientation=portrait"))) landscape_ = false;
}

QImage SheetImageSetup::NewSheet() const
{
    QImage sheet(int(PageWidth() * ppi_ / DotsPerInch), int(PageHeight() * ppi_ / DotsPerInch),
                 QImage::Format_RGB32);
    sheet.fill(Qt::white);
    return sheet;
}

std::unique_ptr<PrintSurface> SheetImageSetup::OpenPrinter()
{
    sheets.clear();
    jobComplete = false;
    current_ = NewSheet();
    PrintDevice d;
    d.device = &current_;
    d.dpi = ppi_;
    // With the defaults in portrait the printable area is 612 - 36 = 576 by 792 - 36 = 756 dots.
    d.width = PageWidth() - 2 * margin_;
    d.height = PageHeight() - 2 * margin_;
    d.firstPage = firstPage;
    d.lastPage = lastPage;
    d.offset = QPointF(margin_, margin_); // the picture shows the whole sheet
    // These callbacks capture this, so the surface must not outlive the setup.
    d.newPage = [this] {
        sheets.push_back(current_.copy());
        current_.fill(Qt::white);
        return true;
    };
    d.done = [this] {
        sheets.push_back(current_);
        jobComplete = true;
    };
    return std::make_unique<PrintSurface>(std::move(d));
}

std::unique_ptr<PrintSurface> SheetImageSetup::OpenPrinterDialog(QObject*)
{
    ++dialogsShown;
    if (!confirmDialog) return nullptr;
    return OpenPrinter();
}

} // namespace printing
