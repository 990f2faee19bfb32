/*
 * Measures a column's title on a surface; each measure sets the column's font and size on that
 * surface first and leaves them set there.
 */
#include "printing/ColumnStyle.h"

#include "printing/PageItem.h"

using printing::Trunc;

int32_t ColumnStyle::TitleHeightOn(platform::Graphics& g) const
{
    if (Title.isEmpty()) return 0;
    g.SetTextFont(TextFont);
    g.SetTextSize(TextSize);
    return g.TextAscent() + 4;
}

int32_t ColumnStyle::TitleWidthOn(platform::Graphics& g) const
{
    g.SetTextFont(TextFont);
    g.SetTextSize(TextSize);
    return Trunc(g.StringWidth(Title));
}

int32_t ColumnStyle::TitleLeftIn(platform::Graphics& g, int32_t span) const
{
    // Example for centred: with a span of 100 and a title 30 dots wide, the title starts at 50 -
    // 15 = 35.
    if (TextAlign == 1) return Trunc(span / 2.0 - TitleWidthOn(g) / 2.0);
    if (TextAlign == 2) return span - TitleWidthOn(g) - 1;
    return 0;
}
