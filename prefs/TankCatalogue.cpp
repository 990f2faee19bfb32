/*
 * Writes and reads the tank catalogue XML and chooses which copy the program uses. TankFileText
 * builds the file with XmlLines, and ReadTankFile parses it back through ParseXml and Value.
 * LoadTanks empties the list and reads whichever file ChooseTankFile picks. WriteTanks replaces
 * the user's copy through a temporary file. ReplaceTanks uses the earlier read status to decide
 * whether to write at all, and copies a damaged file aside first.
 */
#include "prefs/TankCatalogue.h"

#include "platform/Files.h"
#include "platform/Text.h"
#include "platform/XmlDocument.h"
#include "prefs/PrefsIdentity.h"
#include "prefs/XmlText.h"

#include <QFile>

namespace prefs {

QByteArray TankFileText(const std::vector<TankType>& tanks)
{
    XmlLines out;
    out.Line(0, QStringLiteral("<TankDataFile>"));
    out.Line(1, QStringLiteral("<Tanks>"));
    for (const TankType& t : tanks) {
        // The name is the only attribute, so it goes through EscapeAttribute; every other field is
        // an element escaped by Leaf.
        out.Line(2, QStringLiteral("<Tank name=\"") + EscapeAttribute(t.Name) + QStringLiteral("\">"));
        out.Leaf(3, "Manufacturer", t.Manufacturer);
        out.Leaf(3, "Type", t.Type);
        out.Leaf(3, "Size", QString::number(t.Size));
        out.Leaf(3, "Height", platform::StrF(t.Height));
        out.Leaf(3, "InnerHeight", platform::StrF(t.InnerHeight));
        out.Leaf(3, "InvertHeight", platform::StrF(t.InvertHeight));
        out.Leaf(3, "GalsPerInch", platform::StrF(t.GalsPerInch));
        out.Leaf(3, "LidThickness", platform::StrF(t.LidThickness));
        out.Leaf(3, "Compartment", t.Compartment);
        out.Line(2, QStringLiteral("</Tank>"));
    }
    out.Line(1, QStringLiteral("</Tanks>"));
    out.Line(0, QStringLiteral("</TankDataFile>"));
    return out.Bytes();
}

TankReadResult ReadTankFile(const QString& path, std::vector<TankType>& tanks)
{
    TankReadResult result;
    result.path = path;
    // An empty path, which is what ChooseTankFile gives when neither file exists, or a missing
    // file returns the default NoFile status and leaves tanks untouched.
    if (path.isEmpty() || !platform::FileExists(path)) return result;
    QByteArray bytes;
    // A file that exists but cannot be read is Failed rather than Damaged, so ReplaceTanks will
    // never overwrite it.
    if (!platform::ReadFile(path, bytes, &result.error)) {
        result.status = TankReadStatus::Failed;
        return result;
    }
    platform::XmlDocument doc;
    if (!ParseXml(bytes, doc, &result.error)) {
        result.status = TankReadStatus::Damaged;
        return result;
    }
    // Another XML file in the catalogue's place would read as no tanks, and the next
    // OK would replace it with an empty catalogue.
    if (doc.Select("/TankDataFile/Tanks").empty()) {
        result.status = TankReadStatus::Damaged;
        result.error = QStringLiteral("The file is not a tank catalogue.");
        return result;
    }
    // Tanks are collected in a local list and appended together at the end, so the caller's list
    // only grows after the whole file has been parsed.
    std::vector<TankType> read;
    for (const pugi::xpath_node& n : doc.Select("/TankDataFile/Tanks/Tank")) {
        // Each Tank node is printed back to text so that Value can cut out its child elements by
        // name; an absent element reads as "".
        const QString xml = NodeXml(n.node());
        TankType t;
        // The parser has already decoded the attribute, so only the characters Escape leaves out
        // are dropped, and writing the catalogue back gives the same name.
        t.Name = XmlChars(QString::fromUtf8(n.node().attribute("name").value()));
        t.Manufacturer = Value("Manufacturer", xml);
        t.Type = Value("Type", xml);
        t.Size = platform::CInt(platform::Val(Value("Size", xml)));
        t.Height = platform::CSng(platform::Val(Value("Height", xml)));
        t.InnerHeight = platform::CSng(platform::Val(Value("InnerHeight", xml)));
        t.InvertHeight = platform::CSng(platform::Val(Value("InvertHeight", xml)));
        t.GalsPerInch = platform::CSng(platform::Val(Value("GalsPerInch", xml)));
        t.LidThickness = platform::CSng(platform::Val(Value("LidThickness", xml)));
        t.Compartment = Value("Compartment", xml);
        read.push_back(std::move(t));
    }
    tanks.insert(tanks.end(), read.begin(), read.end());
    result.status = TankReadStatus::Read;
    return result;
}

QString ChooseTankFile()
{
    const QString user = UserTankFilePath();
    // The user's copy wins whenever it exists, even when damaged; the program's file is used only
    // while the user has none.
    if (platform::FileExists(user)) return user;
    const QString program = ProgramTankFilePath();
    if (platform::FileExists(program)) return program;
    return QString();
}

TankReadResult LoadTanks(std::vector<TankType>& tanks, QObject* parent)
{
    // ReadTankFile only appends, so clearing first makes the result replace the list.
    tanks.clear();
    TankReadResult result = ReadTankFile(ChooseTankFile(), tanks);
    // Only Damaged is reported here; Failed is returned for the caller to handle, and NoFile stays
    // silent.
    if (result.status == TankReadStatus::Damaged) ShowFileMessage(TankReadMessage, TankDamagedExplanation, 0, parent);
    return result;
}

bool WriteTanks(const std::vector<TankType>& tanks, QObject* parent)
{
    QString error;
    if (platform::WriteFileAtomic(UserTankFilePath(), TankFileText(tanks), &error)) return true;
    ShowFileMessage(TankWriteMessage, error, 0, parent);
    return false;
}

bool ReplaceTanks(const std::vector<TankType>& tanks, TankReadStatus status, QObject* parent)
{
    if (status == TankReadStatus::Failed) return false;
    // After Read or NoFile the list is simply written, even when it is empty.
    if (status != TankReadStatus::Damaged) return WriteTanks(tanks, parent);
    // A damaged file is never replaced by an empty list, so the user's bytes stay available for
    // repair.
    if (tanks.empty()) return false;
    const QString path = UserTankFilePath();
    if (!platform::FileExists(path)) return WriteTanks(tanks, parent);

    // The damaged bytes are copied aside before the new catalogue is renamed over
    // them, and the copy goes again if that fails: whatever step a full disk stops,
    // the user's file stays under its own name, and the program never falls back
    // to the catalogue it ships with.
    const QString kept = FreeDamagedName(path);
    // This is the reason shown when FreeDamagedName finds no free name; ReadFile or WriteNewFile
    // replace it with their own reason when they fail.
    QString error = QStringLiteral("no free name beside it");
    QByteArray damaged;
    if (kept.isEmpty() || !platform::ReadFile(path, damaged, &error)
        || !platform::WriteNewFile(kept, damaged, &error)) {
        ShowFileMessage(TankWriteMessage, QStringLiteral("The damaged file could not be kept aside: ") + error, 0,
                        parent);
        return false;
    }
    if (WriteTanks(tanks, parent)) return true;
    // WriteTanks has already shown why it failed; removing the copy leaves no stray .damaged file
    // beside the untouched original.
    QFile::remove(kept);
    return false;
}

} // namespace prefs
