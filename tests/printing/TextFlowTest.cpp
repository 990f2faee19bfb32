// Text written straight onto the page: alignment across the print area and in the
// page's columns, the line cursor, page breaks and the page range of the dialog.
#include "PrintingTestSupport.h"

#include "printing/pColumn.h"

using namespace printtest;

namespace {
constexpr int kScale = 4; // sheet pixels per dot
constexpr int kStrip = 18;

// Ink of the sheet in hand, in dots from the printable corner.
QRectF InkInDots(const QImage& sheet)
{
    const QRect r = InkBounds(sheet);
    if (!r.isValid()) return {};
    return QRectF(double(r.left()) / kScale - kStrip, double(r.top()) / kScale - kStrip,
                  double(r.width()) / kScale, double(r.height()) / kScale);
}

QImage Sheet(std::shared_ptr<Page>& page, printing::SheetImageSetup* setup)
{
    page.reset();
    return setup->sheets.empty() ? QImage() : setup->sheets.back();
}
} // namespace

class TextFlowTest : public PrintState {
protected:
    std::shared_ptr<Page> HalfInchPage()
    {
        auto page = NewPage();
        page->LeftMargin = page->RightMargin = page->TopMargin = page->BottomMargin = 0.5;
        page->SetFontName(QStringLiteral("Arial"));
        page->SetFontSize(12);
        return page;
    }
};

TEST_F(TextFlowTest, LinesAlignLeftCentreAndRightInThePrintArea)
{
    UsePrinter(kScale);
    struct Case {
        const char* name;
        void (Page::*draw)(const QString&);
        double expectLeft, expectRight; // < 0: not checked
        double expectCentre;
    } cases[] = {
        {"left", &Page::DrawLeft, 18, -1, -1},
        {"right", &Page::DrawRight, -1, 558 - 2, -1},
        {"centre", &Page::DrawCenter, -1, -1, 18 + 270},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto page = HalfInchPage();
        (page.get()->*c.draw)(QStringLiteral("HHHH"));
        EXPECT_EQ(page->CurrentLine, page->BodyFirstLine());
        const QRectF ink = InkInDots(Sheet(page, setup));
        ASSERT_TRUE(ink.isValid());
        if (c.expectLeft >= 0) {
            EXPECT_NEAR(ink.left(), c.expectLeft, 1.5);
        }
        if (c.expectRight >= 0) {
            EXPECT_NEAR(ink.right(), c.expectRight, 1.5);
        }
        if (c.expectCentre >= 0) {
            EXPECT_NEAR(ink.center().x(), c.expectCentre, 1.5);
        }
    }
}

TEST_F(TextFlowTest, ColumnTextStandsInItsColumnsPlaceWithPadAndAlignment)
{
    UsePrinter(kScale);
    for (int align : {0, 2}) {
        SCOPED_TRACE(align);
        auto page = HalfInchPage();
        auto first = page->AddColumn(QString(), 4, 4, 2.0, 1, 0.0); // 144 dots, placed far away
        first->Pad = 10;
        first->TextAlign = align;
        page->DrawColumn(0, QStringLiteral("nothing")); // no such column
        page->DrawColumn(2, QStringLiteral("nothing"));
        page->DrawColumn(1, QStringLiteral("HH"));
        const QRectF ink = InkInDots(Sheet(page, setup));
        ASSERT_TRUE(ink.isValid());
        if (align == 0) {
            EXPECT_NEAR(ink.left(), 18 + 10, 1.5);
        }
        if (align == 2) {
            EXPECT_NEAR(ink.right(), 18 + 144 - 10 - 2, 2.0); // the glyph's side bearing
        }
    }
}

TEST_F(TextFlowTest, LineCursorStepsDownTheBody)
{
    auto page = HalfInchPage();
    const int pitch = page->LineHeight();
    page->NextLine(2.0); // before any text: counted from 0
    EXPECT_EQ(page->CurrentLine, 2 * pitch);
    page->CurrentLine = 0;
    page->DrawLeft(QStringLiteral("first"));
    const int first = page->BodyFirstLine();
    EXPECT_EQ(page->CurrentLine, first);
    page->NextLine(1.0);
    EXPECT_EQ(page->CurrentLine, first + pitch);
    page->NextLine(0.5);
    EXPECT_EQ(page->CurrentLine, first + pitch + pitch / 2);
    EXPECT_EQ(page->Number(), 1);
}

TEST_F(TextFlowTest, BodyBottomBreaksThePage)
{
    auto page = HalfInchPage();
    page->DrawLeft(QStringLiteral("page one"));
    // A line landing exactly on the body's last line still stands on this page.
    page->CurrentLine = page->BodyLastLine() - page->LineHeight();
    page->NextLine(1.0);
    EXPECT_EQ(page->CurrentLine, page->BodyLastLine());
    EXPECT_EQ(page->Number(), 1);
    EXPECT_TRUE(setup->sheets.empty());
    page->CurrentLine = page->BodyLastLine() - 1;
    page->NextLine(1.0);
    EXPECT_EQ(page->Number(), 2);
    EXPECT_EQ(page->CurrentLine, page->BodyFirstLine());
    EXPECT_EQ(setup->sheets.size(), 1u); // page one went out
    page->DrawLeft(QStringLiteral("page two"));
    page.reset();
    EXPECT_EQ(setup->sheets.size(), 2u);
    EXPECT_TRUE(InkBounds(setup->sheets[1]).isValid());
}

TEST_F(TextFlowTest, PageRangeSendsOnlyTheChosenPages)
{
    setup->firstPage = 2;
    setup->lastPage = 3;
    auto page = HalfInchPage();
    for (int n = 1; n <= 4; ++n) {
        page->DrawLeft(QStringLiteral("page %1").arg(n));
        page->Print();
        page->NextPage();
    }
    // Page 1 erased unsent, page 2 sent, page 3 ends the job; page 4 draws nothing.
    EXPECT_TRUE(page->Released());
    EXPECT_TRUE(setup->jobComplete);
    EXPECT_EQ(setup->sheets.size(), 2u);
    page.reset(); // letting the page go does nothing more
    EXPECT_EQ(setup->sheets.size(), 2u);
}

TEST_F(TextFlowTest, CancelledJobKeepsTheCursorOnTheLastLine)
{
    auto page = HalfInchPage();
    page->DrawLeft(QStringLiteral("x"));
    setup->cancelRequested = true;
    page->CurrentLine = page->BodyLastLine();
    page->NextLine(1.0);
    EXPECT_EQ(page->CurrentLine, page->BodyLastLine());
    EXPECT_EQ(page->Number(), 1);
}

TEST_F(TextFlowTest, BandsAreDrawnWhenThePageGoesAndKeepTheCursorAndFont)
{
    UsePrinter(kScale);
    auto page = HalfInchPage();
    page->Footer.TextCenter = QStringLiteral("Page *PageNumber*");
    page->Footer.FontName = QStringLiteral("Arial");
    page->Footer.FontSize = 10;
    page->CurrentLine = 100;
    page.reset();
    const QRectF ink = InkInDots(setup->sheets.back());
    ASSERT_TRUE(ink.isValid());
    EXPECT_NEAR(ink.bottom(), 737 - 3, 3.0); // baseline 3 dots above the print area's bottom
    EXPECT_NEAR(ink.center().x(), 288, 1.5);
}
