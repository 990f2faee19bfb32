/*
 * Lays out a tab panel as a frame with a centred tab bar on its top edge and pages that each cover
 * the whole panel. The bar is raised above them. A page widget is made only when there are more
 * tabs than pages, so pages are never deleted and later tab lists reuse them. The page of the
 * current tab is shown and the others are hidden. Change is delivered when the user picks a tab
 * and when SetValue changes it.
 */
#include "platform/widgets/TabPanel.h"

#include "platform/widgets/Events.h"

#include <QPainter>
#include <QResizeEvent>
#include <QSignalBlocker>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace platform {

namespace {
class PanelWidget : public QWidget {
public:
    QTabBar* bar = nullptr;
    std::vector<QWidget*>* pages = nullptr;

    // The bar keeps its hinted width, clamped to the panel: a 200-wide bar in a 300-wide panel
    // sits at x = 50.
    void arrange()
    {
        if (!bar) return;
        const QSize hint = bar->sizeHint();
        const int w = qMin(hint.width(), width());
        bar->setGeometry((width() - w) / 2, 0, w, hint.height());
        for (QWidget* p : *pages) p->setGeometry(rect());
        bar->raise();
    }

protected:
    void resizeEvent(QResizeEvent*) override { arrange(); }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        QStyleOptionTabWidgetFrame opt;
        opt.initFrom(this);
        // The frame begins halfway down the bar, so the tabs straddle its top line.
        const int top = bar ? bar->sizeHint().height() / 2 : 0;
        opt.rect = rect().adjusted(0, top, 0, 0);
        opt.shape = QTabBar::RoundedNorth;
        opt.tabBarSize = bar ? bar->sizeHint() : QSize();
        opt.tabBarRect = bar ? bar->geometry() : QRect();
        opt.lineWidth = 1;
        style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opt, &p, this);
    }
};
} // namespace

TabPanel::TabPanel(Window* w) : Control(w, new PanelWidget), bar_(new QTabBar(widget_))
{
    auto* panel = static_cast<PanelWidget*>(widget_);
    panel->bar = bar_;
    panel->pages = &pages_;
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    bar_->setFocusPolicy(Qt::TabFocus);
    // Only user changes reach here; the code's own changes block the bar's signals.
    connect(bar_, &QTabBar::currentChanged, this, [this](int i) {
        show(i);
        Deliver(Change);
    });
}

void TabPanel::SetTabs(const QStringList& captions)
{
    // With signals blocked, rebuilding the tabs fires no Change. Ampersands are doubled so they
    // show as text rather than as mnemonics.
    QSignalBlocker block(bar_);
    while (bar_->count() > 0) bar_->removeTab(0);
    for (const QString& c : captions) {
        bar_->addTab(QString(c).replace(QLatin1Char('&'), QLatin1String("&&")));
        // Names run from "page1"; with fewer captions than pages, the extra pages stay and are
        // hidden by show.
        if (int(pages_.size()) < bar_->count()) {
            auto* page = new QWidget(widget_);
            page->setObjectName(QStringLiteral("page%1").arg(pages_.size() + 1));
            pages_.push_back(page);
        }
    }
    bar_->setFont(widget_->font());
    static_cast<PanelWidget*>(widget_)->arrange();
    show(bar_->currentIndex());
}

// Undoes the doubling done in SetTabs.
QString TabPanel::Caption(int tab) const { return bar_->tabText(tab).replace(QLatin1String("&&"), QLatin1String("&")); }

QWidget* TabPanel::Page(int pageNumber) const
{
    return pageNumber >= 1 && pageNumber <= int(pages_.size()) ? pages_[size_t(pageNumber - 1)] : nullptr;
}

int TabPanel::Value() const { return bar_->currentIndex(); }

void TabPanel::SetValue(int tab)
{
    // An unchanged or out-of-range tab changes nothing and delivers no Change.
    if (tab == bar_->currentIndex() || tab < 0 || tab >= bar_->count()) return;
    {
        QSignalBlocker block(bar_);
        bar_->setCurrentIndex(tab);
    }
    show(tab);
    CodeChange code;
    Deliver(Change);
}

int TabPanel::TabBarHeight() const { return bar_->sizeHint().height(); }

void TabPanel::show(int tab)
{
    // The pages going are hidden first: the fields on them are left, and the keyboard
    // moved off them, before anything on the new page shows.
    for (size_t i = 0; i < pages_.size(); ++i)
        if (int(i) != tab) pages_[i]->setVisible(false);
    // An index of -1, as with no tabs, leaves every page hidden.
    if (tab >= 0 && tab < int(pages_.size())) pages_[size_t(tab)]->setVisible(true);
    static_cast<PanelWidget*>(widget_)->arrange();
}

} // namespace platform
