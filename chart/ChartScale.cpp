/*
 * Builds the chart's scale and the pixel mapping for one surface. ChooseScale takes extents and
 * increments from the shown pumps' charts and falls back to DefaultScale, which walks a fixed
 * table through DefaultAxis. ChartMapping turns the chosen extents into per-pixel factors, and
 * TickLabelText writes grid values. None of these functions keeps state.
 */
#include "chart/ChartScale.h"

#include "chart/PumpList.h"
#include "platform/Text.h"

#include <cmath>
#include <cstdlib>

namespace chart {

int PenUnit(int surfaceWidth)
{
    // For example, a width of 846 gives 2; widths small enough to give 0 are raised to 1, so lines
    // never vanish.
    const int pen = platform::CInt(double(surfaceWidth) / 423.0);
    return pen < 1 ? 1 : pen;
}

ChartMapping::ChartMapping(int width, int height, int32_t xsize, int32_t ysize)
    : width_(width), height_(height), xsize_(xsize), ysize_(ysize), pen_(PenUnit(width))
{
    // The factors stay 0 when either extent is below 1, which avoids dividing by a zero extent.
    // Callers must check Valid before placing anything.
    valid_ = xsize >= 1 && ysize >= 1;
    if (valid_) {
        sx_ = static_cast<float>(double(width) / double(xsize));
        sy_ = static_cast<float>(double(height) / double(ysize));
    }
}

int ChartMapping::Col(double x) const { return platform::CInt(ColF(x)); }
int ChartMapping::Row(double y) const { return platform::CInt(RowF(y)); }

QString TickLabelText(int64_t tenths)
{
    // The sign is handled apart from the digits: -25 gives whole 2 and tenth 5, then "2.5", then
    // "-2.5". A value of 400 gives "40".
    const int64_t whole = std::llabs(tenths) / 10;
    const int64_t tenth = std::llabs(tenths) % 10;
    QString text = QString::number(whole);
    if (tenth != 0) text += QLatin1Char('.') + QString::number(tenth);
    return tenths < 0 ? QLatin1Char('-') + text : text;
}

namespace {
struct DefaultRow {
    int32_t size, major, minor;
};
constexpr DefaultRow DefaultTable[] = {
    {120, 30, 10}, {400, 50, 10}, {1000, 100, 20}, {2000, 200, 50}, {4000, 500, 100}, {10000, 1000, 200}};
} // namespace

void DefaultAxis(double valueTenths, int32_t& size, int32_t& major, int32_t& minor)
{
    // Starts on the last row, so a value of 10000 tenths or more keeps the 1000-unit row.
    const DefaultRow* pick = &DefaultTable[std::size(DefaultTable) - 1];
    for (const DefaultRow& row : DefaultTable) {
        // The test is strictly greater: exactly 120 tenths skips the 120 row and takes the 400
        // row.
        if (double(row.size) > valueTenths) {
            pick = &row;
            break;
        }
    }
    size = pick->size;
    major = pick->major;
    minor = pick->minor;
}

ChartScale DefaultScale(float lastFlow, float lastHead)
{
    ChartScale s;
    // Flow and head arrive in whole units, and ×10 puts them in tenths. For example, 35.5 gpm
    // becomes 355, which picks size 400 with increments 50 and 10.
    DefaultAxis(10.0 * double(lastFlow), s.Xsize, s.MajorX, s.MinorX);
    DefaultAxis(10.0 * double(lastHead), s.Ysize, s.MajorY, s.MinorY);
    return s;
}

ChartScale ChooseScale(const QString& curveList, int32_t metricFlag, const CurveRows& systemCurve,
                       const std::vector<ChartDataType>& charts)
{
    const float lastFlow = systemCurve.empty() ? 0.f : systemCurve.back()[0];
    const float lastHead = systemCurve.empty() ? 0.f : systemCurve.back()[1];
    const QStringList pumps = PumpFields(curveList);
    if (pumps.isEmpty() || charts.empty()) return DefaultScale(lastFlow, lastHead);

    ChartScale s;
    for (const QString& pump : pumps) {
        const ChartDataType& c = charts[size_t(FindChart(pump, charts))];
        // A nonzero metricFlag selects the M-prefixed metric fields of each chart.
        const bool metric = metricFlag != 0;
        const int32_t xs = metric ? c.MXsize : c.Xsize;
        const int32_t ys = metric ? c.MYsize : c.Ysize;
        // The comparison is strictly greater: among equal extents the first listed chart's
        // increments win. Since s starts at 0, a chart with extent 0 never sets an axis.
        if (xs > s.Xsize) {
            s.Xsize = xs;
            s.MajorX = metric ? c.MMajorXinc : c.MajorXinc;
            s.MinorX = metric ? c.MMinorXinc : c.MinorXinc;
        }
        if (ys > s.Ysize) {
            s.Ysize = ys;
            s.MajorY = metric ? c.MMajorYinc : c.MajorYinc;
            s.MinorY = metric ? c.MMinorYinc : c.MinorYinc;
        }
    }
    // A chart without extents for these units would leave nothing to draw on.
    const ChartScale fallback = DefaultScale(lastFlow, lastHead);
    // Each axis falls back on its own, so one axis can come from a chart while the other takes the
    // default.
    if (s.Xsize < 1) {
        s.Xsize = fallback.Xsize;
        s.MajorX = fallback.MajorX;
        s.MinorX = fallback.MinorX;
    }
    if (s.Ysize < 1) {
        s.Ysize = fallback.Ysize;
        s.MajorY = fallback.MajorY;
        s.MinorY = fallback.MinorY;
    }
    return s;
}

} // namespace chart
