/*
 * Draws and measures one anchored string on the page surface; measuring first sets the item's font
 * and size on that shared surface.
 */
#include "printing/pText.h"

#include "printing/Printer.h"

using printing::Trunc;

pText::pText(const QString& text, int32_t x, int32_t y, printing::SurfacePtr g, printing::PrinterPtr printer)
    : InchViews(std::move(printer)), Text(text), X(x), Y(y), g_(std::move(g))
{
}

platform::Graphics& pText::Measure() const
{
    platform::Graphics& g = printing::SurfaceOf(g_);
    g.SetTextFont(TextFont);
    g.SetTextSize(TextSize);
    return g;
}

int32_t pText::TextWidth() const { return Trunc(Measure().StringWidth(Text)); }
int32_t pText::TextAscent() const { return Measure().TextAscent(); }
double pText::TextWidthInches() const { return Measure().StringWidth(Text) / H(); }

void pText::Draw()
{
    platform::Graphics& g = printing::SurfaceOf(g_);
    g.SetTextSize(TextSize);
    g.SetTextFont(TextFont);
    g.SetBold(TextBold);
    g.SetForeColor(TextColor);
    int32_t x = X;
    // Anchored at 300, an 80-dot text starts at 220 when right-aligned and at 260 when centred.
    if (TextAlign == 2) x = X - TextWidth();
    if (TextAlign == 1) x = Trunc(X - TextWidth() / 2.0);
    // Condensed text goes through the surface's condensed drawing, with the same wrap width.
    if (Condensed)
        g.DrawStringCondensed(Text, x, Y, Width);
    else
        g.DrawString(Text, x, Y, Width);
}
