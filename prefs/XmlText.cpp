#include "prefs/XmlText.h"

#include "core/Globals.h"
#include "platform/Files.h"
#include "platform/XmlDocument.h"

#include <QFile>
#include <cerrno>
#include <sstream>
#include <sys/stat.h>

namespace prefs {

namespace {
// Characters XML 1.0 cannot hold at all, not even as references: control
// characters other than tab, line feed and carriage return, U+FFFE and U+FFFF.
bool notXml(char16_t u) { return (u < 0x20 && u != '\t' && u != '\n' && u != '\r') || u >= 0xFFFE; }

QString escapeWith(const QString& value, bool attribute)
{
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        const char16_t u = c.unicode();
        if (c.isSurrogate()) {
            // Only a whole pair is a character; half of one cannot be written.
            if (c.isHighSurrogate() && i + 1 < value.size() && value[i + 1].isLowSurrogate()) {
                out += c;
                out += value[++i];
            }
            continue;
        }
        switch (u) {
        case '&': out += QLatin1String("&amp;"); break;
        case '<': out += QLatin1String("&lt;"); break;
        case '>': out += QLatin1String("&gt;"); break;
        case '"':
            if (attribute) out += QLatin1String("&quot;");
            else out += c;
            break;
        default:
            if (notXml(u)) break;
            // The parser would turn a bare carriage return (or, in an attribute, any
            // line end or tab) into something else.
            if (u == '\r' || (attribute && u < 0x20)) out += QStringLiteral("&#%1;").arg(int(u));
            else out += c;
        }
    }
    return out;
}

bool decodeReference(const QString& ref, QString& out)
{
    if (ref == QLatin1String("amp")) { out += QLatin1Char('&'); return true; }
    if (ref == QLatin1String("lt")) { out += QLatin1Char('<'); return true; }
    if (ref == QLatin1String("gt")) { out += QLatin1Char('>'); return true; }
    if (ref == QLatin1String("quot")) { out += QLatin1Char('"'); return true; }
    if (ref == QLatin1String("apos")) { out += QLatin1Char('\''); return true; }
    if (ref.size() < 2 || ref[0] != QLatin1Char('#')) return false;
    bool ok = false;
    uint code = (ref[1] == QLatin1Char('x') || ref[1] == QLatin1Char('X')) ? ref.mid(2).toUInt(&ok, 16)
                                                                           : ref.mid(1).toUInt(&ok, 10);
    if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    // A reference to a character XML cannot hold is taken, and the character left out.
    if (code < 0x10000 && notXml(char16_t(code))) return true;
    const char32_t cp = code;
    out += QString::fromUcs4(&cp, 1);
    return true;
}

struct StringWriter : pugi::xml_writer {
    std::string text;
    void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
};

constexpr unsigned kPrintFlags = pugi::format_raw | pugi::format_no_empty_element_tags;
} // namespace

QString Escape(const QString& value) { return escapeWith(value, false); }
QString EscapeAttribute(const QString& value) { return escapeWith(value, true); }

QString XmlChars(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        if (!notXml(c.unicode())) out += c;
    }
    return out;
}

QString Decode(const QString& text)
{
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text[i];
        if (c == QLatin1Char('&')) {
            const qsizetype semi = text.indexOf(QLatin1Char(';'), i + 1);
            // References are short; a far-away ';' belongs to something else.
            if (semi > i && semi - i <= 10 && decodeReference(text.mid(i + 1, semi - i - 1), out)) {
                i = semi + 1;
                continue;
            }
        }
        if (!notXml(c.unicode())) out += c;
        ++i;
    }
    return out;
}

XmlLines::XmlLines() { text_ = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"); }

void XmlLines::Line(int tabs, const QString& text)
{
    text_ += QString(tabs, QLatin1Char('\t'));
    text_ += text;
    text_ += QLatin1Char('\n');
}

void XmlLines::Leaf(int tabs, const char* name, const QString& value)
{
    const QString n = QString::fromLatin1(name);
    Line(tabs, QLatin1Char('<') + n + QLatin1Char('>') + Escape(value) + QLatin1String("</") + n + QLatin1Char('>'));
}

bool ParseXml(const QByteArray& bytes, platform::XmlDocument& doc, QString* error)
{
    const unsigned flags = pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single;
    pugi::xml_parse_result r = doc.Doc().load_buffer(bytes.constData(), size_t(bytes.size()), flags,
                                                     pugi::encoding_utf8);
    if (r) {
        platform::CDataAsText(doc.Doc());
        return true;
    }
    if (error) {
        int line = 1, col = 1;
        for (qsizetype i = 0; i < r.offset && i < bytes.size(); ++i) {
            if (bytes[i] == '\n') { ++line; col = 1; } else { ++col; }
        }
        *error = QStringLiteral("%1 at line %2, column %3").arg(QString::fromUtf8(r.description())).arg(line).arg(col);
    }
    doc.Doc().reset();
    return false;
}

QString NodeXml(const pugi::xml_node& node)
{
    StringWriter w;
    if (node) node.print(w, "", kPrintFlags, pugi::encoding_utf8);
    return QString::fromStdString(w.text);
}

QString NodeSetXml(const pugi::xpath_node_set& set)
{
    StringWriter w;
    for (const pugi::xpath_node& n : set) {
        if (n.node()) n.node().print(w, "", kPrintFlags, pugi::encoding_utf8);
    }
    return QString::fromStdString(w.text);
}

QString Value(const char* key, const QString& text)
{
    return Decode(Globals::ParseKey(QString::fromLatin1(key), text, 1));
}

void ShowFileMessage(const QString& message, const QString& explanation, int icon, QObject* parent)
{
    Globals::DisplayMessage(message, explanation, QStringLiteral("OK"), QString(), QString(), icon, parent);
}

QString FreeDamagedName(const QString& path)
{
    for (int n = 1; n < 1000; ++n) {
        const QString target = path + QStringLiteral(".damaged") + (n == 1 ? QString() : QString::number(n));
        // lstat, not exists(): a link that leads nowhere reads as missing, and a file
        // written or renamed to its name would land wherever it points.
        struct stat st {};
        if (::lstat(QFile::encodeName(target).constData(), &st) != 0 && errno == ENOENT) return target;
    }
    return QString();
}

QString KeepDamagedCopy(const QString& path)
{
    const QString target = FreeDamagedName(path);
    // QFile::rename would copy when the rename fails, and a copy follows whatever
    // took the name meanwhile; a failed move leaves the file where it is instead.
    if (target.isEmpty() || !platform::MoveNoReplace(path, target)) return QString();
    return target;
}

} // namespace prefs
