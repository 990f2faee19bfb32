#pragma once
// A canvas: an optional backdrop picture, a backing picture that code draws on outside
// the Paint event, and the Paint event itself.
//
// Painting order: the backdrop, then Paint (on the screen's painter), then the backing
// picture. Refresh(true) empties the backing picture before the repaint.
#include "platform/widgets/Control.h"

#include <QImage>
#include <functional>
#include <memory>

class QPainter;

namespace platform {

class Canvas : public Control {
    Q_OBJECT
public:
    explicit Canvas(Window* w);

    // No picture (null) leaves the canvas blank.
    void SetBackdrop(std::shared_ptr<QImage> picture);
    std::shared_ptr<QImage> Backdrop() const { return backdrop_; }

    // The canvas's own drawing surface outside Paint; sized to the canvas, transparent.
    // Drawing on it shows at the next paint, which this call schedules.
    QImage& Surface();
    void Refresh(bool eraseBackground = true) override;

    bool DoubleBuffer = false;
    bool EraseBackground = true;
    bool AcceptFocus = false;

    std::function<void(QPainter& g)> Paint;

    // Renders the canvas as the screen would show it (backdrop, Paint, surface).
    QImage Render();

private:
    friend class CanvasWidget;
    void paintInto(QPainter& p);

    std::shared_ptr<QImage> backdrop_;
    QImage surface_;
};

} // namespace platform
