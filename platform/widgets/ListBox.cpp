/*
 * Builds the list box on a QTreeWidget, with a view subclass that routes clicks, drags and drops
 * to the list box's handlers, and a delegate that opens editors, forwards their keys and paints
 * cell backgrounds. Rows are numbered through a cached list of top-level items and the children of
 * expanded ones. Any model or expand signal marks that cache stale, and the next lookup rebuilds
 * it. Depth guards around programmatic writes raise codeDepth_, which stops itemChanged and
 * selection signals from reaching handlers as user actions. Setters then raise their own events
 * under CodeChange.
 */
#include "platform/widgets/ListBox.h"

#include "platform/widgets/Events.h"
#include "platform/widgets/Window.h"

#include <QApplication>
#include <QDropEvent>
#include <QFocusEvent>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <utility>

namespace platform {

namespace {
// The view: cell clicks, the selection that must stay, drags and drops.
class ListView : public QTreeWidget {
public:
    explicit ListView(ListBox* owner) : owner_(owner) {}

protected:
    void mousePressEvent(QMouseEvent* e) override
    {
        // A CellClick handler that returns true swallows the press, so Qt neither selects nor
        // starts editing. x and y are relative to the cell's top-left corner: a press at (130, 45)
        // in a cell at (100, 40) passes 30 and 5.
        const QModelIndex index = indexAt(e->pos());
        if (QTreeWidgetItem* it = itemFromIndex(index)) {
            const QRect cell = visualRect(index);
            const int row = owner_->rowOf(it);
            if (DeliverResult<bool, int, int, int, int>(owner_->CellClick, false, row, index.column(),
                                                        e->pos().x() - cell.x(), e->pos().y() - cell.y()))
                return;
        } else if (owner_->RequiresSelection && !selectedItems().isEmpty()) {
            return; // a click below the rows keeps the selected row
        }
        QTreeWidget::mousePressEvent(e);
    }

    void startDrag(Qt::DropActions actions) override
    {
        QTreeWidgetItem* it = currentItem();
        if (!it) return;
        // With no DragRow handler any row may be dragged. With one, a false answer cancels the
        // drag, and so does a caught failure, which yields the false fallback.
        if (owner_->DragRow && !DeliverResult<bool, int>(owner_->DragRow, false, owner_->rowOf(it))) return;
        QTreeWidget::startDrag(actions);
    }

    void dropEvent(QDropEvent* e) override
    {
        QTreeWidgetItem* target = itemAt(e->position().toPoint());
        // The drop position is the target's row, one more when the indicator is below it, or
        // ListCount past the last row. A drop below row 3 gives 4. The parent row is always passed
        // as -1.
        int position = target ? owner_->rowOf(target) : owner_->ListCount();
        if (target && dropIndicatorPosition() == QAbstractItemView::BelowItem) ++position;
        // A true answer means the handler moved the rows itself. The drop is then accepted as
        // IgnoreAction, and Qt's own InternalMove handling is skipped.
        if (DeliverResult<bool, int, int>(owner_->DragReorderRows, false, position, -1)) {
            e->setDropAction(Qt::IgnoreAction);
            e->accept();
            return;
        }
        QTreeWidget::dropEvent(e);
    }

private:
    ListBox* owner_;
};

// The delegate: editors for editable cells, their keys, and painted cell backgrounds.
// It belongs to the view, which outlives the list box when a window goes: an editor
// still open then commits as focus moves, and must find no list box to tell.
class ListDelegate : public QStyledItemDelegate {
public:
    ListDelegate(ListBox* owner, QObject* parent) : QStyledItemDelegate(parent), owner_(owner) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // No editor opens for a destroyed list box, an item that is not a row, or a cell whose
        // resolved type is not editable, even when the item still carries the editable flag.
        if (!owner_) return nullptr;
        auto* tree = static_cast<QTreeWidget*>(owner_->Widget());
        QTreeWidgetItem* it = tree->itemFromIndex(index);
        if (!it || owner_->CellType(owner_->rowOf(it), index.column()) != ListBox::TypeEditable) return nullptr;
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        // The row and column are stored on the editor because the event filter only receives the
        // editor object.
        editor->installEventFilter(const_cast<ListDelegate*>(this));
        editor->setProperty("listRow", owner_->rowOf(it));
        editor->setProperty("listColumn", index.column());
        owner_->editorOpened(editor, index);
        return editor;
    }

    void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override
    {
        if (!owner_) return;
        // The text is compared before and after the write, so CellTextChange is raised only when
        // the commit changed it. editDepth_ keeps the resulting itemChanged signal from raising
        // CellAction.
        const QString before = index.data(Qt::DisplayRole).toString();
        ++owner_->editDepth_;
        QStyledItemDelegate::setModelData(editor, model, index);
        --owner_->editDepth_;
        if (index.data(Qt::DisplayRole).toString() != before)
            owner_->raiseCellTextChange(editor->property("listRow").toInt(), index.column());
    }

    void paint(QPainter* p, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        if (owner_ && owner_->CellBackgroundPaint) {
            auto* tree = static_cast<QTreeWidget*>(owner_->Widget());
            if (QTreeWidgetItem* it = tree->itemFromIndex(index)) {
                // The painter is moved to the cell's origin and clipped to the cell, so the
                // handler draws in cell coordinates inside the cell. Whatever the handler returns,
                // the normal item painting is drawn on top afterwards.
                p->save();
                p->translate(option.rect.topLeft());
                p->setClipRect(QRect(QPoint(0, 0), option.rect.size()));
                DeliverResult<bool, QPainter&, int, int>(owner_->CellBackgroundPaint, false, *p, owner_->rowOf(it),
                                                          index.column());
                p->restore();
            }
        }
        QStyledItemDelegate::paint(p, option, index);
    }

protected:
    bool eventFilter(QObject* editor, QEvent* e) override
    {
        if (e->type() == QEvent::KeyPress && owner_ && owner_->CellKeyDown) {
            // A key the handler consumes returns true, so the editor never sees it. Keys for which
            // Keys::FromEvent gives no name skip the handler.
            const QString key = Keys::FromEvent(*static_cast<QKeyEvent*>(e));
            if (!key.isEmpty() &&
                DeliverResult<bool, int, int, const QString&>(owner_->CellKeyDown, false, editor->property("listRow").toInt(),
                                                              editor->property("listColumn").toInt(), key))
                return true;
        }
        if (owner_) {
            QWidget* w = static_cast<QWidget*>(editor);
            switch (e->type()) {
            case QEvent::FocusOut:
                // The delegate would hand the text over and close the editor: Alt is no move.
                if (static_cast<QFocusEvent*>(e)->reason() == Qt::MenuBarFocusReason) {
                    // Returning here skips the base filter, which would commit the text and close
                    // the editor on this focus loss.
                    owner_->editorLeftForMenuBar(w);
                    return false;
                }
                break;
            case QEvent::FocusIn: owner_->editorFocusIn(w, static_cast<QFocusEvent*>(e)->reason()); break;
            case QEvent::Hide:
            case QEvent::EnabledChange: owner_->editorHiddenOrDisabled(w); break;
            default: break;
            }
        }
        // Text committed by an input method is offered to CellKeyDown through
        // Keys::FilterCommitted, with the row and column taken from the editor.
        if (e->type() == QEvent::InputMethod && owner_ && owner_->CellKeyDown) {
            const int row = editor->property("listRow").toInt(), column = editor->property("listColumn").toInt();
            Keys::FilterCommitted(*static_cast<QInputMethodEvent*>(e), [this, row, column](const QString& key) {
                return DeliverResult<bool, int, int, const QString&>(owner_->CellKeyDown, false, row, column, key);
            });
        }
        return QStyledItemDelegate::eventFilter(editor, e);
    }

private:
    QPointer<ListBox> owner_;
};
} // namespace

namespace {
// Item data roles above Qt::UserRole for the cell tag, the per-cell type override and the row tag,
// which is kept on column 0. UserRole + 4, used below, holds the state of cells without a check
// box.
constexpr int TagRole = Qt::UserRole + 1;
constexpr int TypeRole = Qt::UserRole + 2;
constexpr int RowTagRole = Qt::UserRole + 3;

// Scoped increment of a depth counter, so the count drops back even when the guarded code throws.
struct Depth {
    int& d;
    explicit Depth(int& v) : d(v) { ++d; }
    ~Depth() { --d; }
};

// Maps the list's state numbers to Qt's: 1 checked, 2 partially checked, anything else unchecked,
// so 5 reads as unchecked.
Qt::CheckState toQt(int state)
{
    return state == 1 ? Qt::Checked : state == 2 ? Qt::PartiallyChecked : Qt::Unchecked;
}
} // namespace

ListBox::ListBox(Window* w) : Control(w, new ListView(this)), tree_(static_cast<QTreeWidget*>(widget_))
{
    // The delegate is parented to the tree, so it lives as long as the view.
    tree_->setItemDelegate(new ListDelegate(this, tree_));
    tree_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                           QAbstractItemView::EditKeyPressed);
    connect(tree_->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        // The list sorts on a header click unless SortColumn returns true. With no handler, the
        // false fallback lets Sort run.
        if (DeliverResult<bool, int>(SortColumn, false, column)) return;
        Sort(column);
    });
    Watch(tree_->viewport());
    tree_->setColumnCount(1);
    tree_->setHeaderHidden(true);
    tree_->setRootIsDecorated(false);
    tree_->setExpandsOnDoubleClick(false);
    tree_->setUniformRowHeights(true);
    tree_->setSelectionMode(QAbstractItemView::SingleSelection);
    tree_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tree_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    tree_->setIndentation(14);
    tree_->header()->setStretchLastSection(true);
    // Any change of shape renumbers the rows; connected first, so the handlers below see it.
    QAbstractItemModel* model = tree_->model();
    for (auto signal : {&QAbstractItemModel::rowsAboutToBeInserted, &QAbstractItemModel::rowsInserted,
                        &QAbstractItemModel::rowsAboutToBeRemoved, &QAbstractItemModel::rowsRemoved})
        connect(model, signal, this, [this] { forgetRows(); });
    connect(model, &QAbstractItemModel::rowsMoved, this, [this] { forgetRows(); });
    connect(model, &QAbstractItemModel::layoutChanged, this, [this] { forgetRows(); });
    connect(model, &QAbstractItemModel::modelReset, this, [this] { forgetRows(); });
    // Expanding or collapsing changes which children count as rows, so it also invalidates the
    // numbering before onExpanded and onCollapsed ask for a row.
    connect(tree_, &QTreeWidget::itemExpanded, this, [this] { forgetRows(); });
    connect(tree_, &QTreeWidget::itemCollapsed, this, [this] { forgetRows(); });
    connect(tree_, &QTreeWidget::itemExpanded, this, [this](QTreeWidgetItem* it) { onExpanded(it); });
    connect(tree_, &QTreeWidget::itemCollapsed, this, [this](QTreeWidgetItem* it) { onCollapsed(it); });
    connect(tree_, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* it, int c) { onItemChanged(it, c); });
    connect(tree_, &QTreeWidget::itemSelectionChanged, this, [this] {
        // Selection changes made under a Depth guard are left to the setter that made them, which
        // raises Change itself. Only the user's selections are delivered here.
        if (codeDepth_ == 0) Deliver(Change);
    });
    // The keyboard arriving anywhere but the editor kept open for a trip to the menu bar
    // (or the bar itself) is a move: the typed text is handed over as a plain click would.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        // Focus going to no widget, back to the kept editor, or to a menu bar leaves the trip
        // open.
        if (!editorAway_ || !now || now == editor_ || qobject_cast<QMenuBar*>(now)) return;
        CommitEdit();
    });
}

void ListBox::SetColumnCount(int n)
{
    // At least one column is kept. Widths are reapplied because the number of sized columns
    // depends on the count.
    tree_->setColumnCount(qMax(1, n));
    SetColumnWidths(columnWidths_);
}

int ListBox::ColumnCount() const { return tree_->columnCount(); }

void ListBox::SetColumnWidths(const QString& widths)
{
    columnWidths_ = widths;
    const QStringList parts = widths.split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Every column but the last takes a width; the last stretches. Parts that do not parse as an
    // integer, such as "*", leave their column as it was. With 3 columns, "100,50,*" sets columns
    // 0 and 1 to 100 and 50 pixels.
    for (int c = 0; c < parts.size() && c < tree_->columnCount() - 1; ++c) {
        bool ok = false;
        const int px = parts[c].trimmed().toInt(&ok);
        if (ok) tree_->setColumnWidth(c, px);
    }
}

void ListBox::SetHeadings(const QStringList& headings)
{
    tree_->setHeaderHidden(headings.isEmpty());
    if (!headings.isEmpty()) {
        // More headings than columns widen the list, while fewer leave the extra columns
        // unlabelled. Widths are reapplied because the column count may have grown.
        if (headings.size() > tree_->columnCount()) tree_->setColumnCount(int(headings.size()));
        tree_->setHeaderLabels(headings);
        tree_->header()->setSectionsMovable(false);
        tree_->header()->setSectionResizeMode(QHeaderView::Interactive);
        tree_->header()->setStretchLastSection(true);
    }
    SetColumnWidths(columnWidths_);
}

bool ListBox::HasHeading() const { return !tree_->isHeaderHidden(); }

QString ListBox::Heading(int column) const
{
    return tree_->headerItem() ? tree_->headerItem()->text(column) : QString();
}

void ListBox::SetHierarchical(bool on)
{
    hierarchical_ = on;
    tree_->setRootIsDecorated(on);
}

void ListBox::SetMultipleSelection(bool on)
{
    tree_->setSelectionMode(on ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
}

void ListBox::SetColumnType(int column, int type)
{
    if (column < 0) return;
    // Growing the table fills the skipped columns with TypeDefault. The type is applied to every
    // current row under Depth, so the itemChanged signals this causes raise no CellAction.
    if (int(columnTypes_.size()) <= column) columnTypes_.resize(size_t(column + 1), TypeDefault);
    columnTypes_[size_t(column)] = type;
    Depth code(codeDepth_);
    for (int r = 0; r < ListCount(); ++r) applyCheckable(item(r), column);
}

int ListBox::ColumnType(int column) const
{
    return column >= 0 && column < int(columnTypes_.size()) ? columnTypes_[size_t(column)] : TypeDefault;
}

// ---- rows

void ListBox::knowRows() const
{
    // Rows are each top-level item followed by its direct children when it is expanded. Top items
    // A (expanded, with children a1 and a2) and B give A=0, a1=1, a2=2, B=3.
    if (rowsKnown_) return;
    rows_.clear();
    rowIndex_.clear();
    for (int i = 0; i < tree_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* top = tree_->topLevelItem(i);
        rows_.push_back(top);
        if (!top->isExpanded()) continue;
        for (int c = 0; c < top->childCount(); ++c) rows_.push_back(top->child(c));
    }
    rowIndex_.reserve(qsizetype(rows_.size()));
    for (size_t r = 0; r < rows_.size(); ++r) rowIndex_.insert(rows_[r], int(r));
    rowsKnown_ = true;
}

QTreeWidgetItem* ListBox::item(int row) const
{
    knowRows();
    // A negative row or one past the end gives nullptr, which callers treat as nothing to do.
    return row >= 0 && size_t(row) < rows_.size() ? rows_[size_t(row)] : nullptr;
}

int ListBox::rowOf(QTreeWidgetItem* it) const
{
    knowRows();
    // An item that is not a row, such as a child of a collapsed folder, gives -1.
    return rowIndex_.value(it, -1);
}

int ListBox::ListCount() const
{
    knowRows();
    return int(rows_.size());
}

void ListBox::applyCheckable(QTreeWidgetItem* it, int column)
{
    if (!it) return;
    const int own = it->data(column, TypeRole).toInt();
    // A cell's own type wins over its column's unless it is TypeDefault, which is also what a
    // missing value reads as.
    const int type = own != TypeDefault ? own : ColumnType(column);
    if (type == TypeEditable) it->setFlags(it->flags() | Qt::ItemIsEditable);
    if (type == TypeCheckbox) {
        it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
        // A checkbox cell with no state yet starts Unchecked. Any other type drops the check
        // state, so its box disappears.
        if (!it->data(column, Qt::CheckStateRole).isValid()) it->setCheckState(column, Qt::Unchecked);
    } else {
        it->setFlags(it->flags() & ~Qt::ItemIsUserCheckable);
        it->setData(column, Qt::CheckStateRole, QVariant());
    }
}

void ListBox::appendItem(QTreeWidgetItem* it)
{
    Depth code(codeDepth_);
    it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // Read before the insert, because the model's insert signals clear rowsKnown_ during it.
    const bool known = rowsKnown_;
    // While ExpandRow runs, the row becomes a child of the expanding folder, and the cache is left
    // for the next lookup to rebuild.
    if (expanding_)
        expanding_->addChild(it);
    else
        tree_->addTopLevelItem(it);
    // A row added at the end numbers no other row anew: filling a long list stays linear.
    if (!expanding_ && known && !rowsKnown_) {
        rowIndex_.insert(it, int(rows_.size()));
        rows_.push_back(it);
        rowsKnown_ = true;
    }
    for (int c = 0; c < tree_->columnCount(); ++c) applyCheckable(it, c);
    lastIndex_ = rowOf(it);
}

void ListBox::AddRow(const QStringList& cells) { appendItem(new QTreeWidgetItem(cells)); }

void ListBox::AddFolder(const QString& text)
{
    auto* it = new QTreeWidgetItem(QStringList{text});
    it->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    appendItem(it);
}

void ListBox::InsertRow(int row, const QString& text)
{
    // A row that does not exist appends instead. Otherwise the new row goes before the existing
    // item under the same parent, takes its number and pushes the following rows down by one.
    QTreeWidgetItem* at = item(row);
    if (!at) {
        AddRow(text);
        return;
    }
    Depth code(codeDepth_);
    auto* it = new QTreeWidgetItem(QStringList{text});
    it->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (QTreeWidgetItem* parent = at->parent())
        parent->insertChild(parent->indexOfChild(at), it);
    else
        tree_->insertTopLevelItem(tree_->indexOfTopLevelItem(at), it);
    for (int c = 0; c < tree_->columnCount(); ++c) applyCheckable(it, c);
    lastIndex_ = rowOf(it);
}

void ListBox::RemoveRow(int row)
{
    // Any open editor is committed first, so a pending edit raises CellTextChange with the row
    // numbers from before the removal.
    CommitEdit();
    QTreeWidgetItem* it = item(row);
    if (!it) return;
    Depth code(codeDepth_);
    delete it;
}

void ListBox::DeleteAllRows()
{
    CommitEdit(); // the view would hand an open editor's text over late, if at all
    Depth code(codeDepth_);
    // Change is raised only when a row was selected, since there is no selection change otherwise.
    // It runs under CodeChange, so a failure in it goes back to the caller.
    const bool hadSelection = !tree_->selectedItems().isEmpty();
    tree_->clear();
    lastIndex_ = -1;
    if (hadSelection) {
        CodeChange change;
        Deliver(Change);
    }
}

QString ListBox::Cell(int row, int column) const
{
    QTreeWidgetItem* it = item(row);
    return it ? it->text(column) : QString();
}

void ListBox::SetCell(int row, int column, const QString& text)
{
    QTreeWidgetItem* it = item(row);
    // Setting the same text does nothing and raises nothing. The write is made under Depth so that
    // itemChanged raises no CellAction, and CellTextChange is then raised under CodeChange.
    if (!it || it->text(column) == text) return;
    {
        Depth code(codeDepth_);
        it->setText(column, text);
    }
    CodeChange change;
    raiseCellTextChange(row, column);
}

void ListBox::raiseCellTextChange(int row, int column) { DeliverArgs<int, int>(CellTextChange, row, column); }

void ListBox::EditCell(int row, int column)
{
    if (QTreeWidgetItem* it = item(row)) tree_->editItem(it, column);
}

void ListBox::editorOpened(QWidget* editor, const QModelIndex& index)
{
    editor_ = editor;
    editorIndex_ = index;
}

void ListBox::editorLeftForMenuBar(QWidget* editor)
{
    // Only the editor last opened counts, and a second focus loss during the same trip does not
    // overwrite the kept caret.
    if (editor != editor_ || editorAway_) return;
    editorAway_ = true;
    editorCaret_.Keep(qobject_cast<QLineEdit*>(editor));
}

void ListBox::editorFocusIn(QWidget* editor, Qt::FocusReason reason)
{
    // std::exchange tests and clears editorAway_ in one step, so focus coming back ends the trip.
    // The caret is restored only when focus returns from the menu bar or a popup.
    if (editor != editor_ || !std::exchange(editorAway_, false)) return;
    if (reason == Qt::MenuBarFocusReason || reason == Qt::PopupFocusReason)
        editorCaret_.Restore(qobject_cast<QLineEdit*>(editor));
}

void ListBox::editorHiddenOrDisabled(QWidget* editor)
{
    // This acts only during a trip, and only once the editor is hidden within its window or
    // disabled.
    if (editor != editor_ || !editorAway_ || (editor->isVisibleTo(editor->window()) && editor->isEnabled())) return;
    // Where the keyboard goes as the bar gives it back: where it would have gone had the
    // editor held it as it hid.
    if (window_) window_->KeepKeyboardReturn(this, editor);
    CommitEdit();
}

// The view forgets a closed editor at once but deletes it later: only the editor the
// view still holds for its cell is open.
void ListBox::CommitEdit()
{
    QPointer<QWidget> editor = editor_;
    // editor_ is cleared before anything is emitted, so a CommitEdit reached during the commit
    // finds no open editor. The QPointer copy becomes null if the editor is deleted meanwhile.
    editor_ = nullptr;
    // Closed on a trip to the menu bar, the editor cannot take the keyboard back: the list
    // does, as the view would have taken it from the editor.
    if (std::exchange(editorAway_, false) && window_) window_->KeyboardReturnMoves(editor, tree_);
    if (!editor || !editorIndex_.isValid() || tree_->indexWidget(editorIndex_) != editor) return;
    QAbstractItemDelegate* delegate = tree_->itemDelegate();
    // commitData runs setModelData, which may raise CellTextChange. That handler may close or
    // delete the editor, so the editor is checked again before closeEditor.
    emit delegate->commitData(editor);
    if (editor && tree_->indexWidget(editorIndex_) == editor)
        emit delegate->closeEditor(editor, QAbstractItemDelegate::NoHint);
}

void ListBox::SetDragReorder(bool on)
{
    tree_->setDragEnabled(on);
    tree_->setAcceptDrops(on);
    tree_->setDropIndicatorShown(on);
    // Without a DragReorderRows handler that returns true, Qt's InternalMove moves the dragged row
    // itself.
    tree_->setDragDropMode(on ? QAbstractItemView::InternalMove : QAbstractItemView::NoDragDrop);
}

void ListBox::Sort(int column)
{
    // The same column again while ascending turns descending. Any other column, or a descending
    // one, sorts ascending, so three calls to Sort(2) give ascending, descending, ascending.
    const Qt::SortOrder order = (column == sortColumn_ && tree_->header()->sortIndicatorOrder() == Qt::AscendingOrder)
                                    ? Qt::DescendingOrder
                                    : Qt::AscendingOrder;
    sortColumn_ = column;
    // Sorting runs under Depth, so the selection and item signals it causes raise no Change or
    // CellAction.
    Depth code(codeDepth_);
    tree_->sortItems(column, order);
    tree_->header()->setSortIndicator(column, order);
}

QVariant ListBox::RowTag(int row) const
{
    QTreeWidgetItem* it = item(row);
    return it ? it->data(0, RowTagRole) : QVariant();
}

void ListBox::SetRowTag(int row, const QVariant& tag)
{
    if (QTreeWidgetItem* it = item(row)) {
        Depth code(codeDepth_);
        it->setData(0, RowTagRole, tag);
    }
}

QVariant ListBox::CellTag(int row, int column) const
{
    QTreeWidgetItem* it = item(row);
    return it ? it->data(column, TagRole) : QVariant();
}

void ListBox::SetCellTag(int row, int column, const QVariant& tag)
{
    if (QTreeWidgetItem* it = item(row)) {
        Depth code(codeDepth_);
        it->setData(column, TagRole, tag);
    }
}

int ListBox::CellType(int row, int column) const
{
    QTreeWidgetItem* it = item(row);
    // Uses the same rule as applyCheckable: the cell's own type unless it is TypeDefault, then the
    // column's. A missing row gives TypeDefault.
    if (!it) return TypeDefault;
    const int own = it->data(column, TypeRole).toInt();
    return own != TypeDefault ? own : ColumnType(column);
}

void ListBox::SetCellType(int row, int column, int type)
{
    if (QTreeWidgetItem* it = item(row)) {
        Depth code(codeDepth_);
        it->setData(column, TypeRole, type);
        applyCheckable(it, column);
    }
}

int ListBox::CellState(int row, int column) const
{
    QTreeWidgetItem* it = item(row);
    if (!it) return 0;
    // A cell without a check state returns the value kept in UserRole + 4, which is 0 when none
    // was set.
    if (!it->data(column, Qt::CheckStateRole).isValid()) return it->data(column, Qt::UserRole + 4).toInt();
    switch (it->checkState(column)) {
    case Qt::Checked: return 1;
    case Qt::PartiallyChecked: return 2;
    default: return 0;
    }
}

void ListBox::SetCellState(int row, int column, int state)
{
    QTreeWidgetItem* it = item(row);
    if (!it) return;
    Depth code(codeDepth_);
    // A state set on a plain cell is kept but not shown, as the list's model allows.
    if (CellType(row, column) == TypeCheckbox)
        it->setCheckState(column, toQt(state));
    else
        it->setData(column, Qt::UserRole + 4, state);
}

// Mixed (2) counts as checked, as does any other nonzero state.
bool ListBox::CellCheck(int row, int column) const { return CellState(row, column) != 0; }

void ListBox::SetCellCheck(int row, int column, bool on) { SetCellState(row, column, on ? 1 : 0); }

bool ListBox::RowIsFolder(int row) const
{
    QTreeWidgetItem* it = item(row);
    return it && it->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
}

bool ListBox::Expanded(int row) const
{
    QTreeWidgetItem* it = item(row);
    return it && it->isExpanded();
}

void ListBox::SetExpanded(int row, bool on)
{
    QTreeWidgetItem* it = item(row);
    // Non-folders and rows already in the asked state are left alone. The expand signal runs
    // onExpanded before setExpanded returns, so ExpandRow is raised under CodeChange.
    if (!it || !RowIsFolder(row) || it->isExpanded() == on) return;
    CodeChange change;
    it->setExpanded(on);
}

void ListBox::onExpanded(QTreeWidgetItem* it)
{
    // The row is looked up first. Old children are then discarded, and expanding_ points at the
    // folder while ExpandRow runs, so rows that AddRow or AddFolder adds become its children. A
    // handler that adds three rows to folder row 2 makes them rows 3 to 5. The outer value is put
    // back for nested expansions.
    const int row = rowOf(it);
    {
        Depth code(codeDepth_);
        qDeleteAll(it->takeChildren());
    }
    QTreeWidgetItem* outer = expanding_;
    expanding_ = it;
    DeliverArgs<int>(ExpandRow, row);
    expanding_ = outer;
}

void ListBox::onCollapsed(QTreeWidgetItem* it)
{
    {
        Depth code(codeDepth_);
        // Children are deleted on collapse, so a folder that is opened again gets fresh rows from
        // ExpandRow.
        qDeleteAll(it->takeChildren());
    }
    DeliverArgs<int>(CollapseRow, rowOf(it));
}

void ListBox::onItemChanged(QTreeWidgetItem* it, int column)
{
    // Only user changes to a cell with a check state raise CellAction. Changes under Depth,
    // commits of an editor and cells without a check box are ignored.
    if (codeDepth_ > 0 || editDepth_ > 0 || !it->data(column, Qt::CheckStateRole).isValid()) return;
    DeliverArgs<int, int>(CellAction, rowOf(it), column);
}

void ListBox::OnDoubleClick() { Deliver(DoubleClick); }

// ---- selection

int ListBox::ListIndex() const
{
    // This is the lowest row number among the selected items, not the current item. Selected items
    // that are not rows are skipped.
    int first = -1;
    for (QTreeWidgetItem* it : tree_->selectedItems()) {
        const int row = rowOf(it);
        if (row >= 0 && (first < 0 || row < first)) first = row;
    }
    return first;
}

void ListBox::SetListIndex(int row)
{
    // Nothing happens when the row is already the only selection. A row that does not exist, such
    // as -1, clears the selection. The current item moves without touching the selection, and
    // Change is raised once, under CodeChange.
    if (row == ListIndex() && SelCount() <= 1) return;
    {
        Depth code(codeDepth_);
        tree_->clearSelection();
        if (QTreeWidgetItem* it = item(row)) {
            it->setSelected(true);
            tree_->setCurrentItem(it, 0, QItemSelectionModel::NoUpdate);
        }
    }
    CodeChange change;
    Deliver(Change);
}

bool ListBox::Selected(int row) const
{
    QTreeWidgetItem* it = item(row);
    return it && it->isSelected();
}

void ListBox::SetSelected(int row, bool on)
{
    QTreeWidgetItem* it = item(row);
    // An unchanged state raises nothing. Otherwise one Change is raised under CodeChange.
    if (!it || it->isSelected() == on) return;
    {
        Depth code(codeDepth_);
        it->setSelected(on);
    }
    CodeChange change;
    Deliver(Change);
}

int ListBox::SelCount() const { return int(tree_->selectedItems().size()); }

} // namespace platform
