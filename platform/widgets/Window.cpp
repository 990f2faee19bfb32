#include "platform/widgets/Window.h"

#include "platform/widgets/Events.h"
#include "platform/widgets/MenuBar.h"
#include "platform/widgets/Timer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStyleHints>

#include <utility>

namespace platform {

namespace {
QPointer<Window>& lastActive()
{
    static QPointer<Window> w;
    return w;
}

bool isAlt(const QKeyEvent& k) { return k.key() == Qt::Key_Alt || k.key() == Qt::Key_Meta; }
} // namespace

// Alt pressed while the menu bar holds the keyboard toggles its keyboard mode when it is
// let go with nothing in between: no other key, no mouse, no change of focus. The bar
// watches the whole application for that; so does this, to know what the bar decided.
class AltTapWatch : public QObject {
public:
    explicit AltTapWatch(std::function<void()> released) : released_(std::move(released)) {}
    ~AltTapWatch() override { Stop(); }
    void Start()
    {
        if (!on_) qApp->installEventFilter(this);
        on_ = true;
    }
    void Stop()
    {
        if (on_) qApp->removeEventFilter(this);
        on_ = false;
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (!on_) return false;
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            if (isAlt(*static_cast<QKeyEvent*>(e))) {
                if (e->type() == QEvent::KeyPress) break;
                Stop();
                released_();
                break;
            }
            Stop();
            break;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
        case QEvent::ActivationChange:
        case QEvent::Shortcut: Stop(); break;
        default: break;
        }
        return false;
    }

private:
    std::function<void()> released_;
    bool on_ = false;
};

Window::Window(QWidget* parent)
    : QMainWindow(parent), content_(new QWidget(this)), altTap_(std::make_unique<AltTapWatch>([this] { altReleased(); }))
{
    content_->setObjectName(QStringLiteral("content"));
    setCentralWidget(content_);
    if (!lastActive()) lastActive() = this;
    // Any widget of this window taking the focus, by whatever route (a click that also
    // activates the window, a list's cell editor), ends the edits held elsewhere.
    // The menu bar taking the keyboard (Alt) is no move: the user goes on typing after it.
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (!now || now->window() != this) return;
        if (QWidget* bar = menuWidget(); bar && (now == bar || bar->isAncestorOf(now))) {
            if (old && old != bar && !bar->isAncestorOf(old) && old->window() == this) barTookFrom_ = old;
            return;
        }
        const bool backFromMove = std::exchange(tripBack_, false) && tripControl_ && ControlOf(now) == tripControl_;
        if (isVisible() && (!shown(now) || backFromMove)) {
            moveFocusOn(now);
            return;
        }
        tripControl_ = nullptr;
        barTookFrom_ = nullptr;
        LeaveEditedControls(ControlOf(now));
    });
}

Window::~Window()
{
    // The widgets going with the window move the focus; the controls are gone by then.
    disconnect(focusWatch_);
    // Controls go first; their widgets belong to the content area and go with it.
    controls_.clear();
    timers_.clear();
}

void Window::SetContentSize(int width, int height, bool resizable)
{
    contentSize_ = QSize(width, height);
    resizable_ = resizable;
    applyContentSize();
}

void Window::applyContentSize()
{
    content_->setFixedSize(contentSize_);
    // The menu bar sits above the content area, so the window is taller by its height.
    const int bar = menuWidget() ? menuWidget()->sizeHint().height() : 0;
    const QSize whole(contentSize_.width(), contentSize_.height() + bar);
    if (resizable_)
        resize(whole);
    else
        setFixedSize(whole);
}

Timer* Window::AddTimer(std::unique_ptr<Timer> timer)
{
    Timer* raw = timer.get();
    timers_.push_back(std::move(timer));
    return raw;
}

Control* Window::Find(const QString& name, int index) const
{
    for (const auto& c : controls_)
        if (c->Name == name && c->Index == index) return c.get();
    return nullptr;
}

Timer* Window::FindTimer(const QString& name) const
{
    for (const auto& t : timers_)
        if (t->Name == name) return t.get();
    return nullptr;
}

void Window::SetMenuBar(MenuBar* bar)
{
    menuBar_ = bar;
    if (bar) {
        setMenuBar(bar->CreateWidget(this));
        // The bar's own keys and focus, and its menus closing, start and end its
        // keyboard mode.
        menuWidget()->installEventFilter(this);
        for (QAction* title : menuWidget()->actions())
            if (QMenu* menu = title->menu()) menu->installEventFilter(this);
    }
    if (contentSize_.isValid()) applyContentSize();
}

void Window::AddMenuHandler(const QString& itemName, std::function<bool()> handler)
{
    menuHandlers_[itemName] = std::move(handler);
}

Control* Window::FocusedControl() const { return ControlOf(focusWidget()); }

Control* Window::ControlOf(const QWidget* w) const
{
    for (; w && w != this; w = w->parentWidget())
        for (const auto& c : controls_)
            if (c->Widget() == w) return c.get();
    return nullptr;
}

void Window::LeaveEditedControls(const Control* except)
{
    // A leave's handler may ask a question, which moves the focus again: the edits are
    // left by the outermost call.
    if (leaving_) return;
    QPointer<Window> self(this);
    leaving_ = true;
    Control* focused = FocusedControl();
    std::vector<QPointer<Control>> edited;
    if (focused && focused->Edited()) edited.emplace_back(focused);
    for (const auto& c : controls_)
        if (c->Edited() && c.get() != focused) edited.emplace_back(c.get());
    for (const QPointer<Control>& c : edited)
        if (self && c && c != except && c->Edited() && !c->Leaving()) c->RaiseLostFocus();
    if (self) leaving_ = false;
}

bool Window::shown(const QWidget* w) const { return w->isVisibleTo(this) && w->isEnabled(); }

QWidget* Window::nextShown(QWidget* from) const
{
    // As Qt picks when a page holding the focus hides: the next widget in the tab chain
    // that is shown and enabled.
    const Qt::FocusPolicy reached =
        QGuiApplication::styleHints()->tabFocusBehavior() == Qt::TabFocusAllControls ? Qt::TabFocus : Qt::StrongFocus;
    for (QWidget* w = from->nextInFocusChain(); w && w != from; w = w->nextInFocusChain())
        if (w->window() == this && (w->focusPolicy() & reached) == reached && !w->focusProxy() && shown(w)) return w;
    return nullptr;
}

void Window::KeepKeyboardReturn(Control* c, QWidget* from)
{
    tripControl_ = c;
    tripReturn_ = nextShown(from ? from : c->Widget());
}

void Window::KeyboardReturnMoves(const QWidget* from, QWidget* to)
{
    if (from && barTookFrom_ == from) barTookFrom_ = to;
}

bool Window::SendsOnFromTrip(const Control* c)
{
    tripBack_ = c && c == tripControl_;
    return tripBack_;
}

void Window::moveFocusOn(QWidget* from)
{
    // The menu bar gives the keyboard back to the widget it took it from, even when that
    // one was hidden meanwhile: it goes where it would have gone had the keyboard been
    // there as the page hid.
    QWidget* to = tripControl_ && ControlOf(from) == tripControl_ && tripReturn_ && shown(tripReturn_)
                      ? tripReturn_.data()
                      : nextShown(from);
    tripControl_ = nullptr;
    tripReturn_ = nullptr;
    if (to)
        to->setFocus(Qt::TabFocusReason);
    else
        from->clearFocus();
}

bool Window::HasMenuHandler(const QString& itemName) const { return menuHandlers_.count(itemName) > 0; }

bool Window::RunMenuHandler(const QString& itemName)
{
    auto it = menuHandlers_.find(itemName);
    if (it == menuHandlers_.end() || !it->second) return false;
    auto handler = it->second;
    DeliverResult<bool>(handler, false);
    return true;
}

Window* Window::MenuTarget()
{
    if (auto* w = qobject_cast<Window*>(QApplication::activeWindow())) return w;
    return lastActive().data();
}

void Window::OpenWindow()
{
    if (opened_) return;
    opened_ = true;
    for (size_t i = 0; i < controls_.size(); ++i) controls_[i]->RaiseOpen();
    Deliver(Open);
}

void Window::closeEvent(QCloseEvent* e)
{
    bool keepOpen = false;
    if (CancelClose) keepOpen = DeliverResult<bool>(CancelClose, false);
    if (keepOpen) {
        e->ignore();
        return;
    }
    e->accept();
    Deliver(Close);
}

bool Window::eventFilter(QObject* watched, QEvent* event)
{
    if (QWidget* bar = menuWidget(); bar && watched == bar)
        watchMenuBar(event);
    else if (qobject_cast<QMenu*>(watched))
        watchMenu(event);
    return QMainWindow::eventFilter(watched, event);
}

void Window::watchMenuBar(QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn:
        // The bar takes the keyboard for itself only as it enters keyboard mode.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MenuBarFocusReason) barKeyboard_ = true;
        break;
    case QEvent::FocusOut:
        // Losing the keyboard ends it, unless a menu of the bar opens or is open.
        if (static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason && !QApplication::activePopupWidget())
            barKeyboard_ = false;
        return;
    case QEvent::ShortcutOverride: {
        const auto* k = static_cast<QKeyEvent*>(event);
        if (isAlt(*k) && k->modifiers() == Qt::AltModifier) {
            barKeyboardAtAlt_ = barKeyboard_;
            altTap_->Start();
        }
        return;
    }
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) barKeyboard_ = false;
        break;
    case QEvent::KeyRelease: break;
    default: return;
    }
    QMetaObject::invokeMethod(this, &Window::checkMenuBarLetGo, Qt::QueuedConnection);
}

void Window::altReleased()
{
    if (QApplication::focusWidget() == menuWidget()) barKeyboard_ = !barKeyboardAtAlt_;
}

void Window::watchMenu(QEvent* event)
{
    // The bars' menus are shared; only the active window's bar opened one.
    if (!isActiveWindow()) return;
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel))
        menuEscape_ = true;
    else if (event->type() == QEvent::Hide)
        QMetaObject::invokeMethod(this, &Window::menuClosed, Qt::QueuedConnection);
}

void Window::menuClosed()
{
    // Escape closes a menu back to the bar, still in keyboard mode, and an arrow key
    // or the mouse moving to another title opens that one's in its place. Any other
    // close (a command, a click outside, Alt) ends keyboard mode.
    if (std::exchange(menuEscape_, false) || QApplication::activePopupWidget()) return;
    barKeyboard_ = false;
    checkMenuBarLetGo();
}

void Window::checkMenuBarLetGo()
{
    // Out of keyboard mode, while it holds the keyboard, the bar found the widget it
    // took it from disabled or gone and kept it. Letters typed would open menus, and
    // nothing else takes them.
    auto* bar = qobject_cast<QMenuBar*>(menuWidget());
    if (!bar || barKeyboard_ || QApplication::focusWidget() != bar || QApplication::activePopupWidget()) return;
    QWidget* from = tripControl_ ? tripControl_->Widget() : barTookFrom_.data();
    if (from && shown(from) && !tripControl_)
        from->setFocus(Qt::MenuBarFocusReason);
    else if (from)
        moveFocusOn(from);
    if (bar->hasFocus()) bar->clearFocus();
}

void Window::changeEvent(QEvent* e)
{
    if (e->type() == QEvent::ActivationChange && isActiveWindow()) {
        // A command chosen from the bar may have opened a dialog before the check ran.
        QMetaObject::invokeMethod(this, &Window::checkMenuBarLetGo, Qt::QueuedConnection);
        lastActive() = this;
        // Shortcuts work without the menu opening: the items must suit this window now.
        if (menuBar_ && opened_) menuBar_->UpdateEnabled();
    }
    QMainWindow::changeEvent(e);
}

} // namespace platform
