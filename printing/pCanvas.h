#pragma once
// A drawing area on a printed page backed by a picture Scale times finer than the
// page: callers draw into the picture (a chart, a legend, a logo, the tank) and Draw
// copies it into the box. Made by Page::AddCanvas.
#include "printing/InchViews.h"

#include <QImage>
#include <memory>

class pCanvas : public InchViews<pCanvas> {
public:
    // The picture is made at once, filled white; one that cannot be made is reported
    // as an error, never printed blank.
    pCanvas(int32_t x, int32_t y, int32_t width, int32_t height, printing::SurfacePtr gp, printing::PrinterPtr printer);
    virtual ~pCanvas();

    int32_t Width = 0;
    int32_t Height = 0;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Scale = 5; // picture pixels per page dot

    // Where callers draw: the picture, in its pixels.
    platform::Graphics& g();
    const QImage& p() const { return *p_; }
    // Copies the whole picture into the box on the page.
    virtual void Draw();
    // The pen of g, given in page dots.
    void SetPensize(int32_t dots);

private:
    std::unique_ptr<QImage> p_;
    std::unique_ptr<platform::Graphics> g_;
    printing::SurfacePtr GP;
};
