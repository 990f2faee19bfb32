#pragma once
// The chart's coordinate system. Every chart value is in tenths of the axis unit
// (tenths of gpm and ft, or of L/s and m); a surface maps them to pixels with
// single-precision factors, flow 0 at the left edge and head 0 at the bottom.
#include "core/ChartRecords.h"

#include <QString>
#include <cstdint>
#include <vector>

namespace chart {

// The six numbers a caller chooses for one drawing.
struct ChartScale {
    int32_t Xsize = 0;
    int32_t Ysize = 0;
    int32_t MajorX = 0;
    int32_t MinorX = 0;
    int32_t MajorY = 0;
    int32_t MinorY = 0;
    bool operator==(const ChartScale&) const = default;
};

// Line-width unit of a surface: one pixel per 423 pixels of width, at least one.
int PenUnit(int surfaceWidth);

// Chart units to pixels on a surface of width x height.
class ChartMapping {
public:
    ChartMapping(int width, int height, int32_t xsize, int32_t ysize);
    // False when an extent is below 1: nothing may be placed with the factors then.
    bool Valid() const { return valid_; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    int Pen() const { return pen_; }
    float Sx() const { return sx_; }
    float Sy() const { return sy_; }
    int32_t Xsize() const { return xsize_; }
    int32_t Ysize() const { return ysize_; }
    // Unrounded pixel positions (double, from the single-precision factors).
    double ColF(double x) const { return double(sx_) * x; }
    double RowF(double y) const { return double(sy_) * (double(ysize_) - y); }
    // Whole pixels: the fraction dropped toward zero.
    int Col(double x) const;
    int Row(double y) const;

private:
    int width_;
    int height_;
    int32_t xsize_;
    int32_t ysize_;
    float sx_ = 0;
    float sy_ = 0;
    int pen_ = 1;
    bool valid_ = false;
};

// A tick value in tenths written in the axis unit: 0, 2.5, 40, 100.
QString TickLabelText(int64_t tenths);

// The scale used when no pump is shown, from the last system-curve point (flow q,
// head h in the project's units): per axis the first of 12, 40, 100, 200, 400
// and 1000 units that exceeds the point, else 1000.
void DefaultAxis(double valueTenths, int32_t& size, int32_t& major, int32_t& minor);
ChartScale DefaultScale(float lastFlow, float lastHead);

// The scale of the shown pumps' charts: each axis takes the largest extent among
// them with that chart's increments; no pump listed (or no catalogue) gives the
// default scale, and an axis that no chart gives an extent for takes its default.
ChartScale ChooseScale(const QString& curveList, int32_t metricFlag, const CurveRows& systemCurve,
                       const std::vector<ChartDataType>& charts);

} // namespace chart
