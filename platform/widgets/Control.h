#pragma once
// The base of every control wrapper: a Qt widget placed in window coordinates,
// with the events of the framework the program's handlers were written for.
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <functional>

class QWidget;
class QKeyEvent;
class QInputMethodEvent;
class QLineEdit;

namespace platform {

class Window;

// Key codes as KeyDown receives them: one character whose code names the key.
namespace Keys {
constexpr char16_t Enter = 3;      // the keypad's Enter
constexpr char16_t Backspace = 8;
constexpr char16_t Tab = 9;
constexpr char16_t Return = 13;
constexpr char16_t Escape = 27;
constexpr char16_t Left = 28;
constexpr char16_t Right = 29;
constexpr char16_t Up = 30;
constexpr char16_t Down = 31;
constexpr char16_t Delete = 127;   // forward delete
// The one-character text for a Qt key event, or empty for keys that raise no KeyDown.
QString FromEvent(const QKeyEvent& e);
// Text an input method commits (a dead key and a letter, a compose sequence): each
// character is offered to the filter as a key of its own; what it consumes is dropped.
void FilterCommitted(QInputMethodEvent& e, const std::function<bool(const QString& key)>& consumed);
} // namespace Keys

// The text, caret and selection of a line the keyboard leaves on a trip that is no move
// (the menu bar, a box's own list): Qt clears the selection as the focus goes.
class KeptCaret {
public:
    void Keep(const QLineEdit* line);
    // Puts them back, unless a command chosen on the way changed the text: what it
    // shows now stands.
    void Restore(QLineEdit* line) const;

private:
    QString text_;
    int caret_ = 0;
    int selStart_ = 0;
    int selLength_ = 0;
};

class Control : public QObject {
    Q_OBJECT
public:
    Control(Window* window, QWidget* widget);
    ~Control() override;

    QString Name;
    int Index = -1;        // element index in a control array, -1 for a single control
    int TabPanelIndex = 0; // page of the tab panel it stands on, 0 for none
    int TabIndex = 0;      // order among its parent's children

    QWidget* Widget() const { return widget_; }
    Window* ParentWindow() const { return window_; }
    // The control whose origin this one is placed against: a group box, the tab panel, or none (the window).
    Control* OriginControl() const { return origin_; }
    // Puts the widget into a Qt parent; positions stay in window coordinates.
    void PlaceIn(QWidget* qtParent, Control* origin);

    // Window coordinates, whatever the parent.
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void SetLeft(int v);
    void SetTop(int v);
    void SetWidth(int v);
    void SetHeight(int v);
    void SetBounds(int left, int top, int width, int height);

    bool Enabled() const { return enabled_; }
    virtual void SetEnabled(bool on);
    bool Visible() const { return visible_; }
    void SetVisible(bool on);
    QString HelpTag() const;
    void SetHelpTag(const QString& text);

    void SetTextFont(const QString& name, int textSize, bool bold, bool italic = false,
                     bool underline = false);
    QString TextFont() const { return fontName_; }
    int TextSize() const { return textSize_; }
    bool Bold() const { return bold_; }

    void SetFocus();
    bool HasFocus() const;
    // Whether the user can see and reach it: shown on the page in front, and enabled.
    bool Shown() const;
    // Whether the user changed the control's text (typing, pasting, the Edit menu) since
    // it was last left or its text was set from code. A leave stores a field only after
    // an edit, so a visit or a second command changes nothing; TakeEdit answers and clears it.
    bool Edited() const { return edited_; }
    bool TakeEdit();
    // While its own LostFocus runs: a question that handler asks moves the focus, and
    // the edit it is taking must not be left a second time.
    bool Leaving() const { return leaving_; }
    // The leave of a real focus change, or of a command that reads the field first.
    void RaiseLostFocus();
    // Repaints; canvases erase their picture first when asked.
    virtual void Refresh(bool eraseBackground = true);

    // Raised once when the window opens, before the window's own Open.
    std::function<void()> Open;
    std::function<void()> GotFocus;
    std::function<void()> LostFocus;
    std::function<bool(const QString& key)> KeyDown; // true: the key is consumed
    std::function<bool(int x, int y)> MouseDown;     // control coordinates
    std::function<void()> DoubleClick;

    void RaiseOpen();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Routes key, focus and mouse events of another widget (a combo box's editor) here too.
    void Watch(QWidget* w);
    virtual void OnDoubleClick();
    // The widget's own rectangle for a designed one (a label may reach past its width).
    virtual QRect WidgetRect(const QRect& designed) const { return designed; }
    void Reapply() { SetBounds(Left(), Top(), Width(), Height()); }
    void MarkEdited() { edited_ = true; }
    void EndEdit() { edited_ = false; }

    QWidget* widget_;
    Window* window_;

private:
    QPoint originInWindow() const;
    // The line the user types into: the field itself or a combo box's own, else null.
    QLineEdit* typingLine() const;
    // Whether the focus leaving now goes into a popup of this control's own (a combo
    // box's list), which is no leave.
    bool focusGoesToOwnPopup() const;
    void keepCaret();
    void restoreCaret();

    Control* origin_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    bool enabled_ = true;
    bool visible_ = true;
    QString fontName_;
    int textSize_ = 0;
    bool bold_ = false;
    bool edited_ = false;
    bool leaving_ = false;
    // Set while the focus is away on a trip that is no move (the menu bar taking the
    // keyboard, the box's own list): on its return the caret and selection are put back,
    // which Qt clears as the focus goes.
    bool away_ = false;
    KeptCaret awayCaret_;
};

} // namespace platform
