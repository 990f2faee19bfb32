/*
 * Turns the fetched update list into entries. It parses the XML and requires exactly one signature
 * node and one program list under an "updatelist" root. It then checks the signature over the list
 * node's raw serialisation. Only after that are the requested names looked up in that same list
 * node and each program's text read key by key into a cUpdateInfo. Entries whose file names,
 * location or download address fail the plain-name and same-server checks are dropped. The status
 * tells an unreadable answer from an unverified one.
 */
#include "update/UpdateList.h"

#include "core/Globals.h"
#include "platform/Text.h"
#include "platform/XmlDocument.h"
#include "update/UpdateSignature.h"

#include <algorithm>
#include <sstream>
#include <string_view>

namespace update {

namespace {
// The node as the XML facility writes it: the text the list's signature covers.
QString serialise(pugi::xml_node node)
{
    std::ostringstream out;
    // format_raw with an empty indent adds no whitespace, so the text depends only on the parsed
    // node.
    node.print(out, "", pugi::format_raw, pugi::encoding_utf8);
    return QString::fromStdString(out.str());
}

// The one child of that name; null when there is none or more than one (count says which).
pugi::xml_node onlyChild(pugi::xml_node parent, const char* name, int& count)
{
    count = 0;
    pugi::xml_node found;
    for (pugi::xml_node child : parent.children(name)) {
        // Counting continues past the first match so that a second child of the name is detected.
        if (++count == 1) found = child;
    }
    return count == 1 ? found : pugi::xml_node();
}

pugi::xml_node programNamed(pugi::xml_node list, const QString& name)
{
    for (pugi::xml_node program : list.children("program")) {
        // Returns the first program whose name attribute matches under platform::TextEquals; a
        // later one of the same name is never read.
        if (platform::TextEquals(QString::fromUtf8(program.attribute("name").value()), name)) return program;
    }
    return {};
}

cUpdateInfo entryFrom(const QString& name, const QString& text)
{
    cUpdateInfo e;
    e.AppDisplayName = name;
    e.AppVersion = ParseKey(QStringLiteral("appversion"), text);
    e.FileVersion = ParseKey(QStringLiteral("versiontext"), text);
    e.AppName = ParseKey(QStringLiteral("appname"), text);
    e.AppPref = ParseKey(QStringLiteral("apppref"), text);
    e.Description = ParseKey(QStringLiteral("description"), text);
    e.DownloadURL = ParseKey(QStringLiteral("downloadurl"), text);
    e.DownloadFileName = ParseKey(QStringLiteral("downloadfilename"), text);
    e.FileLocation = ParseKey(QStringLiteral("downloadloc"), text);
    e.DownloadFileSig = ParseKey(QStringLiteral("downloadfilesig"), text);
    // A missing "act" key gives empty text here before the conversion.
    e.Action = platform::CInt(platform::Val(ParseKey(QStringLiteral("act"), text)));
    return e;
}

// Every name the entry's use resolves to a path must stay in its folder, and a download
// comes only from the list's own server.
bool isSafe(const cUpdateInfo& e, const QUrl& server)
{
    // Every Action needs the preferences file, which GetVersionInfo reads by this name.
    if (!IsPlainName(e.AppPref)) return false;
    const bool downloads = e.Action == 1 || e.Action == 3;
    // True for Action 2, 3 and any unknown value. So Action 2 checks AppName and the location but
    // not the URL, Action 1 checks the URL and download name, and Action 0 checks only AppPref.
    const bool readsInstalledItem = e.Action != 0 && e.Action != 1;
    if (downloads && (!IsPlainName(e.DownloadFileName) || !OnServer(QUrl(e.DownloadURL), server))) return false;
    if ((readsInstalledItem || e.Action == 3) && (!IsPlainName(e.AppName) || !IsPlainLocation(e.FileLocation)))
        return false;
    return true;
}
} // namespace

QString ParseKey(const QString& name, const QString& text) { return Globals::ParseKey(name, text, 1); }

bool IsPlainName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) return false;
    for (QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.unicode() < 0x20) return false;
    }
    return true;
}

bool IsPlainLocation(const QString& location)
{
    if (location.isEmpty()) return true;
    const QStringList fields = location.split(QLatin1Char('/'));
    return std::all_of(fields.begin(), fields.end(), IsPlainName);
}

bool OnServer(const QUrl& address, const QUrl& server)
{
    // An invalid or relative address is refused before any comparison.
    if (!address.isValid() || address.isRelative()) return false;
    return address.scheme().compare(server.scheme(), Qt::CaseInsensitive) == 0
           && address.host().compare(server.host(), Qt::CaseInsensitive) == 0
           && address.port(-1) == server.port(-1) && address.userInfo().isEmpty();
}

UpdateList ReadUpdateList(const QByteArray& text, const QString& names, const QString& publicKey,
                          const QUrl& server, bool quiet)
{
    UpdateList result;
    platform::XmlDocument doc;
    // A parse failure gives a null root, which the check below reports as unreadable, the same as
    // a root of another name.
    const pugi::xml_node root = doc.Parse(text) ? doc.Root() : pugi::xml_node();
    if (!root || std::string_view(root.name()) != "updatelist") {
        result.status = ListUnreadable;
        return result;
    }
    int sigCount = 0;
    int listCount = 0;
    const pugi::xml_node sigNode = onlyChild(root, "filesig", sigCount);
    const pugi::xml_node listNode = onlyChild(root, "programlist", listCount);
    // A missing node makes the answer unreadable; a node that is present more than once is handled
    // as unverified below.
    if (sigCount == 0 || listCount == 0) {
        result.status = ListUnreadable;
        return result;
    }
    // A second list or signature would be read unsigned: refuse the whole document.
    if (!sigNode || !listNode) {
        result.status = ListNotVerified;
        return result;
    }
    // The signature is the text of the filesig element, read from its serialisation with ParseKey.
    const QString signature = ParseKey(QStringLiteral("filesig"), serialise(sigNode));
    // The signed bytes are the list node's UTF-8 serialisation, and programs are looked up only
    // inside that node.
    if (!RSA_CheckSig(serialise(listNode).toUtf8(), signature, publicKey, quiet)) {
        result.status = ListNotVerified;
        return result;
    }
    // Entries follow the order of names. A name given twice yields two entries, and a name not in
    // the list yields none.
    for (const QString& name : names.split(QLatin1Char(','))) {
        const pugi::xml_node program = programNamed(listNode, name);
        if (!program) continue;
        // Each key is read from the program's serialised text, so the first element of that name
        // inside it wins.
        cUpdateInfo entry = entryFrom(name, serialise(program));
        if (isSafe(entry, server)) result.entries.push_back(std::move(entry));
    }
    return result;
}

} // namespace update
