#pragma once
// The program's two document types: the project file and the pump-data file
// that only the open dialog's filter names. Mac type and creator codes are kept
// as data; on Linux the desktop entry and the shared-mime-info package in
// resources/linux carry the same names and extensions to the desktop.
#include <QString>
#include <QStringList>
#include <memory>

class FileType {
public:
    QString Name;
    QString Extensions; // ".kvkp"; several are separated by ";"
    QString MacType;    // three or four characters
    QString MacCreator; // four characters

    // Converting to text registers the type with the program's table of
    // document types (once) and answers its name.
    QString ToText() const;
    // The Mac file type as a four-character code: a short type is padded with blanks.
    QString MacTypeCode() const;
    // The extensions as file-name patterns: "*.kvkp".
    QStringList Patterns() const;
    // The type as a file dialog name filter: "Duvaro Rozeze File (*.kvkp)".
    QString NameFilter() const;
};

namespace FileTypes {

extern std::shared_ptr<FileType> pDuvaroFile;
extern std::shared_ptr<FileType> pPumpDataFile;

// Creates, fills and registers both types; runs once at start-up.
void _Initialize();
// The project document type.
std::shared_ptr<FileType> DuvaroFile();
// The open dialog's filter: both type names, each followed by ";".
QString All();

// The registered types, in registration order.
const std::vector<std::shared_ptr<const FileType>>& Registered();
// File dialog name filters for a filter text of type names separated by ";".
// With more than one known type, a first filter offers all of them together.
QStringList NameFilters(const QString& typeNames);

// Test seam: no types registered, both variables empty.
void ResetForTests();

} // namespace FileTypes
