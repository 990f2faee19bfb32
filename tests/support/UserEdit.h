#pragma once
// The user's own edit of a text box: the text replaces what the box holds as a paste
// would (no key filter), so the box counts it as an edit, unlike a text set from code.
#include "platform/widgets/Control.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace testsupport {

inline void TypeOver(platform::Control* box, const QString& text)
{
    QWidget* w = box->Widget();
    if (auto* combo = qobject_cast<QComboBox*>(w)) w = combo->lineEdit();
    if (auto* line = qobject_cast<QLineEdit*>(w)) {
        line->selectAll();
        line->insert(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(w)) {
        plain->selectAll();
        plain->insertPlainText(text);
    }
}

} // namespace testsupport
