/*
 * Draws straight on the page surface at absolute positions. Clip computes the body's left, top and
 * width below the title instead of clipping. DrawText places each line at BodyTop plus the line
 * cursor, and CurrentDepth turns the used depth from dots into inches.
 */
#include "printing/pColumn.h"

#include "printing/Printer.h"

using printing::Trunc;

pColumn::pColumn(const QString& title, int32_t x, int32_t y, int32_t height, int32_t width, int32_t pad,
                 printing::SurfacePtr g, printing::PrinterPtr printer)
    : g_(std::move(g)), mPrinter(std::move(printer))
{
    Title = title;
    Width = width;
    Pad = pad;
    X = x;
    Y = y;
    Height = height;
}

// Ascent plus 4 dots, times Spacing: an ascent of 10 at Spacing 1.5 gives 21.
int32_t pColumn::LineHeight() const { return printing::Round((G().TextAscent() + 4) * Spacing); }

void pColumn::DrawTitle()
{
    platform::Graphics& g = G();
    g.SetTextFont(TextFont);
    g.SetTextSize(TextSize);
    g.SetForeColor(TextColor);
    g.SetBold(TextBold);
    const int32_t titleHeight = TitleHeight();
    g.DrawString(Title, X + TitleLeft(), Y + titleHeight, 0);
    if (TitleLineSize > 0) {
        // A rule of size 0 leaves no mark.
        g.SetPen(TitleLineSize);
        g.SetForeColor(TitleLineColor);
        g.DrawLine(X, Y + titleHeight + 3, X + Width, Y + titleHeight + 3);
    }
    Clip();
}

void pColumn::Clip()
{
    const int32_t titleHeight = TitleHeight();
    const int32_t top = titleHeight == 0 ? Pad : titleHeight + 3 + TitleLineSize + Pad;
    TitleDepth = top;
    BodyLeft = X + Pad;
    BodyTop = Y + top;
    BodyWidth = Width - 2 * Pad;
}

void pColumn::DrawText(const QString& s)
{
    // A BodyLeft of 0 is taken to mean Clip has not yet run.
    if (BodyLeft == 0) Clip();
    platform::Graphics& g = G();
    g.SetTextSize(TextSize);
    g.SetTextFont(TextFont);
    g.SetForeColor(TextColor);
    g.SetBold(TextBold);
    if (CurrentLine == 0) CurrentLine = LineHeight();
    int32_t x = BodyLeft;
    if (TextAlign == 1) x = Trunc(BodyLeft + BodyWidth / 2.0 - g.StringWidth(s) / 2.0);
    // Right-aligned text ends 2 dots short of the body's right edge; any TextAlign other than 1 or
    // 2 starts at BodyLeft.
    if (TextAlign == 2) x = Trunc(BodyLeft + BodyWidth - g.StringWidth(s) - 2.0);
    g.DrawString(s, x, BodyTop + CurrentLine, BodyWidth);
}

void pColumn::NextLine(double n) { CurrentLine = Trunc(CurrentLine + LineHeight() * n); }

double pColumn::CurrentDepth() const
{
    // At a vertical resolution of 72, a depth of 144 dots answers 2.0.
    return (TitleDepth + CurrentLine) / double(printing::PrinterOf(mPrinter).VerticalResolution());
}
