// The cell editing and painting the Pipes tab's lists share.
#include "prefsdialog/PrefsLists.h"

#include <QTimer>

namespace PrefsLists {

bool FilterCellKey(platform::ListBox& lb, int32_t row, int32_t column, const QString& key)
{
    if (key.isEmpty()) return false;
    const char16_t c = key.at(0).unicode();
    using namespace platform::Keys;
    if (c == u'.' || (c >= u'0' && c <= u'9')) return false;
    if (c == Backspace || c == Delete || c == Escape || (c >= Left && c <= Down)) return false;
    if (c == Return || c == Tab || c == Enter) {
        // The editor that took the key is still running: once it has handed its text
        // over and closed, the row's other cell opens.
        QTimer::singleShot(0, &lb, [&lb, row, column] {
            lb.CommitEdit();
            lb.EditCell(row, column == 0 ? 1 : 0);
        });
        return true;
    }
    return column == 1; // names and sizes take any text; numbers only digits and points
}

void Fill(QPainter& g, const QColor& colour)
{
    const QRect cell = g.hasClipping() ? g.clipBoundingRect().toAlignedRect()
                                       : QRect(0, 0, g.device()->width(), g.device()->height());
    g.fillRect(cell, colour);
}

} // namespace PrefsLists
