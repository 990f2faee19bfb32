#pragma once
// One drawing surface for the screen, off-screen pictures and printer pages.
//
// Coordinates are whole pixels from the surface's top-left corner. The pen is a
// rectangle of PenWidth x PenHeight pixels whose top-left corner follows the
// geometry: a line from (x1, y1) to (x2, y2) covers both end pixels and spreads
// right and down, and an outlined rectangle or oval keeps its pen inside its box.
// Axis-parallel lines and rectangles are drawn pixel-exact; slanted lines and
// ovals are anti-aliased unless AntiAlias is switched off.
//
// Texts are placed by their baseline. Text sizes are in pixels at the surface's
// text scale (1 for the screen and pictures; a printer page passes its own).
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QString>
#include <memory>
#include <optional>

class QImage;
class QPaintDevice;

namespace platform {

class Graphics {
public:
    // Paints on a device (a QImage, a QPixmap, a QPrinter) with a painter of its own.
    // width and height default to the device's size.
    explicit Graphics(QPaintDevice* device, int width = -1, int height = -1, double textScale = 1.0);
    // Paints through a painter that the caller owns (a paint event, a print job).
    Graphics(QPainter* painter, int width, int height, double textScale = 1.0);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }

    // Pen and colour.
    int PenWidth() const { return penWidth_; }
    int PenHeight() const { return penHeight_; }
    void SetPenWidth(int w) { penWidth_ = w < 1 ? 1 : w; }
    void SetPenHeight(int h) { penHeight_ = h < 1 ? 1 : h; }
    void SetPen(int size) { SetPenWidth(size); SetPenHeight(size); }
    QColor ForeColor() const { return color_; }
    void SetForeColor(const QColor& c) { color_ = c; }
    void SetForeColor(int red, int green, int blue) { color_ = QColor(red, green, blue); }
    bool AntiAlias() const { return antiAlias_; }
    void SetAntiAlias(bool on) { antiAlias_ = on; }

    // Text font. A size of 0 or less means the default size (12).
    QString TextFont() const { return fontName_; }
    void SetTextFont(const QString& name);
    double TextSize() const { return textSize_; }
    void SetTextSize(double size);
    bool Bold() const { return bold_; }
    void SetBold(bool on);
    bool Italic() const { return italic_; }
    void SetItalic(bool on);
    bool Underline() const { return underline_; }
    void SetUnderline(bool on);

    // Measures of the current font, in pixels.
    double StringWidth(const QString& text);
    // TextHeight and TextAscent are whole pixels rounded up; a surface whose layouts
    // were made for metrics rounded to the nearest pixel (a printed page) switches this on.
    void SetNearestMetrics(bool on) { nearestMetrics_ = on; }
    int TextHeight();
    int TextAscent();

    // Drawing.
    void DrawLine(int x1, int y1, int x2, int y2);
    void DrawRect(int x, int y, int w, int h);
    void FillRect(int x, int y, int w, int h);
    void DrawOval(int x, int y, int w, int h);
    void FillOval(int x, int y, int w, int h);
    // Paints the rectangle with the surface's background (white on paper).
    void ClearRect(int x, int y, int w, int h);
    // Draws text with its first baseline at y. A line feed or carriage return
    // starts a new line one TextHeight lower. wrapWidth > 0 wraps at word breaks.
    void DrawString(const QString& text, int x, int y, int wrapWidth = 0);
    // Draws text on one line at baseline y; a text wider than width (> 0) is cut
    // short with an ellipsis instead of wrapping.
    void DrawStringCondensed(const QString& text, int x, int y, int width);
    // Draws the source rectangle of image scaled into the destination rectangle;
    // a source width or height below 1 takes the whole image.
    void DrawPicture(const QImage& image, int x, int y, int w, int h,
                     int sx = 0, int sy = 0, int sw = 0, int sh = 0);

    // Clipping: everything drawn afterwards stays within the rectangle, until ClearClip.
    void SetClip(int x, int y, int w, int h);
    void ClearClip();
    // A surface for the rectangle (x, y, w, h) of this one: its own origin, its size w x h,
    // drawing clipped to it. Draw on the parent again only after the child is gone.
    std::unique_ptr<Graphics> Clip(int x, int y, int w, int h);

    // For code that needs the painter itself (a printing kit's own items).
    QPainter* Painter() { return painter_; }

private:
    Graphics(Graphics* parent, int x, int y, int w, int h);
    const QFont& CurrentFont();
    QFontMetricsF& Metrics();
    void FillPixels(int x, int y, int w, int h);

    std::unique_ptr<QPainter> ownPainter_;
    QPainter* painter_ = nullptr;
    bool restoreOnExit_ = false;
    int width_ = 0;
    int height_ = 0;
    double textScale_ = 1.0;

    int penWidth_ = 1;
    int penHeight_ = 1;
    QColor color_ = Qt::black;
    bool antiAlias_ = true;
    bool nearestMetrics_ = false;

    QString fontName_ = QStringLiteral("Helvetica");
    double textSize_ = 12;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
    bool fontDirty_ = true;
    QFont font_;
    std::optional<QFontMetricsF> metrics_;
};

} // namespace platform
