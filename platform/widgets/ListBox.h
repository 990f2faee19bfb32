#pragma once
// A list box with the framework's row model: rows are numbered from 0 in the order
// they show. In a hierarchical list a folder row raises ExpandRow when it opens, and
// rows added while that event runs become its children, right below it; closing a
// folder removes its children. Check-box cells have three states (0 unchecked,
// 1 checked, 2 mixed); CellAction is raised only by the user's clicks.
#include "platform/widgets/Control.h"

#include <QHash>
#include <QPersistentModelIndex>
#include <QPointer>
#include <QStringList>
#include <QVariant>

class QPainter;
class QTreeWidget;
class QTreeWidgetItem;

namespace platform {

class ListBox : public Control {
    Q_OBJECT
public:
    enum CellTypes { TypeDefault = 0, TypeNormal = 1, TypeCheckbox = 2, TypeEditable = 3 };

    explicit ListBox(Window* w);

    // Layout
    void SetColumnCount(int n);
    int ColumnCount() const;
    void SetColumnWidths(const QString& widths); // "100" or "100,*": pixels, the last takes the rest
    void SetHeadings(const QStringList& headings); // empty: no heading row
    bool HasHeading() const;
    QString Heading(int column) const;
    void SetHierarchical(bool on);
    bool Hierarchical() const { return hierarchical_; }
    void SetMultipleSelection(bool on);
    void SetColumnType(int column, int type);
    int ColumnType(int column) const;

    // Rows
    int ListCount() const;
    int LastIndex() const { return lastIndex_; }
    void AddRow(const QStringList& cells);
    void AddRow(const QString& text) { AddRow(QStringList{text}); }
    void AddFolder(const QString& text);
    void InsertRow(int row, const QString& text);
    void RemoveRow(int row);
    void DeleteAllRows();
    QString Cell(int row, int column) const;
    void SetCell(int row, int column, const QString& text);
    QString List(int row) const { return Cell(row, 0); }
    QVariant RowTag(int row) const;
    void SetRowTag(int row, const QVariant& tag);
    QVariant CellTag(int row, int column) const;
    void SetCellTag(int row, int column, const QVariant& tag);
    int CellType(int row, int column) const;
    void SetCellType(int row, int column, int type);
    int CellState(int row, int column) const;
    void SetCellState(int row, int column, int state); // raises no event
    bool CellCheck(int row, int column) const;          // true when checked or mixed
    void SetCellCheck(int row, int column, bool on);
    bool RowIsFolder(int row) const;
    bool Expanded(int row) const;
    void SetExpanded(int row, bool on); // opening runs ExpandRow

    // Selection
    int ListIndex() const; // the first selected row, -1 for none
    void SetListIndex(int row);
    bool Selected(int row) const;
    void SetSelected(int row, bool on);
    int SelCount() const;

    // Editing: a cell of an editable column (or cell) opens an editor on a click or EditCell.
    void EditCell(int row, int column);
    // Hands the text typed into an open editor over and closes it, raising CellTextChange
    // as the editor's own close would; nothing when no editor is open. Buttons that take
    // no focus call it before they act, and emptying or removing rows does it first.
    void CommitEdit();
    // A row stays selected once one is: the user cannot clear the selection.
    bool RequiresSelection = false;
    // Rows can be dragged to another place.
    void SetDragReorder(bool on);
    // The heading a click sorts by (-1 none) and whether the list sorts itself.
    int SortedColumn() const { return sortColumn_; }
    void Sort(int column);

    std::function<void()> Change;
    std::function<void(int row, int column)> CellAction;
    std::function<void(int row)> ExpandRow;
    std::function<void(int row)> CollapseRow;
    // Raised when a cell's text changes, by the user's edit or by SetCell.
    std::function<void(int row, int column)> CellTextChange;
    // True consumes the click (no selection, no editing).
    std::function<bool(int row, int column, int x, int y)> CellClick;
    // Keys typed into a cell's editor; true consumes the key.
    std::function<bool(int row, int column, const QString& key)> CellKeyDown;
    // Paints a cell's background (painter at the cell's origin); true when it did.
    std::function<bool(QPainter& g, int row, int column)> CellBackgroundPaint;
    // True allows the row to be dragged.
    std::function<bool(int row)> DragRow;
    // A dragged row dropped before newPosition; true when the handler moved the rows itself.
    std::function<bool(int newPosition, int parentRow)> DragReorderRows;
    // A heading was clicked; true when the list is not to sort itself.
    std::function<bool(int column)> SortColumn;

    // Used by the list's view and delegate.
    QTreeWidgetItem* item(int row) const;
    int rowOf(QTreeWidgetItem* it) const;
    void raiseCellTextChange(int row, int column);
    void editorOpened(QWidget* editor, const QModelIndex& index);
    // The cell editor on a trip to the menu bar: it stays open with its typing, which
    // goes on when the keyboard comes back. Hidden meanwhile, or with the keyboard
    // arriving anywhere else, the trip was a move: the typed text is handed over.
    void editorLeftForMenuBar(QWidget* editor);
    void editorFocusIn(QWidget* editor, Qt::FocusReason reason);
    void editorHiddenOrDisabled(QWidget* editor);
    int sortColumn_ = -1;
    int editDepth_ = 0;

private:
    // Rows in order and each item's row, rebuilt on demand after the tree changes
    // shape, so looking a row up does not walk the list.
    void knowRows() const;
    void forgetRows() { rowsKnown_ = false; }
    void appendItem(QTreeWidgetItem* it);
    void applyCheckable(QTreeWidgetItem* it, int column);
    void onExpanded(QTreeWidgetItem* it);
    void onCollapsed(QTreeWidgetItem* it);
    void onItemChanged(QTreeWidgetItem* it, int column);
    void OnDoubleClick() override;

    QTreeWidget* tree_;
    bool hierarchical_ = false;
    int lastIndex_ = -1;
    int codeDepth_ = 0;                       // > 0 while the program changes cells
    QTreeWidgetItem* expanding_ = nullptr;    // folder whose ExpandRow is running
    std::vector<int> columnTypes_;
    QString columnWidths_;
    mutable std::vector<QTreeWidgetItem*> rows_;
    mutable QHash<const QTreeWidgetItem*, int> rowIndex_;
    mutable bool rowsKnown_ = false;
    QPointer<QWidget> editor_;          // the cell editor last opened, while it is open
    QPersistentModelIndex editorIndex_; // and the cell it edits
    bool editorAway_ = false;           // the editor is open with the keyboard on the menu bar
    KeptCaret editorCaret_;
};

} // namespace platform
