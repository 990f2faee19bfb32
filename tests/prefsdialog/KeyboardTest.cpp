// The dialog worked from the keyboard: letters typed with Alt held meet the number
// cells' key filter, and the keyboard comes back from the menu bar to where a plain
// click would have left it.
#include "DialogTestSupport.h"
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
