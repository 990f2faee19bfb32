#pragma once
// A clean program state per test and a printer whose jobs paint sheets into pictures
// at one pixel per dot (a US letter sheet with 0.25 inch unprintable strips).
#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"
#include "printing/Page.h"
#include "printing/Printer.h"
#include "printing/SheetImageSetup.h"
#include "support/TestSupport.h"

#include <QImage>
#include <QRect>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace printtest {

class PrintState : public ::testing::Test {
protected:
    void SetUp() override
    {
        Globals::ResetForTests();
        ErrorReportingProperties::ResetForTests();
        UsePrinter(1);
    }
    void TearDown() override
    {
        Globals::ResetForTests();
        ErrorReportingProperties::ResetForTests();
    }
    // pixelsPerDot > 1 paints finer sheets, for measuring where ink fell.
    void UsePrinter(int pixelsPerDot)
    {
        auto s = std::make_unique<printing::SheetImageSetup>(612, 792, 18, 72.0 * pixelsPerDot);
        setup = s.get();
        Globals::myPrinter = std::make_shared<Printer>(QString(), std::move(s));
        printer = Globals::myPrinter;
    }
    std::shared_ptr<Page> NewPage() { return printer->StartPrinting(); }
    static bool NoErrorReported() { return ErrorReportingProperties::ErrorReport_Err == nullptr; }

    std::shared_ptr<Printer> printer;
    printing::SheetImageSetup* setup = nullptr;
};

// The bounding box of every pixel darker than mid grey.
inline QRect InkBounds(const QImage& image, const QRect& within = QRect())
{
    const QRect area = within.isNull() ? image.rect() : within.intersected(image.rect());
    int left = INT_MAX, top = INT_MAX, right = -1, bottom = -1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0) return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace printtest
