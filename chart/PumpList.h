#pragma once
// The list of shown pumps: pump names joined by "," (no blanks), "" for none.
// Names compare without regard to letter case.
#include "core/ChartRecords.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace chart {

// The list less one occurrence of each comma-separated name in names.
QString PumpDel(const QString& list, const QString& names);

// Index of the first chart that holds a curve captioned name; 0 when none does
// (also when there is no chart).
int32_t FindChart(const QString& name, const std::vector<ChartDataType>& charts);

// Where a pump's curve is: chart and curve index; nothing when no chart holds it.
struct CurveRef {
    int32_t chart = 0;
    int32_t curve = 0;
};
std::optional<CurveRef> FindCurve(const QString& name, const std::vector<ChartDataType>& charts);

// The fields of a list, in order ("" gives none).
QStringList PumpFields(const QString& list);

} // namespace chart
