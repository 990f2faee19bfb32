#pragma once
// The Chart tab's list of charts and pumps, without the list itself: which pumps a
// chart holds, the check state a chart row shows, and the question the RI5005
// pump asks before it is shown.
#include <QString>
#include <QStringList>
#include <cstdint>

namespace platform {
class XmlDocument;
}

namespace chart {

// The pump names of every curve under the charts named chartName, in document order.
QStringList PumpsOfChart(const platform::XmlDocument& catalogue, const QString& chartName);

// Whether name is a whole entry of the shown list (letter case ignored).
bool IsShown(const QString& curveList, const QString& name);

// 0 none of the pumps is shown, 1 all are, 2 some are; 0 for a chart without pumps.
int32_t ChartCheckState(const QStringList& pumps, const QString& curveList);

// Charts named "Discontinued" in any case are listed but cannot be ticked or opened.
bool IsDiscontinued(const QString& chartName);

// The RI5005 pump needs 19 inches of liquid: ticking it alone asks to lower the
// third float when its field (read as a number) holds less.
constexpr float kRI5005MinimumLevel = 19;
bool AsksMinimumLevel(const QString& rowPumps, const QString& thirdFloatText);
QString MinimumLevelMessage(int32_t dosing);
QString MinimumLevelExplanation();

} // namespace chart
