/*
 * Names float assemblies as a model, a dash, then comma-separated float tags, and turns those tags
 * into function labels. GetAssembly builds the name from the dosing and option flags. GetTags,
 * GetFunctions and NumFloats all read FloatAssembly() and split its tags.
 */
#include "dosing/FloatClassType.h"

#include "platform/Text.h"

namespace {
// AllNames lists the demand names first and the timed names after, so an index below
// DemandNames.size() is a demand assembly.
const QString kDemandList = QStringLiteral("ZKAB-Y,G ZK3A-Y,B,R ZKABT-Y,G,W ZK3AT-Y,B,R,W");
const QString kTimedList = QStringLiteral("ZK3A-YG,R,W ZK3A-Y,R,W");

// The labels for R and YG depend on the dosing mode. An unknown tag gives an empty label.
QString FunctionOf(const QString& tag, bool demand)
{
    if (tag == QLatin1String("Y"))
        return QStringLiteral("High Water:");
    if (tag == QLatin1String("G"))
        return QStringLiteral("Pump On/Off:");
    if (tag == QLatin1String("B"))
        return QStringLiteral("Pump On:");
    if (tag == QLatin1String("R"))
        return demand ? QStringLiteral("Pump Off:") : QStringLiteral("Timer On/Off:");
    if (tag == QLatin1String("W"))
        return QStringLiteral("RO/LWA:");
    if (tag == QLatin1String("YG"))
        return demand ? QStringLiteral("HWA/Pump On/Off:") : QStringLiteral("HWA/Override:");
    if (tag == QLatin1String("RW"))
        return QStringLiteral("Timer On/Off/LWA:");
    return {};
}
} // namespace

FloatClassType::FloatClassType()
    : DemandNames(kDemandList.split(QLatin1Char(' '))), TimedNames(kTimedList.split(QLatin1Char(' '))),
      AllNames((kDemandList + QLatin1Char(' ') + kTimedList).split(QLatin1Char(' ')))
{
}

bool FloatClassType::SetFloat(const QString& name)
{
    // The index is reset before the search, so a name that is not found leaves -1. The first match
    // stops the loop.
    FloatIndex = -1;
    for (qsizetype i = 0; i < AllNames.size() && FloatIndex < 0; ++i)
        if (platform::TextEquals(AllNames[i], name)) FloatIndex = static_cast<int32_t>(i);
    return FloatIndex >= 0;
}

QString FloatClassType::GetAssembly() const
{
    // A DemandDosing value of 0 selects the demand names, the same test that GetFunctions passes
    // as demand.
    if (DemandDosing == 0) {
        if (SingleOnOffFloat == 0)
            return DDROFloat == 0 ? QStringLiteral("ZK3A-Y,B,R") : QStringLiteral("ZK3AT-Y,B,R,W");
        return DDROFloat == 0 ? QStringLiteral("ZKAB-Y,G") : QStringLiteral("ZKABT-Y,G,W");
    }
    // A digital timer always comes with the redundant-off float.
    const bool withW = AnalogTimer == 0 || TDROFloat != 0;
    if (withW)
        return OverrideFloat == 0 ? QStringLiteral("ZK3A-Y,R,W") : QStringLiteral("ZK3A-YG,R,W");
    return OverrideFloat == 0 ? QStringLiteral("ZK3A-Y,R") : QStringLiteral("ZK3A-YG,R");
}

QString FloatClassType::GetTags() const
{
    const QString assembly = FloatAssembly();
    const auto dash = assembly.indexOf(QLatin1Char('-'));
    // A name with no dash has no tags.
    if (dash < 0)
        return {};
    return assembly.mid(dash + 1).trimmed();
}

QString FloatClassType::GetFunctions() const
{
    QString result;
    QString separator;
    // An unknown tag adds no label, but it still sets the separator. For demand dosing, "Y,B,R"
    // gives "High Water:,Pump On:,Pump Off:".
    for (const QString& tag : Tags().split(QLatin1Char(','))) {
        const QString label = FunctionOf(tag, DemandDosing == 0);
        if (!label.isEmpty())
            result += separator + label;
        separator = QStringLiteral(",");
    }
    return result;
}

int32_t FloatClassType::NumFloats() const
{
    // Counts the comma-separated pieces, so "Y,G,W" counts 3. Empty tags still count 1, because
    // splitting an empty string yields one piece.
    return static_cast<int32_t>(Tags().split(QLatin1Char(',')).size());
}
