// The dialog worked from the keyboard: letters typed with Alt held meet the number
// cells' key filter, and the keyboard comes back from the menu bar to where a plain
// click would have left it.
#include "DialogTestSupport.h"
#include "mainwindow/MenuBars.h"
#include "mainwindow/wMain.h"
#include "support/Keyboard.h"

#include <QMenu>
#include <QTabBar>

using dialogtest::DialogTest;
using dialogtest::Mouse;
using dialogtest::PipesTabTest;

namespace {
using testsupport::KeyToFocus;
using testsupport::TapAlt;

void ClickTab(Preferences& d, int index)
{
    auto* bar = d.TabPanel1->Widget()->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
    QApplication::processEvents();
    ASSERT_EQ(d.TabPanel1->Value(), index);
}

// What holds the keyboard: a control by name, else the widget's class, else "none".
std::string Holder(Preferences& d)
{
    QWidget* f = QApplication::focusWidget();
    if (!f) return "none";
    if (f == d.menuWidget()) return "the menu bar";
    if (platform::Control* c = d.ControlOf(f); c && f == c->Widget()) return c->Name.toStdString();
    return f->metaObject()->className();
}
} // namespace

// "1", Alt+P, Alt+X, Alt+C, "2" and Return leave in a cell what typing the keys without
// Alt leaves: a number cell drops the letters, a name cell takes them.
TEST_F(PipesTabTest, LettersTypedWithAltMeetTheCellsKeyFilter)
{
    const struct {
        const char* name;
        platform::ListBox* Preferences::*list;
        int row, column;
        const char* plain; // the same keys typed without Alt
    } cells[] = {
        {"a coefficient's value", &Preferences::lbPipeCoeff, 7, 1, "12"},
        {"a pipe's inside diameter", &Preferences::lbPipeSize, 0, 1, "12"},
        {"a coefficient's name", &Preferences::lbPipeCoeff, 7, 0, "1pxc2"},
    };
    for (const auto& c : cells) {
        QString typed[2];
        for (int alt = 0; alt < 2; ++alt) {
            SCOPED_TRACE(testing::Message() << c.name << (alt ? ", with Alt" : ", without Alt"));
            WriteFiles(false);
            auto d = OpenPipesTab();
            platform::ListBox* lb = (*d).*c.list;
            QLineEdit* e = Mouse::Edit(lb, c.row, c.column);
            ASSERT_NE(e, nullptr);
            e->selectAll();
            QTest::keyClick(e, Qt::Key_1);
            for (Qt::Key k : {Qt::Key_P, Qt::Key_X, Qt::Key_C}) QTest::keyClick(e, k, alt ? Qt::AltModifier : Qt::NoModifier);
            QTest::keyClick(e, Qt::Key_2);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            QTest::keyClick(e, Qt::Key_Return);
            QTest::qWait(20);
            typed[alt] = lb->Cell(c.row, c.column);
        }
        EXPECT_EQ(typed[0], c.plain);
        EXPECT_EQ(typed[1], typed[0]);
    }
}

// Restore Defaults holds the keyboard, Alt gives it to the menu bar, and a click on the
// Tanks header disables the button: Escape hands the keyboard where the click alone
// leaves it, and what is typed then opens no menu.
TEST_F(DialogTest, EscapeAfterTheButtonWasDisabledOnTheTripLeavesTheKeyboardWhereAClickDoes)
{
    Globals::SysVal = std::make_shared<SystemType>();
    WriteFiles(false);
    std::string plain;
    for (int alt = 0; alt < 2; ++alt) {
        SCOPED_TRACE(alt ? "Alt, the Tanks header, Escape" : "the Tanks header");
        wMain w;
        w._Prefs_Action();
        Preferences* d = Preferences::Existing();
        ASSERT_NE(d, nullptr);
        QApplication::setActiveWindow(d);
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        d->pbDefaults->SetFocus();
        QApplication::processEvents();
        ASSERT_TRUE(d->pbDefaults->HasFocus());
        if (alt) {
            TapAlt();
            ASSERT_TRUE(d->menuWidget()->hasFocus());
        }
        ClickTab(*d, 5);
        EXPECT_FALSE(d->pbDefaults->Enabled());
        if (alt) KeyToFocus(Qt::Key_Escape);
        QWidget* f = QApplication::focusWidget();
        ASSERT_NE(f, nullptr);
        EXPECT_NE(f, d->menuWidget()) << "the keyboard stays in the menu bar";
        EXPECT_TRUE(f->isVisible() && f->isEnabled());
        const std::string holder = d->ControlOf(f) ? d->ControlOf(f)->Name.toStdString() : f->metaObject()->className();
        if (!alt)
            plain = holder;
        else
            EXPECT_EQ(holder, plain);
        EXPECT_EQ(holder, "pbCancel");
        KeyToFocus(Qt::Key_9);
        KeyToFocus(Qt::Key_E);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "a letter opened a menu";
        if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
        d->pbCancel->Push();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

namespace {
// The Pipes tab with the dialog's menu bar, a new coefficient added, and its value cell
// opened and typed into: the cell's editor still holds the keyboard.
void TypeIntoNewCoeff(Preferences& d, Qt::Key key)
{
    Mouse::Click(d.bbPipeCoeffAdd);
    QLineEdit* e = Mouse::Edit(d.lbPipeCoeff, 8, 1);
    ASSERT_NE(e, nullptr);
    e->selectAll();
    KeyToFocus(key);
    ASSERT_EQ(QApplication::focusWidget(), e);
}
} // namespace

// A trip to the menu bar that is no move leaves a cell's typing as it was, as it does a
// field's: Alt and Escape, or Alt+E and Escape twice, then 5 and Return give 15, as the
// same keys without the trip do.
TEST_F(PipesTabTest, ACellKeepsItsTypingThroughATripThatIsNoMove)
{
    using Trip = std::function<void(Preferences&)>;
    const struct {
        const char* name;
        Trip trip;
    } routes[] = {
        {"no trip", [](Preferences&) {}},
        {"Alt, Escape",
         [](Preferences& d) {
             TapAlt();
             ASSERT_TRUE(d.menuWidget()->hasFocus());
             KeyToFocus(Qt::Key_Escape);
         }},
        {"Alt+E, Escape, Escape",
         [](Preferences& d) {
             KeyToFocus(Qt::Key_E, Qt::AltModifier);
             ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the Edit menu opens";
             KeyToFocus(Qt::Key_Escape);
             ASSERT_TRUE(d.menuWidget()->hasFocus());
             KeyToFocus(Qt::Key_Escape);
         }},
    };
    for (const auto& r : routes) {
        SCOPED_TRACE(r.name);
        WriteFiles(false);
        auto d = OpenPipesTab(true);
        TypeIntoNewCoeff(*d, Qt::Key_1);
        r.trip(*d);
        EXPECT_EQ(Holder(*d), "QExpandingLineEdit") << "the keyboard is back in the cell";
        KeyToFocus(Qt::Key_5);
        KeyToFocus(Qt::Key_Return);
        QTest::qWait(20);
        EXPECT_EQ(d->lbPipeCoeff->Cell(8, 1), "15");
    }
}

// Another tab shown on a trip to the menu bar is a move: the cell's typed value is taken
// as the same clicks without Alt take it, and the keyboard ends where they leave it.
TEST_F(PipesTabTest, ACellLeftOnATripThatShowedAnotherTabEndsAsThePlainClicksDo)
{
    using Step = std::function<void(Preferences&)>;
    const Step none = [](Preferences&) {};
    const struct {
        const char* name;
        Step start, end;
    } routes[] = {
        {"no trip", none, none},
        {"Alt before, Escape after", [](Preferences&) { TapAlt(); }, [](Preferences&) { KeyToFocus(Qt::Key_Escape); }},
        {"Alt before, Alt after", [](Preferences&) { TapAlt(); }, [](Preferences&) { TapAlt(); }},
    };
    std::string plainCell, plainHolder;
    for (const auto& r : routes) {
        SCOPED_TRACE(r.name);
        WriteFiles(false);
        auto d = OpenPipesTab(true);
        TypeIntoNewCoeff(*d, Qt::Key_1);
        r.start(*d);
        ClickTab(*d, 5);
        ClickTab(*d, 4);
        r.end(*d);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        const std::string cell = d->lbPipeCoeff->Cell(8, 1).toStdString(), holder = Holder(*d);
        EXPECT_NE(holder, "none");
        EXPECT_NE(holder, "the menu bar");
        if (plainCell.empty()) {
            plainCell = cell, plainHolder = holder;
            EXPECT_EQ(cell, "1");
        } else {
            EXPECT_EQ(cell, plainCell);
            EXPECT_EQ(holder, plainHolder);
        }
    }
}

// A button of the tab clicked on a trip to the menu bar takes the cell's typing first, as
// a plain click does; Escape then gives the keyboard to the list, where that click leaves
// it, never to nothing.
TEST_F(PipesTabTest, AButtonClickedOnATripTakesTheCellAndTheKeyboardEndsWhereAPlainClickLeavesIt)
{
    const struct {
        const char* name;
        platform::BevelButton* Preferences::*button;
    } buttons[] = {{"+", &Preferences::bbPipeCoeffAdd}, {"-", &Preferences::bbPipeCoeffDel}};
    for (const auto& b : buttons) {
        std::string plain;
        for (int alt = 0; alt < 2; ++alt) {
            SCOPED_TRACE(testing::Message() << b.name << (alt ? ", Alt before, Escape after" : ""));
            WriteFiles(false);
            auto d = OpenPipesTab(true);
            TypeIntoNewCoeff(*d, Qt::Key_1);
            if (alt) TapAlt();
            Mouse::Click((*d).*b.button);
            if (alt) KeyToFocus(Qt::Key_Escape);
            const std::string seen = (Rows(d->lbPipeCoeff, 1).join(' ') + " | " + Current(*d)).toStdString() + " | " + Holder(*d);
            if (!alt)
                plain = seen;
            else
                EXPECT_EQ(seen, plain);
        }
        EXPECT_NE(plain.find("lbPipeCoeff"), std::string::npos) << plain;
    }
}
