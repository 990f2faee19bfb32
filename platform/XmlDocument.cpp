/*
 * Parses XML bytes into a pugixml tree and answers XPath queries on it, with outside values bound
 * as variables. After a successful parse every CDATA section is turned into plain text. A failed
 * parse resets the tree, so a query after it finds nothing.
 */
#include "platform/XmlDocument.h"

#include "platform/Files.h"

#include <vector>

namespace platform {

bool XmlDocument::Parse(const QByteArray& text, QString* error)
{
    source_ = text;
    pugi::xml_parse_result r = doc_.load_buffer(source_.constData(), size_t(source_.size()),
                                                pugi::parse_default | pugi::parse_declaration);
    if (r) {
        CDataAsText(doc_);
        return true;
    }
    if (error) {
        int line = 1, col = 1;
        for (qsizetype i = 0; i < r.offset && i < source_.size(); ++i) {
            if (source_[i] == '\n') { ++line; col = 1; } else { ++col; }
        }
        *error = QStringLiteral("%1 at line %2, column %3")
                     .arg(QString::fromUtf8(r.description())).arg(line).arg(col);
    }
    doc_.reset();
    return false;
}

bool XmlDocument::ParseFile(const QString& path, QString* error)
{
    QByteArray bytes;
    if (!ReadFile(path, bytes, error)) return false;
    return Parse(bytes, error);
}

pugi::xpath_node_set XmlDocument::Select(const char* query, const Vars& vars) const
{
    pugi::xpath_variable_set set;
    // Each value becomes a string variable, so a quote or bracket in a name stays text.
    for (const auto& [name, value] : vars) set.set(name, value.toUtf8().constData());
    try {
        pugi::xpath_query q(query, &set);
        return q.evaluate_node_set(doc_);
    } catch (const pugi::xpath_exception&) {
        return {};
    }
}

void CDataAsText(pugi::xml_node node)
{
    // Collected first: the tree is not changed while it is walked.
    struct Sections : pugi::xml_tree_walker {
        std::vector<pugi::xml_node> found;
        bool for_each(pugi::xml_node& n) override
        {
            if (n.type() == pugi::node_cdata) found.push_back(n);
            return true;
        }
    } sections;
    node.traverse(sections);
    for (pugi::xml_node cdata : sections.found) {
        pugi::xml_node parent = cdata.parent();
        // The text node goes in at the section's place before the section is removed, so the order
        // of siblings is kept.
        parent.insert_child_before(pugi::node_pcdata, cdata).set_value(cdata.value());
        parent.remove_child(cdata);
    }
}

pugi::xml_node XmlDocument::SelectNode(const char* query, const Vars& vars) const
{
    auto set = Select(query, vars);
    // first() answers the earliest match in document order.
    return set.empty() ? pugi::xml_node() : set.first().node();
}

} // namespace platform
