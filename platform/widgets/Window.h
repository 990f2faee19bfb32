#pragma once
// A window whose controls are registered by name (and array elements by name and
// index), placed in the coordinates of its content area, and whose menu commands are
// handlers bound to item names.
#include "platform/widgets/Control.h"

#include <QMainWindow>
#include <QPointer>
#include <QSize>
#include <QString>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace platform {

class AltTapWatch;
class MenuBar;
class Timer;

class Window : public QMainWindow {
    Q_OBJECT
public:
    explicit Window(QWidget* parent = nullptr);
    ~Window() override;

    // The area controls are placed in; its size is the window's content size.
    QWidget* Content() const { return content_; }
    // The window is made as large as the content area plus its menu bar, also when
    // the menu bar comes later; resizable windows may then be resized by the user.
    void SetContentSize(int width, int height, bool resizable);

    // Registers a control (an array element keeps its Index) and answers it.
    template <typename T>
    T* AddControl(std::unique_ptr<T> control)
    {
        T* raw = control.get();
        controls_.push_back(std::move(control));
        return raw;
    }
    Timer* AddTimer(std::unique_ptr<Timer> timer);
    // The control with that name (and index for an array element), or null.
    Control* Find(const QString& name, int index = -1) const;
    const std::vector<std::unique_ptr<Control>>& Controls() const { return controls_; }
    // The control holding this window's focus (the innermost one, for a field inside a
    // group box), whether or not the window is active; null when none does.
    Control* FocusedControl() const;
    // The innermost control whose widget is w or holds it; null for none.
    Control* ControlOf(const QWidget* w) const;
    // Raises the LostFocus of every control the user has edited since it was last left,
    // the focused one first, without moving the focus: what leaving a field does (tidy,
    // store, check) happens before a command reads the window, once for each edit. The
    // edit may sit in a box without the focus: text dropped into it, or typing left
    // behind when a click into another field also brought the window back.
    void LeaveEditedControls(const Control* except = nullptr);
    // A control hidden while the menu bar holds the keyboard it took from there: where
    // the keyboard goes when the menu bar gives it back, worked out now, before another
    // page shows. `from` is where the keyboard was in it, when not its own widget (a
    // list's cell editor).
    void KeepKeyboardReturn(Control* c, QWidget* from = nullptr);
    // A widget the menu bar took the keyboard from is closing on the trip (a list's
    // cell editor handing its text over): the keyboard goes back to `to` instead, as
    // it would had it been there when the widget closed.
    void KeyboardReturnMoves(const QWidget* from, QWidget* to);
    // The menu bar hands the keyboard back to c. True when c was hidden or disabled on
    // that trip, shown again by now or not: that trip was a move, so the keyboard goes
    // on, as the focus change completes, to where a plain click would have left it.
    bool SendsOnFromTrip(const Control* c);
    Timer* FindTimer(const QString& name) const;

    void SetMenuBar(MenuBar* bar);
    MenuBar* GetMenuBar() const { return menuBar_; }
    void AddMenuHandler(const QString& itemName, std::function<bool()> handler);
    bool HasMenuHandler(const QString& itemName) const;
    // Runs the bound handler; false when none is bound.
    bool RunMenuHandler(const QString& itemName);
    // The window menu commands go to: the active one, else the last one activated.
    static Window* MenuTarget();

    // Raises every control's Open in creation order, then the window's Open. Once.
    void OpenWindow();
    bool IsOpened() const { return opened_; }

    std::function<void()> Open;
    std::function<void()> Close;
    std::function<bool()> CancelClose; // true keeps the window open
    std::function<void()> EnableMenuItems;

protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyContentSize();
    bool shown(const QWidget* w) const;
    QWidget* nextShown(QWidget* from) const;
    // Sends the keyboard on from a widget that is not shown, or that a trip to the
    // menu bar left: where a plain click would have left it.
    void moveFocusOn(QWidget* from);
    // Once the menu bar has left keyboard mode: when it kept the keyboard because the
    // widget it took it from cannot take it back, the keyboard goes on from there.
    void checkMenuBarLetGo();
    // Follows the bar's keyboard mode from the events that start and end it.
    void watchMenuBar(QEvent* event);
    void watchMenu(QEvent* event);
    void menuClosed();
    void altReleased();

    QWidget* content_;
    QSize contentSize_; // invalid until SetContentSize
    bool resizable_ = false;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<std::unique_ptr<Timer>> timers_;
    MenuBar* menuBar_ = nullptr;
    std::map<QString, std::function<bool()>> menuHandlers_;
    bool opened_ = false;
    bool leaving_ = false;
    QMetaObject::Connection focusWatch_;
    QPointer<Control> tripControl_;
    QPointer<QWidget> tripReturn_;
    bool tripBack_ = false;          // the menu bar is handing the keyboard back to tripControl_
    QPointer<QWidget> barTookFrom_;  // the widget the menu bar last took the keyboard from
    // The bar is in keyboard mode. Qt does not say; what the bar shows does not tell
    // either (the mouse over its empty end takes the highlight off every title).
    bool barKeyboard_ = false;
    bool barKeyboardAtAlt_ = false;
    bool menuEscape_ = false;        // Escape in a menu: it closes back to the bar in keyboard mode
    std::unique_ptr<AltTapWatch> altTap_; // watches the application while Alt is down in the bar
};

} // namespace platform
