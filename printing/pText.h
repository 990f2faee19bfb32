#pragma once
// One string placed on a printed page: a text, an anchor (its baseline and its start,
// centre or end) and a font, drawn on demand and drawable again with changed text or
// place. Made by Page::AddText.
#include "printing/InchViews.h"

#include <QColor>
#include <QString>

class pText : public InchViews<pText> {
public:
    pText(const QString& text, int32_t x, int32_t y, printing::SurfacePtr g, printing::PrinterPtr printer);
    virtual ~pText() = default;

    QString Text;
    int32_t X = 0;
    int32_t Y = 0;         // baseline
    int32_t TextAlign = 0; // 0 starts at X, 1 centred on X, 2 ends at X
    QColor TextColor = Qt::black;
    QString TextFont = QStringLiteral("System");
    int32_t TextSize = 9;
    int32_t Width = 0;     // wrap width; 0 draws one line
    bool Condensed = false;
    bool TextBold = false;

    virtual void Draw();

    // Measures in the item's font and size, bold as the surface holds it.
    int32_t TextWidth() const;
    int32_t TextAscent() const;
    double TextWidthInches() const;

private:
    platform::Graphics& Measure() const;

    printing::SurfacePtr g_;
};
