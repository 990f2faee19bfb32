/*
 * Wraps Qt widgets as the program's simple controls: labels, edit fields, pop-up menus and combo
 * boxes, check and radio boxes, buttons, group boxes, separators and progress bars. Each wrapper
 * keeps the last value it reported (last_, lastIndex_, lastText_) and calls Deliver only when that
 * value really changes. User changes reach Deliver through connected Qt signals and mark the
 * control edited. Setters called from code block the widget's signals with QSignalBlocker while
 * they change it, clear the edited mark, and then raise the same event themselves while a
 * CodeChange object is alive.
 */
#include "platform/widgets/Controls.h"

#include "platform/widgets/Events.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace platform {

// Qt reads a single '&' as a mnemonic marker, so every one is doubled: "Save & Quit" becomes "Save
// && Quit".
QString LiteralCaption(const QString& text)
{
    QString t = text;
    return t.replace(QLatin1Char('&'), QLatin1String("&&"));
}

namespace {
// Default and Left both fall through to AlignLeft.
Qt::Alignment horizontal(TextAlign a)
{
    switch (a) {
    case TextAlign::Center: return Qt::AlignHCenter;
    case TextAlign::Right: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

// "\r\n" must be replaced first: replacing a lone '\r' first would turn each "\r\n" into two line
// breaks.
QString plainLines(const QString& text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}
} // namespace

// ---- StaticText

StaticText::StaticText(Window* w) : Control(w, new QLabel), label_(static_cast<QLabel*>(widget_))
{
    // Plain format, so text that looks like markup is never rendered as rich text.
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(horizontal(align_) | Qt::AlignVCenter);
    label_->setWordWrap(false);
}

void StaticText::SetText(const QString& text)
{
    // text_ keeps the text as given, and WidgetRect measures from it. Reapply re-runs SetBounds so
    // the widened rectangle follows the new text.
    text_ = text;
    label_->setText(plainLines(text));
    Reapply();
}

QRect StaticText::WidgetRect(const QRect& designed) const
{
    // Fonts here are not the ones the layout was measured with: a one-line,
    // left-aligned label may run a few pixels past its width rather than lose a letter.
    if (multiline_ || align_ != TextAlign::Left || text_.isEmpty()) return designed;
    // Example: the text advances 58 px, so it needs 60. A designed width of 55 grows to 60, while
    // a width of 70 stays 70.
    const int need = QFontMetrics(label_->font()).horizontalAdvance(plainLines(text_)) + 2;
    QRect r = designed;
    if (need > r.width()) r.setWidth(need);
    return r;
}

void StaticText::SetAlignment(TextAlign a)
{
    // align_ is stored before Reapply because WidgetRect widens only left-aligned labels;
    // switching to Center falls back to the designed width.
    align_ = a;
    Reapply();
    // Centred in its height, a label's text lines up with the field beside it.
    label_->setAlignment(horizontal(a) | Qt::AlignVCenter);
}

void StaticText::SetMultiline(bool on)
{
    multiline_ = on;
    label_->setWordWrap(on);
    Reapply();
}

void StaticText::SetTextColor(const QColor& c)
{
    color_ = c;
    QPalette p = label_->palette();
    p.setColor(QPalette::WindowText, c);
    // Disabled text is a paler shade of the same colour rather than the style's grey.
    p.setColor(QPalette::Disabled, QPalette::WindowText, c.lighter(160));
    label_->setPalette(p);
}

// ---- EditField

namespace {
// When acceptTabs is on, Tab types a tab character instead of moving the focus; Tab with Ctrl or
// Alt still goes on to QLineEdit. event() is overridden because QWidget::event handles Tab focus
// traversal before keyPressEvent would see the key.
class TabLineEdit : public QLineEdit {
public:
    bool acceptTabs = false;

protected:
    bool event(QEvent* e) override
    {
        if (acceptTabs && e->type() == QEvent::KeyPress) {
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Tab && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                insert(QStringLiteral("\t"));
                return true;
            }
        }
        return QLineEdit::event(e);
    }
};

QWidget* makeEdit(bool multiline)
{
    if (multiline) {
        auto* p = new QPlainTextEdit;
        // Tab leaves a multi-line field just as it leaves a one-line one; SetAcceptTabs turns this
        // off.
        p->setTabChangesFocus(true);
        return p;
    }
    return new TabLineEdit;
}
} // namespace

// Exactly one of line_ and plain_ is set, and every method branches on line_.
EditField::EditField(Window* w, bool multiline) : Control(w, makeEdit(multiline)), multiline_(multiline)
{
    if (multiline) {
        plain_ = static_cast<QPlainTextEdit*>(widget_);
        // Mouse events of a plain-text editor land on its viewport, not on the editor itself.
        Watch(plain_->viewport());
        connect(plain_, &QPlainTextEdit::textChanged, this, [this] { userEdited(); });
    } else {
        line_ = static_cast<QLineEdit*>(widget_);
        line_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        connect(line_, &QLineEdit::textChanged, this, [this] { userEdited(); });
    }
    // Keeps back_ and the palette in agreement from the start.
    SetBackColor(Qt::white);
}

QString EditField::Text() const { return line_ ? line_->text() : plain_->toPlainText(); }

void EditField::userEdited()
{
    // The mark is set even when the text is unchanged; TextChange is raised only when the text
    // differs from last_.
    MarkEdited(); // typing the text the box already held is an edit too
    const QString now = Text();
    if (now == last_) return;
    last_ = now;
    Deliver(TextChange);
}

void EditField::SetText(const QString& text)
{
    {
        // Blocking textChanged keeps userEdited from marking a user edit. Example: SetText("12")
        // on a field already showing "12" clears the mark and raises nothing.
        QSignalBlocker block(widget_);
        if (line_)
            line_->setText(text);
        else
            plain_->setPlainText(plainLines(text));
    }
    EndEdit(); // what code shows is no edit of the user's, even when the text is the same
    const QString now = Text();
    if (now == last_) return;
    last_ = now;
    CodeChange code;
    Deliver(TextChange);
}

// Goes through SetText, so it raises TextChange and clears the edited mark like any change from
// code.
void EditField::AppendText(const QString& text) { SetText(Text() + text); }

void EditField::SetReadOnly(bool on)
{
    readOnly_ = on;
    if (line_)
        line_->setReadOnly(on);
    else
        plain_->setReadOnly(on);
}

void EditField::SetAcceptTabs(bool on)
{
    acceptTabs_ = on;
    // line_ always comes from makeEdit as a TabLineEdit, so the cast holds.
    if (line_)
        static_cast<TabLineEdit*>(line_)->acceptTabs = on;
    else
        plain_->setTabChangesFocus(!on);
}

void EditField::SetAlignment(TextAlign a)
{
    align_ = a;
    // Only a one-line field shows the alignment; a multi-line field just stores it.
    if (line_) line_->setAlignment(horizontal(a) | Qt::AlignVCenter);
}

void EditField::SetBackColor(const QColor& c)
{
    back_ = c;
    QPalette p = widget_->palette();
    p.setColor(QPalette::Base, c);
    widget_->setPalette(p);
}

void EditField::SetTextColor(const QColor& c)
{
    QPalette p = widget_->palette();
    p.setColor(QPalette::Text, c);
    widget_->setPalette(p);
}

int EditField::SelStart() const
{
    // With nothing selected, the start is the caret and SelLength is 0.
    if (line_) return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
    return plain_->textCursor().selectionStart();
}

int EditField::SelLength() const
{
    if (line_) return int(line_->selectedText().size());
    return int(plain_->textCursor().selectedText().size());
}

void EditField::SetSelection(int start, int length)
{
    if (line_) {
        line_->setSelection(start, length);
        return;
    }
    QTextCursor c = plain_->textCursor();
    c.setPosition(start);
    // The anchor stays at start and the position moves to start + length, so a negative length
    // selects backwards.
    c.setPosition(start + length, QTextCursor::KeepAnchor);
    plain_->setTextCursor(c);
}

void EditField::SelectAll()
{
    if (line_)
        line_->selectAll();
    else
        plain_->selectAll();
}

// ---- PopupMenu

PopupMenu::PopupMenu(Window* w) : PopupMenu(w, false) {}

// The minimum-contents policy keeps the box from widening to its longest row, so the designed
// width holds. Index -1 matches lastIndex_ at its start of -1. Only a plain pop-up listens to
// currentIndexChanged; ComboBox uses activated instead.
PopupMenu::PopupMenu(Window* w, bool editable) : Control(w, new QComboBox), combo_(static_cast<QComboBox*>(widget_))
{
    combo_->setEditable(editable);
    combo_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo_->setMinimumContentsLength(1);
    combo_->setCurrentIndex(-1);
    if (!editable)
        connect(combo_, &QComboBox::currentIndexChanged, this, [this](int i) { userChangedIndex(i); });
}

void PopupMenu::userChangedIndex(int index)
{
    // Row operations move the index with signals blocked, so lastIndex_ alone decides whether
    // Change is raised.
    if (index == lastIndex_) return;
    lastIndex_ = index;
    Deliver(Change);
}

int PopupMenu::ListCount() const { return combo_->count(); }
QString PopupMenu::List(int row) const { return row >= 0 && row < combo_->count() ? combo_->itemText(row) : QString(); }

void PopupMenu::AddRow(const QString& text) { InsertRow(combo_->count(), text); }

void PopupMenu::AddRows(const QStringList& rows)
{
    for (const QString& r : rows) AddRow(r);
}

void PopupMenu::InsertRow(int row, const QString& text)
{
    QSignalBlocker block(combo_);
    const QString keepText = combo_->isEditable() ? combo_->currentText() : QString();
    // Out-of-range rows are clamped: InsertRow(10, ...) on 3 rows appends at row 3.
    row = qBound(0, row, combo_->count());
    combo_->insertItem(row, text);
    // Example: the selection is row 2 and a row is inserted at 1, so the selection moves to row 3
    // and keeps the same text.
    if (lastIndex_ >= row) ++lastIndex_;
    // Qt selects the first row added to an empty list; the framework leaves the selection alone.
    if (combo_->currentIndex() != lastIndex_) combo_->setCurrentIndex(lastIndex_);
    // An editable box's typed text survives the insert.
    if (combo_->isEditable() && combo_->currentText() != keepText) combo_->setEditText(keepText);
}

void PopupMenu::RemoveRow(int row)
{
    if (row < 0 || row >= combo_->count()) return;
    QSignalBlocker block(combo_);
    const QString keepText = combo_->isEditable() ? combo_->currentText() : QString();
    combo_->removeItem(row);
    // Removing the selected row leaves no selection; rows after the removed one shift down by one.
    if (lastIndex_ == row)
        lastIndex_ = -1;
    else if (lastIndex_ > row)
        --lastIndex_;
    combo_->setCurrentIndex(lastIndex_);
    if (combo_->isEditable()) combo_->setEditText(keepText);
}

void PopupMenu::DeleteAllRows()
{
    QSignalBlocker block(combo_);
    const QString keepText = combo_->isEditable() ? combo_->currentText() : QString();
    combo_->clear();
    lastIndex_ = -1;
    if (combo_->isEditable()) combo_->setEditText(keepText);
}

int PopupMenu::ListIndex() const { return lastIndex_; }

void PopupMenu::SetListIndex(int row)
{
    // An out-of-range row clears the selection: SetListIndex(5) on 3 rows becomes -1 and raises
    // Change only if a row was selected.
    if (row < -1 || row >= combo_->count()) row = -1;
    {
        QSignalBlocker block(combo_);
        combo_->setCurrentIndex(row);
    }
    if (row == lastIndex_) return;
    lastIndex_ = row;
    CodeChange code;
    Deliver(Change);
}

// Reads from lastIndex_ rather than from the combo, so it matches what was last reported.
QString PopupMenu::Text() const { return lastIndex_ >= 0 ? combo_->itemText(lastIndex_) : QString(); }

// ---- ComboBox

ComboBox::ComboBox(Window* w) : PopupMenu(w, true)
{
    // NoInsert stops Enter from adding the typed text as a row; with no completer, typing is not
    // completed from the rows.
    combo_->setInsertPolicy(QComboBox::NoInsert);
    combo_->setCompleter(nullptr);
    combo_->setEditText(QString());
    // Key, focus and mouse events of the typing editor reach Control's handlers.
    Watch(combo_->lineEdit());
    if (combo_->lineEdit()) combo_->lineEdit()->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    connect(combo_, &QComboBox::editTextChanged, this, [this](const QString& t) {
        MarkEdited();
        if (t == lastText_) return;
        lastText_ = t;
        Deliver(TextChanged);
    });
    // activated fires on every choice the user makes, even of the row already selected, so Change
    // is raised without comparing indices. lastIndex_ is set first so the handler reads the new
    // ListIndex.
    connect(combo_, &QComboBox::activated, this, [this](int i) {
        lastIndex_ = i;
        MarkEdited();
        Deliver(Change);
    });
}

// The edit text, which may match no row.
QString ComboBox::Text() const { return combo_->currentText(); }

void ComboBox::SetText(const QString& text)
{
    {
        QSignalBlocker block(combo_);
        combo_->setEditText(text);
    }
    EndEdit();
    if (text == lastText_) return;
    lastText_ = text;
    CodeChange code;
    Deliver(TextChanged);
}

void ComboBox::SetListIndex(int row)
{
    if (row < -1 || row >= combo_->count()) row = -1;
    // Computed before lastIndex_ is overwritten below.
    const bool changed = row != lastIndex_;
    EndEdit();
    {
        QSignalBlocker block(combo_);
        combo_->setCurrentIndex(row);
        // With no row chosen, the box keeps the text it last reported.
        if (row < 0) combo_->setEditText(lastText_);
    }
    lastIndex_ = row;
    CodeChange code;
    // lastText_ still holds the old text here, so TextChanged is raised before Change when the
    // row's text differs.
    if (row >= 0) SetText(combo_->itemText(row));
    if (changed) Deliver(Change);
}

// ---- CheckBox

CheckBox::CheckBox(Window* w) : Control(w, new QCheckBox), box_(static_cast<QCheckBox*>(widget_))
{
    // Every toggle raises Action; SetValue blocks this signal and raises Action itself.
    connect(box_, &QCheckBox::toggled, this, [this] { Deliver(Action); });
}

void CheckBox::SetCaption(const QString& text)
{
    caption_ = text;
    box_->setText(LiteralCaption(text));
}

bool CheckBox::Value() const { return box_->isChecked(); }

void CheckBox::SetValue(bool on)
{
    if (on == box_->isChecked()) return;
    {
        QSignalBlocker block(box_);
        box_->setChecked(on);
    }
    CodeChange code;
    Deliver(Action);
}

// ---- RadioButton

RadioButton::RadioButton(Window* w) : Control(w, new QRadioButton), button_(static_cast<QRadioButton*>(widget_))
{
    connect(button_, &QRadioButton::toggled, this, [this](bool on) {
        // toggled also fires for the button going off, which raises nothing.
        if (on) Deliver(Action);
    });
}

void RadioButton::SetCaption(const QString& text)
{
    caption_ = text;
    button_->setText(LiteralCaption(text));
}

bool RadioButton::Value() const { return button_->isChecked(); }

void RadioButton::SetValue(bool on)
{
    if (on == button_->isChecked()) return;
    {
        QSignalBlocker block(button_);
        if (on) {
            button_->setChecked(true);
        } else {
            // Qt keeps one button of an exclusive group on; the framework allows none.
            button_->setAutoExclusive(false);
            button_->setChecked(false);
            button_->setAutoExclusive(true);
        }
    }
    // Turning a button off from code raises nothing, as for the user.
    if (!on) return;
    CodeChange code;
    Deliver(Action);
}

// ---- PushButton

PushButton::PushButton(Window* w) : Control(w, new QPushButton), button_(static_cast<QPushButton*>(widget_))
{
    // With autoDefault off, a focused button does not become the default for Enter; only
    // SetDefault makes one.
    button_->setAutoDefault(false);
    connect(button_, &QPushButton::clicked, this, [this] { Deliver(Action); });
}

void PushButton::SetCaption(const QString& text)
{
    caption_ = text;
    button_->setText(LiteralCaption(text));
}

bool PushButton::Default() const { return button_->isDefault(); }
void PushButton::SetDefault(bool on) { button_->setDefault(on); }

void PushButton::Push()
{
    // Raises Action without a Qt click, so the button shows no press.
    CodeChange code;
    Deliver(Action);
}

// NoFocus keeps clicks from taking the focus away from a field, so no LostFocus is raised.
BevelButton::BevelButton(Window* w) : PushButton(w) { widget_->setFocusPolicy(Qt::NoFocus); }

// ---- GroupBox, Separator, ProgressBar

GroupBox::GroupBox(Window* w) : Control(w, new QGroupBox), box_(static_cast<QGroupBox*>(widget_)) {}

void GroupBox::SetCaption(const QString& text)
{
    caption_ = text;
    box_->setTitle(LiteralCaption(text));
}

Separator::Separator(Window* w) : Control(w, new QFrame)
{
    auto* f = static_cast<QFrame*>(widget_);
    // A sunken horizontal line.
    f->setFrameShape(QFrame::HLine);
    f->setFrameShadow(QFrame::Sunken);
}

ProgressBar::ProgressBar(Window* w) : Control(w, new QProgressBar), bar_(static_cast<QProgressBar*>(widget_))
{
    // Hides the percentage text Qt would draw on the bar.
    bar_->setTextVisible(false);
}

int ProgressBar::Value() const { return bar_->value(); }
void ProgressBar::SetValue(int v) { bar_->setValue(v); }
int ProgressBar::Maximum() const { return bar_->maximum(); }
void ProgressBar::SetMaximum(int v) { bar_->setMaximum(v); }

} // namespace platform
