// Text written straight onto the page: lines across the print area, texts in the
// page's columns, the line cursor with its page breaks, the page range of the
// print dialog, and the header and footer bands.
#include "printing/Page.h"

#include "printing/Printer.h"
#include "printing/pColumn.h"

using printing::Trunc;

void Page::Draw(const QString& text, int32_t x, int32_t width, bool condense)
{
    if (Released()) return;
    // The first draw on a fresh page puts the cursor on the body's first baseline, one line height
    // below the body top.
    if (CurrentLine == 0) CurrentLine = BodyFirstLine();
    // All four callers here pass true, so text is always drawn with the condensed call into the
    // given width.
    if (condense)
        G().DrawStringCondensed(text, x, CurrentLine, width);
    else
        G().DrawString(text, x, CurrentLine, width);
}

void Page::DrawLeft(const QString& text) { Draw(text, PrintAreaLeft(), PrintAreaWidth(), true); }

void Page::DrawCenter(const QString& text)
{
    if (Released()) return;
    // Example: with a left edge of 54, a width of 504 and a text 100 dots wide, the text starts at
    // 54 + 252 - 50 = 256.
    const int32_t x = PrintAreaLeft() + PrintAreaWidth() / 2 - Trunc(G().StringWidth(text)) / 2;
    Draw(text, x, PrintAreaRight() - x, true);
}

void Page::DrawRight(const QString& text)
{
    if (Released()) return;
    // Keeps 2 dots from the right edge; the width passed is only what remains up to that edge.
    const int32_t x = Trunc(PrintAreaRight() - G().StringWidth(text) - 2.0);
    Draw(text, x, PrintAreaRight() - x, true);
}

void Page::DrawColumn(int32_t index, const QString& text)
{
    if (!ColumnExists(index) || Released()) return;
    const pColumn& c = *Column[size_t(index)];
    // The pad comes off both sides: a column at 54 that is 100 wide with a pad of 5 gives a span
    // from 59 to 149.
    const int32_t left = ColumnLeft(index) + c.Pad;
    const int32_t right = ColumnLeft(index) + c.Width - c.Pad;
    const int32_t w = right - left;
    int32_t x = left;
    if (c.TextAlign == 1) x = (left + w / 2) - Trunc(G().StringWidth(text)) / 2;
    if (c.TextAlign == 2) x = Trunc(right - G().StringWidth(text) - 2.0);
    Draw(text, x, w, true);
}

void Page::DrawColumnLine(int32_t index, int32_t penSize)
{
    if (!ColumnExists(index) || Released()) return;
    platform::Graphics& g = G();
    // The pen size stays set on the surface after this call.
    g.SetPen(penSize);
    // The rule runs down the body from its first line.
    const int32_t x = ColumnLeft(index) + Column[size_t(index)]->Width;
    g.DrawLine(x, BodyFirstLine(), x, BodyLastLine());
}

void Page::NextLine(double lines)
{
    // Fractions of a line are allowed: 0.5 at a line height of 12 adds 6. Before any text the
    // cursor is 0, so the step counts from 0.
    const int32_t n = Trunc(CurrentLine + LineHeight() * lines);
    if (n <= BodyLastLine()) {
        CurrentLine = n;
        return;
    }
    // When Print has ended the job on the last chosen page, NextPage returns early and the cursor
    // stays where it was.
    Print();
    NextPage();
}

void Page::NextPage()
{
    // isPrinting also turns a user's cancel into EndPrinting, so a cancel stops the page turning
    // here.
    if (!mPrinter || !mPrinter->isPrinting() || Released()) return;
    Erase();
    ++mPageNum;
    // The cursor starts on the first line, so the next draw adds no line.
    CurrentLine = BodyFirstLine();
}

void Page::Print()
{
    if (!mPrinter || !mPrinter->isPrinting() || Released()) return;
    DrawHeaderAndFooter();
    // With a range of 2 to 3: page 1 is drawn and erased, page 2 goes out through NextPage, and
    // page 3 goes out when Release finishes the job.
    if (mPageNum < g_->LastPage()) {
        // Pages before the chosen range are drawn and erased unsent.
        if (g_->FirstPage() <= mPageNum) g_->NextPage();
        return;
    }
    Release();
}

void Page::Erase()
{
    if (Released()) return;
    // Clears the whole surface, not just the print area.
    G().ClearRect(0, 0, G().Width(), G().Height());
}

void Page::DrawBand(const HeaderFooter& band, bool header)
{
    platform::Graphics& g = G();
    g.SetTextFont(band.FontName);
    g.SetTextSize(band.FontSize);
    g.SetBold(band.FontBold);
    g.SetItalic(band.FontItalic);
    g.SetUnderline(band.FontUnderline);
    // The header baseline sits one ascent below the header top; the footer baseline sits 3 dots
    // above the footer bottom.
    CurrentLine = header ? HeaderTop() + g.TextAscent() : FooterBottom() - 3;
    // The Draw calls write on CurrentLine, which is why it is moved into the band first.
    DrawLeft(ReplaceConstants(band.TextLeft));
    DrawCenter(ReplaceConstants(band.TextCenter));
    DrawRight(ReplaceConstants(band.TextRight));
}

void Page::DrawHeaderAndFooter()
{
    if (Released()) return;
    platform::Graphics& g = G();
    // The bands move the cursor and change the font, so both are saved and put back for the body
    // flow.
    const int32_t line = CurrentLine;
    const QString font = g.TextFont();
    const double size = g.TextSize();
    const bool bold = g.Bold(), italic = g.Italic(), underline = g.Underline();
    DrawBand(Header, true);
    DrawBand(Footer, false);
    CurrentLine = line;
    g.SetTextFont(font);
    g.SetTextSize(size);
    g.SetBold(bold);
    g.SetItalic(italic);
    g.SetUnderline(underline);
}

QString Page::ReplaceConstants(const QString& text) const
{
    QString out = text;
    // The match ignores case, so "*pagenumber*" is replaced too.
    return out.replace(QStringLiteral("*PageNumber*"), QString::number(mPageNum), Qt::CaseInsensitive);
}
