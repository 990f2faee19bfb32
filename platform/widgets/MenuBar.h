#pragma once
// Menu bars as a tree of named items. A bar is shared by every window of its kind:
// each window shows it through a Qt menu bar of its own. Choosing an item runs, in
// this order, the item's own handler, the platform's command (Quit, text editing), or
// the handler that the active window bound to the item's name.
#include <QKeySequence>
#include <QObject>
#include <QString>
#include <QVariant>
#include <functional>
#include <memory>
#include <vector>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace platform {

class MenuBar;

class MenuItem : public QObject {
    Q_OBJECT
public:
    enum class Kind { Plain, Quit, Prefs, AppleMenu };
    enum class Command { None, Quit, Cut, Copy, Paste, Clear, SelectAll };

    // A submenu can hold items; so can a menu title.
    MenuItem(const QString& name, const QString& text, bool submenu, Kind kind = Kind::Plain);
    ~MenuItem() override;

    QString Name;
    bool AutoEnable = true;
    QVariant Tag;
    Kind ItemKind = Kind::Plain;
    Command PlatformCommand = Command::None;

    QString Text() const { return text_; }
    void SetText(const QString& text);
    bool IsSeparator() const { return text_ == QLatin1String("-"); }
    // In the notation "Ctrl+N", "Ctrl+Shift+S", "Ctrl+,"; empty for none.
    QString KeyboardShortcut() const { return shortcut_; }
    void SetKeyboardShortcut(const QString& shortcut);
    bool Enabled() const;
    void SetEnabled(bool on);
    bool IsSubmenu() const { return menu_ != nullptr; }

    int Count() const { return int(children_.size()); }
    MenuItem* Item(int i) const;
    MenuItem* Parent() const { return parent_; }
    void Append(std::unique_ptr<MenuItem> child);
    void Remove(int i);
    void RemoveAll();
    // This item or one below it with that name; null when none.
    MenuItem* Find(const QString& name);

    // The item's own handler (run-time items such as recent files handle themselves).
    std::function<bool()> Action;

    QAction* QtAction() const { return action_; }
    QMenu* QtMenu() const { return menu_; }
    void Trigger();

private:
    friend class MenuBar;
    void setBar(MenuBar* bar);

    MenuBar* bar_ = nullptr;
    QString text_;
    QString shortcut_;
    QAction* action_ = nullptr;
    QMenu* menu_ = nullptr; // owns action_ when this is a submenu
    MenuItem* parent_ = nullptr;
    std::vector<std::unique_ptr<MenuItem>> children_;
};

class MenuBar : public QObject {
    Q_OBJECT
public:
    MenuBar();
    ~MenuBar() override;

    QString Name;
    int Count() const { return int(titles_.size()); }
    MenuItem* Item(int i) const;
    void Append(std::unique_ptr<MenuItem> title);
    // Any item of the bar by name, nested items included; null when none.
    MenuItem* Find(const QString& name) const;
    std::vector<MenuItem*> AllItems() const;

    // A Qt menu bar showing this bar, for one window.
    QMenuBar* CreateWidget(QWidget* parent);
    // Brings the items' enabled states up to date for the window commands go to;
    // runs before a menu opens and before a shortcut runs its command.
    void UpdateEnabled();

    // Runs before a menu opens: enables AutoEnable items, then lets the window adjust.
    std::function<void(MenuBar& bar)> EnableMenuItems;

private:
    std::vector<std::unique_ptr<MenuItem>> titles_;
    std::vector<QMenuBar*> widgets_;
};

// "Cmd+N" style to the Qt key sequence (Cmd is Ctrl here).
QKeySequence ShortcutToKeySequence(const QString& shortcut);

} // namespace platform
