#pragma once
// Pictures read back pixel by pixel, and designs entered in metric units.
#include "../reports/ReportsTestSupport.h"

#include "chart/ChartDrawing.h"
#include "platform/Dialogs.h"

#include <QImage>
#include <QMap>
#include <QRect>
#include <cmath>
#include <functional>

namespace exporttest {

// Whether a pixel is ink of the given colour after the picture's 16-bit rounding.
inline bool Near(QRgb p, const QColor& c)
{
    return std::abs(qRed(p) - c.red()) < 12 && std::abs(qGreen(p) - c.green()) < 12 &&
           std::abs(qBlue(p) - c.blue()) < 12;
}
inline bool Dark(QRgb p) { return qGray(p) < 128; }

inline int Count(const QImage& im, const QRect& r, const std::function<bool(QRgb)>& is)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += is(im.pixel(x, y)) ? 1 : 0;
    return n;
}

// The smallest rectangle holding every dark pixel of r; empty when there is none.
inline QRect Ink(const QImage& im, const QRect& r)
{
    QRect ink;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (Dark(im.pixel(x, y))) ink |= QRect(x, y, 1, 1);
    return ink;
}

// A US sample design entered in metric units as a user would: rounded lengths,
// heads and flows, and the metric names of the pipe and fitting sizes.
inline SystemType Metric(SystemType s)
{
    const auto round2 = [](double v) { return float(std::round(v * 100) / 100); };
    for (float* f : {&s.LateralLength, &s.OrificeSpacing, &s.ResidualHead, &s.ManifoldLength, &s.TransLengthPreV,
                     &s.TransLengthPostV, &s.ManifoldLift, &s.Addon, &s.DischargeLift})
        *f = round2(*f * 0.3048);
    s.OrificeSize = round2(s.OrificeSize * 25.4);
    s.OrificeSizeStr = QString::number(s.OrificeSize);
    s.DesignFlow = round2(s.DesignFlow * 0.0630902);
    const QMap<QString, QString> sizes{{"0.50", "15"}, {"0.75", "20"}, {"1.00", "25"},
                                       {"1.25", "32"}, {"1.50", "40"}, {"2.00", "50"}};
    for (QString* size : {&s.LateralSize, &s.ManifoldSize, &s.TransSizePreV, &s.TransSizePostV, &s.DischSize,
                          &s.Flowmeter})
        *size = sizes.value(*size, *size);
    return s;
}

} // namespace exporttest
