#pragma once
// Shared set-up of the chart suites: a clean program state per test, the
// shipped catalogue, and pixel tests on drawn pictures.
#include "chart/PumpCatalogue.h"
#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"
#include "core/SystemType.h"
#include "support/TestSupport.h"

#include <QColor>
#include <QImage>
#include <gtest/gtest.h>
#include <ostream>

// Readable failure messages for texts.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace charttest {

class ChartState : public ::testing::Test {
protected:
    void SetUp() override
    {
        Globals::ResetForTests();
        ErrorReportingProperties::ResetForTests();
        Globals::SysVal = std::make_shared<SystemType>();
    }
    void TearDown() override
    {
        Globals::ResetForTests();
        ErrorReportingProperties::ResetForTests();
    }
    static void LoadShipped()
    {
        chart::LoadPumpDataFile(testsupport::ResourcePath(QStringLiteral("program/PumpData.xml")));
        ASSERT_FALSE(Globals::PumpData.empty());
    }
};

inline QImage NewPicture(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(255, 0, 255)); // anything left unpainted shows up
    return image;
}

inline QColor At(const QImage& image, int x, int y) { return QColor(image.pixel(x, y)); }

inline bool Near(const QColor& a, const QColor& b, int tol = 0)
{
    return std::abs(a.red() - b.red()) <= tol && std::abs(a.green() - b.green()) <= tol &&
           std::abs(a.blue() - b.blue()) <= tol;
}

// Whether any pixel of the square of half-size r around (x, y) has colour c.
inline bool AnyNear(const QImage& image, int x, int y, int r, const QColor& c, int tol = 0)
{
    for (int j = y - r; j <= y + r; ++j)
        for (int i = x - r; i <= x + r; ++i)
            if (i >= 0 && j >= 0 && i < image.width() && j < image.height() && Near(At(image, i, j), c, tol))
                return true;
    return false;
}

inline int CountColour(const QImage& image, const QColor& c, int tol = 0)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (Near(At(image, x, y), c, tol)) ++n;
    return n;
}

} // namespace charttest
