/*
 * Wraps one high-resolution QPrinter as a PrinterSetup. Page measures are read from it in points
 * and rounded to whole dots. Orientation, paper and printer name round-trip through a
 * semicolon-separated setup string, and the dialogs go through whatever print dialog service is
 * current. Open turns the printer's state at that moment into a PrintDevice whose newPage callback
 * drives the same QPrinter, so a PrintSurface must not outlive this setup.
 */
#include "printing/QtPrinterSetup.h"

#include "printing/PrintDialogs.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QStringList>
#include <cmath>

namespace printing {

namespace {
// Rounds half away from zero: 611.5 points give 612 dots.
int Dots(double points) { return int(std::lround(points)); }
} // namespace

std::unique_ptr<PrinterSetup> NewPlatformSetup() { return std::make_unique<QtPrinterSetup>(); }

QtPrinterSetup::QtPrinterSetup() : printer_(std::make_unique<QPrinter>(QPrinter::HighResolution)) {}

QtPrinterSetup::~QtPrinterSetup() = default;

bool QtPrinterSetup::PageSetupDialog(QObject* parent) { return CurrentPrintDialogs().PageSetup(*printer_, parent); }

int QtPrinterSetup::PageWidth() const { return Dots(printer_->paperRect(QPrinter::Point).width()); }

int QtPrinterSetup::PageHeight() const { return Dots(printer_->paperRect(QPrinter::Point).height()); }

// The printable area's offset from the paper edge, negated: an area starting 18 points in gives
// -18.
int QtPrinterSetup::PageLeft() const { return -Dots(printer_->pageRect(QPrinter::Point).left()); }

int QtPrinterSetup::PageTop() const { return -Dots(printer_->pageRect(QPrinter::Point).top()); }

bool QtPrinterSetup::Landscape() const { return printer_->pageLayout().orientation() == QPageLayout::Landscape; }

void QtPrinterSetup::SetLandscape(bool on)
{
    printer_->setPageOrientation(on ? QPageLayout::Landscape : QPageLayout::Portrait);
}

// "orientation=landscape;paper=<page size id>;printer=<name>"
QString QtPrinterSetup::SetupString() const
{
    return QStringLiteral("orientation=%1;paper=%2;printer=%3")
        .arg(Landscape() ? QStringLiteral("landscape") : QStringLiteral("portrait"))
        .arg(int(printer_->pageLayout().pageSize().id()))
        .arg(printer_->printerName());
}

void QtPrinterSetup::SetSetupString(const QString& text)
{
    // Fields apply in order, so a repeated key keeps its last value; empty fields and unknown keys
    // are skipped.
    for (const QString& field : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString key = field.section(QLatin1Char('='), 0, 0).trimmed();
        // The value is everything after the first '=', untrimmed, so "orientation= landscape"
        // selects portrait.
        const QString value = field.section(QLatin1Char('='), 1);
        if (key == QLatin1String("orientation")) {
            SetLandscape(value == QLatin1String("landscape"));
        } else if (key == QLatin1String("paper")) {
            bool ok = false;
            const int id = value.toInt(&ok);
            // An id that does not parse, falls outside the QPageSize range or names the custom
            // size leaves the paper unchanged.
            if (ok && id >= 0 && id <= int(QPageSize::LastPageSize) && id != int(QPageSize::Custom))
                printer_->setPageSize(QPageSize(QPageSize::PageSizeId(id)));
        } else if (key == QLatin1String("printer") && !value.isEmpty()) {
            printer_->setPrinterName(value);
        }
    }
}

std::unique_ptr<PrintSurface> QtPrinterSetup::Open()
{
    PrintDevice d;
    d.device = printer_.get();
    d.dpi = printer_->resolution();
    const QRectF area = printer_->pageRect(QPrinter::Point);
    d.width = Dots(area.width());
    d.height = Dots(area.height());
    // QPrinter gives 0 when no range was chosen; only a positive bound replaces the device's
    // default.
    if (printer_->fromPage() > 0) d.firstPage = printer_->fromPage();
    if (printer_->toPage() > 0) d.lastPage = printer_->toPage();
    QPrinter* p = printer_.get();
    // The pointer stays valid only while this setup owns printer_, so the surface must go first.
    d.newPage = [p] { return p->newPage(); };
    // A printer that will not open after the user confirmed is a failure, not a cancel.
    return std::make_unique<PrintSurface>(std::move(d));
}

std::unique_ptr<PrintSurface> QtPrinterSetup::OpenPrinter() { return Open(); }

std::unique_ptr<PrintSurface> QtPrinterSetup::OpenPrinterDialog(QObject* parent)
{
    // A rejected dialog returns null and opens no job.
    if (!CurrentPrintDialogs().Print(*printer_, parent)) return nullptr;
    return Open();
}

bool QtPrinterSetup::UserCancelled() { return printer_->printerState() == QPrinter::Aborted; }

} // namespace printing
