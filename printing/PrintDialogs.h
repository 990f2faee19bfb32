#pragma once
// The print and page set-up dialogs go through one service, so that tests answer
// them from a script and a headless run never blocks. The window layer installs
// the Qt dialogs; until then a quiet service cancels every print.
#include <QString>
#include <deque>
#include <memory>
#include <optional>

class QObject;
class QPrinter;

namespace printing {

class PrintDialogs {
public:
    virtual ~PrintDialogs() = default;
    // Both may change the printer's settings; true when the user confirmed.
    virtual bool PageSetup(QPrinter& printer, QObject* parent) = 0;
    virtual bool Print(QPrinter& printer, QObject* parent) = 0;
};

PrintDialogs& CurrentPrintDialogs();
// Replaces the service (none restores the quiet one); answers the previous one.
std::unique_ptr<PrintDialogs> SetPrintDialogs(std::unique_ptr<PrintDialogs> dialogs);
// False while the quiet service is in force.
bool PrintDialogsInstalled();

// Test seam: answers the dialogs from queues; an empty queue cancels.
class ScriptedPrintDialogs : public PrintDialogs {
public:
    struct Answer {
        bool confirm = true;
        QString pdfFile;                // print: where the PDF goes
        std::optional<bool> landscape;  // the orientation the user picks
        int fromPage = 0;               // print: the page range, 0 for all
        int toPage = 0;
    };
    std::deque<Answer> pageSetupAnswers;
    std::deque<Answer> printAnswers;
    int pageSetupShown = 0;
    int printShown = 0;

    bool PageSetup(QPrinter& printer, QObject* parent) override;
    bool Print(QPrinter& printer, QObject* parent) override;
};

// Installs a ScriptedPrintDialogs for the object's lifetime.
class ScopedScriptedPrintDialogs {
public:
    ScopedScriptedPrintDialogs();
    ~ScopedScriptedPrintDialogs();
    ScriptedPrintDialogs* operator->() { return script_; }

private:
    ScriptedPrintDialogs* script_;
    std::unique_ptr<PrintDialogs> previous_;
    bool previousInstalled_ = false;
};

} // namespace printing
