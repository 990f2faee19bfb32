#include "platform/widgets/Control.h"

#include "platform/widgets/Events.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/Window.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {
// The character of text at i that a text box would type (a surrogate pair whole), or
// empty for a control character.
QString typedCharacter(const QString& text, qsizetype i)
{
    if (i >= text.size()) return {};
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) return text.mid(i, 2);
    if (c.isPrint() || c.category() == QChar::Other_Format || c.category() == QChar::Other_PrivateUse) return text.mid(i, 1);
    return {};
}
} // namespace

QString Keys::FromEvent(const QKeyEvent& e)
{
    const Qt::KeyboardModifiers mods = e.modifiers();
    auto one = [](char16_t c) { return QString(QChar(c)); };
    // Named keys held with Control, Alt or Meta are the box's own commands (a word left,
    // the list opened), not keys of the filter; their text is no character either.
    const bool named = !(mods & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    switch (named ? e.key() : 0) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return one(Tab);
    case Qt::Key_Return: return one(Return);
    case Qt::Key_Enter: return one(Enter);
    case Qt::Key_Backspace: return one(Backspace);
    case Qt::Key_Delete: return one(Delete);
    case Qt::Key_Escape: return one(Escape);
    case Qt::Key_Left: return one(Left);
    case Qt::Key_Right: return one(Right);
    case Qt::Key_Up: return one(Up);
    case Qt::Key_Down: return one(Down);
    case Qt::Key_Home: return one(1);
    case Qt::Key_End: return one(4);
    case Qt::Key_PageUp: return one(11);
    case Qt::Key_PageDown: return one(12);
    default: break;
    }
    // Every key a text box would type reaches the filter, whatever is held: on Linux an
    // Alt+letter that no shortcut claims types its letter, and AltGr's characters come
    // with Ctrl+Alt on some systems. Control alone, with or without Shift, types nothing.
    const QString text = e.text();
    const bool control = mods == Qt::ControlModifier || mods == (Qt::ControlModifier | Qt::ShiftModifier);
    if (control && !(text.size() > 0 && text.at(0).category() == QChar::Other_Format)) return {};
    return typedCharacter(text, 0);
}

void Keys::FilterCommitted(QInputMethodEvent& e, const std::function<bool(const QString& key)>& consumed)
{
    const QString committed = e.commitString();
    QString kept;
    for (qsizetype i = 0; i < committed.size();) {
        const QString ch = typedCharacter(committed, i);
        const QString whole = ch.isEmpty() ? committed.mid(i, 1) : ch;
        if (ch.isEmpty() || !consumed(ch)) kept += whole;
        i += whole.size();
    }
    // Refused whole, the commit replaces nothing: the input method's range would go with
    // nothing in its place.
    if (kept.isEmpty() && !committed.isEmpty())
        e.setCommitString(QString());
    else if (kept != committed)
        e.setCommitString(kept, e.replacementStart(), e.replacementLength());
}

Control::Control(Window* window, QWidget* widget) : QObject(nullptr), widget_(widget), window_(window)
{
    Watch(widget_);
}

Control::~Control() = default;

void Control::Watch(QWidget* w)
{
    if (w) w->installEventFilter(this);
}

void Control::PlaceIn(QWidget* qtParent, Control* origin)
{
    const QRect r(Left(), Top(), Width(), Height());
    origin_ = origin;
    widget_->setParent(qtParent);
    SetBounds(r.x(), r.y(), r.width(), r.height());
    widget_->setVisible(visible_);
}

QPoint Control::originInWindow() const
{
    return origin_ ? QPoint(origin_->Left(), origin_->Top()) : QPoint(0, 0);
}

int Control::Left() const { return originInWindow().x() + widget_->x(); }
int Control::Top() const { return originInWindow().y() + widget_->y(); }
int Control::Width() const { return width_; }
int Control::Height() const { return height_; }

void Control::SetLeft(int v) { SetBounds(v, Top(), Width(), Height()); }
void Control::SetTop(int v) { SetBounds(Left(), v, Width(), Height()); }
void Control::SetWidth(int v) { SetBounds(Left(), Top(), v, Height()); }
void Control::SetHeight(int v) { SetBounds(Left(), Top(), Width(), v); }

void Control::SetBounds(int left, int top, int width, int height)
{
    const QPoint o = originInWindow();
    width_ = qMax(0, width);
    height_ = qMax(0, height);
    widget_->setGeometry(WidgetRect(QRect(left - o.x(), top - o.y(), width_, height_)));
}

void Control::SetEnabled(bool on)
{
    enabled_ = on;
    widget_->setEnabled(on);
}

void Control::SetVisible(bool on)
{
    visible_ = on;
    if (widget_->parentWidget()) widget_->setVisible(on);
}

QString Control::HelpTag() const { return widget_->property("plainHelpTag").toString(); }

void Control::SetHelpTag(const QString& text)
{
    // Help tags are plain text: a "<" in a warning must not turn the tag into markup.
    widget_->setToolTip(text.isEmpty() ? QString() : text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>")).prepend(QLatin1String("<qt>")));
    widget_->setProperty("plainHelpTag", text);
}

void Control::SetTextFont(const QString& name, int textSize, bool bold, bool italic, bool underline)
{
    fontName_ = name;
    textSize_ = textSize;
    bold_ = bold;
    widget_->setFont(MapFont(name, textSize, bold, italic, underline));
    Reapply();
}

void Control::SetFocus() { widget_->setFocus(Qt::OtherFocusReason); }

bool Control::HasFocus() const
{
    QWidget* f = QApplication::focusWidget();
    return f && (f == widget_ || widget_->isAncestorOf(f));
}

void Control::Refresh(bool) { widget_->update(); }

bool Control::TakeEdit()
{
    const bool was = edited_;
    edited_ = false;
    return was;
}

void Control::RaiseLostFocus()
{
    QPointer<Control> self(this); // nothing of a control a handler has deleted is touched
    leaving_ = true;
    Deliver(LostFocus);
    if (!self) return;
    leaving_ = false;
    edited_ = false;
    away_ = false;
}

void Control::RaiseOpen() { Deliver(Open); }

QLineEdit* Control::typingLine() const
{
    if (auto* combo = qobject_cast<QComboBox*>(widget_)) return combo->lineEdit();
    return qobject_cast<QLineEdit*>(widget_);
}

bool Control::focusGoesToOwnPopup() const
{
    // The new focus is known before the old one is told; a combo box's list is a window
    // of its own whose parent is the box, a boundary isAncestorOf does not cross.
    QWidget* now = QApplication::focusWidget();
    if (!qobject_cast<QComboBox*>(widget_) || !now || now->window() == widget_->window()) return false;
    for (QWidget* w = now; w; w = w->parentWidget())
        if (w == widget_) return true;
    return false;
}

void KeptCaret::Keep(const QLineEdit* line)
{
    if (!line) return;
    text_ = line->text();
    caret_ = line->cursorPosition();
    selStart_ = line->selectionStart();
    selLength_ = int(line->selectedText().size());
}

void KeptCaret::Restore(QLineEdit* line) const
{
    if (!line || line->text() != text_) return;
    if (selLength_ == 0)
        line->setCursorPosition(caret_);
    else if (caret_ == selStart_)
        line->setSelection(selStart_ + selLength_, -selLength_);
    else
        line->setSelection(selStart_, selLength_);
}

void Control::keepCaret()
{
    // A trip that goes on (a popup opening from the menu bar) keeps what was kept first.
    if (away_) return;
    away_ = true;
    awayCaret_.Keep(typingLine());
}

void Control::restoreCaret()
{
    away_ = false;
    awayCaret_.Restore(typingLine());
}

bool Control::Shown() const
{
    // Against the window, not the flag: the flag of a page's field is cleared only as
    // the hide reaches it, after the page's own.
    return widget_->isVisibleTo(widget_->window()) && widget_->isEnabled();
}

void Control::OnDoubleClick() { Deliver(DoubleClick); }

bool Control::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        if (!KeyDown) break;
        const QString key = Keys::FromEvent(*static_cast<QKeyEvent*>(event));
        if (key.isEmpty()) break;
        if (DeliverResult<bool, const QString&>(KeyDown, false, key)) return true;
        break;
    }
    case QEvent::InputMethod: {
        // A character composed from several keys reaches the filter as typed keys do.
        if (!KeyDown) break;
        Keys::FilterCommitted(*static_cast<QInputMethodEvent*>(event), [this](const QString& key) {
            return DeliverResult<bool, const QString&>(KeyDown, false, key);
        });
        break;
    }
    case QEvent::Hide:
    case QEvent::EnabledChange:
        // A field that stops being shown is left. Qt moves the focus off a page that
        // hides, which leaves it; with the menu bar holding the keyboard it moves
        // nothing, so the edit is taken here, before the next page shows. Shown is
        // against the window: the window minimized or closing is no move.
        if (watched != widget_ || Shown()) break;
        // On a trip to the menu bar, which will give the keyboard back here.
        if (away_ && window_) window_->KeepKeyboardReturn(this);
        if (edited_ && !leaving_) RaiseLostFocus();
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut: {
        if (watched != widget_ && widget_->focusProxy() != watched) break;
        const auto reason = static_cast<QFocusEvent*>(event)->reason();
        const bool in = event->type() == QEvent::FocusIn;
        // The keyboard handed back to a field whose page was hidden meanwhile (the menu
        // bar returns it where it took it from) is no arrival: the window moves it on.
        if (in && !Shown()) break;
        // Nor is it one when the field was hidden or disabled on that trip and is shown
        // again by now: that trip was a move, and the keyboard goes where a plain click
        // would have left it, not back into text the leave has already converted.
        if (in && reason == Qt::MenuBarFocusReason && window_ && window_->SendsOnFromTrip(this)) break;
        // However the focus came here, even with the click that brought the window
        // back, the edits held in other boxes are taken before this box is entered.
        if (in && window_) window_->LeaveEditedControls(this);
        // The menu bar taking the keyboard (Alt) and the box's own list are no move:
        // the user is still typing here when the focus comes back.
        if (!in && (reason == Qt::MenuBarFocusReason || focusGoesToOwnPopup())) {
            keepCaret();
            break;
        }
        if (in && away_ && (reason == Qt::MenuBarFocusReason || reason == Qt::PopupFocusReason)) {
            restoreCaret();
            break;
        }
        if (in) away_ = false;
        // A popup opening or the window losing activation is no change of focus.
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason || reason == Qt::MenuBarFocusReason)
            break;
        if (in)
            Deliver(GotFocus);
        else
            RaiseLostFocus();
        break;
    }
    case QEvent::MouseButtonPress: {
        if (!MouseDown) break;
        auto* m = static_cast<QMouseEvent*>(event);
        const QPoint p = widget_->mapFromGlobal(m->globalPosition().toPoint());
        DeliverResult<bool, int, int>(MouseDown, false, p.x(), p.y());
        break;
    }
    case QEvent::MouseButtonDblClick: OnDoubleClick(); break;
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace platform
