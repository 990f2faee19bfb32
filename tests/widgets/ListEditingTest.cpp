// Editable cells, cell keys, cell backgrounds, sorting and the selection that stays.
#include "WidgetFixture.h"

#include "platform/widgets/ListBox.h"

#include <QApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPainter>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace platform;

namespace {
ListBox* sizes(WidgetWindow& w)
{
    auto* lb = w.add<ListBox>(60, 70, 200, 150);
    lb->SetColumnCount(2);
    lb->SetHeadings({"Size", "ID"});
    lb->SetColumnType(1, ListBox::TypeEditable);
    lb->AddRow(QStringList{"2", "2.067"});
    lb->AddRow(QStringList{"1", "1.049"});
    return lb;
}
} // namespace

TEST(ListEditing, CellTextChangeFromTheEditorAndFromCode)
{
    WidgetWindow w;
    ListBox* lb = sizes(w);
    w.window->show();
    std::vector<std::pair<int, int>> changes;
    QStringList keys;
    lb->CellTextChange = [&](int r, int c) { changes.push_back({r, c}); };
    lb->CellKeyDown = [&](int, int, const QString& key) {
        keys << key;
        return key == "x"; // letters are refused
    };
    lb->SetCell(1, 1, "1.05");
    ASSERT_EQ(changes.size(), 1u);
    lb->EditCell(0, 1);
    auto* editor = lb->Widget()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "2x1");
    QTest::keyClick(editor, Qt::Key_X, Qt::AltModifier); // typed on Linux unless refused
    QInputMethodEvent composed;
    composed.setCommitString("x3");
    QApplication::sendEvent(editor, &composed);
    EXPECT_EQ(editor->text(), "213");
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::qWait(10); // the view commits an editor's text on its next turn
    EXPECT_EQ(lb->Cell(0, 1), "213");
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1], std::make_pair(0, 1));
    EXPECT_EQ(keys.mid(0, 3), (QStringList{"2", "x", "1"}));
    // Column 0 is not editable.
    lb->EditCell(0, 0);
    QTest::qWait(10);
    EXPECT_EQ(lb->Widget()->findChildren<QLineEdit*>().size() > 0 && lb->Widget()->findChild<QLineEdit*>()->isVisible(),
              false);
}

TEST(ListEditing, SortingUnlessTheHandlerTakesItAndPaintedBackgrounds)
{
    WidgetWindow w;
    ListBox* lb = sizes(w);
    bool handlerSorts = true;
    lb->SortColumn = [&](int) { return handlerSorts; };
    auto* tree = static_cast<QTreeWidget*>(lb->Widget());
    emit tree->header()->sectionClicked(0);
    EXPECT_EQ(lb->Cell(0, 0), "2");
    handlerSorts = false;
    emit tree->header()->sectionClicked(0);
    EXPECT_EQ(lb->Cell(0, 0), "1");

    int painted = 0;
    lb->CellBackgroundPaint = [&](QPainter& g, int, int) {
        ++painted;
        g.fillRect(0, 0, 4, 4, Qt::red);
        return true;
    };
    w.window->show();
    lb->Widget()->grab();
    EXPECT_GE(painted, 4);
}

TEST(ListEditing, AWindowClosedWithAnEditorOpenTellsNoOne)
{
    // The list box goes before its view; the editor still open commits as the
    // window's focus moves, with no list box left to raise its change.
    auto w = std::make_unique<WidgetWindow>();
    ListBox* lb = sizes(*w);
    w->add<PushButton>(60, 20, 80, 24);
    w->window->show();
    w->window->activateWindow();
    int changes = 0;
    lb->CellTextChange = [&](int, int) { ++changes; };
    lb->EditCell(0, 1);
    QTest::qWait(10);
    auto* editor = lb->Widget()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    QTest::keyClicks(editor, "9");
    w.reset();
    EXPECT_EQ(changes, 0);
}

// Text typed into a cell and not yet handed over reaches the program when it asks for it,
// and before rows are emptied or removed; the handler sees the rows as they were typed in.
TEST(ListEditing, TypedTextIsHandedOverBeforeItsEditorGoes)
{
    const struct {
        const char* name;
        std::function<void(ListBox&)> act;
    } cases[] = {
        {"CommitEdit", [](ListBox& lb) { lb.CommitEdit(); }},
        {"DeleteAllRows", [](ListBox& lb) { lb.DeleteAllRows(); }},
        {"RemoveRow", [](ListBox& lb) { lb.RemoveRow(1); }},
        {"a handler that empties the list", [](ListBox& lb) {
             lb.CellTextChange = [&lb, seen = lb.CellTextChange](int r, int c) {
                 seen(r, c);
                 lb.DeleteAllRows();
             };
             lb.CommitEdit();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WidgetWindow w;
        ListBox* lb = sizes(w);
        w.window->show();
        QStringList seen;
        lb->CellTextChange = [&](int r, int col) { seen << QStringLiteral("%1,%2:%3").arg(r).arg(col).arg(lb->Cell(r, col)); };
        lb->CommitEdit(); // no editor open: nothing to hand over
        lb->EditCell(0, 1);
        auto* editor = lb->Widget()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        editor->selectAll();
        QTest::keyClicks(editor, "21");
        c.act(*lb);
        EXPECT_EQ(seen, QStringList{"0,1:21"});
        QTest::qWait(10);
        EXPECT_TRUE(lb->Widget()->findChildren<QLineEdit*>().isEmpty() || !editor->isVisible());
        lb->CommitEdit(); // handed over once only
        EXPECT_EQ(seen.size(), 1);
    }
}

TEST(ListEditing, AnEditorClosedUnchangedOrAlreadyHandedOverRaisesNothingMore)
{
    WidgetWindow w;
    ListBox* lb = sizes(w);
    w.window->show();
    int changes = 0;
    lb->CellTextChange = [&](int, int) { ++changes; };
    lb->EditCell(1, 1);
    lb->CommitEdit(); // nothing typed
    EXPECT_EQ(changes, 0);
    QTest::qWait(10);
    lb->EditCell(1, 1);
    QLineEdit* editor = nullptr;
    for (QLineEdit* e : lb->Widget()->findChildren<QLineEdit*>())
        if (e->isVisible()) editor = e;
    ASSERT_NE(editor, nullptr);
    editor->end(false);
    QTest::keyClicks(editor, "5");
    QTest::keyClick(editor, Qt::Key_Return);
    QTest::qWait(10);
    EXPECT_EQ(changes, 1);
    lb->CommitEdit();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(lb->Cell(1, 1), "1.0495");
}
