#pragma once
// The shared plumbing of the user's XML files: values escaped on the way out and
// decoded on the way in, whole files built in memory line by line, and values
// cut out of a node's XML text by element name.
#include <QByteArray>
#include <QObject>
#include <QString>
#include <pugixml.hpp>

namespace platform {
class XmlDocument;
}

namespace prefs {

// Element text: "&", "<", ">" and carriage returns become references, so any typed
// value stays one value; characters XML 1.0 cannot hold (other control characters,
// U+FFFE, U+FFFF, half a surrogate pair) are left out, so the file stays well-formed.
QString Escape(const QString& value);
// Attribute text: as Escape, plus the double quote, tab and line feed.
QString EscapeAttribute(const QString& value);
// Undoes the references of Escape and the other standard ones. Unknown or broken
// references are left as written. Characters Escape leaves out are left out here
// too, so whatever is read is written back the same.
QString Decode(const QString& text);

// The text without the characters Escape leaves out: for values the parser has
// already decoded, such as attributes.
QString XmlChars(const QString& text);

// A file's lines, each ended with "\n", encoded as UTF-8 at the end.
class XmlLines {
public:
    XmlLines();                                  // starts with the XML declaration
    void Line(int tabs, const QString& text);    // text as given
    void Leaf(int tabs, const char* name, const QString& value); // <name>escaped</name>
    QByteArray Bytes() const { return text_.toUtf8(); }

private:
    QString text_;
};

// Parses a whole file's text; a value of blanks alone is kept as a value.
// False with "reason at line L, column C" in error when it is not well-formed.
bool ParseXml(const QByteArray& bytes, platform::XmlDocument& doc, QString* error);

// XML text of a node or of a node list, as the parser writes it back.
QString NodeXml(const pugi::xml_node& node);
QString NodeSetXml(const pugi::xpath_node_set& set);

// The decoded text between the first <key> of text and the next </key>; "" when absent.
QString Value(const char* key, const QString& text);

// The message every file routine shows: one OK button.
void ShowFileMessage(const QString& message, const QString& explanation, int icon, QObject* parent);

// The first of "<name>.damaged", "<name>.damaged2", ... that nothing in the folder
// holds: a symbolic link, even one that leads nowhere, holds its name. "" when all are taken.
QString FreeDamagedName(const QString& path);

// Moves a file that could not be read out of the way under FreeDamagedName, so a
// new file never destroys it. The move is a rename within the folder, never a copy.
// Answers the new name, or "" when the file could not be moved.
QString KeepDamagedCopy(const QString& path);

} // namespace prefs
