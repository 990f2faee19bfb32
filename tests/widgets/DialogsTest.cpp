// The message dialog of the dialogs service: window-modal over its window, plain
// text, and answering 1, 0 or 2 for the action, cancel and alternate buttons.
#include "platform/widgets/QtDialogs.h"
#include "platform/widgets/Window.h"

#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {
// Clicks the button with that caption on the first message box that appears over the window.
void clickLater(QWidget* window, const QString& caption, Qt::WindowModality* seenModality, QString* seenText,
               bool* allPlain = nullptr)
{
    // A timer owned by the window polls every 10 ms, because messageDialog blocks in its own loop
    // until a button is pressed.
    auto* poll = new QTimer(window);
    QObject::connect(poll, &QTimer::timeout, poll, [=] {
        for (QMessageBox* box : window->findChildren<QMessageBox*>()) {
            // Only a visible box is read, so a hidden one left from an earlier case is skipped.
            if (!box->isVisible()) continue;
            *seenModality = box->windowModality();
            *seenText = box->text();
            if (allPlain) {
                *allPlain = true;
                // Every non-empty label must be plain text, so markup in the message or
                // explanation is shown as typed.
                for (QLabel* label : box->findChildren<QLabel*>())
                    if (!label->text().isEmpty() && label->textFormat() != Qt::PlainText) *allPlain = false;
            }
            for (QAbstractButton* b : box->buttons())
                if (b->text() == caption) b->click();
            // The timer removes itself after the first box, so each case arms a fresh one.
            poll->deleteLater();
            return;
        }
    });
    poll->start(10);
}
} // namespace

TEST(QtDialogsTest, MessageDialogAnswersByButtonAndIsModalToItsWindow)
{
    platform::Window w;
    w.SetContentSize(300, 200, false);
    w.show();
    platform::QtDialogs dialogs;
    struct Case {
        const char* click;
        int answer;
    };
    // Save, Cancel and Don't Save are the action, cancel and alternate captions, answered as 1, 0
    // and 2.
    for (const Case& c : {Case{"Save", 1}, Case{"Cancel", 0}, Case{"Don't Save", 2}}) {
        Qt::WindowModality modality = Qt::NonModal;
        QString text;
        bool plain = false;
        clickLater(&w, c.click, &modality, &text, &plain);
        platform::MessageDialogSpec spec;
        spec.message = "Save changes to <b>Untitled.kvkp</b>?";
        spec.explanation = "<a href=\"x\">My <i>plant</i>.kvkp</a> will be lost.";
        spec.actionCaption = "Save";
        spec.cancelCaption = "Cancel";
        spec.alternateCaption = "Don't Save";
        spec.icon = 3;
        spec.parent = &w;
        EXPECT_EQ(dialogs.messageDialog(spec), c.answer) << c.click;
        EXPECT_EQ(modality, Qt::WindowModal);
        EXPECT_EQ(text, spec.message);
        EXPECT_TRUE(plain) << "file names the user chose are never read as markup";
    }
    // After each answer the box is hidden, so none stays visible over the window.
    for (QMessageBox* box : w.findChildren<QMessageBox*>()) EXPECT_FALSE(box->isVisible());
}
