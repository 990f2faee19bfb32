#pragma once
// Every modal question the program asks goes through one service, so that tests
// can answer it from a script and no headless test ever blocks.
#include <QObject>
#include <QString>
#include <QStringList>
#include <deque>
#include <memory>
#include <variant>

namespace platform {

struct MessageDialogSpec {
    QString message;         // the main, emphasised text
    QString explanation;     // the smaller text under it
    QString actionCaption;   // always shown
    QString cancelCaption;   // shown when not empty
    QString alternateCaption;// shown when not empty
    int icon = 0;            // 0 note, 1 caution, 2 stop, 3 question
    QObject* parent = nullptr; // window to attach the dialog to, or none
};

struct FileDialogSpec {
    QString title;
    QString folder;          // folder to start in
    QString suggestedName;   // save dialogs: the proposed file name
    QStringList filters;     // name filters, e.g. "Duvaro Rozeze File (*.kvkp)"
    QObject* parent = nullptr;
};

class DialogService {
public:
    virtual ~DialogService() = default;
    // Answers 1 for the action button, 0 for cancel, 2 for the alternate button.
    virtual int messageDialog(const MessageDialogSpec& spec) = 0;
    // A simple message box with one OK button.
    virtual void messageBox(const QString& text, QObject* parent) = 0;
    // Empty text when the user cancels.
    virtual QString openFile(const FileDialogSpec& spec) = 0;
    virtual QString saveFile(const FileDialogSpec& spec) = 0;
    virtual QString selectFolder(const FileDialogSpec& spec) = 0;
    // A save dialog for a picture: answers the path (empty when cancelled) and, in
    // chosenFilter, the filter the user left selected.
    virtual QString savePicture(const FileDialogSpec& spec, QString& chosenFilter) = 0;
};

// The service in force. Until the window layer installs its own, a quiet
// service answers every question with its first button and logs it to stderr.
DialogService& Dialogs();
// Replaces the service; the previous one is returned to the caller.
std::unique_ptr<DialogService> SetDialogService(std::unique_ptr<DialogService> service);

// Test seam: answers questions from a queue and remembers what was asked.
class ScriptedDialogs : public DialogService {
public:
    using Answer = std::variant<int, QString>;
    struct Asked {
        QString kind; // "message", "box", "open", "save", "folder", "picture"
        MessageDialogSpec message;
        FileDialogSpec file;
        QString text;
    };

    void push(Answer a) { answers.push_back(std::move(a)); }
    std::deque<Answer> answers;
    std::vector<Asked> asked;

    int messageDialog(const MessageDialogSpec& spec) override;
    void messageBox(const QString& text, QObject* parent) override;
    QString openFile(const FileDialogSpec& spec) override;
    QString saveFile(const FileDialogSpec& spec) override;
    QString selectFolder(const FileDialogSpec& spec) override;
    // The next text answer is the path; the filter chosen is the first one offered.
    QString savePicture(const FileDialogSpec& spec, QString& chosenFilter) override;

private:
    int nextInt(int fallback);
    QString nextText();
};

// Installs a ScriptedDialogs for the lifetime of the object, then restores the previous service.
class ScopedScriptedDialogs {
public:
    ScopedScriptedDialogs();
    ~ScopedScriptedDialogs();
    ScriptedDialogs* operator->() { return script_; }
    ScriptedDialogs& operator*() { return *script_; }

private:
    ScriptedDialogs* script_;
    std::unique_ptr<DialogService> previous_;
};

} // namespace platform
