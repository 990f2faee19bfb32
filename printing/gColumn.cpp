/*
 * Draws a column through a view clipped to its box. DrawTitle draws the title and rule, then Clip
 * carves a body view below them. DrawText, NextLine and NextColumn place lines in that body from a
 * line cursor and a sub-column left edge.
 */
#include "printing/gColumn.h"

#include "printing/PageItem.h"

using printing::Trunc;

gColumn::gColumn(int32_t x, int32_t y, int32_t height, int32_t width, platform::Graphics& g)
    : ColumnWidth(width), g_(g.Clip(x, y, width, height))
{
    Width = width;
    X = x;
    Y = y;
    Height = height;
}

gColumn::~gColumn()
{
    gBody_.reset(); // the inner view goes first
}

void gColumn::DrawTitle()
{
    gBody_.reset(); // the title is drawn on the box itself
    g_->SetTextFont(TextFont);
    g_->SetTextSize(TextSize);
    g_->SetForeColor(TextColor);
    g_->SetBold(TextBold);
    const int32_t titleHeight = TitleHeight();
    g_->DrawString(Title, TitleLeft(), titleHeight, 0);
    if (TitleLineSize > 0) {
        g_->SetPen(TitleLineSize);
        g_->SetForeColor(TitleLineColor);
        g_->DrawLine(0, titleHeight + 3, g_->Width(), titleHeight + 3);
    }
    Clip();
}

void gColumn::Clip()
{
    const int32_t titleHeight = TitleHeight();
    // With a 12-dot title, a 1-dot rule and Pad 0, the body starts 16 dots down; without a title
    // it starts at Pad.
    const int32_t top = titleHeight == 0 ? Pad : titleHeight + 3 + TitleLineSize + Pad;
    gBody_.reset();
    gBody_ = g_->Clip(Pad, top, g_->Width() - 2 * Pad, g_->Height() - top - Pad);
    TitleDepth = top;
}

int32_t gColumn::LineHeight() const
{
    // Before Clip has run there is no body view, and the height is 0.
    if (!gBody_) return 0;
    return printing::Round((gBody_->TextAscent() + 4) * Spacing);
}

void gColumn::DrawText(const QString& s)
{
    if (!gBody_) Clip();
    platform::Graphics& g = *gBody_;
    g.SetTextSize(TextSize);
    g.SetTextFont(TextFont);
    g.SetForeColor(TextColor);
    g.SetBold(TextBold);
    if (CurrentLine == 0) CurrentLine = LineHeight();
    int32_t x = 0;
    if (TextAlign == 0) x = ColumnLeft;
    // In a 100-dot sub-column at 0, a centred 40-dot string starts at 30; right-aligned it starts
    // at 58, two dots in from the edge.
    if (TextAlign == 1) x = Trunc(ColumnLeft + ColumnWidth / 2.0 - g.StringWidth(s) / 2.0);
    if (TextAlign == 2) x = Trunc(ColumnLeft + ColumnWidth - g.StringWidth(s) - 2.0);
    g.DrawString(s, x, CurrentLine, Width);
}

void gColumn::NextLine(double n)
{
    CurrentLine = Trunc(CurrentLine + LineHeight() * n);
    if (CurrentDepth() > MaxDepth) MaxDepth = CurrentDepth();
}

void gColumn::NextColumn(int32_t width)
{
    ColumnLeft += ColumnWidth;
    ColumnWidth = width;
    // Resetting the cursor to 0 makes the next DrawText start again at one line height.
    CurrentLine = 0;
}
