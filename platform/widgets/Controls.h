#pragma once
// The simple controls: texts, fields, menus, buttons, boxes.
// Setting a value from code raises the same event as the user's change, before the
// setter returns; setting the value it already has raises nothing.
#include "platform/PopupRows.h"
#include "platform/widgets/Control.h"

#include <QColor>
#include <QStringList>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QComboBox;
class QCheckBox;
class QRadioButton;
class QPushButton;
class QGroupBox;
class QFrame;
class QProgressBar;

namespace platform {

enum class TextAlign { Default = -1, Left = 0, Center = 1, Right = 2 };

class StaticText : public Control {
    Q_OBJECT
public:
    explicit StaticText(Window* w);
    QString Text() const { return text_; }
    void SetText(const QString& text);
    void SetAlignment(TextAlign a);
    TextAlign Alignment() const { return align_; }
    void SetMultiline(bool on);
    bool Multiline() const { return multiline_; }
    void SetTextColor(const QColor& c);
    QColor TextColor() const { return color_; }

protected:
    QRect WidgetRect(const QRect& designed) const override;

private:
    QLabel* label_;
    QString text_;
    TextAlign align_ = TextAlign::Right;
    bool multiline_ = false;
    QColor color_ = Qt::black;
};

class EditField : public Control {
    Q_OBJECT
public:
    // A multi-line field is a plain-text editor; a one-line field a line edit.
    EditField(Window* w, bool multiline);
    bool Multiline() const { return multiline_; }
    QString Text() const;
    void SetText(const QString& text);
    void AppendText(const QString& text);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool on);
    bool AcceptTabs() const { return acceptTabs_; }
    void SetAcceptTabs(bool on);
    void SetAlignment(TextAlign a);
    TextAlign Alignment() const { return align_; }
    QColor BackColor() const { return back_; }
    void SetBackColor(const QColor& c);
    void SetTextColor(const QColor& c);
    bool ScrollbarVertical = false; // kept as designed; one-line fields show none
    int SelStart() const;
    int SelLength() const;
    void SetSelection(int start, int length);
    void SelectAll();

    std::function<void()> TextChange;

private:
    void userEdited();
    bool multiline_;
    QLineEdit* line_ = nullptr;
    QPlainTextEdit* plain_ = nullptr;
    QString last_;
    bool readOnly_ = false;
    bool acceptTabs_ = false;
    TextAlign align_ = TextAlign::Right;
    QColor back_ = Qt::white;
};

// Rows by index; ListIndex -1 is no selection. Removing or adding rows raises nothing.
class PopupMenu : public Control, public EditablePopupRows {
    Q_OBJECT
public:
    explicit PopupMenu(Window* w);
    int ListCount() const override;
    QString List(int row) const override;
    void AddRow(const QString& text);
    void AddRows(const QStringList& rows) override;
    void InsertRow(int row, const QString& text);
    void RemoveRow(int row);
    void DeleteAllRows() override;
    int ListIndex() const;
    virtual void SetListIndex(int row);
    virtual QString Text() const; // the selected row's text, empty when none

    std::function<void()> Change;

protected:
    explicit PopupMenu(Window* w, bool editable);
    QComboBox* combo_;
    int lastIndex_ = -1;

private:
    void userChangedIndex(int index);
};

// An editable pop-up: a text of its own and rows to choose from.
class ComboBox : public PopupMenu {
    Q_OBJECT
public:
    explicit ComboBox(Window* w);
    QString Text() const override;
    void SetText(const QString& text);
    void SetListIndex(int row) override; // the chosen row's text goes into the box

    std::function<void()> TextChanged;

private:
    QString lastText_;
};

class CheckBox : public Control {
    Q_OBJECT
public:
    explicit CheckBox(Window* w);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& text);
    bool Value() const;
    void SetValue(bool on);

    std::function<void()> Action;

private:
    QCheckBox* box_;
    QString caption_;
};

// Radio buttons with the same Qt parent exclude each other. Action is raised on the
// button that goes on, never on the one that goes off.
class RadioButton : public Control {
    Q_OBJECT
public:
    explicit RadioButton(Window* w);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& text);
    bool Value() const;
    void SetValue(bool on);

    std::function<void()> Action;

private:
    QRadioButton* button_;
    QString caption_;
};

class PushButton : public Control {
    Q_OBJECT
public:
    explicit PushButton(Window* w);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& text);
    bool Default() const;
    void SetDefault(bool on);
    void Push(); // as a click

    std::function<void()> Action;

private:
    QPushButton* button_;
    QString caption_;
};

// A small push-type button that takes no keyboard focus ("+", "-", "Set as Default").
class BevelButton : public PushButton {
    Q_OBJECT
public:
    explicit BevelButton(Window* w);
};

class GroupBox : public Control {
    Q_OBJECT
public:
    explicit GroupBox(Window* w);
    QString Caption() const { return caption_; }
    void SetCaption(const QString& text);
    // The box's own widget is the Qt parent of the controls inside it.
    QWidget* Container() const { return Widget(); }

private:
    QGroupBox* box_;
    QString caption_;
};

class Separator : public Control {
    Q_OBJECT
public:
    explicit Separator(Window* w);
};

class ProgressBar : public Control {
    Q_OBJECT
public:
    explicit ProgressBar(Window* w);
    int Value() const;
    void SetValue(int v);
    int Maximum() const;
    void SetMaximum(int v);

private:
    QProgressBar* bar_;
};

// "&" shows as itself in a caption.
QString LiteralCaption(const QString& text);

} // namespace platform
