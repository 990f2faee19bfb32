/*
 * Answers the Chart tab's questions about its list without touching the list itself. PumpsOfChart
 * reads pump names from the catalogue document. IsShown and ChartCheckState compare names against
 * the shown list as PumpFields splits it. The remaining functions decide and word the
 * minimum-level question. Nothing is kept between calls.
 */
#include "chart/ChartList.h"

#include "chart/PumpList.h"
#include "platform/Text.h"
#include "platform/XmlDocument.h"

namespace chart {

QStringList PumpsOfChart(const platform::XmlDocument& catalogue, const QString& chartName)
{
    QStringList names;
    // The chart name is bound, never pasted into the query.
    const auto nodes = catalogue.Select("//Chart[@name=$name]//Curve/Name", {{"name", chartName}});
    // One name per matched Name node, so if several charts share chartName, all their curves are
    // gathered.
    for (const auto& n : nodes)
        names << platform::NodeText(n.node());
    return names;
}

bool IsShown(const QString& curveList, const QString& name)
{
    for (const QString& field : PumpFields(curveList))
        if (platform::TextEquals(field, name))
            return true;
    return false;
}

int32_t ChartCheckState(const QStringList& pumps, const QString& curveList)
{
    qsizetype shown = 0;
    for (const QString& pump : pumps)
        if (IsShown(curveList, pump))
            ++shown;
    // An empty pumps list also ends here, since shown stays 0.
    if (shown == 0)
        return 0;
    return shown == pumps.size() ? 1 : 2;
}

bool IsDiscontinued(const QString& chartName)
{
    return chartName.contains(QStringLiteral("Discontinued"), Qt::CaseInsensitive);
}

bool AsksMinimumLevel(const QString& rowPumps, const QString& thirdFloatText)
{
    // Both conditions must hold: the row must hold exactly that one pump name, and the third float
    // must be below the minimum. For example, a field reading 18 asks the question and 19 does
    // not.
    return platform::TextEquals(rowPumps, QStringLiteral("RI5005")) &&
           platform::Val(thirdFloatText) < kRI5005MinimumLevel;
}

QString MinimumLevelMessage(int32_t dosing)
{
    // A dosing of 0 names the Off float; any other value names the Redundant Off float.
    if (dosing == 0)
        return QStringLiteral("The RI5005 pump has a minimum liquid level of 19 inches, do you want to change the "
                              "Off float to 19 inches?");
    return QStringLiteral("The RI5005 pump has a minimum liquid level of 19\", do you want to change the Redundant "
                          "Off float to 19\"?");
}

QString MinimumLevelExplanation()
{
    return QStringLiteral("If you select \"No\", then the pump will revert to the previous selection");
}

} // namespace chart
