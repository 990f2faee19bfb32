#pragma once
// The dialogs service on Qt: message dialogs shown window-modal over their window
// (a sheet) or application-modal when none is given, and the file dialogs.
#include "platform/Dialogs.h"

namespace platform {

class QtDialogs : public DialogService {
public:
    int messageDialog(const MessageDialogSpec& spec) override;
    void messageBox(const QString& text, QObject* parent) override;
    QString openFile(const FileDialogSpec& spec) override;
    QString saveFile(const FileDialogSpec& spec) override;
    QString selectFolder(const FileDialogSpec& spec) override;
    QString savePicture(const FileDialogSpec& spec, QString& chosenFilter) override;
};

// Installs QtDialogs as the program's dialogs service.
void InstallWidgetDialogs();

} // namespace platform
