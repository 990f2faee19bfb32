// Creating the preferences dialog's controls from the layout tables.
#include "prefsdialog/PrefsLayout.h"

#include <QStringList>

namespace PrefsLayout {

namespace {

// Parses a spec's flag text: items separated by ';', with bare words as switches and key=value
// items as values. For example, "cols=2;drag;head=Name|Value" gives has("drag") true,
// value("cols") "2" and list("head") {"Name","Value"}.
struct Flags {
    QStringList items;
    explicit Flags(const char* text) : items(QString::fromUtf8(text).split(QLatin1Char(';'), Qt::SkipEmptyParts)) {}
    bool has(const char* f) const { return items.contains(QString::fromLatin1(f)); }
    QString value(const char* key) const
    {
        // The prefix includes '=', so the key "size" matches neither a bare "size" switch nor
        // "sizes=". The first matching item wins.
        const QString prefix = QString::fromLatin1(key) + QLatin1Char('=');
        for (const QString& f : items)
            if (f.startsWith(prefix)) return f.mid(prefix.size());
        return {};
    }
    QStringList list(const char* key) const
    {
        const QString v = value(key);
        // An absent or empty value gives an empty list; splitting an empty string would give one
        // empty heading.
        return v.isEmpty() ? QStringList() : v.split(QLatin1Char('|'));
    }
    platform::TextAlign align() const
    {
        // Only "right" is recognised; every other text is left-aligned.
        return has("right") ? platform::TextAlign::Right : platform::TextAlign::Left;
    }
};

// A control in a group box is placed against the box; every other one against its tab page.
void place(Preferences& w, platform::Control& c, const ControlSpec& s)
{
    if (s.parent[0] != '\0') {
        // The box is found only if its row was built earlier; otherwise the control falls through
        // to its page.
        if (auto* box = w.Control<platform::GroupBox>(s.parent)) {
            c.PlaceIn(box->Container(), box);
            return;
        }
    }
    if (s.page > 0) {
        c.PlaceIn(w.TabPanel1->Page(s.page), w.TabPanel1);
        return;
    }
    // A page of 0 or less puts the control on the window's content, with no tab panel as owner.
    c.PlaceIn(w.Content(), nullptr);
}

void setUpList(platform::ListBox& lb, const Flags& f)
{
    const QString cols = f.value("cols");
    // Without "cols" there is one column; text that is not a number gives 0.
    lb.SetColumnCount(cols.isEmpty() ? 1 : cols.toInt());
    lb.SetColumnWidths(f.value("widths"));
    lb.SetHeadings(f.list("head"));
    lb.SetDragReorder(f.has("drag"));
    lb.RequiresSelection = f.has("keep");
}

void applyKind(platform::Control& c, const ControlSpec& s, const Flags& f)
{
    const QString text = QString::fromUtf8(s.text);
    if (auto* st = dynamic_cast<platform::StaticText*>(&c)) {
        st->SetAlignment(f.align());
        st->SetMultiline(f.has("wrap"));
        st->SetText(text);
    } else if (auto* ef = dynamic_cast<platform::EditField*>(&c)) {
        ef->SetAlignment(f.align());
        ef->SetText(text);
    } else if (auto* pm = dynamic_cast<platform::PopupMenu*>(&c)) {
        pm->AddRows(f.list("rows"));
        // A popup with rows starts with its first row selected; one without rows keeps no
        // selection.
        if (pm->ListCount() > 0) pm->SetListIndex(0);
    } else if (auto* cb = dynamic_cast<platform::CheckBox*>(&c)) {
        cb->SetCaption(text);
    } else if (auto* rb = dynamic_cast<platform::RadioButton*>(&c)) {
        rb->SetCaption(text);
        rb->SetValue(f.has("on"));
    } else if (auto* pb = dynamic_cast<platform::PushButton*>(&c)) {
        pb->SetCaption(text);
        pb->SetDefault(f.has("default"));
    } else if (auto* gb = dynamic_cast<platform::GroupBox*>(&c)) {
        gb->SetCaption(text);
    } else if (auto* lb = dynamic_cast<platform::ListBox*>(&c)) {
        setUpList(*lb, f);
    }
}

} // namespace

platform::Control* Build(Preferences& w, std::unique_ptr<platform::Control> owned, const ControlSpec& s)
{
    // The window takes ownership and returns a pointer for filling in.
    platform::Control* c = w.AddControl(std::move(owned));
    const Flags f(s.flags);
    c->Name = QString::fromUtf8(s.name);
    c->Index = s.index;
    c->TabPanelIndex = s.page;
    // Placing comes before SetBounds, so the bounds are taken against the box or page chosen.
    place(w, *c, s);
    c->SetBounds(s.left, s.top, s.width, s.height);
    const QString font = f.value("font");
    const bool box = dynamic_cast<platform::GroupBox*>(c) != nullptr;
    // The font defaults to "SmallSystem", and the size is 0 when "size" is absent. Group boxes are
    // bold unless "notbold" is set; other controls are bold only with "bold".
    c->SetTextFont(font.isEmpty() ? QStringLiteral("SmallSystem") : font, f.value("size").toInt(),
                   f.has("bold") || (box && !f.has("notbold")));
    applyKind(*c, s, f);
    c->SetHelpTag(f.value("help"));
    c->SetEnabled(!f.has("disabled"));
    c->SetVisible(!f.has("hidden"));
    return c;
}

} // namespace PrefsLayout

void Preferences::CreateControls()
{
    using namespace PrefsLayout;
    // The tab panel is made first, because place() needs its pages for every table row with a page
    // above 0.
    auto panel = std::make_unique<platform::TabPanel>(this);
    TabPanel1 = panel.get();
    AddControl(std::move(panel));
    TabPanel1->Name = QStringLiteral("TabPanel1");
    TabPanel1->PlaceIn(Content(), nullptr);
    TabPanel1->SetBounds(20, 14, 674, 430);
    TabPanel1->SetTextFont(QStringLiteral("System"), 0, false);
    TabPanel1->SetTabs({QStringLiteral("General"), QStringLiteral("Settings"), QStringLiteral("Pressurized"),
                        QStringLiteral("Non-Pressurized"), QStringLiteral("Pipes"), QStringLiteral("Tanks")});
    TabPanel1->SetValue(0);

    struct Table {
        const ControlSpec* rows;
        int count;
    };
    const Table tables[] = {{GeneralTab, GeneralTabCount},         {SettingsTab, SettingsTabCount},
                            {PressurizedTab, PressurizedTabCount}, {NonPressurizedTab, NonPressurizedTabCount},
                            {PipesTab, PipesTabCount},             {TanksTab, TanksTabCount}};
    // Rows are built table by table in order, so a group box must come before the controls placed
    // in it. Each row builds itself through its make function.
    for (const Table& t : tables)
        for (int i = 0; i < t.count; ++i) t.rows[i].make(*this, t.rows[i]);
}
