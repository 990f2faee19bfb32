/*
 * Frames a titled box on the page, measuring the title in its own font. Draw draws the title and
 * four frame edges through a temporary view clipped to the box. Clip answers the area inside the
 * padding and below the title.
 */
#include "printing/pGroupBoxClip.h"

#include "printing/Printer.h"

using printing::Trunc;

pGroupBoxClip::pGroupBoxClip(const QString& title, int32_t x, int32_t y, int32_t height, int32_t width, int32_t pad,
                             printing::SurfacePtr g, printing::PrinterPtr printer)
    : InchViews(std::move(printer)), Width(width), Height(height), Pad(pad), Title(title), X(x), Y(y),
      page_(std::move(g)), x0_(x), y0_(y), gw_(width), gh_(height)
{
    printing::SurfaceOf(page_); // a box needs a page
}

int32_t pGroupBoxClip::TitleWidth() const
{
    platform::Graphics& g = G();
    g.SetTextFont(TextFont);
    g.SetTextSize(TextSize);
    return Trunc(g.StringWidth(Title));
}

int32_t pGroupBoxClip::TitleHeight() const
{
    platform::Graphics& g = G();
    g.SetTextFont(TextFont);
    g.SetTextSize(TextSize);
    return g.TextHeight(); // one line of the title's font
}

int32_t pGroupBoxClip::TitleLeft() const
{
    const int32_t gw = gw_;
    // In a 200-dot box a 60-dot title starts at 70 centred, at 135 right-aligned, and at 4
    // otherwise.
    if (TextAlign == 1) return Trunc(gw / 2.0 - TitleWidth() / 2.0);
    if (TextAlign == 2) return gw - TitleWidth() - 5;
    return 4;
}

void pGroupBoxClip::Draw()
{
    const int32_t t = TitleHeight(), left = TitleLeft(), width = TitleWidth();
    // Drawn through a view clipped to the box, gone again before anything else draws.
    std::unique_ptr<platform::Graphics> box = G().Clip(x0_, y0_, gw_, gh_);
    platform::Graphics& g = *box;
    g.SetTextFont(TextFont);
    g.SetTextSize(TextSize);
    g.SetForeColor(TextColor);
    g.DrawString(Title, left, t, 0);
    // The edges run on the last pixel row and column, so they stay inside the clipped view.
    const int32_t r = gw_ - 1, b = gh_ - 1;
    g.SetPen(Border);
    g.SetForeColor(BorderColor);
    // The top edge stops 3 dots before the title and resumes 3 dots after it.
    g.DrawLine(0, t, left - 3, t);
    g.DrawLine(left + width + 3, t, r, t);
    g.DrawLine(r, t, r, b);
    g.DrawLine(r, b, 0, b);
    g.DrawLine(0, b, 0, t);
}

std::unique_ptr<platform::Graphics> pGroupBoxClip::Clip()
{
    const int32_t t = TitleHeight();
    // With Pad 5 and a 12-dot title, a 200 by 100 box gives a 190 by 78 body starting 5 right and
    // 17 down.
    return G().Clip(x0_ + Pad, y0_ + Pad + t, gw_ - 2 * Pad, gh_ - 2 * Pad - t);
}
