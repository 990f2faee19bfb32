#pragma once
// The drawing surface of one print job. Reports lay pages out in dots of a fixed
// resolution (DotsPerInch) whatever the device is: the surface scales its painter
// from dots to the device, so text and lines stay vectors on paper and in PDF.
// The origin is the corner of the sheet's printable area.
#include "platform/gui/Graphics.h"

#include <QPointF>
#include <functional>
#include <memory>

class QPaintDevice;

namespace printing {

// The layout resolution of every printed page.
inline constexpr int DotsPerInch = 72;

// What a job paints on.
struct PrintDevice {
    QPaintDevice* device = nullptr;
    double dpi = DotsPerInch;     // the device's own resolution
    int width = 0;                // the printable area, in dots
    int height = 0;
    int firstPage = 1;            // the page range chosen in the print dialog
    int lastPage = 1 << 30;
    std::function<bool()> newPage; // sends the sheet in hand, starts a blank one; false when refused
    std::function<void()> done;    // after the job is complete
    QPointF offset;               // moves the origin, in dots (a device that shows the whole sheet)
};

class PrintSurface {
public:
    explicit PrintSurface(PrintDevice device);
    virtual ~PrintSurface();
    PrintSurface(const PrintSurface&) = delete;
    PrintSurface& operator=(const PrintSurface&) = delete;

    // The surface to draw on; throws NilObjectException once the job is complete.
    platform::Graphics& G();
    bool Finished() const { return !graphics_; }
    // The page range chosen in the print dialog, from 1.
    int FirstPage() const { return device_.firstPage; }
    int LastPage() const { return device_.lastPage; }
    void NextPage();
    // Completes the job: the sheet in hand goes out. Safe to call more than once; never throws.
    void Finish() noexcept;

private:
    std::unique_ptr<QPainter> painter_;
    std::unique_ptr<platform::Graphics> graphics_;
    PrintDevice device_;
};

} // namespace printing
