#pragma once
// An XML document over pugixml. Path queries take outside names (a pump, a chart,
// a tank) only as bound variables, never pasted into the query text.
#include <QString>
#include <pugixml.hpp>
#include <utility>
#include <vector>

namespace platform {

class XmlDocument {
public:
    // Parses text; false with "message at line L, column C" in error when it does not parse.
    bool Parse(const QByteArray& text, QString* error = nullptr);
    bool ParseFile(const QString& path, QString* error = nullptr);

    pugi::xml_node Root() const { return doc_.document_element(); }
    pugi::xml_document& Doc() { return doc_; }

    using Vars = std::vector<std::pair<const char*, QString>>;
    // Runs an XPath query; each $name in query is bound to the text given in vars.
    // A query that does not compile answers an empty set.
    pugi::xpath_node_set Select(const char* query, const Vars& vars = {}) const;
    pugi::xml_node SelectNode(const char* query, const Vars& vars = {}) const;

private:
    pugi::xml_document doc_;
    QByteArray source_; // kept for error positions
};

// Makes every CDATA section below node the plain text it holds. Readers that
// look for values in a node's XML text then see markup inside a section as text,
// never as elements. Both parsers of the program call it.
void CDataAsText(pugi::xml_node node);

// Text of a node as a QString (UTF-8).
inline QString NodeText(pugi::xml_node n) { return QString::fromUtf8(n.text().get()); }
inline QString ChildText(pugi::xml_node n, const char* name) { return NodeText(n.child(name)); }

} // namespace platform
