#pragma once
// A tab panel whose pages cover the whole panel, so a control on a page is placed
// against the panel's own origin, in window coordinates like every other control.
#include "platform/widgets/Control.h"

#include <QStringList>
#include <vector>

class QTabBar;

namespace platform {

class TabPanel : public Control {
    Q_OBJECT
public:
    explicit TabPanel(Window* w);
    void SetTabs(const QStringList& captions);
    int PanelCount() const { return int(pages_.size()); }
    QString Caption(int tab) const;
    // Page widget of tab page number (1-based, as controls name their page).
    QWidget* Page(int pageNumber) const;
    int Value() const; // the shown tab, from 0
    void SetValue(int tab);
    int TabBarHeight() const;

    std::function<void()> Change;

private:
    void show(int tab);
    QTabBar* bar_;
    std::vector<QWidget*> pages_;
};

} // namespace platform
