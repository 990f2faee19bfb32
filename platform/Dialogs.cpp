/*
 * Keeps one process-wide dialog service in a static slot that starts as a quiet logger and can be
 * swapped out. It also supplies a scripted service for tests, which records each question in asked
 * and answers from a queue, and a scoped installer that puts the scripted service in place on
 * construction and restores the previous one on destruction. Dialogs() always dereferences the
 * current slot, so a reference taken before SetDialogService still points at the replaced object,
 * which lives only as long as the caller keeps the returned pointer.
 */
#include "platform/Dialogs.h"

#include <cstdio>

namespace platform {

namespace {
// Answers 1, the action button, to every message dialog and returns empty text, meaning cancelled,
// from every file question.
class QuietDialogs : public DialogService {
public:
    int messageDialog(const MessageDialogSpec& s) override
    {
        std::fprintf(stderr, "[dialog] %s %s\n", qPrintable(s.message), qPrintable(s.explanation));
        return 1;
    }
    void messageBox(const QString& text, QObject*) override
    {
        std::fprintf(stderr, "[message] %s\n", qPrintable(text));
    }
    QString openFile(const FileDialogSpec&) override { return {}; }
    QString saveFile(const FileDialogSpec&) override { return {}; }
    QString selectFolder(const FileDialogSpec&) override { return {}; }
    QString savePicture(const FileDialogSpec&, QString&) override { return {}; }
};

// The static is built on the first call, so a service exists before anything is installed.
std::unique_ptr<DialogService>& current()
{
    static std::unique_ptr<DialogService> service = std::make_unique<QuietDialogs>();
    return service;
}
} // namespace

DialogService& Dialogs() { return *current(); }

std::unique_ptr<DialogService> SetDialogService(std::unique_ptr<DialogService> service)
{
    // A null replacement becomes a fresh quiet service, so the slot never holds null and Dialogs()
    // can always dereference it.
    if (!service) service = std::make_unique<QuietDialogs>();
    std::swap(current(), service);
    return service;
}

// The front answer is consumed even when it has the wrong type. With the queue {"a.txt", 2}, a
// message dialog pops "a.txt", answers the fallback, and leaves 2 for the next question.
int ScriptedDialogs::nextInt(int fallback)
{
    if (answers.empty()) return fallback;
    Answer a = answers.front();
    answers.pop_front();
    if (auto* i = std::get_if<int>(&a)) return *i;
    return fallback;
}

QString ScriptedDialogs::nextText()
{
    if (answers.empty()) return {};
    Answer a = answers.front();
    answers.pop_front();
    if (auto* s = std::get_if<QString>(&a)) return *s;
    return {};
}

int ScriptedDialogs::messageDialog(const MessageDialogSpec& spec)
{
    asked.push_back({"message", spec, {}, spec.message});
    // A fallback of 1 matches the quiet service's answer when the script runs out.
    return nextInt(1);
}

void ScriptedDialogs::messageBox(const QString& text, QObject*)
{
    asked.push_back({"box", {}, {}, text});
}

QString ScriptedDialogs::openFile(const FileDialogSpec& spec)
{
    asked.push_back({"open", {}, spec, spec.title});
    return nextText();
}

QString ScriptedDialogs::saveFile(const FileDialogSpec& spec)
{
    asked.push_back({"save", {}, spec, spec.title});
    return nextText();
}

QString ScriptedDialogs::selectFolder(const FileDialogSpec& spec)
{
    asked.push_back({"folder", {}, spec, spec.title});
    return nextText();
}

QString ScriptedDialogs::savePicture(const FileDialogSpec& spec, QString& chosenFilter)
{
    asked.push_back({"picture", {}, spec, spec.title});
    // value(0) gives empty text when no filters were offered.
    chosenFilter = spec.filters.value(0);
    return nextText();
}

// script_ is taken before the move empties s, and it stays valid while the scripted service
// remains installed.
ScopedScriptedDialogs::ScopedScriptedDialogs()
{
    auto s = std::make_unique<ScriptedDialogs>();
    script_ = s.get();
    previous_ = SetDialogService(std::move(s));
}

ScopedScriptedDialogs::~ScopedScriptedDialogs() { SetDialogService(std::move(previous_)); }

} // namespace platform
