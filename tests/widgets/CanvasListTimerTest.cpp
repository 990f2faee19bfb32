// Canvases, the hierarchical check-box list, control arrays and timers.
#include "WidgetFixture.h"

#include "platform/widgets/Canvas.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/ListBox.h"
#include "platform/widgets/Timer.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

using namespace platform;

// Render stacks three layers: the backdrop at the bottom, what Paint draws over it, and the
// Surface drawn outside Paint on top. Here the green 5x5 corner comes from the Surface, the red
// left half from Paint and the blue right half from the backdrop, with Paint called once.
TEST(Canvas, BackdropPaintAndSurfaceDrawInOrder)
{
    WidgetWindow w;
    auto* cv = w.add<Canvas>(60, 90, 20, 20);
    auto backdrop = std::make_shared<QImage>(20, 20, QImage::Format_ARGB32);
    backdrop->fill(Qt::blue);
    cv->SetBackdrop(backdrop);
    int paints = 0;
    cv->Paint = [&](QPainter& g) {
        ++paints;
        g.fillRect(0, 0, 10, 20, Qt::red);
    };
    {
        QPainter p(&cv->Surface()); // drawing outside the Paint event
        p.fillRect(0, 0, 5, 5, Qt::green);
    }
    QImage img = cv->Render();
    EXPECT_EQ(paints, 1);
    EXPECT_EQ(img.pixelColor(2, 2), QColor(Qt::green));
    EXPECT_EQ(img.pixelColor(7, 10), QColor(Qt::red));
    EXPECT_EQ(img.pixelColor(15, 10), QColor(Qt::blue));
    cv->Refresh(true); // erases what code drew
    // With the Surface cleared, (2, 2) shows Paint's red.
    EXPECT_EQ(cv->Render().pixelColor(2, 2), QColor(Qt::red));
    cv->SetBackdrop(nullptr); // a missing picture leaves it blank
    EXPECT_EQ(cv->Render().pixelColor(15, 10).alpha(), 0);
}

// Drawing on the Surface from inside Paint must not schedule another paint, or the count would
// keep rising; the first paints get 50 ms to settle and the next 100 ms must bring none.
TEST(Canvas, PaintHandlerMayDrawOnSurfacesWithoutRepaintingForever)
{
    WidgetWindow w;
    auto* cv = w.add<Canvas>(60, 90, 20, 20);
    int paints = 0;
    cv->Paint = [&](QPainter&) {
        ++paints;
        QPainter p(&cv->Surface());
        p.fillRect(0, 0, 4, 4, Qt::black);
    };
    w.window->show();
    QTest::qWait(50);
    const int settled = paints;
    QTest::qWait(100);
    EXPECT_EQ(paints, settled);
}

TEST(ControlArrayTest, GrowsWithTheNextIndex)
{
    WidgetWindow w;
    ControlArray<StaticText> labels;
    // Each new label takes the current count as its Index and appends itself, so an index matches
    // its position.
    auto make = [&]() {
        auto* st = w.add<StaticText>(318, 648, 30, 20);
        st->Index = labels.Count();
        labels.Append(st);
        return st;
    };
    labels.NewElement = make;
    // Placing at index 0 an element that make has already appended leaves the count at one.
    labels.Place(0, make());
    EXPECT_EQ(labels.Count(), 1);
    StaticText* added = labels.NewElement();
    EXPECT_EQ(added->Index, 1);
    EXPECT_EQ(labels(1), added);
    // An index past the end reads as null.
    EXPECT_EQ(labels(2), nullptr);
}

TEST(ListBoxTest, FoldersExpandIntoChildRowsAndCollapseRemovesThem)
{
    WidgetWindow w;
    auto* lb = w.add<ListBox>(60, 90, 200, 150);
    lb->SetHierarchical(true);
    lb->SetColumnType(0, ListBox::TypeCheckbox);
    std::vector<int> expanded;
    // Rows added while ExpandRow runs become the folder's children, inserted right below it;
    // LastIndex there is the child just added.
    lb->ExpandRow = [&](int row) {
        expanded.push_back(row);
        lb->AddRow("pump A");
        lb->SetCellTag(lb->LastIndex(), 0, "P");
        lb->AddRow("pump B");
    };
    lb->AddFolder("Chart 1");
    lb->SetCellTag(0, 0, "C");
    lb->AddFolder("Chart 2");
    lb->AddRow("Old chart (Discontinued)");
    lb->SetCellType(2, 0, ListBox::TypeNormal);
    EXPECT_EQ(lb->ListCount(), 3);
    lb->SetExpanded(0, true);
    EXPECT_EQ(expanded, std::vector<int>{0});
    ASSERT_EQ(lb->ListCount(), 5);
    EXPECT_EQ(lb->Cell(1, 0), "pump A");
    EXPECT_EQ(lb->CellTag(1, 0).toString(), "P");
    EXPECT_EQ(lb->Cell(3, 0), "Chart 2"); // children sit right below their folder
    EXPECT_EQ(lb->CellTag(0, 0).toString(), "C");
    // Collapsing removes the two children and leaves the plain row at index 2 with its own cell
    // type.
    lb->SetExpanded(0, false);
    EXPECT_EQ(lb->ListCount(), 3);
    EXPECT_FALSE(lb->RowIsFolder(2));
    EXPECT_EQ(lb->CellType(2, 0), ListBox::TypeNormal);
}

// Rows are found through a table kept beside the tree: every change of shape, by the
// program, a sort or a folder opening and closing, numbers them anew.
TEST(ListBoxTest, RowNumbersFollowEveryChangeOfShape)
{
    WidgetWindow w;
    auto* lb = w.add<ListBox>(60, 90, 200, 150);
    lb->SetHierarchical(true);
    lb->ExpandRow = [&](int) { lb->AddRow("child"); };
    const auto rows = [&] {
        QStringList texts;
        for (int r = 0; r < lb->ListCount(); ++r) texts << lb->Cell(r, 0);
        return texts;
    };
    for (const char* text : {"c", "a", "b"}) lb->AddRow(text);
    EXPECT_EQ(lb->LastIndex(), 2);
    lb->InsertRow(1, "d");
    // LastIndex points at the row just inserted, not at the end of the list.
    EXPECT_EQ(lb->LastIndex(), 1);
    EXPECT_EQ(rows(), QStringList({"c", "d", "a", "b"}));
    lb->RemoveRow(0);
    // Looked up between each change, so a table a change leaves stale is read.
    ASSERT_EQ(rows(), QStringList({"d", "a", "b"}));
    for (int r = 0; r < lb->ListCount(); ++r) lb->SetRowTag(r, lb->Cell(r, 0));
    lb->SetListIndex(0);
    ASSERT_EQ(lb->ListIndex(), 0);
    // Ascending, then the same heading again: descending. The selection and the tags go with their rows.
    const struct {
        QStringList order;
        int selected; // where "d" went
    } sorts[] = {{{"a", "b", "d"}, 2}, {{"d", "b", "a"}, 0}};
    // Sorting the same column twice flips the order: "d" moves from row 0 to row 2 ascending, then
    // back to 0 descending, and its tag and the selection move with it.
    for (const auto& sorted : sorts) {
        lb->Sort(0);
        EXPECT_EQ(lb->ListIndex(), sorted.selected);
        EXPECT_EQ(rows(), sorted.order);
        for (int r = 0; r < lb->ListCount(); ++r) EXPECT_EQ(lb->RowTag(r).toString(), sorted.order.value(r)) << r;
    }
    // A third sort on the same column is ascending again.
    lb->Sort(0);
    EXPECT_EQ(rows(), QStringList({"a", "b", "d"}));
    lb->AddFolder("f");
    lb->SetExpanded(3, true);
    // A row added outside ExpandRow goes to the end of the list, after the open folder's child.
    lb->AddRow("e");
    EXPECT_EQ(lb->LastIndex(), 5);
    EXPECT_EQ(rows(), QStringList({"a", "b", "d", "f", "child", "e"}));
    lb->SetListIndex(5);
    lb->SetRowTag(5, 7);
    // Collapsing removes row 4, so the selected row 5 becomes 4 and keeps its tag 7.
    lb->SetExpanded(3, false);
    EXPECT_EQ(rows(), QStringList({"a", "b", "d", "f", "e"}));
    EXPECT_EQ(lb->ListIndex(), 4);
    EXPECT_EQ(lb->RowTag(4).toInt(), 7);
    lb->DeleteAllRows();
    EXPECT_EQ(lb->ListCount(), 0);
    // An empty list has no selection, read as -1.
    EXPECT_EQ(lb->ListIndex(), -1);
    lb->AddRow("z");
    EXPECT_EQ(lb->LastIndex(), 0);
    EXPECT_EQ(rows(), QStringList({"z"}));
}

TEST(ListBoxTest, CheckStatesThreeWaysAndCellActionOnlyFromTheUser)
{
    WidgetWindow w;
    auto* lb = w.add<ListBox>(60, 90, 200, 150);
    lb->SetHierarchical(true);
    lb->SetColumnType(0, ListBox::TypeCheckbox);
    lb->AddFolder("Chart 1");
    lb->AddRow("pump");
    std::vector<std::pair<int, int>> actions;
    lb->CellAction = [&](int row, int col) { actions.push_back({row, col}); };
    lb->SetCellState(0, 0, 2);
    EXPECT_EQ(lb->CellState(0, 0), 2);
    EXPECT_TRUE(lb->CellCheck(0, 0)); // mixed reads as checked
    // Changes made from code, by state or by check, raise no CellAction.
    lb->SetCellCheck(1, 0, true);
    EXPECT_TRUE(actions.empty());
    // The user's click, as the view applies it.
    auto* tree = static_cast<QTreeWidget*>(lb->Widget());
    // Row 1 is a top-level item because the folder was never expanded; changing its check on the
    // tree raises exactly one CellAction with its row and column.
    tree->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0], std::make_pair(1, 0));
    EXPECT_EQ(lb->CellState(1, 0), 0);
}

TEST(ListBoxTest, HeadingsAndColumnWidths)
{
    WidgetWindow w;
    auto* lb = w.add<ListBox>(39, 81, 301, 119);
    lb->SetColumnCount(2);
    // One width given for two columns sets the first column to 100 pixels.
    lb->SetColumnWidths("100");
    lb->SetHeadings({"File", "Project Name"});
    EXPECT_TRUE(lb->HasHeading());
    EXPECT_EQ(lb->Heading(1), "Project Name");
    EXPECT_EQ(static_cast<QTreeWidget*>(lb->Widget())->columnWidth(0), 100);
    lb->AddRow(QStringList{"a.kvkp", "House"});
    lb->SetRowTag(0, 3);
    EXPECT_EQ(lb->RowTag(0).toInt(), 3);
    int changes = 0;
    lb->Change = [&] { ++changes; };
    // SetListIndex from code raises Change once.
    lb->SetListIndex(0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(lb->ListIndex(), 0);
}

TEST(TimerTest, SingleShotFiresOnceAndIsOffAfterwards)
{
    Timer t;
    int fired = 0;
    t.Action = [&] { ++fired; };
    // A 10 ms single shot fires once within the 80 ms wait and then switches the mode to off.
    t.SetPeriod(10);
    t.SetMode(Timer::ModeSingle);
    QTest::qWait(80);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(t.GetMode(), Timer::ModeOff);
    t.SetMode(Timer::ModeSingle);
    // Disabling after arming keeps the timer from firing at all.
    t.SetEnabled(false);
    QTest::qWait(40);
    EXPECT_EQ(fired, 1);
}
