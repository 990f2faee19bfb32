#pragma once
// The pump catalogue's records. Axis extents, grid steps, flow limits, label
// places and data points are in tenths of the chart's units; pump data points
// are always US (tenths of gpm and ft).
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

// One curve as rows of (flow, head).
using CurveRows = std::vector<std::array<float, 2>>;

class PumpDataType {
public:
    QString Caption;
    float CapXloc = 0;
    float CapYloc = 0;
    int32_t NumPoints = 0;
    CurveRows Data;
    QString Description;
    float CapMYloc = 0;
    float CapMXloc = 0;
    void Information() {}
};

class ChartDataType {
public:
    QString Menu;
    int32_t Xsize = 0;
    int32_t Ysize = 0;
    int32_t MajorXinc = 0;
    int32_t MinorXinc = 0;
    int32_t MajorYinc = 0;
    int32_t MinorYinc = 0;
    int32_t NumCurves = 0;
    QString InfoBox;
    float InfoXloc = 0;
    float InfoYloc = 0;
    float CurveLimitLow = 0;
    std::vector<PumpDataType> Curve;
    float CurveLimitHigh = 0;
    int32_t MXsize = 0;
    int32_t MYsize = 0;
    int32_t MMajorXinc = 0;
    int32_t MMajorYinc = 0;
    int32_t MMinorXinc = 0;
    int32_t MMinorYinc = 0;
    void Information() {}
};

class CurvePtType {
public:
    float X = 0;
    float Y = 0;
    void Information() {}
};
