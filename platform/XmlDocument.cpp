#include "platform/XmlDocument.h"

#include "platform/Files.h"

namespace platform {

bool XmlDocument::Parse(const QByteArray& text, QString* error)
{
    source_ = text;
    pugi::xml_parse_result r = doc_.load_buffer(source_.constData(), size_t(source_.size()),
                                                pugi::parse_default | pugi::parse_declaration);
    if (r) return true;
    if (error) {
        int line = 1, col = 1;
        for (ptrdiff_t i = 0; i < r.offset && i < source_.size(); ++i) {
            if (source_.constData()[i] == '\n') { ++line; col = 1; } else { ++col; }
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
    for (const auto& [name, value] : vars) set.set(name, value.toUtf8().constData());
    try {
        pugi::xpath_query q(query, &set);
        return q.evaluate_node_set(doc_);
    } catch (const pugi::xpath_exception&) {
        return {};
    }
}

pugi::xml_node XmlDocument::SelectNode(const char* query, const Vars& vars) const
{
    auto set = Select(query, vars);
    return set.empty() ? pugi::xml_node() : set.first().node();
}

} // namespace platform
