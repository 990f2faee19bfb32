// A command that saves, prints, exports or opens another window while a design field
// still has the focus: the field is left first, so it shows what the design holds and
// what the command then writes or reads.
#include "../dosingwindow/DosingWindowFixture.h"

#include "core/SystemType.h"
#include "mainwindow/MenuBars.h"
#include "platform/Text.h"
#include "prefsdialog/Preferences.h"
#include "support/Keyboard.h"
#include "printing/PrintDialogs.h"
#include "project/ProjectFile.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDropEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QTabBar>
#include <QTest>
#include <QWheelEvent>
#include <map>


class FocusedField : public DosingWindow {
protected:
    // The text pasted (no key filter applies) over the box's text, the focus left in it.
    void Paste(wMain& w, platform::Control* box, const QString& text)
    {
        box->SetFocus();
        QApplication::processEvents();
        ASSERT_TRUE(box->HasFocus()) << box->Name.toStdString();
        if (auto* combo = qobject_cast<QComboBox*>(box->Widget()))
            combo->lineEdit()->selectAll();
        else
            static_cast<platform::EditField*>(box)->SelectAll();
        QApplication::clipboard()->setText(text);
        w.EditPaste()->Trigger();
        ASSERT_EQ(TextOf(box), text);
    }
    static QString TextOf(platform::Control* box)
    {
        if (auto* combo = dynamic_cast<platform::ComboBox*>(box)) return combo->Text();
        return static_cast<platform::EditField*>(box)->Text();
    }

    // The commands a user runs while a field still has the focus, by name.
    std::function<void(wMain&)> Command(const QString& name)
    {
        if (name == "Save" || name == "Save As")
            return [this, name](wMain& w) {
                dialogs->push(projects.filePath("saved.kvkp"));
                w.RunMenuHandler(name == "Save" ? "FileSave" : "FileSaveAs");
            };
        if (name == "Print Chart") return [](wMain& w) { w.RunMenuHandler("FilePrintChart"); };
        if (name == "Print Package") return [](wMain& w) { w.RunMenuHandler("FilePrintPackage"); };
        if (name == "the Chart tab's Print") return [](wMain& w) { w.pbPrintChart_Action(); };
        if (name == "Export Chart")
            return [this](wMain& w) {
                dialogs->push(QString()); // the picture's name is not asked for
                w.RunMenuHandler("ExportChartValues");
            };
        if (name == "Preferences")
            return [](wMain& w) {
                w.RunMenuHandler("Prefs");
                if (Preferences* d = Preferences::Existing()) d->close();
                QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            };
        if (name == "closing the window")
            return [this](wMain& w) {
                dialogs->push(0); // Cancel: the window stays for the check below
                w.close();
            };
        ADD_FAILURE() << "no command " << name.toStdString();
        return [](wMain&) {};
    }

    // The design as its saved file holds it.
    SystemType Saved()
    {
        const project::ProjectRead r = project::ReadProjectFile(projects.filePath("saved.kvkp"), SystemType(), nullptr, 1);
        EXPECT_EQ(r.Status, project::ProjectReadStatus::Read);
        return r.State.Design;
    }

    // The window shown and active, so that keys and clicks reach it as the user's do.
    wMain& OpenActive()
    {
        wMain& w = Open();
        w.show();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        return w;
    }

    // Leaves the box by a click into another, saves and closes the window: the box's text
    // as typed, as shown once left, and the saved file.
    std::tuple<std::string, std::string, std::string> LeaveAndSave(wMain& w, platform::Control* box, const QString& typed,
                                                                   const char* other);

    printing::ScopedScriptedPrintDialogs print;
};

TEST_F(FocusedField, EveryCommandLeavesTheFieldFirst)
{
    const char* const commands[] = {"Save", "Save As", "Print Chart", "Print Package", "the Chart tab's Print",
                                    "Export Chart", "Preferences", "closing the window"};
    const struct {
        const char* field;
        QString pasted;
        QString shown;
    } pastes[] = {
        {"efLateralLength", "12abc", "12.0"},
        {"efLateralLength", "3.5e38", Globals::FormatDecimal(platform::StoredSingleText("3.5e38"), 1)},
        {"efGalsPerDay", "600x", "600"},
    };
    for (const auto& p : pastes)
        for (const char* c : commands) {
            SCOPED_TRACE(QStringLiteral("%1 into %2, then %3").arg(p.pasted, p.field, c).toStdString());
            wMain& w = Open();
            w.show();
            QTest::qWait(10);
            auto* field = static_cast<platform::EditField*>(w.Find(p.field));
            Reveal(field);
            Paste(w, field, p.pasted);
            Command(c)(w);
            EXPECT_EQ(field->Text(), p.shown);
            if (QString(c).startsWith("Save")) {
                const SystemType saved = Saved();
                const float held = p.field == QString("efGalsPerDay") ? saved.DKGalsPerDay : saved.LateralLength;
                EXPECT_EQ(platform::SngVal(field->Text()), held) << "the file holds what the field shows";
            }
            QFile::remove(projects.filePath("saved.kvkp"));
            window.reset();
        }
}

// A value typed with two decimals is shown with one once the field is left; a second
// command, with nothing typed since the first, stores nothing and marks nothing.
TEST_F(FocusedField, CommandsInARowKeepTheValueAsTyped)
{
    const struct {
        const char* box;
        const char* pasted;
        const char* shown;
        float SystemType::*field;
    } pastes[] = {
        {"efLateralLength", "12.35", "12.4", &SystemType::LateralLength},
        {"cboResidualHead", "1.25", "1.3", &SystemType::ResidualHead},
        {"cboOrificeSpacing", "2.25", "2.3", &SystemType::OrificeSpacing},
    };
    const std::vector<QStringList> sequences = {
        {"Save As", "Save"},
        {"Save As", "Print Chart", "Save"},
        {"Save As", "Preferences", "Print Package", "Save"},
        {"Save As", "Export Chart", "the Chart tab's Print"},
    };
    for (const auto& p : pastes)
        for (const auto& sequence : sequences) {
            SCOPED_TRACE(QStringLiteral("%1 into %2, then %3").arg(p.pasted, p.box, sequence.join(", ")).toStdString());
            wMain& w = Open();
            w.show();
            QTest::qWait(10);
            platform::Control* box = w.Find(p.box);
            Reveal(box);
            Paste(w, box, p.pasted);
            const float typed = platform::SngVal(p.pasted);
            for (const QString& c : sequence) {
                SCOPED_TRACE(c.toStdString());
                Command(c)(w);
                dialogs->answers.clear(); // a named design is saved without asking
                EXPECT_EQ(TextOf(box), p.shown);
                EXPECT_EQ((*Globals::SysVal).*p.field, typed);
                EXPECT_FALSE(Globals::WeNeedToSaveFlag) << "nothing was typed since the save";
                EXPECT_EQ(Saved().*p.field, typed);
            }
            // Closing asks nothing: the design is as saved.
            const size_t asked = dialogs->asked.size();
            w.close();
            EXPECT_EQ(dialogs->asked.size(), asked);
            QFile::remove(projects.filePath("saved.kvkp"));
            window.reset();
        }
}

// Visiting a field, clicking in and out twice without typing, changes neither the
// design nor its saved state: on a design opened from its file and on the timed-dosing
// first screen, for a field of each kind.
TEST_F(FocusedField, AVisitWithoutTypingChangesNothing)
{
    const char* const boxes[] = {"efLateralLength", "efLateralsPerCell", "cboResidualHead", "cboOrificeSize",
                                 "efHWA",           "efPumpOn",          "efReserve",       "efSurge",
                                 "efGalsPerDay",    "efTankDepth",       "efProjectName1"};
    // A design whose values the boxes show with more decimals than they round to.
    const QString opened = projects.filePath("opened.kvkp");
    {
        wMain& w = Open();
        SystemType& s = *Globals::SysVal;
        s.LateralLength = 15.24f;
        s.ResidualHead = 1.25f;
        s.OrificeSize = 0.1875f;
        s.OrificeSizeStr = "0.1875";
        s.DKGalsPerDay = 412.5f;
        ASSERT_TRUE(w.File_Write(opened));
        window.reset();
    }
    const struct {
        const char* name;
        std::function<void(wMain&)> start;
    } starts[] = {
        {"a design opened from its file",
         [&](wMain& w) {
             Globals::WeNeedToSaveFlag = false;
             w.File_Open(opened);
         }},
        {"timed dosing on the first screen", [](wMain& w) { Click(w.rbDosing(1)); }},
    };
    for (const auto& start : starts)
        for (const char* name : boxes) {
            SCOPED_TRACE(QStringLiteral("%1, %2").arg(start.name, name).toStdString());
            wMain& w = Open();
            w.show();
            QTest::qWait(10);
            start.start(w);
            Globals::WeNeedToSaveFlag = false;
            const QString before = projects.filePath("before.kvkp");
            const QString after = projects.filePath("after.kvkp");
            ASSERT_TRUE(w.File_Write(before));
            platform::Control* box = w.Find(name);
            for (int visit = 0; visit < 2; ++visit) Visit(box);
            EXPECT_FALSE(Globals::WeNeedToSaveFlag);
            ASSERT_TRUE(w.File_Write(after));
            EXPECT_EQ(Contents(after), Contents(before));
            window.reset();
        }
}

namespace {
// The line edit the user types into: the field itself, or a combo box's own.
QLineEdit* LineOf(platform::Control* box)
{
    if (auto* combo = qobject_cast<QComboBox*>(box->Widget())) return combo->lineEdit();
    return qobject_cast<QLineEdit*>(box->Widget());
}

void Focus(platform::Control* box)
{
    box->SetFocus();
    QApplication::processEvents();
    ASSERT_TRUE(box->HasFocus()) << box->Name.toStdString();
}

void SelectAllAndType(platform::Control* box, const QString& text)
{
    Focus(box);
    LineOf(box)->selectAll();
    QTest::keyClicks(LineOf(box), text);
}

void Key(platform::Control* box, Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QTest::keyClick(LineOf(box), key, mods);
}

// What a drag from another program leaves on the box: its text, dropped at the right end.
void Drop(platform::Control* box, const QString& text)
{
    QWidget* target = LineOf(box);
    QMimeData mime;
    mime.setText(text);
    const QPoint at(target->width() - 2, target->height() / 2);
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(target, &enter);
    QDragMoveEvent move(at, Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(target, &move);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, {});
    QApplication::sendEvent(target, &drop);
}

void ClickInto(platform::Control* box)
{
    ASSERT_TRUE(LineOf(box)->isVisible()) << box->Name.toStdString();
    QTest::mouseClick(LineOf(box), Qt::LeftButton, {}, QPoint(4, 6));
}
} // namespace

std::tuple<std::string, std::string, std::string> FocusedField::LeaveAndSave(wMain& w, platform::Control* box,
                                                                            const QString& typed, const char* other)
{
    ClickInto(w.Find(other));
    const QString shown = TextOf(box);
    Command("Save")(w);
    const QByteArray file = Contents(projects.filePath("saved.kvkp"));
    QFile::remove(projects.filePath("saved.kvkp"));
    window.reset();
    return {typed.toStdString(), shown.toStdString(), file.toStdString()};
}

// Whatever way the user changes a box's text, and whatever way the user moves on (a
// command with the cursor still in it, a click into another field, or that click
// arriving while another program's window was active), the box and the saved file end
// as they do after typing the same text and leaving by a click.
TEST_F(FocusedField, EveryEditIsTakenHoweverTheUserMovesOn)
{
    using Method = std::function<void(wMain&, platform::Control*, const QString&)>;
    auto paste = [](const std::function<void(wMain&, platform::Control*)>& how) {
        return [how](wMain& w, platform::Control* box, const QString& text) {
            Focus(box);
            LineOf(box)->selectAll();
            QApplication::clipboard()->setText(text);
            how(w, box);
        };
    };
    const struct {
        const char* name;
        bool comboOnly;
        Method edit;
    } methods[] = {
        {"typing", false, [](wMain&, platform::Control* box, const QString& t) { SelectAllAndType(box, t); }},
        {"the Edit menu's Paste", false, paste([](wMain& w, platform::Control*) { w.EditPaste()->Trigger(); })},
        {"Ctrl+V", false, paste([](wMain&, platform::Control* box) { Key(box, Qt::Key_V, Qt::ControlModifier); })},
        {"Paste from the Edit menu opened with Alt+E", false, paste([](wMain& w, platform::Control* box) {
             QTest::keyClick(LineOf(box), Qt::Key_E, Qt::AltModifier);
             auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
             ASSERT_NE(menu, nullptr);
             menu->setActiveAction(w.EditPaste()->QtAction());
             QTest::keyClick(menu, Qt::Key_Return);
             ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
         })},
        {"the context menu's Paste", false, paste([](wMain&, platform::Control* box) {
             std::unique_ptr<QMenu> menu(LineOf(box)->createStandardContextMenu());
             QAction* pasteItem = nullptr;
             for (QAction* a : menu->actions())
                 if (a->text().remove('&').startsWith("Paste")) pasteItem = a;
             ASSERT_NE(pasteItem, nullptr);
             pasteItem->trigger();
         })},
        {"Undo, then Redo", false,
         [](wMain&, platform::Control* box, const QString& t) {
             const QString before = LineOf(box)->text();
             SelectAllAndType(box, t);
             for (int i = 0; i < 8 && LineOf(box)->text() != before; ++i) Key(box, Qt::Key_Z, Qt::ControlModifier);
             ASSERT_EQ(LineOf(box)->text(), before);
             for (int i = 0; i < 8 && LineOf(box)->text() != t; ++i)
                 Key(box, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
         }},
        {"the Edit menu's Cut", false,
         [](wMain& w, platform::Control* box, const QString& t) {
             SelectAllAndType(box, t + "9");
             LineOf(box)->setSelection(int(t.size()), 1);
             w.EditCut()->Trigger();
         }},
        {"a drop into the box without the cursor", false,
         [](wMain&, platform::Control* box, const QString& t) {
             ASSERT_FALSE(box->HasFocus());
             Drop(box, t.right(1));
         }},
        {"a pick from the list", true,
         [](wMain&, platform::Control* box, const QString&) {
             auto* combo = qobject_cast<QComboBox*>(box->Widget());
             combo->showPopup();
             QAbstractItemView* view = combo->view();
             const QRect row = view->visualRect(combo->model()->index(2, 0));
             QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, row.center());
         }},
        {"the Down key", true,
         [](wMain&, platform::Control* box, const QString&) {
             Focus(box);
             Key(box, Qt::Key_Down);
         }},
        {"the wheel", true,
         [](wMain&, platform::Control* box, const QString&) {
             QWidget* combo = box->Widget();
             const QPointF at(combo->width() / 2.0, combo->height() / 2.0);
             QWheelEvent wheel(at, combo->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                               Qt::NoScrollPhase, false);
             QApplication::sendEvent(combo, &wheel);
         }},
    };

    using Then = std::function<void(wMain&, platform::Control* other)>;
    const struct {
        const char* name;
        bool leaves; // the box is left before the command
        Then then;
    } moves[] = {
        {"Save with the cursor still in it", false, [](wMain&, platform::Control*) {}},
        {"a click into another field", true, [](wMain&, platform::Control* other) { ClickInto(other); }},
        {"Alt, then a click into another field", true,
         [](wMain& w, platform::Control* other) {
             QTest::keyPress(QApplication::focusWidget(), Qt::Key_Alt, Qt::AltModifier);
             QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Alt, Qt::NoModifier);
             ASSERT_TRUE(w.menuWidget()->hasFocus());
             ClickInto(other);
         }},
        {"a switch to another window, then a click into another field", true,
         [](wMain& w, platform::Control* other) {
             QWidget elsewhere;
             elsewhere.resize(200, 100);
             elsewhere.show();
             elsewhere.activateWindow();
             QApplication::processEvents();
             ASSERT_FALSE(w.isActiveWindow());
             ClickInto(other); // the click that brings the window back moves the focus too
             w.activateWindow();
             QApplication::processEvents();
             ASSERT_TRUE(other->HasFocus());
         }},
    };

    const struct {
        const char* box;
        const char* other;
        const char* text;
    } boxes[] = {
        {"efLateralLength", "efLateralsPerCell", "21.5"},
        {"cboOrificeSize", "cboOrificeSpacing", "5/64"},
        {"efReserve", "efSurge", "500"},
    };

    // The box's text and the saved file once the user has done something and saved.
    struct Outcome {
        QString shown;
        QByteArray file;
    };
    auto run = [&](const std::function<void(wMain&, platform::Control* box, platform::Control* other)>& act,
                   const char* boxName, const char* otherName, QString* produced) {
        wMain& w = Open();
        w.show();
        QApplication::setActiveWindow(&w);
        QTest::qWait(10);
        platform::Control* box = w.Find(boxName);
        platform::Control* other = w.Find(otherName);
        Reveal(box);
        act(w, box, other);
        if (produced) *produced = TextOf(box);
        Command("Save")(w);
        const Outcome o{TextOf(box), Contents(projects.filePath("saved.kvkp"))};
        QFile::remove(projects.filePath("saved.kvkp"));
        window.reset();
        return o;
    };

    for (const auto& b : boxes) {
        const bool combo = QString(b.box).startsWith("cbo");
        std::map<QString, Outcome> typed; // by the text the method left in the box
        for (const auto& m : methods) {
            if (m.comboOnly && !combo) continue;
            for (const auto& move : moves) {
                SCOPED_TRACE(QStringLiteral("%1 by %2, then %3").arg(b.box, m.name, move.name).toStdString());
                QString text;
                const Outcome got = run(
                    [&](wMain& w, platform::Control* box, platform::Control* other) {
                        m.edit(w, box, b.text);
                        move.then(w, other);
                        if (move.leaves) {
                            EXPECT_FALSE(box->Edited()) << "the edit is taken as the focus moves on";
                        }
                    },
                    b.box, b.other, &text);
                if (!typed.count(text))
                    typed[text] = run(
                        [&](wMain&, platform::Control* box, platform::Control* other) {
                            SelectAllAndType(box, text);
                            ClickInto(other);
                        },
                        b.box, b.other, nullptr);
                EXPECT_EQ(got.shown, typed[text].shown) << text.toStdString();
                EXPECT_EQ(QString::fromUtf8(got.file), QString::fromUtf8(typed[text].file)) << text.toStdString();
            }
        }
    }
}

namespace {
using testsupport::KeyToFocus;
using testsupport::TapAlt;

struct Caret {
    QString text;
    int position, selectionStart, selectionLength;
    bool operator==(const Caret&) const = default;
};
Caret CaretOf(platform::Control* box)
{
    QLineEdit* line = LineOf(box);
    return {line->text(), line->cursorPosition(), line->selectionStart(), int(line->selectedText().size())};
}
// What the four boxes under test store in the design.
std::vector<float> Held(const SystemType& s) { return {s.DKTankReserve, s.LateralLength, s.ResidualHead, s.OrificeSize}; }

std::ostream& operator<<(std::ostream& os, const Caret& c)
{
    return os << '"' << c.text.toStdString() << "\" caret " << c.position << " selection " << c.selectionStart << '+'
              << c.selectionLength;
}
} // namespace

// The menu bar taking the keyboard, a box's own list or context menu, and the window
// going to the back and coming forward are no move: the box keeps its text, caret,
// selection and edit, and typing on and leaving by a click gives what typing the whole
// value and leaving by a click gives.
TEST_F(FocusedField, RoutesThatAreNoMoveLeaveTheTypingAsItWas)
{
    using Route = std::function<void(wMain&, platform::Control* box)>;
    const struct {
        const char* name;
        bool comboOnly;
        Route route;
    } routes[] = {
        {"Alt, then Alt again", false,
         [](wMain& w, platform::Control* box) {
             const std::vector<float> held = Held(*Globals::SysVal);
             TapAlt();
             EXPECT_TRUE(w.menuWidget()->hasFocus()) << "the menu bar has the keyboard";
             EXPECT_TRUE(box->Edited());
             EXPECT_EQ(Held(*Globals::SysVal), held);
             TapAlt();
         }},
        {"Alt, then Escape", false,
         [](wMain&, platform::Control*) {
             TapAlt();
             KeyToFocus(Qt::Key_Escape);
         }},
        {"Alt+F, then Escape twice", false,
         [](wMain&, platform::Control*) {
             KeyToFocus(Qt::Key_F, Qt::AltModifier);
             ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the File menu opens";
             KeyToFocus(Qt::Key_Escape);
             KeyToFocus(Qt::Key_Escape);
         }},
        {"the box's own list opened by Alt+Down and closed with Escape", true,
         [](wMain&, platform::Control*) {
             KeyToFocus(Qt::Key_Down, Qt::AltModifier);
             ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the list opens";
             KeyToFocus(Qt::Key_Escape);
         }},
        {"the box's own list opened by its arrow and closed with Escape", true,
         [](wMain&, platform::Control* box) {
             QWidget* combo = box->Widget();
             QTest::mouseClick(combo, Qt::LeftButton, {}, QPoint(combo->width() - 6, combo->height() / 2));
             QApplication::processEvents();
             ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the list opens";
             KeyToFocus(Qt::Key_Escape);
         }},
        {"the context menu closed with Escape", false,
         [](wMain&, platform::Control* box) {
             QLineEdit* line = LineOf(box);
             const QPoint at(4, 6);
             QContextMenuEvent menu(QContextMenuEvent::Mouse, at, line->mapToGlobal(at));
             QApplication::sendEvent(line, &menu);
             QApplication::processEvents();
             ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the menu opens";
             KeyToFocus(Qt::Key_Escape);
         }},
        {"the window minimized and restored", false,
         [](wMain& w, platform::Control*) {
             w.showMinimized();
             QApplication::processEvents();
             w.showNormal();
             w.activateWindow();
             QApplication::processEvents();
             ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
         }},
        {"the window sent back and brought forward", false,
         [](wMain& w, platform::Control*) {
             QWidget elsewhere;
             elsewhere.resize(200, 100);
             elsewhere.show();
             elsewhere.activateWindow();
             QApplication::processEvents();
             ASSERT_FALSE(w.isActiveWindow());
             w.activateWindow();
             QApplication::processEvents();
             ASSERT_TRUE(w.isActiveWindow());
         }},
        {"Alt, then Alt+F, then Escape twice", false,
         [](wMain&, platform::Control*) {
             TapAlt();
             KeyToFocus(Qt::Key_F, Qt::AltModifier);
             ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the File menu opens";
             KeyToFocus(Qt::Key_Escape);
             KeyToFocus(Qt::Key_Escape);
         }},
    };
    const struct {
        const char* box;
        const char* other;
        const char* first; // typed before the route
        const char* rest;  // typed after it
    } boxes[] = {
        {"efReserve", "efSurge", "50", "0"},
        {"efLateralLength", "efLateralsPerCell", "12.34", "5"},
        {"cboResidualHead", "cboOrificeSpacing", "2.7", "5"},
        {"cboOrificeSize", "cboOrificeSpacing", "5/6", "4"},
    };

    auto start = [&](const char* boxName) -> wMain& {
        wMain& w = Open();
        w.show();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
        Reveal(w.Find(boxName));
        return w;
    };
    auto saved = [&](wMain& w) {
        Command("Save")(w);
        const QByteArray file = Contents(projects.filePath("saved.kvkp"));
        QFile::remove(projects.filePath("saved.kvkp"));
        return file;
    };

    for (const auto& b : boxes) {
        const bool combo = QString(b.box).startsWith("cbo");
        const QString whole = QString::fromLatin1(b.first) + b.rest;
        QString typedShown;
        QByteArray typedFile;
        {
            wMain& w = start(b.box);
            SelectAllAndType(w.Find(b.box), whole);
            ClickInto(w.Find(b.other));
            typedShown = TextOf(w.Find(b.box));
            typedFile = saved(w);
            window.reset();
        }
        for (const auto& r : routes) {
            if (r.comboOnly && !combo) continue;
            SCOPED_TRACE(QStringLiteral("%1: %2").arg(b.box, r.name).toStdString());
            wMain& w = start(b.box);
            platform::Control* box = w.Find(b.box);
            SelectAllAndType(box, b.first);
            const std::vector<float> before = Held(Design());
            LineOf(box)->cursorBackward(true, 1); // a caret and a selection of the user's own
            const Caret typing = CaretOf(box);
            r.route(w, box);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            EXPECT_TRUE(box->HasFocus());
            EXPECT_EQ(CaretOf(box), typing);
            EXPECT_TRUE(box->Edited()) << "the edit is not taken yet";
            EXPECT_EQ(Held(Design()), before);
            LineOf(box)->end(false);
            QTest::keyClicks(LineOf(box), b.rest);
            ClickInto(w.Find(b.other));
            EXPECT_EQ(TextOf(box).toStdString(), typedShown.toStdString());
            EXPECT_EQ(saved(w).toStdString(), typedFile.toStdString());
            window.reset();
        }
    }
}

// Save chosen from the File menu opened with Alt+F takes the edit first: the file holds
// the volume converted, as after typing and leaving by a click.
TEST_F(FocusedField, SaveFromTheMenuOpenedWithAltTakesTheEdit)
{
    QByteArray files[2];
    for (int byMenu = 0; byMenu < 2; ++byMenu) {
        wMain& w = Open();
        w.show();
        w.activateWindow();
        QApplication::setActiveWindow(&w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        platform::Control* box = w.Find("efReserve");
        Reveal(box);
        SelectAllAndType(box, "500");
        dialogs->push(projects.filePath("saved.kvkp"));
        if (byMenu) {
            KeyToFocus(Qt::Key_F, Qt::AltModifier);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            QAction* save = nullptr;
            for (QAction* a : menu->actions())
                if (a->text() == "Save") save = a;
            ASSERT_NE(save, nullptr);
            menu->setActiveAction(save);
            KeyToFocus(Qt::Key_Return);
            QApplication::processEvents();
        } else {
            ClickInto(w.Find("efSurge"));
            w.RunMenuHandler("FileSave");
        }
        EXPECT_EQ(TextOf(box), "502") << "the volume the depths hold";
        EXPECT_FALSE(box->Edited());
        files[byMenu] = Contents(projects.filePath("saved.kvkp"));
        EXPECT_FALSE(files[byMenu].isEmpty());
        QFile::remove(projects.filePath("saved.kvkp"));
        window.reset();
    }
    EXPECT_EQ(files[1].toStdString(), files[0].toStdString());
}

namespace {
// A click on the header of the tab with that caption.
void ClickTab(wMain& w, const QString& caption)
{
    auto* bar = w.tabMain->Widget()->findChild<QTabBar*>();
    ASSERT_NE(bar, nullptr);
    for (int i = 0; i < bar->count(); ++i)
        if (w.tabMain->Caption(i) == caption) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(i).center());
            QApplication::processEvents();
            ASSERT_EQ(w.tabMain->Value(), i);
            return;
        }
    ADD_FAILURE() << "no tab " << caption.toStdString();
}

std::string Depths(wMain& w) { return QStringList{w.stTVHWA->Text(), w.stTVOn->Text(), w.stTVOff->Text()}.join(" / ").toStdString(); }
std::string ClassOf(const QWidget* w) { return w ? w->metaObject()->className() : "none"; }
} // namespace

// Another tab shown while the menu bar holds the keyboard is a move: the field is left
// before the tab shows, as after a plain click on its header. The keyboard then never
// goes back to the field on the hidden page: what is typed next changes nothing there.
TEST_F(FocusedField, AnotherTabShownIsAMoveWhateverHoldsTheKeyboard)
{
    using Route = std::function<void(wMain&, const QString& tab)>;
    const struct {
        const char* name;
        Route route;
    } routes[] = {
        {"a click on another tab's header", [](wMain& w, const QString& tab) { ClickTab(w, tab); }},
        {"Alt, then a click on another tab's header",
         [](wMain& w, const QString& tab) {
             TapAlt();
             ASSERT_TRUE(w.menuWidget()->hasFocus());
             ClickTab(w, tab);
         }},
        {"Alt+F, Escape, then a click on another tab's header",
         [](wMain& w, const QString& tab) {
             KeyToFocus(Qt::Key_F, Qt::AltModifier);
             ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the File menu opens";
             KeyToFocus(Qt::Key_Escape);
             ASSERT_TRUE(w.menuWidget()->hasFocus());
             ClickTab(w, tab);
         }},
    };
    const struct {
        const char* box;
        const char* typed;
        const char* tab;
    } boxes[] = {
        {"efReserve", "500", "Tank Volumes"},
        {"efLateralLength", "12.34", "Chart"},
        {"efReserve", "99999999999999999999999999999999999999999999", "Tank Volumes"},
    };
    for (const auto& b : boxes) {
        std::string shown, depths, focus;
        std::vector<float> held;
        for (const auto& r : routes) {
            SCOPED_TRACE(QStringLiteral("%1: %2").arg(b.box, r.name).toStdString());
            wMain& w = Open();
            w.show();
            w.activateWindow();
            QApplication::setActiveWindow(&w);
            ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
            Click(w.rbDosing(1)); // timed dosing
            platform::Control* box = w.Find(b.box);
            Reveal(box);
            SelectAllAndType(box, b.typed);
            r.route(w, b.tab);
            EXPECT_FALSE(box->Edited()) << "the field is left before the tab shows";
            if (shown.empty()) {
                shown = TextOf(box).toStdString(), depths = Depths(w), held = Held(Design());
                ASSERT_NE(shown, b.typed) << "leaving the field tidies or converts it";
            } else {
                EXPECT_EQ(TextOf(box).toStdString(), shown);
                EXPECT_EQ(Depths(w), depths);
                EXPECT_EQ(Held(Design()), held);
            }

            // Escape gives the keyboard back, then a key is typed.
            KeyToFocus(Qt::Key_Escape);
            QWidget* f = QApplication::focusWidget();
            EXPECT_TRUE(!f || (f->isVisible() && f->isEnabled())) << "the keyboard rests on a hidden " << ClassOf(f);
            if (focus.empty())
                focus = ClassOf(f);
            else
                EXPECT_EQ(ClassOf(f), focus) << "as a plain click leaves it";
            KeyToFocus(Qt::Key_7);
            KeyToFocus(Qt::Key_Tab);
            KeyToFocus(Qt::Key_8);
            EXPECT_EQ(TextOf(box).toStdString(), shown);
            EXPECT_FALSE(box->Edited());
            EXPECT_EQ(Held(Design()), held);
            window.reset();
        }
    }
}

// A trip to the menu bar during which the field's page was hidden was a move: however it
// ends (Escape, Alt, a menu opened and closed) once the page is back, the keyboard is
// where the same clicks without the trip leave it, and what is typed next is never added
// to the text the leave converted.
TEST_F(FocusedField, ATripThatIncludedAMoveEndsWhereThePlainClicksLeaveTheKeyboard)
{
    // The same clicks (another tab's header, then the field's own) within each trip.
    using Step = std::function<void(wMain&)>;
    const Step none = [](wMain&) {};
    const struct {
        const char* name;
        Step start, end;
    } routes[] = {
        {"no trip", none, none},
        {"Alt before, Escape after", [](wMain&) { TapAlt(); },
         [](wMain& w) {
             ASSERT_TRUE(w.menuWidget()->hasFocus());
             KeyToFocus(Qt::Key_Escape);
         }},
        {"Alt before, Alt after", [](wMain&) { TapAlt(); }, [](wMain&) { TapAlt(); }},
        {"Alt+F and Escape before, Escape after",
         [](wMain&) {
             KeyToFocus(Qt::Key_F, Qt::AltModifier);
             ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the File menu opens";
             KeyToFocus(Qt::Key_Escape);
         },
         [](wMain&) { KeyToFocus(Qt::Key_Escape); }},
        {"Alt before, the File menu opened and closed after", [](wMain&) { TapAlt(); },
         [](wMain&) {
             KeyToFocus(Qt::Key_Down);
             ASSERT_NE(QApplication::activePopupWidget(), nullptr) << "the File menu opens";
             KeyToFocus(Qt::Key_Escape);
             KeyToFocus(Qt::Key_Escape);
         }},
    };
    const struct {
        const char* box;
        const char* typed;
        const char* tab;
    } boxes[] = {
        {"efReserve", "500", "Tank Volumes"},
        {"efLateralLength", "12.34", "Chart"},
    };
    for (const auto& b : boxes) {
        std::string shown, focus;
        std::vector<float> held;
        for (const auto& r : routes) {
            SCOPED_TRACE(QStringLiteral("%1: %2").arg(b.box, r.name).toStdString());
            wMain& w = OpenActive();
            Click(w.rbDosing(1)); // timed dosing
            platform::Control* box = w.Find(b.box);
            Reveal(box);
            const QString home = w.tabMain->Caption(w.tabMain->Value());
            SelectAllAndType(box, b.typed);
            r.start(w);
            ClickTab(w, b.tab);
            ClickTab(w, home);
            r.end(w);
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
            KeyToFocus(Qt::Key_7);
            QWidget* f = QApplication::focusWidget();
            EXPECT_NE(f, w.menuWidget()) << "the keyboard stays in the menu bar";
            EXPECT_FALSE(box->Edited());
            if (shown.empty()) {
                shown = TextOf(box).toStdString(), held = Held(Design()), focus = ClassOf(f);
                ASSERT_NE(shown, b.typed) << "leaving the field tidies or converts it";
            } else {
                EXPECT_EQ(TextOf(box).toStdString(), shown);
                EXPECT_EQ(Held(Design()), held);
                EXPECT_EQ(ClassOf(f), focus) << "as the plain clicks leave it";
            }
            window.reset();
        }
    }
}

// Letters typed with Alt held, where no shortcut claims them, meet the box's key filter as
// the same letters typed alone: a number box drops them, a text box takes them. Alt+F
// still opens the File menu and types nothing.
TEST_F(FocusedField, LettersTypedWithAltMeetTheKeyFilter)
{
    const struct {
        const char* box;
        const char* other;
    } boxes[] = {
        {"efLateralLength", "efLateralsPerCell"}, {"efManifoldLift", "efManifoldLength"},
        {"efAddon", "efLateralLength"},           {"cboResidualHead", "cboOrificeSpacing"},
        {"efReserve", "efSurge"},                 {"efProjectName1", "efProjectName2"},
    };
    auto run = [&](const char* boxName, const char* otherName, Qt::KeyboardModifiers mods) {
        wMain& w = OpenActive();
        Click(w.rbDosing(1)); // timed dosing
        platform::Control* box = w.Find(boxName);
        Reveal(box);
        SelectAllAndType(box, "1");
        for (Qt::Key k : {Qt::Key_P, Qt::Key_X, Qt::Key_C}) Key(box, k, mods);
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        QTest::keyClicks(LineOf(box), "2");
        return LeaveAndSave(w, box, LineOf(box)->text(), otherName);
    };
    for (const auto& b : boxes) {
        SCOPED_TRACE(b.box);
        EXPECT_EQ(run(b.box, b.other, Qt::AltModifier), run(b.box, b.other, Qt::NoModifier));
    }
    const auto plain = run("efLateralLength", "efLateralsPerCell", Qt::NoModifier);
    EXPECT_EQ(std::get<0>(plain), "12");

    wMain& w = OpenActive();
    platform::Control* box = w.Find("efLateralLength");
    Reveal(box);
    SelectAllAndType(box, "1");
    KeyToFocus(Qt::Key_F, Qt::AltModifier);
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr) << "Alt+F opens the File menu";
    EXPECT_EQ(menu->title().remove('&'), "File");
    KeyToFocus(Qt::Key_Escape);
    KeyToFocus(Qt::Key_Escape);
    EXPECT_EQ(LineOf(box)->text(), "1");
    EXPECT_TRUE(box->HasFocus());
}

// The menu bar keeps the keyboard while it is in keyboard mode, wherever the mouse is: the
// mouse resting on the bar's empty end takes the highlight off the titles, and the arrows,
// a menu's letter and a digit typed then never reach the field. The box, the window and
// the saved file end as after the same keys with the mouse left alone.
TEST_F(FocusedField, TheMenuBarKeepsTheKeyboardWhileInKeyboardModeWhereverTheMouseIs)
{
    const struct {
        const char* box;
        const char* typed;
        const char* other;
    } boxes[] = {{"efLateralLength", "12", "efLateralsPerCell"}, {"efProjectName1", "Lake", "efProjectName2"}};
    const Qt::Key keys[] = {Qt::Key_Right, Qt::Key_Left, Qt::Key_Down, Qt::Key_E};
    auto run = [&](const char* boxName, const char* typed, const char* otherName, Qt::Key key, bool mouse) {
        wMain& w = OpenActive();
        platform::Control* box = w.Find(boxName);
        Reveal(box);
        SelectAllAndType(box, typed);
        TapAlt();
        QWidget* bar = w.menuWidget();
        EXPECT_TRUE(bar->hasFocus());
        if (mouse) {
            // Through the window, as the pointer moves: from the page onto the bar's empty end.
            QTest::mouseMove(w.windowHandle(), w.rect().center());
            QTest::mouseMove(w.windowHandle(), bar->mapTo(&w, QPoint(bar->width() - 4, bar->height() / 2)));
            QApplication::processEvents();
            EXPECT_EQ(static_cast<QMenuBar*>(bar)->activeAction(), nullptr) << "no title is highlighted";
        }
        KeyToFocus(key);
        KeyToFocus(Qt::Key_7);
        QWidget* f = QApplication::focusWidget();
        QWidget* popup = QApplication::activePopupWidget();
        EXPECT_TRUE(f == bar || popup) << "the keyboard went to " << ClassOf(f);
        const QString text = LineOf(box)->text();
        while (QApplication::activePopupWidget()) KeyToFocus(Qt::Key_Escape);
        return LeaveAndSave(w, box, text, otherName);
    };
    for (const auto& b : boxes)
        for (Qt::Key key : keys) {
            SCOPED_TRACE(QStringLiteral("%1: %2").arg(b.box, QKeySequence(key).toString()).toStdString());
            const auto [typed, shown, file] = run(b.box, b.typed, b.other, key, false);
            EXPECT_EQ(typed, b.typed);
            const auto [typedOver, shownOver, fileOver] = run(b.box, b.typed, b.other, key, true);
            EXPECT_EQ(typedOver, typed);
            EXPECT_EQ(shownOver, shown);
            EXPECT_TRUE(fileOver == file) << "the saved files differ";
        }
}
