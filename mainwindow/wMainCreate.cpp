// Creating the main window's controls from the layout tables.
#include "mainwindow/wMainLayout.h"

#include "platform/gui/Pictures.h"

#include <QStringList>
#include <algorithm>

namespace wMainLayout {

namespace {

// Flags are a semicolon list, and empty parts are dropped: "bold;;rows=A|B;" becomes ["bold",
// "rows=A|B"].
QStringList flagsOf(const ControlSpec& s) { return QString::fromUtf8(s.flags).split(QLatin1Char(';'), Qt::SkipEmptyParts); }

QString valueOf(const QStringList& flags, const char* key)
{
    // The first flag that begins with "key=" wins and its remainder is returned. For example,
    // "cols=3" with key "cols" gives "3". A missing key and an empty value both give an empty
    // string, so callers treat them alike.
    const QString prefix = QString::fromLatin1(key) + QLatin1Char('=');
    for (const QString& f : flags)
        if (f.startsWith(prefix)) return f.mid(prefix.size());
    return {};
}

// The match is on a whole flag, so "notbold" does not count as "bold", and neither does "bold=1".
bool has(const QStringList& flags, const char* flag) { return flags.contains(QString::fromLatin1(flag)); }

platform::TextAlign alignOf(const QStringList& f, platform::TextAlign fallback)
{
    // When several alignment flags are given, left beats center and center beats right.
    if (has(f, "left")) return platform::TextAlign::Left;
    if (has(f, "center")) return platform::TextAlign::Center;
    if (has(f, "right")) return platform::TextAlign::Right;
    return fallback;
}

// The Qt parent and the control positions are measured from.
void place(wMain& w, platform::Control& c, const ControlSpec& s)
{
    // A named group-box parent takes precedence over the tab page, and the tab page over the
    // window content. A parent name that finds nothing, or finds a control that is not a GroupBox,
    // falls through to the next choice.
    const QString parent = QString::fromUtf8(s.parent);
    if (!parent.isEmpty()) {
        if (auto* box = dynamic_cast<platform::GroupBox*>(w.Find(parent))) {
            c.PlaceIn(box->Container(), box);
            return;
        }
    }
    if (s.page > 0 && w.tabMain) {
        c.PlaceIn(w.tabMain->Page(s.page), w.tabMain);
        return;
    }
    c.PlaceIn(w.Content(), nullptr);
}

void applyKind(platform::Control& c, const ControlSpec& s, const QStringList& f)
{
    const QString text = QString::fromUtf8(s.text);
    // Only the first kind that matches in this chain is configured, so the order of the branches
    // decides which settings a control receives.
    if (auto* st = dynamic_cast<platform::StaticText*>(&c)) {
        st->SetAlignment(alignOf(f, platform::TextAlign::Right));
        st->SetMultiline(has(f, "multi"));
        st->SetText(text);
    } else if (auto* ef = dynamic_cast<platform::EditField*>(&c)) {
        // Single-line edit fields default to right alignment, while multi-line ones keep the
        // platform default unless a flag says otherwise.
        ef->SetAlignment(alignOf(f, ef->Multiline() ? platform::TextAlign::Default : platform::TextAlign::Right));
        ef->SetReadOnly(has(f, "ro"));
        ef->SetAcceptTabs(has(f, "tabs"));
        ef->ScrollbarVertical = has(f, "vscroll");
        ef->SetText(text);
    } else if (auto* pm = dynamic_cast<platform::PopupMenu*>(&c)) {
        const QString rows = valueOf(f, "rows");
        if (!rows.isEmpty()) pm->AddRows(rows.split(QLatin1Char('|')));
        // Popup menus that are not combo boxes select their first row unless "norow" is given. A
        // menu with no rows is left with no selection.
        if (dynamic_cast<platform::ComboBox*>(pm) == nullptr && pm->ListCount() > 0 && !has(f, "norow"))
            pm->SetListIndex(0);
    } else if (auto* cb = dynamic_cast<platform::CheckBox*>(&c)) {
        cb->SetCaption(text);
        cb->SetValue(has(f, "on"));
    } else if (auto* rb = dynamic_cast<platform::RadioButton*>(&c)) {
        rb->SetCaption(text);
        rb->SetValue(has(f, "on"));
    } else if (auto* pb = dynamic_cast<platform::PushButton*>(&c)) {
        pb->SetCaption(text);
        pb->SetDefault(has(f, "default"));
    } else if (auto* gb = dynamic_cast<platform::GroupBox*>(&c)) {
        gb->SetCaption(text);
    } else if (auto* lb = dynamic_cast<platform::ListBox*>(&c)) {
        const QString cols = valueOf(f, "cols");
        // With no "cols" flag the list has one column. A value that is not a number gives 0
        // through toInt.
        lb->SetColumnCount(cols.isEmpty() ? 1 : cols.toInt());
        lb->SetColumnWidths(valueOf(f, "widths"));
        const QString head = valueOf(f, "head");
        lb->SetHeadings(head.isEmpty() ? QStringList() : head.split(QLatin1Char('|')));
        lb->SetHierarchical(has(f, "hier"));
        lb->SetMultipleSelection(has(f, "multisel"));
    } else if (auto* cv = dynamic_cast<platform::Canvas*>(&c)) {
        // Every canvas has its backdrop set, and canvases without "logo" have it set to none.
        cv->SetBackdrop(has(f, "logo") ? Pictures::KVRLogoSmall() : nullptr);
    }
}

QString defaultFont(const platform::Control& c)
{
    if (dynamic_cast<const platform::PushButton*>(&c)) return QStringLiteral("System");
    return QStringLiteral("SmallSystem");
}

} // namespace

bool HasFlag(const ControlSpec& s, const char* flag) { return has(flagsOf(s), flag); }

platform::Control* Build(wMain& w, std::unique_ptr<platform::Control> owned, const ControlSpec& s)
{
    // The window takes ownership, and the returned pointer stays valid only as long as the window
    // keeps the control.
    platform::Control* c = w.AddControl(std::move(owned));
    const QStringList f = flagsOf(s);
    c->Name = QString::fromUtf8(s.name);
    c->Index = s.index;
    c->TabPanelIndex = s.page;
    c->TabIndex = s.tabIndex;
    // Placement comes before SetBounds, so the bounds are taken relative to the chosen parent.
    place(w, *c, s);
    c->SetBounds(s.left, s.top, s.width, s.height);
    const QString font = valueOf(f, "font");
    const bool boldByKind = dynamic_cast<platform::GroupBox*>(c) != nullptr;
    // Group boxes are bold unless "notbold" is given. Any other kind is bold only with "bold".
    const bool bold = has(f, "bold") || (boldByKind && !has(f, "notbold"));
    // Without a "size" flag the size passed is 0. Without a "font" flag the kind's default font is
    // used.
    c->SetTextFont(font.isEmpty() ? defaultFont(*c) : font, valueOf(f, "size").toInt(), bold, false,
                   has(f, "underline"));
    // Kind-specific settings come after the font and before enabling and visibility, and they
    // include the control's text.
    applyKind(*c, s, f);
    c->SetEnabled(!has(f, "disabled"));
    c->SetVisible(!has(f, "hidden"));
    return c;
}

} // namespace wMainLayout

namespace {
using wMainLayout::ControlSpec;

struct Table {
    const ControlSpec* rows;
    int count;
};

// Focus order: within each parent by TabIndex, a group box's contents at its place.
void applyTabOrder(wMain& w)
{
    // Each parent's children are ordered by tab page and then by TabIndex. Because the sort is
    // stable, ties keep their creation order. A group box contributes its own children at its own
    // place in the order. Controls that cannot take focus are left out.
    std::vector<QWidget*> chain;
    std::function<void(platform::Control*)> walk = [&](platform::Control* origin) {
        std::vector<platform::Control*> kids;
        for (const auto& c : w.Controls())
            if (c->OriginControl() == origin && c.get() != w.tabMain) kids.push_back(c.get());
        std::stable_sort(kids.begin(), kids.end(), [](auto* a, auto* b) {
            if (a->TabPanelIndex != b->TabPanelIndex) return a->TabPanelIndex < b->TabPanelIndex;
            return a->TabIndex < b->TabIndex;
        });
        for (platform::Control* k : kids) {
            if (dynamic_cast<platform::GroupBox*>(k))
                walk(k);
            else if (k->Widget()->focusPolicy() != Qt::NoFocus)
                chain.push_back(k->Widget());
        }
    };
    // The walk starts from the tab panel, so only controls placed on tab pages, and the contents
    // of group boxes reached from them, join the chain.
    walk(w.tabMain);
    // Links each widget to the next. With fewer than two widgets, no order is set.
    for (size_t i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}
} // namespace

void wMain::CreateControls()
{
    using namespace wMainLayout;
    // The tab panel fills the window but for its margins; it comes first.
    auto panel = std::make_unique<platform::TabPanel>(this);
    // The raw pointer is taken before ownership moves to the window, because make_unique's pointer
    // is empty after the move.
    tabMain = panel.get();
    AddControl(std::move(panel));
    tabMain->Name = QStringLiteral("tabMain");
    tabMain->PlaceIn(Content(), nullptr);
    tabMain->SetBounds(20, 15, 984, 685);
    tabMain->SetTextFont(QStringLiteral("System"), 0, false);
    tabMain->SetTabs({QStringLiteral("Start"), QStringLiteral("Parameters"), QStringLiteral("Chart"),
                      QStringLiteral("Tank Volumes")});
    // The window opens on the first tab, "Start".
    tabMain->SetValue(0);

    // Within one run the result boxes come before the input box, and the message frame after it.
    const Table tables[] = {{StartTab, StartTabCount},
                            {ResultsTab, ResultsTabCount},
                            {ParametersTab, ParametersTabCount},
                            {ChartTab, ChartTabCount},
                            {TankTab, TankTabCount}};
    // Controls are made in runs 2 to 15. Within a run, tables go in the listed order and rows in
    // table order. Rows with a run outside this range are never made. Timer1 is created, switched
    // off, at the start of run 8, before that run's controls.
    for (int run = 2; run <= 15; ++run) {
        if (run == 8) {
            auto timer = std::make_unique<platform::Timer>(this);
            timer->Name = QStringLiteral("Timer1");
            timer->SetMode(platform::Timer::ModeOff);
            timer->SetPeriod(1000);
            Timer1 = AddTimer(std::move(timer));
        }
        for (const Table& t : tables)
            for (int i = 0; i < t.count; ++i)
                if (t.rows[i].run == run) t.rows[i].make(*this, t.rows[i]);
    }
    applyTabOrder(*this);

    // Elements made at run time copy the designed settings of the array's first-made element.
    auto designed = [&tables](const char* name, int index) -> const ControlSpec* {
        // Returns the first row matching both name and index. If no row matches, it returns
        // nullptr and growth is not enabled for that array.
        for (const Table& t : tables)
            for (int i = 0; i < t.count; ++i)
                if (qstrcmp(t.rows[i].name, name) == 0 && t.rows[i].index == index) return &t.rows[i];
        return nullptr;
    };
    // cvAlert's first-made element is index 6, while the other arrays start from index 0.
    if (auto* s = designed("cvAlert", 6)) EnableGrowth<&wMain::cvAlert>(*this, *s);
    if (auto* s = designed("stYAxis", 0)) EnableGrowth<&wMain::stYAxis>(*this, *s);
    if (auto* s = designed("stXaxis", 0)) EnableGrowth<&wMain::stXaxis>(*this, *s);
    if (auto* s = designed("rbPressurized", 0)) EnableGrowth<&wMain::rbPressurized>(*this, *s);
    if (auto* s = designed("rbDosing", 0)) EnableGrowth<&wMain::rbDosing>(*this, *s);
    if (auto* s = designed("rbColdWeather", 0)) EnableGrowth<&wMain::rbColdWeather>(*this, *s);
    if (auto* s = designed("stTVOption", 0)) EnableGrowth<&wMain::stTVOption>(*this, *s);
}
