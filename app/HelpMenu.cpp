/*
 * Builds Help menu entries from the help index and opens their pages. Setup_HelpMenu finds the
 * bar's HelpMenu item, parses help.xml and hands its root to Setup_HelpMenuCreate, which walks the
 * children recursively. It appends a HelpMenu item for each HelpItem element and a submenu for
 * each nested HelpMenu element. Each entry's name and page go into Globals::HelpMenuFiles, the
 * table that Event_Action later searches by the item's name before sending the help window to that
 * page.
 */
#include "app/HelpMenu.h"

#include "app/wHelp.h"
#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"
#include "platform/Files.h"
#include "platform/XmlDocument.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QRegularExpression>
#include <sstream>

namespace HelpFiles {

QString HelpFolder() { return QDir(platform::Folders::ProgramFolder()).filePath(QStringLiteral("Duvaro_Zozido_Help")); }

QString DecodeEntities(const QString& text)
{
    // Only numeric references and the five predefined XML entities match; any other &name; is
    // copied through as plain text.
    static const QRegularExpression ref(QStringLiteral("&(#[0-9]+|#[xX][0-9a-fA-F]+|amp|lt|gt|quot|apos);"));
    QString out;
    qsizetype from = 0;
    for (auto it = ref.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        out += text.mid(from, m.capturedStart() - from);
        const QString name = m.captured(1);
        char32_t c = 0;
        // The prefix test ignores case, so "#X41" is read as hex too. Digits that overflow make
        // toUInt return 0, and the range check below then keeps the reference as written, e.g.
        // "&#99999999999;".
        if (name.startsWith(QLatin1String("#x"), Qt::CaseInsensitive)) c = name.mid(2).toUInt(nullptr, 16);
        else if (name.startsWith(QLatin1Char('#'))) c = name.mid(1).toUInt();
        else if (name == QLatin1String("amp")) c = '&';
        else if (name == QLatin1String("lt")) c = '<';
        else if (name == QLatin1String("gt")) c = '>';
        else if (name == QLatin1String("quot")) c = '"';
        else c = '\'';
        // A reference to no character stays as written.
        out += (c > 0 && c <= 0x10FFFF) ? QString::fromUcs4(&c, 1) : m.captured(0);
        // from moves past the reference, so the next unmatched stretch starts right after it.
        from = m.capturedEnd();
    }
    out += text.mid(from);
    return out;
}

} // namespace HelpFiles

namespace {
QString nodeXml(pugi::xml_node node)
{
    std::ostringstream out;
    // format_raw prints the element without indentation or line breaks, so ParseKey receives it as
    // one string.
    node.print(out, "", pugi::format_raw);
    return QString::fromStdString(out.str());
}

QString attribute(pugi::xml_node node, const char* name) { return QString::fromUtf8(node.attribute(name).value()); }

// Example: "Q&A" becomes "Q&&A", which Qt displays as Q&A.
QString forMenu(QString caption) { return caption.replace(QLatin1Char('&'), QLatin1String("&&")); }
} // namespace

HelpMenu::HelpMenu(const QString& name, const QString& caption, bool submenu)
    : platform::MenuItem(name, caption, submenu)
{
    AutoEnable = true;
    // A submenu has a QMenu, whose title takes the caption; a separator has no text to set.
    if (QtMenu()) QtMenu()->setTitle(forMenu(caption));
    else if (!IsSeparator()) QtAction()->setText(forMenu(caption));
    // Only leaf entries get an action; a submenu simply opens.
    if (!submenu) Action = [this] { return Event_Action(); };
}

bool HelpMenu::Event_Action()
{
    QString page;
    // An item whose name is not in the table leaves page empty, and GotoURL reports that case
    // instead of loading anything.
    for (const auto& row : Globals::HelpMenuFiles)
        if (row[0] == Name) page = row[1]; // the last row of a name decides
    wHelp& help = wHelp::Instance();
    help.show();
    help.raise();
    help.activateWindow();
    help.GotoURL(page);
    return false;
}

namespace Globals {

void Setup_HelpMenu(platform::MenuBar& bar)
{
    Guarded("Global-Setup-HelpMenu", [&](int& checkpoint) {
        platform::MenuItem* menu = nullptr;
        // The search stops at the first item named HelpMenu.
        for (int i = 0; i < bar.Count() && !menu; ++i)
            if (bar.Item(i)->Name == QLatin1String("HelpMenu")) menu = bar.Item(i);
        if (!menu) throw NilObjectException(QStringLiteral("The menu bar has no Help menu."));
        // Only the help window's own bar is emptied first, so rebuilding it does not repeat
        // entries; any other bar keeps its items, and the help entries are appended after them.
        if (bar.Name == QLatin1String("MB_Help"))
            for (int i = menu->Count() - 1; i >= 0; --i) menu->Remove(i);
        const QString index = QDir(HelpFiles::HelpFolder()).filePath(QStringLiteral("help.xml"));
        // Reaching checkpoint 2 means the Help menu was found and the index path formed.
        checkpoint = 2;
        // A missing index leaves the menu as it is.
        if (!QFileInfo(index).isFile()) return;
        platform::XmlDocument doc;
        QString error;
        // A parse failure is thrown with the parser's message, so the Guarded wrapper receives it.
        if (!doc.ParseFile(index, &error)) throw XmlException(error);
        Setup_HelpMenuCreate(doc.Root(), *menu);
    });
}

void Setup_HelpMenuCreate(pugi::xml_node node, platform::MenuItem& menu)
{
    Guarded("Global-HelpMenuCreate", [&](int&) {
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
            const QString kind = QString::fromUtf8(child.name());
            // An element without an id yields the bare name "HM", so such entries share one name,
            // and the last table row decides their page.
            const QString name = QStringLiteral("HM") + attribute(child, "id");
            // Children of any other kind, including text nodes, are skipped.
            if (kind == QLatin1String("HelpItem")) {
                const QString xml = nodeXml(child);
                // ParseKey reads from the element's raw XML text, where references are still
                // encoded, so the caption and the page are decoded afterwards.
                const QString caption = HelpFiles::DecodeEntities(ParseKey(QStringLiteral("MenuText"), xml, 1));
                const QString page = HelpFiles::DecodeEntities(ParseKey(QStringLiteral("HelpFileName"), xml, 1));
                menu.Append(std::make_unique<HelpMenu>(name, caption, false));
                // The row is added even when the page is empty.
                HelpMenuFiles.push_back({name, page});
            } else if (kind == QLatin1String("HelpMenu")) {
                auto sub = std::make_unique<HelpMenu>(name, attribute(child, "name"), true);
                // The raw pointer stays valid after the move because the menu now owns the same
                // object; the recursive call fills that submenu.
                HelpMenu* raw = sub.get();
                menu.Append(std::move(sub));
                Setup_HelpMenuCreate(child, *raw);
            }
        }
    });
}

} // namespace Globals
