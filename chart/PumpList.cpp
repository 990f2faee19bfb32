/*
 * Splits the shown-pump list into comma-separated fields, deletes names from it
 * case-insensitively, and finds by caption the first chart and curve that hold a pump, with charts
 * and curves searched in order.
 */
#include "chart/PumpList.h"

#include "platform/Text.h"

#include <QStringList>

namespace chart {

QStringList PumpFields(const QString& list)
{
    // Guards the empty list, which split would otherwise turn into one empty field.
    if (list.isEmpty()) return {};
    return list.split(QLatin1Char(','));
}

QString PumpDel(const QString& list, const QString& names)
{
    QStringList shown = PumpFields(list);
    for (const QString& name : PumpFields(names)) {
        for (qsizetype i = 0; i < shown.size(); ++i) {
            if (platform::TextEquals(shown[i], name)) {
                // Only the first match goes before moving to the next name: deleting "a" from
                // "A,B,A" leaves "B,A".
                shown.removeAt(i);
                break;
            }
        }
    }
    return shown.join(QLatin1Char(','));
}

std::optional<CurveRef> FindCurve(const QString& name, const std::vector<ChartDataType>& charts)
{
    for (size_t c = 0; c < charts.size(); ++c) {
        const auto& curves = charts[c].Curve;
        for (size_t k = 0; k < curves.size(); ++k) {
            if (platform::TextEquals(curves[k].Caption, name)) return CurveRef{int32_t(c), int32_t(k)};
        }
    }
    return std::nullopt;
}

int32_t FindChart(const QString& name, const std::vector<ChartDataType>& charts)
{
    const auto ref = FindCurve(name, charts);
    return ref ? ref->chart : 0;
}

} // namespace chart
