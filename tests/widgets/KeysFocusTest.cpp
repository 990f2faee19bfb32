// KeyDown sees the keys the handlers test, by their codes, and can consume them;
// LostFocus fires only when the focus really moves to another control.
#include "WidgetFixture.h"

#include "platform/widgets/Fonts.h"

#include <QApplication>
#include <QAbstractButton>
#include <QLabel>
#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>
#include <map>

using namespace platform;

namespace {
struct KeyCase {
    Qt::Key key;
    int code;
};
} // namespace

TEST(KeysAndFocus, KeyDownReceivesTheCodesOfSpecialKeys)
{
    WidgetWindow w;
    auto* ef = w.add<EditField>(60, 90, 80, 19, false);
    std::vector<int> codes;
    ef->KeyDown = [&](const QString& key) {
        codes.push_back(key.at(0).unicode());
        return false;
    };
    const KeyCase cases[] = {{Qt::Key_Tab, 9},   {Qt::Key_Return, 13}, {Qt::Key_Enter, 3},
                             {Qt::Key_Left, 28}, {Qt::Key_Right, 29},  {Qt::Key_Up, 30},
                             {Qt::Key_Down, 31}, {Qt::Key_Backspace, 8}, {Qt::Key_Delete, 127},
                             {Qt::Key_Period, 46}, {Qt::Key_7, 55}};
    for (const KeyCase& c : cases) QTest::keyClick(ef->Widget(), c.key);
    ASSERT_EQ(codes.size(), std::size(cases));
    for (size_t i = 0; i < codes.size(); ++i) EXPECT_EQ(codes[i], cases[i].code) << i;
}

// A key that types text reaches KeyDown as that text whatever modifier is held: Qt types
// an Alt+letter no shortcut claims. Control alone or with Shift types nothing, and named
// keys held with a modifier are the box's own commands.
TEST(KeysAndFocus, KeyDownSeesEveryKeyThatTypesText)
{
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers mods;
        const char16_t* text;
        const char16_t* seen;
    } cases[] = {
        {Qt::Key_P, Qt::AltModifier, u"p", u"p"},
        {Qt::Key_X, Qt::AltModifier | Qt::ShiftModifier, u"X", u"X"},
        {Qt::Key_C, Qt::MetaModifier, u"c", u"c"},
        {Qt::Key_5, Qt::AltModifier | Qt::KeypadModifier, u"5", u"5"},
        {Qt::Key_At, Qt::ControlModifier | Qt::AltModifier, u"@", u"@"}, // AltGr on some systems
        {Qt::Key_Eacute, Qt::NoModifier, u"\u00e9", u"\u00e9"},
        {Qt::Key_V, Qt::ControlModifier, u"\u0016", u""},
        {Qt::Key_V, Qt::ControlModifier, u"v", u""},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, u"Z", u""},
        {Qt::Key_Left, Qt::AltModifier, u"", u""},
        {Qt::Key_Down, Qt::AltModifier, u"", u""},
        {Qt::Key_Return, Qt::ControlModifier, u"\r", u""},
        {Qt::Key_Alt, Qt::AltModifier, u"", u""},
    };
    for (const auto& c : cases) {
        const QKeyEvent e(QEvent::KeyPress, c.key, c.mods, QString::fromUtf16(c.text));
        EXPECT_EQ(Keys::FromEvent(e), QString::fromUtf16(c.seen)) << QKeySequence(c.mods | c.key).toString().toStdString();
    }
}

// A character an input method composes from several keys (a dead key, then a letter)
// meets the filter as a typed key; a box without a filter takes it.
TEST(KeysAndFocus, ComposedTextMeetsTheKeyFilter)
{
    WidgetWindow w;
    auto* ef = w.add<EditField>(60, 90, 80, 19, false);
    auto* cbo = w.add<ComboBox>(60, 120, 80, 19);
    auto* open = w.add<EditField>(60, 150, 80, 19, false);
    w.window->show();
    QApplication::setActiveWindow(w.window.get());
    QStringList offered;
    auto digits = [&](const QString& key) {
        offered << key;
        return !(key.at(0) >= '0' && key.at(0) <= '9');
    };
    ef->KeyDown = digits;
    cbo->KeyDown = digits;
    for (Control* box : std::initializer_list<Control*>{ef, cbo, open}) {
        box->SetFocus();
        QInputMethodEvent composed;
        composed.setCommitString(QStringLiteral("4\u00e9\U0001F600" "5"));
        QApplication::sendEvent(QApplication::focusWidget(), &composed);
    }
    EXPECT_EQ(ef->Text(), "45");
    EXPECT_EQ(cbo->Text(), "45");
    EXPECT_EQ(open->Text(), QStringLiteral("4\u00e9\U0001F600" "5"));
    EXPECT_EQ(offered.mid(0, 4), (QStringList{"4", QStringLiteral("\u00e9"), QStringLiteral("\U0001F600"), "5"}));
}

// An input method's commit may replace text before the caret (a correction of what it
// typed). A commit the filter refuses whole replaces nothing; one it keeps in part
// replaces the range the input method asked for.
TEST(KeysAndFocus, ACommitTheFilterRefusesWholeReplacesNothing)
{
    const struct {
        const char16_t* commit;
        const char* text;
    } cases[] = {{u"x", "123"}, {u"4", "124"}, {u"x4y", "124"}, {u"", "12"}};
    WidgetWindow w;
    auto* ef = w.add<EditField>(60, 90, 80, 19, false);
    w.window->show();
    QApplication::setActiveWindow(w.window.get());
    ef->KeyDown = [](const QString& key) { return !(key.at(0) >= '0' && key.at(0) <= '9'); };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.commit).toStdString());
        ef->SetText(QStringLiteral("123"));
        ef->SetFocus();
        static_cast<QLineEdit*>(ef->Widget())->end(false);
        QInputMethodEvent commit;
        commit.setCommitString(QString::fromUtf16(c.commit), -1, 1); // replaces the "3"
        QApplication::sendEvent(ef->Widget(), &commit);
        EXPECT_EQ(ef->Text(), c.text);
    }
}

TEST(KeysAndFocus, ConsumedKeysNeverReachTheField)
{
    WidgetWindow w;
    auto* a = w.add<EditField>(60, 90, 80, 19, false);
    auto* b = w.add<EditField>(60, 120, 80, 19, false);
    w.window->show();
    QApplication::setActiveWindow(w.window.get());
    a->KeyDown = [&](const QString& key) {
        const char16_t c = key.at(0).unicode();
        if (c == Keys::Tab || c == Keys::Return) {
            b->SetFocus(); // the handler moves the focus itself
            return true;
        }
        return !(c >= '0' && c <= '9');
    };
    a->SetFocus();
    QTest::keyClicks(a->Widget(), "1x2");
    EXPECT_EQ(a->Text(), "12");
    QTest::keyClick(a->Widget(), Qt::Key_Return);
    EXPECT_TRUE(b->HasFocus());
}

TEST(KeysAndFocus, LostFocusOnlyOnARealChangeOfFocus)
{
    WidgetWindow w;
    auto* a = w.add<EditField>(60, 90, 80, 19, false);
    auto* b = w.add<EditField>(60, 120, 80, 19, false);
    int lost = 0, got = 0;
    a->LostFocus = [&] { ++lost; };
    a->GotFocus = [&] { ++got; };
    // A popup opening or the window losing activation is not a change of focus.
    for (Qt::FocusReason r : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        QFocusEvent out(QEvent::FocusOut, r);
        QApplication::sendEvent(a->Widget(), &out);
        QFocusEvent in(QEvent::FocusIn, r);
        QApplication::sendEvent(a->Widget(), &in);
    }
    EXPECT_EQ(lost, 0);
    EXPECT_EQ(got, 0);
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(a->Widget(), &out);
    QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
    QApplication::sendEvent(a->Widget(), &in);
    EXPECT_EQ(lost, 1);
    EXPECT_EQ(got, 1);
    (void)b;
}

// An edit is what the user types or pastes into a box; text set from code is none. A
// leave ends the edit, and a command leaves the focused box only while it holds one.
TEST(KeysAndFocus, AnEditLastsUntilTheBoxIsLeftAndACommandLeavesItOnce)
{
    WidgetWindow w;
    auto* ef = w.add<EditField>(60, 90, 80, 19, false);
    auto* cbo = w.add<ComboBox>(60, 120, 80, 19);
    auto* other = w.add<EditField>(60, 150, 80, 19, false);
    w.window->show();
    QApplication::setActiveWindow(w.window.get());
    for (Control* box : std::initializer_list<Control*>{ef, cbo}) {
        SCOPED_TRACE(box == ef ? "edit field" : "combo box");
        int left = 0;
        box->LostFocus = [&] { ++left; };
        auto setText = [&](const QString& t) { box == ef ? ef->SetText(t) : cbo->SetText(t); };
        box->SetFocus();
        setText("12.35");
        EXPECT_FALSE(box->Edited()) << "text from code is no edit";
        w.window->LeaveEditedControls();
        EXPECT_EQ(left, 0);

        QTest::keyClicks(QApplication::focusWidget(), "4");
        EXPECT_TRUE(box->Edited());
        w.window->LeaveEditedControls();
        w.window->LeaveEditedControls();
        EXPECT_EQ(left, 1) << "a second command finds nothing new";
        EXPECT_FALSE(box->Edited());

        QTest::keyClicks(QApplication::focusWidget(), "5");
        setText("7"); // a load over the typing ends the edit
        EXPECT_FALSE(box->Edited());

        QTest::keyClicks(QApplication::focusWidget(), "6");
        other->SetFocus();
        EXPECT_EQ(left, 2);
        EXPECT_FALSE(box->Edited()) << "a real leave ends the edit too";
        box->SetFocus();
        other->SetFocus();
        EXPECT_EQ(left, 3) << "a visit still raises LostFocus";
        EXPECT_FALSE(box->TakeEdit());
    }
}

// An edit is taken whichever box holds it and however the focus moves on: a click that
// arrives while another window is active and brings this one back, or a box given text
// without ever holding the cursor. Each is left once, and never the box entered.
TEST(KeysAndFocus, EveryEditIsLeftWhenAnyOtherBoxTakesTheFocusOrACommandRuns)
{
    WidgetWindow w;
    auto* a = w.add<EditField>(60, 30, 80, 19, false);
    auto* b = w.add<EditField>(60, 60, 80, 19, false);
    auto* c = w.add<EditField>(60, 90, 80, 19, false);
    std::map<EditField*, int> left;
    for (EditField* f : {a, b, c}) f->LostFocus = [&left, f] { ++left[f]; };
    w.window->show();
    QApplication::setActiveWindow(w.window.get());

    a->SetFocus();
    QTest::keyClicks(a->Widget(), "7");
    QWidget elsewhere;
    elsewhere.show();
    QApplication::setActiveWindow(&elsewhere);
    QTest::mouseClick(b->Widget(), Qt::LeftButton); // only records where the focus goes
    QApplication::setActiveWindow(w.window.get());
    ASSERT_TRUE(b->HasFocus());
    EXPECT_EQ(left[a], 1) << "the field typed in before the switch";
    EXPECT_FALSE(a->Edited());

    static_cast<QLineEdit*>(c->Widget())->insert("5"); // text put into a box without the cursor
    ASSERT_TRUE(c->Edited());
    QTest::keyClicks(b->Widget(), "3");
    w.window->LeaveEditedControls();
    EXPECT_EQ(left[b], 1);
    EXPECT_EQ(left[c], 1);
    w.window->LeaveEditedControls();
    EXPECT_EQ(left[b] + left[c], 2) << "once for each edit";

    static_cast<QLineEdit*>(c->Widget())->insert("6");
    c->SetFocus(); // entering the box itself keeps its edit for its own leave
    EXPECT_EQ(left[c], 1);
    EXPECT_EQ(left[b], 2) << "b was really left";
    a->SetFocus();
    EXPECT_EQ(left[c], 2);
}

TEST(Placement, WindowCoordinatesWhateverTheParent)
{
    WidgetWindow w;
    auto* st = w.add<StaticText>(60, 90, 80, 20);
    EXPECT_EQ(st->Left(), 60);
    EXPECT_EQ(st->Top(), 90);
    // Inside the box, which is inside the tab panel's page.
    EXPECT_EQ(st->Widget()->mapTo(w.window->Content(), QPoint(0, 0)), QPoint(60, 90));
    // Moving the box moves what is in it; resizing it moves nothing.
    w.box->SetLeft(50);
    EXPECT_EQ(st->Left(), 70);
    w.box->SetWidth(100);
    EXPECT_EQ(st->Left(), 70);
    st->SetTop(100);
    EXPECT_EQ(st->Widget()->mapTo(w.window->Content(), QPoint(0, 0)), QPoint(70, 100));
}

TEST(Placement, HiddenAndDisabledAreTheControlsOwnSettings)
{
    WidgetWindow w;
    auto* st = w.add<StaticText>(60, 90, 80, 20);
    w.box->SetVisible(false);
    EXPECT_TRUE(st->Visible());
    w.box->SetEnabled(false);
    EXPECT_TRUE(st->Enabled());
    st->SetVisible(false);
    EXPECT_FALSE(st->Visible());
}

TEST(Text, ShownAsPlainTextNeverMarkup)
{
    WidgetWindow w;
    auto* st = w.add<StaticText>(60, 90, 80, 20);
    st->SetText("<b>5 < 6</b> & more");
    auto* label = static_cast<QLabel*>(st->Widget());
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    EXPECT_EQ(st->Text(), "<b>5 < 6</b> & more");
    auto* cb = w.add<CheckBox>(60, 120, 80, 20);
    cb->SetCaption("Tom & Jerry");
    EXPECT_EQ(static_cast<QAbstractButton*>(cb->Widget())->text(), "Tom && Jerry");
    st->SetHelpTag("Flow < 2 gpm");
    EXPECT_EQ(st->HelpTag(), "Flow < 2 gpm");
}

TEST(Text, DesignedFontNamesMapToInstalledFonts)
{
    const QFont helvetica = MapFont("Helvetica", 12);
    EXPECT_EQ(helvetica.family(), "Liberation Sans");
    EXPECT_EQ(helvetica.pixelSize(), 12);
    EXPECT_EQ(MapFont("System").pixelSize(), SystemFontPixels);
    EXPECT_EQ(MapFont("SmallSystem").pixelSize(), SmallSystemFontPixels);
    EXPECT_EQ(MapFont("SmallSystem", 16, true).pixelSize(), 16);
    EXPECT_TRUE(MapFont("System", 0, true).bold());
    EXPECT_TRUE(QFontInfo(MapFont("System")).exactMatch() || QFontInfo(MapFont("System")).family() == "Liberation Sans");
}

TEST(KeysAndFocus, ComboBoxKeysAndFocusLikeAField)
{
    WidgetWindow w;
    auto* cbo = w.add<ComboBox>(60, 90, 80, 19);
    auto* other = w.add<EditField>(60, 120, 80, 19, false);
    w.window->show();
    QApplication::setActiveWindow(w.window.get());
    std::vector<int> codes;
    int lost = 0;
    cbo->KeyDown = [&](const QString& key) {
        codes.push_back(key.at(0).unicode());
        return key.at(0) == QChar(Keys::Tab);
    };
    cbo->LostFocus = [&] { ++lost; };
    cbo->SetFocus();
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr);
    QTest::keyClicks(focused, "1/8");
    QTest::keyClick(focused, Qt::Key_Tab);
    EXPECT_EQ(codes, (std::vector<int>{'1', '/', '8', 9}));
    EXPECT_EQ(cbo->Text(), "1/8");
    EXPECT_TRUE(cbo->HasFocus()); // the consumed Tab moved nothing
    other->SetFocus();
    EXPECT_EQ(lost, 1);
}

// A field with an edit that stops being shown is left, wherever the keyboard is (here:
// nowhere in the window, as while the menu bar holds it): by another tab, or its panel
// hidden or disabled. The window minimized or closing is no move.
TEST(KeysAndFocus, AnEditedFieldThatStopsBeingShownIsLeft)
{
    const struct {
        const char* name;
        int leaves;
        std::function<void(WidgetWindow&)> act;
    } cases[] = {
        {"another tab", 1, [](WidgetWindow& w) { w.tabs->SetValue(1); }},
        {"its group box hidden", 1, [](WidgetWindow& w) { w.box->SetVisible(false); }},
        {"its group box disabled", 1, [](WidgetWindow& w) { w.box->SetEnabled(false); }},
        {"the tab panel disabled", 1, [](WidgetWindow& w) { w.tabs->SetEnabled(false); }},
        {"the window minimized and restored", 0,
         [](WidgetWindow& w) {
             w.window->showMinimized();
             QApplication::processEvents();
             w.window->showNormal();
             QApplication::processEvents();
         }},
        {"the window closed", 0, [](WidgetWindow& w) { w.window->close(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WidgetWindow w;
        auto* ef = w.add<EditField>(60, 90, 80, 19, false);
        int left = 0;
        ef->LostFocus = [&] {
            EXPECT_FALSE(w.tabs->Page(2)->isVisible()) << "left before the other page shows";
            ++left;
        };
        w.window->show();
        QApplication::setActiveWindow(w.window.get());
        static_cast<QLineEdit*>(ef->Widget())->insert("5");
        ASSERT_TRUE(ef->Edited());
        c.act(w);
        EXPECT_EQ(left, c.leaves);
        EXPECT_EQ(ef->Edited(), c.leaves == 0);
    }
}
