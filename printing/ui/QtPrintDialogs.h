#pragma once
// The print and page set-up dialogs on Qt, modal over their window or over the
// application when none is given.
#include "printing/PrintDialogs.h"

namespace printing {

class QtPrintDialogs : public PrintDialogs {
public:
    bool PageSetup(QPrinter& printer, QObject* parent) override;
    bool Print(QPrinter& printer, QObject* parent) override;
};

// Installs the Qt dialogs unless a service (a test's script) is already in force.
void InstallQtPrintDialogs();

} // namespace printing
