#pragma once
// The user's own edit of a text box: the text replaces what the box holds as a paste
// would (no key filter), so the box counts it as an edit, unlike a text set from code.
#include "platform/widgets/Control.h"
#include "platform/widgets/TabPanel.h"
#include "platform/widgets/Window.h"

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

// Brings the tab page holding a control to the front, as a click on its tab does, so
// the control is shown and can take the focus.
inline void Reveal(platform::Control* c)
{
    for (QWidget* w = c->Widget(); w && w->parentWidget(); w = w->parentWidget())
        if (auto* panel = qobject_cast<platform::TabPanel*>(c->ParentWindow()->ControlOf(w->parentWidget())))
            for (int page = 1; page <= panel->PanelCount(); ++page)
                if (panel->Page(page) == w) panel->SetValue(page - 1);
}

} // namespace testsupport
