// The items a report places on a page (text column, placed text, canvas, framed box)
// and the picture text column: depths, line pitches, alignment and inch views.
#include "PrintingTestSupport.h"

#include "printing/gColumn.h"
#include "printing/pCanvas.h"
#include "printing/pColumn.h"
#include "printing/pGroupBoxClip.h"
#include "printing/pText.h"

#include <QColor>

using namespace printtest;

// Fixture for page items, built on a fresh printer per test. It adds helpers to measure font
// ascents and to set up a column title.
class PageItemsTest : public PrintState {
protected:
    // Finds the ascent of Arial at a size by adding an empty placed text to the page and asking
    // it. Each call leaves one more item on the page.
    int Ascent(Page& page, int size)
    {
        auto probe = page.AddText(QString(), 0, 0);
        probe->TextFont = QStringLiteral("Arial");
        probe->TextSize = size;
        return probe->TextAscent();
    }
    // Draws the title in 9-point bold, then leaves the column in 7-point plain for its body. Title
    // depths then follow the 9-point ascent and body pitches the 7-point one.
    static void BoxStyle(pColumn& c)
    {
        c.TextFont = QStringLiteral("Arial");
        c.TextSize = 9;
        c.TextBold = true;
        c.DrawTitle();
        c.TextSize = 7;
        c.TextBold = false;
    }
};

// A non-empty title, even " ", makes a band of the 9-point ascent plus 8, and an empty title makes
// none. Each body line pitches a7+4, and the depth counts one line more than was drawn. For
// example, two lines give titleDepth + 3*(a7+4) dots, reported in inches as dots/72. With no lines
// the depth is the title band alone.
TEST_F(PageItemsTest, ColumnDepthIsTitleBandPlusOneLineMoreThanItDrew)
{
    auto page = NewPage();
    const int a9 = Ascent(*page, 9), a7 = Ascent(*page, 7);
    struct Case {
        const char* title;
        int lines;
        int titleDepth;
    } cases[] = {{"Parameters", 0, a9 + 8}, {"Parameters", 1, a9 + 8}, {" ", 3, a9 + 8}, {"", 2, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.title << "\" " << c.lines);
        auto column = page->AddColumn(QString::fromLatin1(c.title), 1.0, 1.0, 1.6, 3.0, 0);
        BoxStyle(*column);
        EXPECT_EQ(column->TitleDepth, c.titleDepth);
        for (int i = 0; i < c.lines; ++i) {
            column->DrawText(QStringLiteral("line"));
            if (i == 0) {
                // The first DrawText moves the cursor from 0 down one pitch to its baseline.
                EXPECT_EQ(column->CurrentLine, a7 + 4); // first baseline one pitch down
            }
            column->NextLine(1.0);
        }
        const int expectDots = c.lines == 0 ? c.titleDepth : c.titleDepth + (c.lines + 1) * (a7 + 4);
        EXPECT_DOUBLE_EQ(column->CurrentDepth(), expectDots / 72.0);
    }
}

TEST_F(PageItemsTest, ColumnRuleSizePadAndCursorBeforeTheFirstLine)
{
    auto page = NewPage();
    const int a9 = Ascent(*page, 9), a7 = Ascent(*page, 7);
    auto legend = page->AddColumn(QStringLiteral("Legend"), 1, 1, 1.2, 1.5, 0);
    legend->Pad = 2;
    legend->TitleLineSize = 0;
    BoxStyle(*legend);
    // With TitleLineSize 0, the band is the 9-point ascent plus 4, 3 and the pad of 2.
    EXPECT_EQ(legend->TitleDepth, a9 + 4 + 3 + 2); // no rule counted

    auto column = page->AddColumn(QStringLiteral("T"), 1, 1, 1.2, 1.5, 0);
    BoxStyle(*column);
    // Before any body text, the cursor counts from 0 with the title's pitch a9+4.
    column->NextLine(2.0); // measured in the font the surface holds (the title's)
    const int moved = column->CurrentLine;
    EXPECT_EQ(moved, 2 * (a9 + 4));
    // The cursor is already past 0, so DrawText does not step it.
    column->DrawText(QStringLiteral("x")); // adds no pitch of its own
    EXPECT_EQ(column->CurrentLine, moved);
    column->NextLine(0.5);
    // Once body text is drawn, NextLine uses the 7-point pitch, and half a line is (a7+4)/2 in
    // whole dots.
    EXPECT_EQ(column->CurrentLine, moved + (a7 + 4) / 2);
}

// On a sheet of 4 pixels per dot, TextAlign 2 makes the anchor (3, 2) inches, that is (216, 144)
// dots, the right end of the text and its baseline. Moving X to 1.5 inches (108 dots) after Draw
// does not move the ink already drawn.
TEST_F(PageItemsTest, PlacedTextAnchorsAndInchViews)
{
    UsePrinter(4);
    auto page = NewPage();
    auto t = page->AddText(QStringLiteral("HHHH"), 3.0, 2.0);
    t->TextFont = QStringLiteral("Arial");
    t->TextSize = 12;
    t->TextAlign = 2;
    t->Draw();
    t->SetXinches(1.5);
    EXPECT_EQ(t->X, 108);
    EXPECT_DOUBLE_EQ(t->Xinches(), 1.5);
    EXPECT_EQ(t->Y, 144);
    // Releasing the page sends its sheet into setup->sheets. Sheet pixels divide by 4 and lose the
    // 18-dot strip to become dots.
    page.reset();
    const QRect ink = InkBounds(setup->sheets[0]);
    EXPECT_NEAR(ink.right() / 4.0 - 18, 216, 1.5); // the text ends at its anchor
    EXPECT_NEAR(ink.bottom() / 4.0 - 18, 144, 1.0); // standing on its baseline
}

// A box 1 x 0.5 inch is 72 x 36 dots, so its picture is 360 x 180 pixels, and a pen size of 2
// becomes width 10. Filling 180 x 180 pixels covers the left half, so the ink runs from 72 to 108
// dots once the canvas is drawn at X = 1 inch.
TEST_F(PageItemsTest, CanvasPictureIsFiveTimesFinerAndCopiedIntoItsBox)
{
    UsePrinter(4);
    auto page = NewPage();
    auto canvas = page->AddCanvas(1.0, 1.0, 1.0, 0.5);
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->p().size(), QSize(72 * 5, 36 * 5));
    canvas->SetPensize(2);
    EXPECT_EQ(canvas->g().PenWidth(), 10);
    canvas->g().SetForeColor(Qt::black);
    canvas->g().FillRect(0, 0, 5 * 36, 5 * 36); // the left half of the box
    // 3.75 inches is 270 dots. X is set back to 1 inch before drawing.
    canvas->SetXinches(3.75);
    EXPECT_EQ(canvas->X, 270);
    canvas->SetXinches(1.0);
    canvas->Draw();
    page.reset();
    const QRect ink = InkBounds(setup->sheets[0]);
    EXPECT_NEAR(ink.left() / 4.0 - 18, 72, 0.5);
    EXPECT_NEAR(ink.right() / 4.0 - 18, 72 + 36, 0.5);
    EXPECT_TRUE(NoErrorReported());
}

// A zero-sized canvas reports its failure under "pCanvas-Constructor" but is still returned.
// Drawing it then throws NilObjectException.
TEST_F(PageItemsTest, CanvasWhosePictureCannotBeMadeIsReported)
{
    auto page = NewPage();
    auto canvas = page->AddCanvas(1.0, 1.0, 0, 0);
    ASSERT_FALSE(NoErrorReported());
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Module, QStringLiteral("pCanvas-Constructor"));
    ASSERT_TRUE(canvas);
    EXPECT_THROW(canvas->Draw(), NilObjectException);
}

TEST_F(PageItemsTest, FramedBoxLeavesAGapRoundItsTitle)
{
    UsePrinter(4);
    auto page = NewPage();
    // AddBox takes the height before the width, so this frame is 72 dots high and 144 dots wide.
    auto box = page->AddBox(QStringLiteral("Title"), 1.0, 1.0, 1.0, 2.0, 0);
    box->TextFont = QStringLiteral("Arial");
    box->TextSize = 10;
    box->Draw();
    const int t = box->TitleHeight(), width = box->TitleWidth();
    // The frame was drawn already, so resizing it now changes nothing on the sheet.
    box->SetWidthInches(1.0); // the frame keeps the size it was made with
    page.reset();
    const QImage& sheet = setup->sheets[0];
    // Samples the sheet at a point given in dots from the printable corner. It adds the 18-dot
    // strip, scales by 4 and steps one pixel in.
    auto dark = [&](double xDots, double yDots) {
        return qGray(sheet.pixel(int((xDots + 18) * 4 + 1), int((yDots + 18) * 4 + 1))) < 128;
    };
    // The probes run along the frame's top edge, at the title's height. The edge is dark just
    // inside the left side, broken under the title's middle (4 dots past the frame's left), and
    // dark again 6 dots past the title's end.
    EXPECT_TRUE(dark(72 + 1, 72 + t));                 // left of the title
    EXPECT_FALSE(dark(72 + 4 + width / 2.0, 72 + t));  // under the title: the gap
    EXPECT_TRUE(dark(72 + 4 + width + 6, 72 + t));     // after the gap
    EXPECT_TRUE(dark(72 + 144 - 1, 72 + 40));          // the right edge, 2 inches across
}

TEST(PictureColumnTest, SubColumnsStandLevelAndTheDepthIsTheDeepest)
{
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::white);
    platform::Graphics g(&image);
    int maxDepth = 0, titleDepth = 0, pitch = 0;
    {
        // Judging by the ink checks, the box starts 20 pixels down and is 60 deep. Lines below it
        // are clipped away.
        gColumn c(10, 20, 60, 300, g);
        c.Title = QStringLiteral("Parameters");
        c.TextFont = QStringLiteral("Arial");
        c.TextSize = 14;
        c.TextBold = true;
        c.DrawTitle();
        c.ColumnWidth = 200;
        c.TextSize = 12;
        c.TextBold = false;
        for (int i = 0; i < 4; ++i) { // the last lines fall below the box and are cut off
            c.DrawText(QStringLiteral("label"));
            c.NextLine(1.0);
        }
        pitch = c.LineHeight();
        // NextColumn starts a sub-column at the old ColumnWidth (200) and sends the cursor back to
        // 0. Its first DrawText then lands one pitch down, level with the first label.
        c.NextColumn(50);
        EXPECT_EQ(c.ColumnLeft, 200);
        EXPECT_EQ(c.CurrentLine, 0);
        c.DrawText(QStringLiteral("1.0"));
        EXPECT_EQ(c.CurrentLine, pitch); // level with the first label
        c.NextLine(1.0);
        titleDepth = c.TitleDepth;
        maxDepth = c.MaxDepth;
    }
    // Four label rounds leave the cursor at 5 pitches: draw to 1, then NextLine and a non-stepping
    // draw for each round after. MaxDepth keeps this deepest point rather than the value column's
    // shallower one.
    EXPECT_EQ(maxDepth, titleDepth + 5 * pitch); // four labels and one line more, never less
    EXPECT_GT(maxDepth, 60);
    // Nothing was drawn below the box.
    EXPECT_FALSE(InkBounds(image, QRect(0, 81, 400, 219)).isValid());
    EXPECT_TRUE(InkBounds(image, QRect(0, 20, 400, 60)).isValid());
}

// With no title and no body font, LineHeight is 0, so NextLine cannot move. DrawTitle still rules
// a line near the top, dark at row 3 and light at row 5, and gives a title depth of 0.
TEST(PictureColumnTest, EmptyTitleStillDrawsItsRuleAndStartsTheBodyAtThePad)
{
    QImage image(100, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    platform::Graphics g(&image);
    {
        gColumn c(0, 0, 60, 100, g);
        EXPECT_EQ(c.LineHeight(), 0); // no body yet
        c.NextLine(3.0);
        EXPECT_EQ(c.CurrentLine, 0);
        c.DrawTitle();
        EXPECT_EQ(c.TitleDepth, 0);
    }
    EXPECT_LT(qGray(image.pixel(50, 3)), 128);
    EXPECT_GT(qGray(image.pixel(50, 5)), 128);
}
