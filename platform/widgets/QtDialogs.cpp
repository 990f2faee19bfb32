/*
 * Shows message dialogs and file dialogs through Qt widgets for the program's dialog service. A
 * message dialog runs window-modal over its parent's top-level window when the parent is a widget,
 * and application-modal otherwise. Either way the call returns only once the box is closed.
 * Messages and explanations are shown as plain text, and the caller gets a number for the button
 * that was chosen. The file dialogs hand Qt the caller's title, folder and filters and return its
 * chosen path.
 */
#include "platform/widgets/QtDialogs.h"

#include <QApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QWidget>

namespace platform {

namespace {
// A null or non-widget parent gives no window, which makes the box application-modal.
QWidget* windowOf(QObject* parent)
{
    auto* w = qobject_cast<QWidget*>(parent);
    return w ? w->window() : nullptr;
}

// Codes 1 to 3 pick warning, critical and question; 0 and every other value show information.
QMessageBox::Icon iconOf(int code)
{
    switch (code) {
    case 1: return QMessageBox::Warning;
    case 2: return QMessageBox::Critical;
    case 3: return QMessageBox::Question;
    default: return QMessageBox::Information;
    }
}

// Messages carry names the user chose (files, projects): never read them as markup or links.
void plainInformativeText(QMessageBox& box)
{
    // The label is found by Qt's internal object name; if none is found the text is left as Qt set
    // it.
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))) {
        label->setTextFormat(Qt::PlainText);
        label->setOpenExternalLinks(false);
    }
}

// Runs the box modal to its window when it has one, so the rest of the program stays usable.
void runModal(QMessageBox& box, QWidget* window)
{
    // With a window, a local event loop that quits on finished keeps this call blocking while only
    // that window is blocked.
    if (!window) {
        box.exec();
        return;
    }
    box.setWindowModality(Qt::WindowModal);
    QEventLoop loop;
    QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    box.open();
    loop.exec(QEventLoop::DialogExec);
}
} // namespace

// Returns 1 for the action button, 2 for the alternate one, and 0 for cancel or any close without
// one of those two.
int QtDialogs::messageDialog(const MessageDialogSpec& spec)
{
    QWidget* window = windowOf(spec.parent);
    QMessageBox box(window);
    box.setTextFormat(Qt::PlainText);
    box.setIcon(iconOf(spec.icon));
    box.setWindowTitle(QApplication::applicationName());
    box.setText(spec.message);
    box.setInformativeText(spec.explanation);
    plainInformativeText(box);
    QPushButton* action = box.addButton(spec.actionCaption.isEmpty() ? QStringLiteral("OK") : spec.actionCaption,
                                        QMessageBox::AcceptRole);
    QPushButton* cancel = nullptr;
    QPushButton* alternate = nullptr;
    if (!spec.alternateCaption.isEmpty()) alternate = box.addButton(spec.alternateCaption, QMessageBox::DestructiveRole);
    if (!spec.cancelCaption.isEmpty()) cancel = box.addButton(spec.cancelCaption, QMessageBox::RejectRole);
    box.setDefaultButton(action);
    // Escape maps to cancel only when a cancel button exists.
    if (cancel) box.setEscapeButton(cancel);
    runModal(box, window);
    QAbstractButton* clicked = box.clickedButton();
    if (clicked == action) return 1;
    if (alternate && clicked == alternate) return 2;
    return 0;
}

void QtDialogs::messageBox(const QString& text, QObject* parent)
{
    QWidget* window = windowOf(parent);
    QMessageBox box(window);
    box.setTextFormat(Qt::PlainText);
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(QApplication::applicationName());
    box.setText(text);
    box.addButton(QMessageBox::Ok);
    runModal(box, window);
}

QString QtDialogs::openFile(const FileDialogSpec& spec)
{
    // Qt separates filters with ";;" and returns an empty string when the dialog is cancelled.
    return QFileDialog::getOpenFileName(windowOf(spec.parent), spec.title, spec.folder, spec.filters.join(QStringLiteral(";;")));
}

QString QtDialogs::saveFile(const FileDialogSpec& spec)
{
    QString start = spec.folder;
    // Folder "/docs" with name "a.txt" starts at "/docs/a.txt"; with no folder, at "a.txt" alone.
    if (!spec.suggestedName.isEmpty()) start = start.isEmpty() ? spec.suggestedName : start + QLatin1Char('/') + spec.suggestedName;
    return QFileDialog::getSaveFileName(windowOf(spec.parent), spec.title, start, spec.filters.join(QStringLiteral(";;")));
}

QString QtDialogs::selectFolder(const FileDialogSpec& spec)
{
    return QFileDialog::getExistingDirectory(windowOf(spec.parent), spec.title, spec.folder);
}

void InstallWidgetDialogs() { SetDialogService(std::make_unique<QtDialogs>()); }

} // namespace platform
