/*
 * Works out the page's geometry in dots from margins in inches times the printer's resolution. The
 * factories convert their inch arguments the same way and hand each item the page's own surface
 * pointer, so every item draws on the same job. Destroying the page draws the bands on the sheet
 * in hand, unless the job is already finished, and then completes the job.
 */
#include "printing/Page.h"

#include "core/ErrorReportingProperties.h"
#include "printing/Printer.h"
#include "printing/pCanvas.h"
#include "printing/pColumn.h"
#include "printing/pGroupBoxClip.h"
#include "printing/pText.h"

#include <cmath>

using printing::Trunc;

Page::Page(std::unique_ptr<printing::PrintSurface> g, int32_t height, int32_t width, printing::PrinterPtr printer)
    : g_(std::move(g)), mPrinter(std::move(printer)), mHeight(height), mWidth(width)
{
}

Page::~Page()
{
    // A destructor must not throw, so a failing band draw is swallowed and Release still runs.
    try {
        if (g_ && !g_->Finished()) DrawHeaderAndFooter();
    } catch (...) {
        // The bands are lost, the job still completes.
    }
    Release();
}

void Page::Release() noexcept
{
    // Columns share the surface pointer, so they are dropped before it is finished and let go;
    // afterwards Released() is true and the flow calls return early.
    Column.clear();
    if (g_) g_->Finish();
    g_.reset();
}

double Page::H() const { return printing::PrinterOf(mPrinter).HorizontalResolution(); }
double Page::V() const { return printing::PrinterOf(mPrinter).VerticalResolution(); }

// The surface's origin is the printable corner, so the unprintable strip comes off the margin: at
// 72 dots per inch, a 1-inch margin and an 18-dot strip give 54.
int32_t Page::PrintAreaLeft() const { return Trunc(LeftMargin * H() - mPrinter->LeftOffset()); }
int32_t Page::PrintAreaTop() const { return Trunc(TopMargin * V() - mPrinter->TopOffset()); }
int32_t Page::PrintAreaWidth() const { return Trunc(mWidth - LeftMargin * H() - RightMargin * H()); }
int32_t Page::PrintAreaHeight() const { return Trunc(mHeight - TopMargin * V() - BottomMargin * V()); }
int32_t Page::HeaderBottom() const { return Trunc(PrintAreaTop() + Header.Height * V()); }

int32_t Page::BodyBottom() const
{
    // The last dot above the footer: a top of 54 plus a height of 648, less a 0.5-inch footer
    // (36), less 1, gives 665.
    return Trunc(double(PrintAreaTop()) + PrintAreaHeight() - Footer.Height * V() - 1.0);
}

// Follows the surface's current font: an ascent of 9 at Spacing 1.5 gives (9 + 3) * 1.5 = 18.
int32_t Page::LineHeight() const { return printing::Round((G().TextAscent() + 3) * Spacing); }

QString Page::FontName() const { return G().TextFont(); }
void Page::SetFontName(const QString& name) { G().SetTextFont(name); }
int32_t Page::FontSize() const { return Trunc(G().TextSize()); }
void Page::SetFontSize(int32_t size) { G().SetTextSize(size); }
bool Page::FontBold() const { return G().Bold(); }
void Page::SetFontBold(bool on) { G().SetBold(on); }
bool Page::FontItalic() const { return G().Italic(); }
void Page::SetFontItalic(bool on) { G().SetItalic(on); }
bool Page::FontUnderline() const { return G().Underline(); }
void Page::SetFontUnderline(bool on) { G().SetUnderline(on); }

std::shared_ptr<pColumn> Page::AddColumn(const QString& title, double x, double y, double width, double height,
                                         double pad)
{
    std::shared_ptr<pColumn> c;
    Guarded("Page-AddColumn", [&](int&) {
        // The pColumn constructor takes height before width, the reverse of this method's order.
        c = std::make_shared<pColumn>(title, Trunc(x * H()), Trunc(y * V()), Trunc(height * V()), Trunc(width * H()),
                                      Trunc(pad * H()), g_, mPrinter);
        Column.push_back(c);
    });
    return c;
}

std::shared_ptr<pText> Page::AddText(const QString& text, double x, double y)
{
    std::shared_ptr<pText> t;
    Guarded("Page-AddText",
            [&](int&) { t = std::make_shared<pText>(text, Trunc(x * H()), Trunc(y * V()), g_, mPrinter); });
    return t;
}

std::shared_ptr<pCanvas> Page::AddCanvas(double x, double y, double width, double height)
{
    std::shared_ptr<pCanvas> c;
    Guarded("Page-AddCanvas", [&](int&) {
        c = std::make_shared<pCanvas>(Trunc(x * H()), Trunc(y * V()), Trunc(width * H()), Trunc(height * V()), g_,
                                      mPrinter);
    });
    return c;
}

std::shared_ptr<pGroupBoxClip> Page::AddBox(const QString& title, double x, double y, double height, double width,
                                            double pad)
{
    std::shared_ptr<pGroupBoxClip> b;
    Guarded("Page-AddBox", [&](int&) {
        b = std::make_shared<pGroupBoxClip>(title, Trunc(x * H()), Trunc(y * V()), Trunc(height * V()),
                                            Trunc(width * H()), Trunc(pad * H()), g_, mPrinter);
    });
    return b;
}

// Entry 0 is the empty placeholder, so valid indexes run from 1 to size - 1.
bool Page::ColumnExists(int32_t index) const { return index >= 1 && size_t(index) < Column.size(); }

int32_t Page::ColumnLeft(int32_t index) const
{
    int32_t left = PrintAreaLeft();
    // Sums the widths of columns 1 to index - 1: with widths 100 and 80, column 3 starts 180 dots
    // right of the print area's left edge.
    for (int32_t i = 1; i < index && size_t(i) < Column.size(); ++i) left += Column[size_t(i)]->Width;
    return left;
}

void Page::RemoveColumn(int32_t index)
{
    // Erasing shifts every later column down one index, which changes their numbers and left
    // edges.
    if (ColumnExists(index)) Column.erase(Column.begin() + index);
}
