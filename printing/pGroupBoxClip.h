#pragma once
// A titled, framed box on a printed page: the frame's top edge runs along the title's
// baseline with a gap round the title, and Clip answers a surface for the body.
// Made by Page::AddBox.
#include "printing/InchViews.h"

#include <QColor>
#include <QString>
#include <memory>

class pGroupBoxClip : public InchViews<pGroupBoxClip> {
public:
    pGroupBoxClip(const QString& title, int32_t x, int32_t y, int32_t height, int32_t width, int32_t pad,
                  printing::SurfacePtr g, printing::PrinterPtr printer);
    virtual ~pGroupBoxClip() = default;

    int32_t Width = 0;
    int32_t Height = 0;
    int32_t Border = 1;
    int32_t Pad = 0;
    QString Title;
    int32_t X = 0;
    int32_t Y = 0;
    QString TextFont = QStringLiteral("System");
    int32_t TextSize = 9;
    QColor TextColor = Qt::black;
    QColor BorderColor = Qt::black;
    int32_t TextAlign = 0; // 0 left, 1 centred, 2 right

    virtual void Draw();
    // A new surface for the body; draw on the page again only once it is gone.
    virtual std::unique_ptr<platform::Graphics> Clip();

    int32_t TitleWidth() const;
    int32_t TitleLeft() const;
    int32_t TitleHeight() const;

private:
    platform::Graphics& G() const { return printing::SurfaceOf(page_); }

    printing::SurfacePtr page_;
    // The box given at construction: the frame and the body keep it when the fields change.
    int32_t x0_, y0_, gw_, gh_;
};
