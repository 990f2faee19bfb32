/*
 * Keeps one progress window at a time. Instance returns the open window, or creates, opens and
 * shows a new one that is deleted once closed; a static QPointer tracks it. The constructor lays
 * out the title, the progress bar, the progress text and the Cancel button. Cancel and Escape
 * close the window and then call OnCancel. The tracked pointer is cleared on an accepted close and
 * in the destructor, so the next Instance makes a fresh window.
 */
#include "update/ui/wProgress.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QShortcut>

namespace {
QPointer<wProgress>& openWindow()
{
    static QPointer<wProgress> window;
    return window;
}

// A left-aligned label in the window's content area, with the given bounds, font size and weight.
platform::StaticText* label(wProgress& w, const char* name, QRect r, int size, bool bold)
{
    auto* st = w.AddControl(std::make_unique<platform::StaticText>(&w));
    st->Name = QString::fromLatin1(name);
    st->PlaceIn(w.Content(), nullptr);
    st->SetBounds(r.x(), r.y(), r.width(), r.height());
    st->SetTextFont(QStringLiteral("System"), size, bold);
    st->SetAlignment(platform::TextAlign::Left);
    return st;
}
} // namespace

wProgress& wProgress::Instance()
{
    if (wProgress* w = Existing()) return *w;
    auto* w = new wProgress;
    // With WA_DeleteOnClose Qt deletes the window after it closes, so no reference to it may be
    // kept past a close.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->OpenWindow();
    w->show();
    return *w;
}

wProgress* wProgress::Existing() { return openWindow().data(); }

void wProgress::CloseExisting()
{
    if (wProgress* w = Existing()) w->close();
}

wProgress::wProgress()
{
    // Registered in the constructor, so Existing already finds the window while OpenWindow and
    // show run.
    openWindow() = this;
    setObjectName(QStringLiteral("wProgress"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    // While it is open, the program's other windows take no input.
    setWindowModality(Qt::ApplicationModal);
    SetContentSize(391, 125, false);

    pbrDownload = AddControl(std::make_unique<platform::ProgressBar>(this));
    pbrDownload->Name = QStringLiteral("pbrDownload");
    pbrDownload->PlaceIn(Content(), nullptr);
    pbrDownload->SetBounds(20, 46, 351, 20);
    pbrDownload->SetMaximum(100);
    pbrDownload->SetValue(0);

    pbCancel = AddControl(std::make_unique<platform::PushButton>(this));
    pbCancel->Name = QStringLiteral("pbCancel");
    pbCancel->PlaceIn(Content(), nullptr);
    pbCancel->SetBounds(291, 86, 80, 20);
    pbCancel->SetCaption(QStringLiteral("Cancel"));
    pbCancel->Action = [this] { pbCancel_Action(); };
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape goes through the button's Push, so it takes the same path as a click on Cancel.
    connect(escape, &QShortcut::activated, this, [this] { pbCancel->Push(); });

    stTitle = label(*this, "stTitle", QRect(20, 21, 306, 20), 0, true);
    stProgress = label(*this, "stProgress", QRect(20, 69, 214, 20), 10, false);

    // Centred on the primary screen's available area; without a primary screen the window stays
    // where it was placed.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

wProgress::~wProgress()
{
    // Cleared only if it still names this window, since a newer window may have taken its place.
    if (openWindow() == this) openWindow() = nullptr;
}

void wProgress::pbCancel_Action()
{
    // Only the local copy of OnCancel is used once close() has run.
    const auto cancel = OnCancel; // closing deletes this window
    close();
    if (cancel) cancel();
}

void wProgress::closeEvent(QCloseEvent* e)
{
    platform::Window::closeEvent(e);
    // A closed window waits for deletion; the next progress makes a new one.
    if (e->isAccepted() && openWindow() == this) openWindow() = nullptr;
}
