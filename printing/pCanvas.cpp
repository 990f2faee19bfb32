/*
 * Builds the canvas picture at Scale times the box size and gives callers a painter on it through
 * g. On Draw it copies the picture, scaled down, into the box on the page surface.
 */
#include "printing/pCanvas.h"

#include "core/ErrorReportingProperties.h"
#include "core/Exceptions.h"
#include "printing/Printer.h"

#include <QPainter>

pCanvas::pCanvas(int32_t x, int32_t y, int32_t width, int32_t height, printing::SurfacePtr gp,
                 printing::PrinterPtr printer)
    : InchViews(std::move(printer)), Width(width), Height(height), X(x), Y(y), GP(std::move(gp))
{
    Guarded("pCanvas-Constructor", [&](int&) {
        // At the default Scale of 5, a 200 by 100 dot box gets a 1000 by 500 pixel picture.
        p_ = std::make_unique<QImage>(Width * Scale, Height * Scale, QImage::Format_ARGB32_Premultiplied);
        if (p_->isNull())
            throw OutOfMemoryException(QStringLiteral("A picture of %1 x %2 pixels could not be made.")
                                           .arg(Width * Scale)
                                           .arg(Height * Scale));
        p_->fill(Qt::white);
        g_ = std::make_unique<platform::Graphics>(p_.get());
    });
}

pCanvas::~pCanvas()
{
    // The painter is destroyed before the picture it paints on.
    g_.reset(); // the painter lets go of the picture first
}

platform::Graphics& pCanvas::g()
{
    if (!g_) throw NilObjectException(QStringLiteral("The canvas has no picture."));
    return *g_;
}

void pCanvas::Draw()
{
    if (!p_ || p_->isNull()) throw NilObjectException(QStringLiteral("The canvas has no picture."));
    platform::Graphics& page = printing::SurfaceOf(GP);
    // A copy: the picture's own painter is still at work on it.
    page.DrawPicture(p_->copy(), X, Y, Width, Height);
}

// A 2-dot pen becomes 10 picture pixels at Scale 5, so lines keep their printed width.
void pCanvas::SetPensize(int32_t dots) { g().SetPen(dots * Scale); }
