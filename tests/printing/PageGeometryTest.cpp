// The page's print area, bands and body lines from margins in inches, and the
// factories' conversion of inches to dots, on a 612 x 792 dot sheet (US letter at
// 72 dots per inch) with unprintable strips of 18 dots.
#include "PrintingTestSupport.h"

#include "printing/pColumn.h"
#include "printing/pGroupBoxClip.h"
#include "printing/pText.h"

#include <cmath>

using namespace printtest;

namespace {
struct GeometryCase {
    const char* name;
    double left, top, right, bottom, header, footer, spacing;
    int areaLeft, areaTop, areaWidth, areaHeight, headerBottom, bodyBottom;
};

// Each expected number worked out by hand from the margins, strips and bands.
const GeometryCase kGeometry[] = {
    {"half inch margins, empty bands", 0.5, 0.5, 0.5, 0.5, 0, 0, 1.0, 18, 18, 540, 720, 18, 737},
    {"header 0.5 in, footer 0.25 in", 0.5, 0.5, 0.5, 0.5, 0.5, 0.25, 1.0, 18, 18, 540, 720, 54, 719},
    {"default one inch margins", 1, 1, 1, 1, 0, 0, 1.0, 54, 54, 468, 648, 54, 701},
    {"margins inside the unprintable strips", 0.1, 0.2, 0.5, 0.5, 0, 0, 1.0, -10, -3, 568, 741, -3, 737},
    {"line spacing 1.2", 0.5, 0.5, 0.5, 0.5, 0, 0, 1.2, 18, 18, 540, 720, 18, 737},
};
} // namespace

class PageGeometryTest : public PrintState {};

TEST_F(PageGeometryTest, PrintAreaBandsAndBodyLines)
{
    for (const GeometryCase& c : kGeometry) {
        SCOPED_TRACE(c.name);
        auto page = NewPage();
        ASSERT_TRUE(page);
        page->LeftMargin = c.left;
        page->TopMargin = c.top;
        page->RightMargin = c.right;
        page->BottomMargin = c.bottom;
        page->Header.Height = c.header;
        page->Footer.Height = c.footer;
        page->Spacing = c.spacing;
        EXPECT_EQ(page->PrintAreaLeft(), c.areaLeft);
        EXPECT_EQ(page->PrintAreaTop(), c.areaTop);
        EXPECT_EQ(page->PrintAreaWidth(), c.areaWidth);
        EXPECT_EQ(page->PrintAreaHeight(), c.areaHeight);
        EXPECT_EQ(page->PrintAreaRight(), c.areaLeft + c.areaWidth);
        EXPECT_EQ(page->PrintAreaBottom(), c.areaTop + c.areaHeight);
        EXPECT_EQ(page->HeaderTop(), c.areaTop);
        EXPECT_EQ(page->HeaderBottom(), c.headerBottom);
        EXPECT_EQ(page->BodyTop(), c.headerBottom + 1);
        EXPECT_EQ(page->BodyBottom(), c.bodyBottom);
        EXPECT_EQ(page->FooterTop(), c.bodyBottom + 1);
        EXPECT_EQ(page->FooterBottom(), c.areaTop + c.areaHeight - 1);
        // The line pitch follows the surface's font of the moment.
        page->SetFontName(QStringLiteral("Arial"));
        page->SetFontSize(10);
        auto probe = page->AddText(QString(), 0, 0);
        probe->TextFont = QStringLiteral("Arial");
        probe->TextSize = 10;
        const int ascent = probe->TextAscent();
        const int pitch = int(std::lround((ascent + 3) * c.spacing));
        EXPECT_EQ(page->LineHeight(), pitch);
        EXPECT_EQ(page->BodyFirstLine(), c.headerBottom + 1 + pitch);
        EXPECT_EQ(page->BodyLastLine(), c.bodyBottom - 3);
    }
    EXPECT_TRUE(NoErrorReported());
}

TEST_F(PageGeometryTest, FactoriesTurnInchesIntoDotsFromTheSurfaceOrigin)
{
    auto page = NewPage();
    page->LeftMargin = 1.0;
    // The margins do not move what a report places: 0.5 inch is 36 dots from the
    // printable corner, left of the print area (54).
    auto text = page->AddText(QStringLiteral("x"), 0.5, 1.25);
    EXPECT_EQ(text->X, 36);
    EXPECT_EQ(text->Y, 90);
    EXPECT_LT(text->X, page->PrintAreaLeft());

    auto column = page->AddColumn(QStringLiteral("c"), 1.0, 2.0, 2.0, 3.25, 0.1);
    EXPECT_EQ(column->Width, 144);
    EXPECT_EQ(column->Height, 234);
    EXPECT_EQ(column->Pad, 7); // 7.2 dots, the fraction dropped
    // AddBox takes the height before the width.
    auto box = page->AddBox(QStringLiteral("b"), 1.0, 2.0, 2.0, 3.25, 0.0);
    EXPECT_EQ(box->Height, 144);
    EXPECT_EQ(box->Width, 234);
    EXPECT_TRUE(NoErrorReported());
}

TEST_F(PageGeometryTest, ColumnListNumbersColumnsFromOne)
{
    auto page = NewPage();
    page->LeftMargin = 0.5;
    EXPECT_FALSE(page->ColumnExists(0));
    EXPECT_FALSE(page->ColumnExists(1));
    auto first = page->AddColumn(QStringLiteral("a"), 3, 3, 1.0, 1, 0);
    auto second = page->AddColumn(QStringLiteral("b"), 0, 0, 2.0, 1, 0);
    EXPECT_TRUE(page->ColumnExists(2));
    EXPECT_FALSE(page->ColumnExists(3));
    // Side by side from the print area's left edge, whatever their own place.
    EXPECT_EQ(page->ColumnLeft(1), 18);
    EXPECT_EQ(page->ColumnLeft(2), 18 + 72);
    EXPECT_EQ(page->ColumnLeft(3), 18 + 72 + 144);
    page->RemoveColumn(1);
    EXPECT_EQ(page->Column[1], second);
    EXPECT_FALSE(page->ColumnExists(2));
    page->RemoveColumn(5); // nothing happens
    EXPECT_EQ(page->Column.size(), 2u);
}

TEST_F(PageGeometryTest, PrinterOffsetsAndJobState)
{
    EXPECT_EQ(printer->LeftOffset(), 18);
    EXPECT_EQ(printer->TopOffset(), 18);
    EXPECT_EQ(printer->HorizontalResolution(), 72);
    EXPECT_FALSE(printer->isPrinting());

    setup->confirmDialog = false;
    EXPECT_EQ(printer->StartPrintingWithDialog(nullptr), nullptr);
    EXPECT_FALSE(printer->isPrinting()); // a cancelled dialog changes nothing

    setup->confirmDialog = true;
    auto page = printer->StartPrintingWithDialog(nullptr);
    ASSERT_TRUE(page);
    EXPECT_TRUE(printer->isPrinting());
    setup->cancelRequested = true;
    EXPECT_FALSE(printer->isPrinting());
    setup->cancelRequested = false;
    EXPECT_FALSE(printer->isPrinting()); // stays ended until the next job
    printer->EndPrinting();
    EXPECT_FALSE(printer->isPrinting());
}

TEST_F(PageGeometryTest, LandscapeSwapsTheSheetAndTheSetupStringRestoresIt)
{
    printer->SetLandscape(true);
    const QString saved = printer->SetupString();
    auto page = NewPage();
    page->LeftMargin = page->RightMargin = 0.5;
    EXPECT_EQ(page->PrintAreaWidth(), 792 - 72);

    auto other = std::make_shared<Printer>(saved, std::make_unique<printing::SheetImageSetup>());
    EXPECT_TRUE(other->Landscape());
}
