/*
 * Draws through one QPainter: its own for a device, the caller's, or a parent surface's for a
 * clipped child. Pen size, colour and font settings live in this object and are applied on each
 * drawing call. The font and its metrics are rebuilt only after a setter changes something.
 * Borrowed painters are saved at construction and restored by the destructor. Children from Clip
 * share the painter, so each must be destroyed before its parent draws again.
 */
#include "platform/gui/Graphics.h"

#include <QImage>
#include <QPaintDevice>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform {

// This painter ends with the object, so no save or restore is needed. A negative width or height
// takes the device's size.
Graphics::Graphics(QPaintDevice* device, int width, int height, double textScale)
    : ownPainter_(std::make_unique<QPainter>(device)), textScale_(textScale > 0 ? textScale : 1.0)
{
    painter_ = ownPainter_.get();
    width_ = width >= 0 ? width : device->width();
    height_ = height >= 0 ? height : device->height();
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
}

Graphics::Graphics(QPainter* painter, int width, int height, double textScale)
    : painter_(painter), restoreOnExit_(true), width_(width), height_(height),
      textScale_(textScale > 0 ? textScale : 1.0)
{
    // The caller's painter gets its state back when this surface is done.
    painter_->save();
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
}

// The child copies the parent's settings once; later changes on either do not reach the other.
Graphics::Graphics(Graphics* parent, int x, int y, int w, int h)
    : painter_(parent->painter_), restoreOnExit_(true), width_(std::max(0, w)), height_(std::max(0, h)),
      textScale_(parent->textScale_), penWidth_(parent->penWidth_), penHeight_(parent->penHeight_),
      color_(parent->color_), antiAlias_(parent->antiAlias_), nearestMetrics_(parent->nearestMetrics_),
      fontName_(parent->fontName_),
      textSize_(parent->textSize_), bold_(parent->bold_), italic_(parent->italic_),
      underline_(parent->underline_)
{
    painter_->save();
    painter_->translate(x, y);
    // Intersecting keeps a grandchild inside its parent's rectangle. The rectangle is in the
    // translated coordinates.
    painter_->setClipRect(QRect(0, 0, width_, height_), painter_->hasClipping() ? Qt::IntersectClip
                                                                              : Qt::ReplaceClip);
}

Graphics::~Graphics()
{
    // An owned painter has restoreOnExit_ false, so only end() runs, which finishes painting on
    // the device.
    if (restoreOnExit_) painter_->restore();
    if (ownPainter_) ownPainter_->end();
}

void Graphics::SetTextFont(const QString& name)
{
    // Unchanged values leave fontDirty_ alone, so the cached font and metrics are kept.
    if (name == fontName_) return;
    fontName_ = name;
    fontDirty_ = true;
}

void Graphics::SetTextSize(double size)
{
    if (size == textSize_) return;
    textSize_ = size;
    fontDirty_ = true;
}

void Graphics::SetBold(bool on)
{
    if (on == bold_) return;
    bold_ = on;
    fontDirty_ = true;
}

void Graphics::SetItalic(bool on)
{
    if (on == italic_) return;
    italic_ = on;
    fontDirty_ = true;
}

void Graphics::SetUnderline(bool on)
{
    if (on == underline_) return;
    underline_ = on;
    fontDirty_ = true;
}

const QFont& Graphics::CurrentFont()
{
    if (fontDirty_) {
        font_ = QFont(fontName_);
        const double size = textSize_ > 0 ? textSize_ : 12.0;
        // Size 10 at scale 4.5 gives 45 pixels. Size 0 means 12. Size 0.2 would round to 0 and is
        // raised to 1.
        font_.setPixelSize(std::max(1, int(std::lround(size * textScale_))));
        font_.setBold(bold_);
        font_.setItalic(italic_);
        font_.setUnderline(underline_);
        // Metrics belong to the old font and are rebuilt on the next Metrics call.
        metrics_.reset();
        fontDirty_ = false;
    }
    return font_;
}

QFontMetricsF& Graphics::Metrics()
{
    const QFont& f = CurrentFont();
    // The metrics are made for the painter's device, so a printer's resolution is taken into
    // account.
    if (!metrics_) metrics_.emplace(f, painter_->device());
    return *metrics_;
}

double Graphics::StringWidth(const QString& text) { return Metrics().horizontalAdvance(text); }

int Graphics::TextHeight()
{
    // Rounding up after subtracting 0.01 keeps a height such as 15.004 at 15 while 15.3 becomes
    // 16. Nearest rounding gives 15 for 15.4 and 16 for 15.5.
    return nearestMetrics_ ? int(std::lround(Metrics().height())) : int(std::ceil(Metrics().height() - 0.01));
}

int Graphics::TextAscent()
{
    return nearestMetrics_ ? int(std::lround(Metrics().ascent())) : int(std::ceil(Metrics().ascent() - 0.01));
}

void Graphics::FillPixels(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0) return;
    painter_->fillRect(QRect(x, y, w, h), color_);
}

void Graphics::DrawLine(int x1, int y1, int x2, int y2)
{
    // From (2,3) to (6,3) with a 1×1 pen this fills pixels 2 to 6 of row 3, five pixels in all, so
    // both end pixels are covered.
    if (x1 == x2 || y1 == y2) {
        // The pen's rectangle swept along the line: exact pixels, no blur.
        FillPixels(std::min(x1, x2), std::min(y1, y2), std::abs(x2 - x1) + penWidth_,
                   std::abs(y2 - y1) + penHeight_);
        return;
    }
    const double pw = std::max(penWidth_, penHeight_);
    // A round cap covers the pen's spread at each end of a thick line.
    QPen pen(color_, pw, Qt::SolidLine, pw > 1 ? Qt::RoundCap : Qt::SquareCap, Qt::RoundJoin);
    painter_->setRenderHint(QPainter::Antialiasing, antiAlias_);
    painter_->setPen(pen);
    // The centre of the pen rectangle whose corner lies on the point.
    const double ox = penWidth_ / 2.0, oy = penHeight_ / 2.0;
    // With a 3-pixel pen the line runs through (x+1.5, y+1.5), so the pen's corner sits on the
    // point.
    painter_->drawLine(QPointF(x1 + ox, y1 + oy), QPointF(x2 + ox, y2 + oy));
}

void Graphics::DrawRect(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0) return;
    // With the pen clamped to the box, the bands stay inside it. For w=10, h=8 and pen 2, rows
    // y..y+1 and y+6..y+7 are filled and the sides cover y+2 to y+5. When the box is no taller
    // than twice the pen, the side height is 0 or less and FillPixels skips it.
    const int pw = std::min(penWidth_, w), ph = std::min(penHeight_, h);
    FillPixels(x, y, w, ph);
    FillPixels(x, y + h - ph, w, ph);
    FillPixels(x, y + ph, pw, h - 2 * ph);
    FillPixels(x + w - pw, y + ph, pw, h - 2 * ph);
}

void Graphics::FillRect(int x, int y, int w, int h) { FillPixels(x, y, w, h); }

void Graphics::DrawOval(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0) return;
    const double pw = std::max(penWidth_, penHeight_);
    // Insetting by the pen would leave no ellipse, so the box is filled solid.
    if (w <= pw || h <= pw) {
        FillOval(x, y, w, h);
        return;
    }
    painter_->setRenderHint(QPainter::Antialiasing, antiAlias_);
    painter_->setPen(QPen(color_, pw));
    painter_->setBrush(Qt::NoBrush);
    // Inset by half the pen, the stroke stays inside the box.
    painter_->drawEllipse(QRectF(x + pw / 2.0, y + pw / 2.0, w - pw, h - pw));
}

void Graphics::FillOval(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0) return;
    painter_->setRenderHint(QPainter::Antialiasing, antiAlias_);
    painter_->setPen(Qt::NoPen);
    painter_->setBrush(color_);
    painter_->drawEllipse(QRectF(x, y, w, h));
    // The brush is cleared so that a later path drawn through Painter() is not filled.
    painter_->setBrush(Qt::NoBrush);
}

namespace {
QStringList SplitLines(const QString& text)
{
    QString t = text;
    // "\r\n" is replaced first so it counts as one break, not two. "a\r\nb" gives "a" and "b".
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t.split(QLatin1Char('\n'));
}
} // namespace

void Graphics::DrawString(const QString& text, int x, int y, int wrapWidth)
{
    if (text.isEmpty()) return;
    const QFont& f = CurrentFont();
    painter_->setFont(f);
    painter_->setPen(QPen(color_));
    const int pitch = TextHeight();
    QStringList lines;
    for (const QString& line : SplitLines(text)) {
        if (wrapWidth <= 0 || StringWidth(line) <= wrapWidth) {
            lines << line; // a line that fits keeps its leading blanks
            continue;
        }
        // Greedy word wrap; a word wider than the limit stands on its own line.
        QString current;
        for (const QString& word : line.split(QLatin1Char(' '))) {
            const QString trial = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
            // A word is always taken when the line is still empty, so one wider than the limit
            // stands alone.
            if (!current.isEmpty() && StringWidth(trial) > wrapWidth) {
                lines << current;
                current = word;
            } else {
                current = trial;
            }
        }
        lines << current;
    }
    for (int i = 0; i < lines.size(); ++i) {
        // An empty line draws nothing but still takes its pitch, which leaves a gap.
        if (!lines[i].isEmpty()) painter_->drawText(QPointF(x, y + i * pitch), lines[i]);
    }
}

void Graphics::DrawStringCondensed(const QString& text, int x, int y, int width)
{
    if (text.isEmpty()) return;
    QString shown = text;
    shown.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    // The cut is measured with the current font, and the ellipsis counts within width.
    if (width > 0) shown = Metrics().elidedText(shown, Qt::ElideRight, width);
    painter_->setFont(CurrentFont());
    painter_->setPen(QPen(color_));
    if (!shown.isEmpty()) painter_->drawText(QPointF(x, y), shown);
}

void Graphics::ClearRect(int x, int y, int w, int h)
{
    if (w <= 0 || h <= 0) return;
    painter_->fillRect(QRect(x, y, w, h), Qt::white);
}

void Graphics::DrawPicture(const QImage& image, int x, int y, int w, int h, int sx, int sy, int sw, int sh)
{
    if (image.isNull() || w <= 0 || h <= 0) return;
    QRectF source(sx, sy, sw, sh);
    // A source narrower or shorter than 1 pixel is replaced by the whole image.
    if (sw < 1 || sh < 1) source = QRectF(0, 0, image.width(), image.height());
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter_->drawImage(QRectF(x, y, w, h), image, source);
}

void Graphics::SetClip(int x, int y, int w, int h)
{
    // The clip is bounded by the surface. A negative size becomes 0, and the resulting empty clip
    // hides all later drawing.
    QRect r = QRect(x, y, std::max(0, w), std::max(0, h)).intersected(QRect(0, 0, width_, height_));
    painter_->setClipRect(r, Qt::ReplaceClip);
}

void Graphics::ClearClip()
{
    // A borrowed or child surface goes back to its own rectangle rather than dropping clipping, so
    // it cannot draw past its bounds.
    if (restoreOnExit_ && !ownPainter_) {
        painter_->setClipRect(QRect(0, 0, width_, height_), Qt::ReplaceClip);
    } else {
        painter_->setClipping(false);
    }
}

std::unique_ptr<Graphics> Graphics::Clip(int x, int y, int w, int h)
{
    // The child constructor is private, so std::make_unique cannot reach it.
    return std::unique_ptr<Graphics>(new Graphics(this, x, y, w, h));
}

} // namespace platform
