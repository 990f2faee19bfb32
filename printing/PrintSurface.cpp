/*
 * Opens a painter on the device, scales it from layout dots to the device's resolution, shifts its
 * origin, and wraps it in a Graphics used until Finish. Finish ends the painter and calls the done
 * listener once; afterwards G throws and NextPage does nothing.
 */
#include "printing/PrintSurface.h"

#include "core/Exceptions.h"

#include <QPaintDevice>
#include <QPainter>

namespace printing {

PrintSurface::PrintSurface(PrintDevice device) : painter_(std::make_unique<QPainter>()), device_(std::move(device))
{
    if (!device_.device || !painter_->begin(device_.device))
        throw RuntimeException(QStringLiteral("The printer could not be opened."));
    // A 600 dpi device gives a scale of 600 / 72, about 8.33 device pixels per layout dot.
    const double scale = device_.dpi / DotsPerInch;
    painter_->scale(scale, scale);
    painter_->translate(device_.offset);
    graphics_ = std::make_unique<platform::Graphics>(painter_.get(), device_.width, device_.height);
    // The reports' layouts were made for metrics rounded to the nearest dot.
    graphics_->SetNearestMetrics(true);
}

PrintSurface::~PrintSurface() { Finish(); }

platform::Graphics& PrintSurface::G()
{
    if (!graphics_) throw NilObjectException(QStringLiteral("The print job is complete."));
    return *graphics_;
}

void PrintSurface::NextPage()
{
    if (!graphics_) return;
    if (device_.newPage && !device_.newPage()) throw RuntimeException(QStringLiteral("The printer refused a new sheet."));
}

void PrintSurface::Finish() noexcept
{
    // Once graphics_ is gone the job counts as complete, so repeated calls return here.
    if (!graphics_) return;
    graphics_.reset();
    if (painter_->isActive()) painter_->end();
    if (device_.done) {
        try {
            device_.done();
        } catch (...) {
            // The sheet is out; a failing listener must not stop the clean-up.
        }
    }
}

} // namespace printing
