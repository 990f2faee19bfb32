/*
 * Keeps one process-wide dialog service in a function-local static. It starts as a quiet service
 * that cancels every dialog, and callers may swap in another while a flag records whether a real
 * one is installed. The scripted service answers each dialog from the front of its queue and
 * counts how often each was shown. A scoped holder installs a scripted service and, on
 * destruction, puts back the previous one, or the quiet one when none was installed.
 */
#include "printing/PrintDialogs.h"

#include <QPageLayout>
#include <QPrinter>
#include <cstdio>

namespace printing {

namespace {
class QuietPrintDialogs : public PrintDialogs {
public:
    bool PageSetup(QPrinter&, QObject*) override { return false; }
    bool Print(QPrinter&, QObject*) override
    {
        std::fprintf(stderr, "[print] no print dialog installed: nothing printed\n");
        return false;
    }
};

struct Service {
    std::unique_ptr<PrintDialogs> dialogs = std::make_unique<QuietPrintDialogs>();
    bool installed = false;
};

Service& current()
{
    static Service service;
    return service;
}

void Apply(const ScriptedPrintDialogs::Answer& a, QPrinter& printer)
{
    // An unset orientation leaves the printer's as it was.
    if (a.landscape) printer.setPageOrientation(*a.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
}
} // namespace

PrintDialogs& CurrentPrintDialogs() { return *current().dialogs; }

std::unique_ptr<PrintDialogs> SetPrintDialogs(std::unique_ptr<PrintDialogs> dialogs)
{
    Service& s = current();
    // The flag follows the argument, so passing null marks the quiet service as in force.
    s.installed = dialogs != nullptr;
    if (!dialogs) dialogs = std::make_unique<QuietPrintDialogs>();
    std::swap(s.dialogs, dialogs);
    return dialogs;
}

bool PrintDialogsInstalled() { return current().installed; }

bool ScriptedPrintDialogs::PageSetup(QPrinter& printer, QObject*)
{
    ++pageSetupShown;
    if (pageSetupAnswers.empty()) return false;
    const Answer a = pageSetupAnswers.front();
    pageSetupAnswers.pop_front();
    if (a.confirm) Apply(a, printer);
    return a.confirm;
}

bool ScriptedPrintDialogs::Print(QPrinter& printer, QObject*)
{
    ++printShown;
    if (printAnswers.empty()) return false;
    const Answer a = printAnswers.front();
    printAnswers.pop_front();
    if (!a.confirm) return false;
    Apply(a, printer);
    // A confirmed print goes to the answer's PDF file, with the answer's page range.
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(a.pdfFile);
    printer.setFromTo(a.fromPage, a.toPage);
    return true;
}

ScopedScriptedPrintDialogs::ScopedScriptedPrintDialogs()
{
    auto s = std::make_unique<ScriptedPrintDialogs>();
    // Ownership moves into the service slot; the raw pointer stays usable while this holder keeps
    // the scripted service installed.
    script_ = s.get();
    previousInstalled_ = PrintDialogsInstalled();
    previous_ = SetPrintDialogs(std::move(s));
}

ScopedScriptedPrintDialogs::~ScopedScriptedPrintDialogs()
{
    // When the quiet service was in force before, null installs a fresh quiet one and leaves the
    // flag false.
    SetPrintDialogs(previousInstalled_ ? std::move(previous_) : nullptr);
}

} // namespace printing
