/*
 * Describes the program's document types and keeps a table of them. makeType fills a FileType and
 * calls ToText, which adds a copy to the function-local registry unless a type of equal name is
 * already there. _Initialize creates both types through that path, so NameFilters finds nothing
 * until it has run. NameFilters turns a ';'-separated list of type names into file dialog filters
 * by looking each name up in the registry, and drops names it does not find. Because the table
 * holds copies, later edits to pDuvaroFile or pPumpDataFile do not reach it.
 */
#include "core/FileTypes.h"

#include "platform/Text.h"

#include <vector>

namespace FileTypes {

std::shared_ptr<FileType> pDuvaroFile;
std::shared_ptr<FileType> pPumpDataFile;

namespace {
// A function-local static is built on first use, so a type can register from any caller whatever
// the order of static initialization.
std::vector<std::shared_ptr<const FileType>>& registry()
{
    static std::vector<std::shared_ptr<const FileType>> types;
    return types;
}

std::shared_ptr<FileType> makeType(const char* name, const char* extensions, const char* macType,
                                   const char* macCreator)
{
    auto t = std::make_shared<FileType>();
    t->Name = QString::fromLatin1(name);
    t->Extensions = QString::fromLatin1(extensions);
    t->MacType = QString::fromLatin1(macType);
    t->MacCreator = QString::fromLatin1(macCreator);
    // Called only to register the type; the returned name is discarded.
    t->ToText();
    return t;
}

const FileType* findRegistered(const QString& name)
{
    for (const auto& t : registry())
        if (platform::TextEquals(t->Name, name)) return t.get();
    return nullptr;
}
} // namespace

void _Initialize()
{
    pDuvaroFile = makeType("Duvaro Rozeze File", ".kvkp", "kvz", "KQRy");
    pPumpDataFile = makeType("Duvaro Rozeze PumpData File", ".kvp", "kvp", "KQRy");
}

std::shared_ptr<FileType> DuvaroFile() { return pDuvaroFile; }

// Passed to NameFilters, this gives three filters: "Duvaro Rozeze File, Duvaro Rozeze PumpData
// File (*.kvkp *.kvp)", then one for each type.
QString All() { return QStringLiteral("Duvaro Rozeze File;Duvaro Rozeze PumpData File;"); }

const std::vector<std::shared_ptr<const FileType>>& Registered() { return registry(); }

QStringList NameFilters(const QString& typeNames)
{
    std::vector<const FileType*> types;
    for (const QString& name : typeNames.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (const FileType* t = findRegistered(name.trimmed())) types.push_back(t);
    }
    QStringList filters;
    if (types.size() > 1) {
        QStringList names;
        QStringList patterns;
        for (const FileType* t : types) {
            names.append(t->Name);
            patterns.append(t->Patterns());
        }
        filters.append(names.join(QStringLiteral(", ")) + QStringLiteral(" (") + patterns.join(QLatin1Char(' '))
                       + QLatin1Char(')'));
    }
    for (const FileType* t : types) filters.append(t->NameFilter());
    return filters;
}

void ResetForTests()
{
    registry().clear();
    pDuvaroFile.reset();
    pPumpDataFile.reset();
}

} // namespace FileTypes

QString FileType::ToText() const
{
    // Registered once per name; the table keeps its own copy.
    if (!FileTypes::findRegistered(Name)) FileTypes::registry().push_back(std::make_shared<const FileType>(*this));
    return Name;
}

// The code is truncated as well as padded: "kvz" becomes "kvz ", and a longer code keeps its first
// four characters.
QString FileType::MacTypeCode() const { return MacType.leftJustified(4, QLatin1Char(' '), true); }

QStringList FileType::Patterns() const
{
    QStringList patterns;
    for (QString ext : Extensions.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        ext = ext.trimmed();
        if (!ext.startsWith(QLatin1Char('.'))) ext.prepend(QLatin1Char('.'));
        patterns.append(QLatin1Char('*') + ext);
    }
    return patterns;
}

QString FileType::NameFilter() const
{
    return Name + QStringLiteral(" (") + Patterns().join(QLatin1Char(' ')) + QLatin1Char(')');
}
