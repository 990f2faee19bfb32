#pragma once
// What the Pipes tab's lists share: the key filter of their editable cells, the
// painting of a cell's background, and moving a dragged row.
#include "prefsdialog/Preferences.h"

#include <QColor>
#include <QPainter>
#include <algorithm>

namespace PrefsLists {

// Numbers only in column 1; Return, Tab and Enter move the editing to the row's other cell.
// True keeps the key out of the cell.
bool FilterCellKey(platform::ListBox& lb, int32_t row, int32_t column, const QString& key);
void Fill(QPainter& g, const QColor& colour);

// The list reports a drop as the row the dragged one goes before (its count for the
// end); answers the index the dragged row ends at, or -1 for no move.
inline int DropTarget(int from, int before, int count)
{
    if (before < 0 || from < 0 || from >= count) return -1;
    const int to = std::min(before > from ? before - 1 : before, count - 1);
    return to == from ? -1 : to;
}

template <typename List>
void Move(List& list, int from, int to)
{
    auto item = list[from];
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, item);
}

} // namespace PrefsLists
