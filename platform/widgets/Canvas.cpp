/*
 * Draws a canvas control through a private QWidget whose paintEvent calls paintInto. paintInto
 * draws the backdrop, then the Paint handler, then the backing surface on top, and Render runs the
 * same painting into an image. paintDepth counts paints in progress, so Surface and SetBackdrop
 * called from a Paint handler do not schedule another paint.
 */
#include "platform/widgets/Canvas.h"

#include "platform/widgets/Events.h"

#include <QPaintEvent>
#include <QPainter>
#include <QWidget>

namespace platform {

namespace {
// Drawing into a surface while any canvas paints must not ask for another paint,
// or a Paint handler that draws on surfaces would repaint forever.
int paintDepth = 0;
} // namespace

class CanvasWidget : public QWidget {
public:
    Canvas* owner = nullptr;

protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!owner) return;
        QPainter p(this);
        owner->paintInto(p);
    }
};

Canvas::Canvas(Window* w) : Control(w, new CanvasWidget)
{
    static_cast<CanvasWidget*>(widget_)->owner = this;
    widget_->setFocusPolicy(Qt::NoFocus);
}

void Canvas::SetBackdrop(std::shared_ptr<QImage> picture)
{
    backdrop_ = std::move(picture);
    if (paintDepth == 0) widget_->update();
}

QImage& Canvas::Surface()
{
    // A zero-sized widget still gets a 1x1 surface. On a resize, the old picture is copied to the
    // top-left of the new one and cut off where it shrank.
    const QSize want = widget_->size().expandedTo(QSize(1, 1));
    if (surface_.size() != want) {
        QImage grown(want, QImage::Format_ARGB32_Premultiplied);
        grown.fill(Qt::transparent);
        if (!surface_.isNull()) {
            QPainter p(&grown);
            p.drawImage(0, 0, surface_);
        }
        surface_ = grown;
    }
    if (paintDepth == 0) widget_->update();
    return surface_;
}

void Canvas::Refresh(bool eraseBackground)
{
    if (eraseBackground && !surface_.isNull()) surface_.fill(Qt::transparent);
    widget_->update();
}

void Canvas::paintInto(QPainter& p)
{
    ++paintDepth;
    // The destructor lowers the depth on every way out of this function.
    struct Leave {
        ~Leave() { --paintDepth; }
    } leave;
    if (backdrop_ && !backdrop_->isNull()) p.drawImage(0, 0, *backdrop_);
    if (Paint) {
        // save and restore keep the handler's pen, transform and clipping from reaching the
        // surface drawn after it.
        p.save();
        DeliverArgs<QPainter&>(Paint, p);
        p.restore();
    }
    if (!surface_.isNull()) p.drawImage(0, 0, surface_);
}

QImage Canvas::Render()
{
    QImage img(widget_->size().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    paintInto(p);
    return img;
}

} // namespace platform
