/*
 * Keeps a tree of named menu items, each backed by a Qt action or, for a submenu, a Qt menu, and a
 * bar of title items that hands a Qt menu bar to each window showing it. Items learn their bar
 * through setBar when they are appended, so a tree built before being appended to a bar gets it
 * then. Trigger picks the item's own Action, then its platform command, then the menu target
 * window's handler for the item's name. UpdateEnabled runs before a title's menu opens and before
 * a window handler runs, so enabled states follow the current target window.
 */
#include "platform/widgets/MenuBar.h"

#include "platform/widgets/Events.h"
#include "platform/widgets/Window.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace platform {

// Cmd+ becomes Ctrl+ whatever its case, so "cmd+Shift+S" is parsed as "Ctrl+Shift+S"; PortableText
// reads the English modifier names regardless of locale.
QKeySequence ShortcutToKeySequence(const QString& shortcut)
{
    QString s = shortcut;
    s.replace(QLatin1String("Cmd+"), QLatin1String("Ctrl+"), Qt::CaseInsensitive);
    return QKeySequence(s, QKeySequence::PortableText);
}

namespace {
// Acts on the application's focused widget; when nothing has the focus, or it is none of the three
// text widget kinds, nothing happens.
void runTextCommand(MenuItem::Command c)
{
    QWidget* w = QApplication::focusWidget();
    if (!w) return;
    // An editable combo box keeps the focus itself; its text is in its line edit.
    if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit()) w = combo->lineEdit();
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        switch (c) {
        case MenuItem::Command::Cut: line->cut(); break;
        case MenuItem::Command::Copy: line->copy(); break;
        case MenuItem::Command::Paste: line->paste(); break;
        // del() also deletes the character after the cursor when nothing is selected, unlike the
        // two editors below, which only remove a selection.
        case MenuItem::Command::Clear: line->del(); break;
        case MenuItem::Command::SelectAll: line->selectAll(); break;
        default: break;
        }
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        switch (c) {
        case MenuItem::Command::Cut: plain->cut(); break;
        case MenuItem::Command::Copy: plain->copy(); break;
        case MenuItem::Command::Paste: plain->paste(); break;
        // The cursor copy still edits the document; with no selection nothing is removed.
        case MenuItem::Command::Clear: plain->textCursor().removeSelectedText(); break;
        case MenuItem::Command::SelectAll: plain->selectAll(); break;
        default: break;
        }
    } else if (auto* text = qobject_cast<QTextEdit*>(w)) {
        switch (c) {
        case MenuItem::Command::Cut: text->cut(); break;
        case MenuItem::Command::Copy: text->copy(); break;
        case MenuItem::Command::Paste: text->paste(); break;
        case MenuItem::Command::Clear: text->textCursor().removeSelectedText(); break;
        case MenuItem::Command::SelectAll: text->selectAll(); break;
        default: break;
        }
    }
}
} // namespace

// A submenu's QMenu has no Qt parent and is deleted by this item; its menu action belongs to it. A
// plain item's QAction is parented to this item.
MenuItem::MenuItem(const QString& name, const QString& text, bool submenu, Kind kind)
    : Name(name), ItemKind(kind), text_(text)
{
    if (submenu) {
        menu_ = new QMenu;
        menu_->setTitle(text);
        action_ = menu_->menuAction();
    } else {
        // A separator's "-" stays in the model; Qt would show it as a section title.
        const bool separator = text == QLatin1String("-");
        action_ = new QAction(separator ? QString() : text, this);
        action_->setSeparator(separator);
        if (kind == Kind::Quit) action_->setMenuRole(QAction::QuitRole);
        else if (kind == Kind::Prefs) action_->setMenuRole(QAction::PreferencesRole);
        else if (kind == Kind::AppleMenu) action_->setMenuRole(QAction::AboutRole);
        else action_->setMenuRole(QAction::NoRole);
        // Only plain items are connected, so choosing a submenu title never runs Trigger.
        connect(action_, &QAction::triggered, this, [this] { Trigger(); });
    }
    // Quit items close the windows in Trigger unless they are given their own Action.
    if (kind == Kind::Quit) PlatformCommand = Command::Quit;
}

MenuItem::~MenuItem()
{
    // Children go first, each taking its own action with it, before the menu listing those actions
    // is deleted.
    children_.clear();
    delete menu_;
}

void MenuItem::SetText(const QString& text)
{
    text_ = text;
    if (menu_) menu_->setTitle(text);
    // Only a plain item turns into a separator; a submenu titled "-" keeps that title.
    const bool separator = !menu_ && text == QLatin1String("-");
    action_->setText(separator ? QString() : text);
    action_->setSeparator(separator);
}

void MenuItem::SetKeyboardShortcut(const QString& shortcut)
{
    shortcut_ = shortcut;
    action_->setShortcut(ShortcutToKeySequence(shortcut));
}

bool MenuItem::Enabled() const { return action_->isEnabled(); }
void MenuItem::SetEnabled(bool on) { action_->setEnabled(on); }

MenuItem* MenuItem::Item(int i) const { return i >= 0 && i < Count() ? children_[size_t(i)].get() : nullptr; }

void MenuItem::setBar(MenuBar* bar)
{
    bar_ = bar;
    for (auto& c : children_) c->setBar(bar);
}

// The child's action is shown only when this item is a submenu; under a plain item the child is
// only kept in the tree. The new bar is passed down the child's whole subtree.
void MenuItem::Append(std::unique_ptr<MenuItem> child)
{
    child->parent_ = this;
    child->setBar(bar_);
    if (menu_) menu_->addAction(child->action_);
    children_.push_back(std::move(child));
}

void MenuItem::Remove(int i)
{
    if (i < 0 || i >= Count()) return;
    // The action leaves the Qt menu before the child that owns it is destroyed.
    if (menu_) menu_->removeAction(children_[size_t(i)]->action_);
    children_.erase(children_.begin() + i);
}

void MenuItem::RemoveAll()
{
    while (Count() > 0) Remove(Count() - 1);
}

MenuItem* MenuItem::Find(const QString& name)
{
    // An empty name never matches. The search is depth-first, this item before its children, and
    // the first match wins.
    if (Name == name && !name.isEmpty()) return this;
    for (auto& c : children_)
        if (MenuItem* found = c->Find(name)) return found;
    return nullptr;
}

void MenuItem::Trigger()
{
    // The handler's bool result is not used; an Action bypasses both the platform command and the
    // window handler.
    if (Action) {
        DeliverResult<bool>(Action, false);
        return;
    }
    if (PlatformCommand == Command::Quit) {
        // Closing the windows asks the main window's close question; it quits when it closes.
        QApplication::closeAllWindows();
        return;
    }
    if (PlatformCommand != Command::None) {
        runTextCommand(PlatformCommand);
        return;
    }
    // A shortcut can come without the menu having opened: the state must be current.
    if (bar_) {
        bar_->UpdateEnabled();
        if (!Enabled()) return;
    }
    if (Window* w = Window::MenuTarget()) w->RunMenuHandler(Name);
}

MenuBar::MenuBar() = default;
MenuBar::~MenuBar() = default;

MenuItem* MenuBar::Item(int i) const { return i >= 0 && i < Count() ? titles_[size_t(i)].get() : nullptr; }

// Bars already created get the new title too; only a title with a Qt menu triggers a refresh when
// its menu is about to open.
void MenuBar::Append(std::unique_ptr<MenuItem> title)
{
    for (QMenuBar* w : widgets_)
        if (w && title->QtMenu()) w->addMenu(title->QtMenu());
    if (QMenu* m = title->QtMenu()) connect(m, &QMenu::aboutToShow, this, [this] { UpdateEnabled(); });
    title->setBar(this);
    titles_.push_back(std::move(title));
}

// The order matters: AutoEnable items are first enabled, then every plain item with no Action, no
// command and no handler in the target window is disabled, including items that do not
// auto-enable; the bar's hook and then the window's hook run last and have the final word.
void MenuBar::UpdateEnabled()
{
    for (MenuItem* it : AllItems())
        if (it->AutoEnable) it->SetEnabled(true);
    Window* target = Window::MenuTarget();
    // An item nothing would answer is shown disabled.
    for (MenuItem* it : AllItems()) {
        if (it->IsSubmenu() || it->IsSeparator() || it->Action || it->PlatformCommand != MenuItem::Command::None)
            continue;
        if (!target || !target->HasMenuHandler(it->Name)) it->SetEnabled(false);
    }
    if (EnableMenuItems) EnableMenuItems(*this);
    if (target && target->EnableMenuItems) Deliver(target->EnableMenuItems);
}

MenuItem* MenuBar::Find(const QString& name) const
{
    for (const auto& t : titles_)
        if (MenuItem* found = t->Find(name)) return found;
    return nullptr;
}

// Every title and every nested item, parents before their children.
std::vector<MenuItem*> MenuBar::AllItems() const
{
    std::vector<MenuItem*> out;
    std::function<void(MenuItem*)> walk = [&](MenuItem* it) {
        out.push_back(it);
        for (int i = 0; i < it->Count(); ++i) walk(it->Item(i));
    };
    for (const auto& t : titles_) walk(t.get());
    return out;
}

QMenuBar* MenuBar::CreateWidget(QWidget* parent)
{
    auto* bar = new QMenuBar(parent);
    // Drawn inside the window on every platform. The destroyed hook drops the bar from the list,
    // so later appends never touch a deleted bar.
    bar->setNativeMenuBar(false);
    for (const auto& t : titles_)
        if (t->QtMenu()) bar->addMenu(t->QtMenu());
    widgets_.push_back(bar);
    connect(bar, &QObject::destroyed, this, [this, bar] { std::erase(widgets_, bar); });
    return bar;
}

} // namespace platform
