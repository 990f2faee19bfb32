/*
 * Shows the Qt page setup and print dialogs modally on the given printer and reports whether the
 * user accepted. The print dialog offers a page range limited to page 1.
 */
#include "printing/ui/QtPrintDialogs.h"

#include <QAbstractPrintDialog>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

namespace printing {

namespace {
// A parent that is not a widget yields null, and the dialog then has no parent window.
QWidget* AsWidget(QObject* parent) { return qobject_cast<QWidget*>(parent); }
} // namespace

bool QtPrintDialogs::PageSetup(QPrinter& printer, QObject* parent)
{
    QPageSetupDialog dialog(&printer, AsWidget(parent));
    return dialog.exec() == QDialog::Accepted;
}

bool QtPrintDialogs::Print(QPrinter& printer, QObject* parent)
{
    QPrintDialog dialog(&printer, AsWidget(parent));
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, 1); // every report is one page
    return dialog.exec() == QDialog::Accepted;
}

void InstallQtPrintDialogs()
{
    if (!PrintDialogsInstalled()) SetPrintDialogs(std::make_unique<QtPrintDialogs>());
}

} // namespace printing
