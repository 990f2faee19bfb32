// Drawing on a picture: grid, curves, caption boxes, markers, legend, and the
// drawing surface itself.
#include "ChartTestSupport.h"

#include "chart/ChartDrawing.h"
#include "platform/gui/Graphics.h"

using namespace charttest;

namespace {
// Plain colours checked below: a white ground, black major lines and frames, grey minor lines. The
// other colours come from chart::colors.
const QColor kWhite(255, 255, 255), kBlack(0, 0, 0), kGrey(100, 100, 100);
const QColor kBlue = chart::colors::SystemCurve, kRed = chart::colors::DesignPoint;
const QColor kGreen = chart::colors::OperatingPoint, kOut = chart::colors::OutOfRange;

// One chart with one straight pump curve from 40 ft at no flow to 0 ft at 100 gpm.
std::vector<ChartDataType> StraightChart()
{
    std::vector<ChartDataType> charts(1);
    ChartDataType& c = charts[0];
    c.Menu = QStringLiteral("Test");
    // Extents of 1000 by 400 chart units with major and minor steps. These match the
    // ChartMapping(…, 1000, 400) and DrawLines arguments used below.
    c.Xsize = 1000, c.MajorXinc = 100, c.MinorXinc = 20;
    c.Ysize = 400, c.MajorYinc = 50, c.MinorYinc = 10;
    // The recommended range runs from 300 to 700 units; the curve outside it is drawn in kOut.
    c.CurveLimitLow = 300, c.CurveLimitHigh = 700;
    c.NumCurves = 1;
    c.Curve.resize(1);
    PumpDataType& p = c.Curve[0];
    p.Caption = QStringLiteral("T100");
    // The caption box's corner in chart units; the test expects the box border on this point.
    p.CapXloc = 750, p.CapYloc = 350;
    // Points on head = 400 − 0.4·flow in chart units. In the words of the comment above, one unit
    // is a tenth of a gpm or a tenth of a foot.
    p.Data = {{0, 400}, {250, 300}, {500, 200}, {750, 100}, {1000, 0}};
    // "|" separates the description's lines. DrawPumpCurve returns them joined by CR with two more
    // CRs at the end.
    p.Description = QStringLiteral("Line one|Line two");
    return charts;
}
} // namespace

TEST(Graphics, PenGeometryAndClipping)
{
    QImage image = NewPicture(40, 30);
    {
        platform::Graphics g(&image);
        g.SetForeColor(kWhite);
        g.FillRect(0, 0, 40, 30);
        g.SetForeColor(kBlack);
        g.SetPen(2);
        // A rectangle drawn with pen 2 at (2,2) size 10x8 covers columns 2..11 and rows 2..9, with
        // a border two pixels thick inside. So (3,3) is black, (4,4) white, (11,9) black and
        // (12,9) white.
        g.DrawRect(2, 2, 10, 8); // the pen stays inside the box
        g.SetPen(1);
        // Both end pixels are drawn: columns 20 and 25 are black and 26 is white.
        g.DrawLine(20, 5, 25, 5); // both end pixels
        // The child draws only inside columns 30..34 and rows 20..24, so even a fill far larger
        // than the picture stops at (35,24) and (29,20).
        auto child = g.Clip(30, 20, 5, 5);
        child->SetForeColor(kRed);
        child->FillRect(-10, -10, 100, 100);
    }
    EXPECT_TRUE(Near(At(image, 2, 2), kBlack));
    EXPECT_TRUE(Near(At(image, 3, 3), kBlack));
    EXPECT_TRUE(Near(At(image, 4, 4), kWhite));
    EXPECT_TRUE(Near(At(image, 11, 9), kBlack));
    EXPECT_TRUE(Near(At(image, 12, 9), kWhite));
    EXPECT_TRUE(Near(At(image, 20, 5), kBlack));
    EXPECT_TRUE(Near(At(image, 25, 5), kBlack));
    EXPECT_TRUE(Near(At(image, 26, 5), kWhite));
    EXPECT_TRUE(Near(At(image, 30, 20), kRed));
    EXPECT_TRUE(Near(At(image, 34, 24), kRed));
    EXPECT_TRUE(Near(At(image, 35, 24), kWhite));
    EXPECT_TRUE(Near(At(image, 29, 20), kWhite));
}

TEST(Graphics, TextMeasures)
{
    QImage image = NewPicture(100, 40);
    platform::Graphics g(&image);
    g.SetTextFont(QStringLiteral("Helvetica"));
    g.SetTextSize(9);
    const int h9 = g.TextHeight();
    EXPECT_GT(g.TextAscent(), 0);
    EXPECT_GT(h9, g.TextAscent());
    EXPECT_GT(g.StringWidth(QStringLiteral("RU5005")), 20.0);
    g.SetTextSize(22);
    // Text at size 22 is more than twice as tall as text at size 9.
    EXPECT_GT(g.TextHeight(), 2 * h9);
}

TEST(ChartGrid, WorkedScaleOnTheScreenCanvas)
{
    QImage image = NewPicture(423, 581);
    chart::TickLabels labels;
    {
        platform::Graphics g(&image);
        // The arguments are Xsize 1000, Ysize 400, major and minor flow steps 100 and 20, and
        // major and minor head steps 50 and 10.
        chart::DrawLines(g, {1000, 400, 100, 20, 50, 10}, &labels);
    }
    image.save(testsupport::ArtifactPath(QStringLiteral("chart-grid-worked-scale.png")));
    // 10 major steps over 423 px are 42.3 px each, cut to whole pixels: 42, 84, 126, 169, 211, …
    // The last line sits at 421 so that its two pixels fit.
    const int cols[] = {0, 42, 84, 126, 169, 211, 253, 296, 338, 380, 421};
    for (int c : cols) {
        EXPECT_TRUE(Near(At(image, c, 5), kBlack)) << "column " << c;
        EXPECT_TRUE(Near(At(image, c + 1, 5), kBlack)) << "column " << c;
    }
    // 8 steps over 581 px are 72.625 px each: 72, 145, 217, 290, 363, 435, 508. The last line sits
    // at 579, two pixels above the bottom edge.
    const int rows[] = {0, 72, 145, 217, 290, 363, 435, 508, 579};
    for (int r : rows) {
        EXPECT_TRUE(Near(At(image, 5, r), kBlack)) << "row " << r;
        EXPECT_TRUE(Near(At(image, 5, r + 1), kBlack)) << "row " << r;
    }
    // A minor flow step of 20 units is 423·20/1000 = 8.46 px, giving column 8. A minor head step
    // of 10 units is 581·10/400 = 14.525 px, giving row 14.
    EXPECT_TRUE(Near(At(image, 8, 5), kGrey)) << "minor line at 2 gpm";
    EXPECT_TRUE(Near(At(image, 9, 5), kWhite)) << "minor lines are one pixel";
    EXPECT_TRUE(Near(At(image, 5, 14), kGrey)) << "minor line at 1 ft below the top";
    EXPECT_TRUE(Near(At(image, 5, 5), kWhite));
    EXPECT_EQ(CountColour(image, QColor(255, 0, 255)), 0) << "the ground covers the surface";

    ASSERT_TRUE(labels.flowPlaced && labels.headPlaced);
    // 11 flow labels cover 0..1000 in steps of 100, and 9 head labels cover 0..400 in steps of 50.
    // Label text is in tens of units: "10" at 100, "100" at 1000, "40" at 400.
    ASSERT_EQ(labels.flow.size(), 11u);
    ASSERT_EQ(labels.head.size(), 9u);
    EXPECT_EQ(labels.flow[1].text, QStringLiteral("10"));
    EXPECT_EQ(labels.flow[10].text, QStringLiteral("100"));
    EXPECT_EQ(labels.head[8].text, QStringLiteral("40"));
    EXPECT_EQ(chart::FlowLabelLeft(331, labels.flow[2].offset, 30), 402);
    EXPECT_EQ(chart::HeadLabelTop(68, 581, labels.head[2].offset, 20), 493);
}

TEST(ChartGrid, MissingIncrementsAndWidePictures)
{
    // No major flow increment: no flow labels, edge lines at the top and at H - 2.
    QImage image = NewPicture(423, 581);
    chart::TickLabels labels;
    {
        platform::Graphics g(&image);
        // Both flow steps are zero: no flow labels and no vertical lines, but the head grid is
        // still drawn.
        chart::DrawLines(g, {1000, 400, 0, 0, 50, 10}, &labels);
    }
    EXPECT_FALSE(labels.flowPlaced);
    EXPECT_TRUE(labels.flow.empty());
    EXPECT_EQ(labels.head.size(), 9u);
    EXPECT_TRUE(Near(At(image, 200, 1), kBlack));
    EXPECT_TRUE(Near(At(image, 84, 30), kWhite)) << "no vertical lines at all";

    // A picture twice the canvas width draws with pen 2: minor lines two pixels wide.
    QImage wide = NewPicture(846, 1162);
    {
        platform::Graphics g(&wide);
        chart::DrawLines(g, {1000, 400, 100, 20, 50, 10});
    }
    // At twice the size the minor flow line falls at 846·20/1000 = 16.92, so column 16. Pen 2 adds
    // column 17, and 18 stays white.
    EXPECT_TRUE(Near(At(wide, 16, 10), kGrey));
    EXPECT_TRUE(Near(At(wide, 17, 10), kGrey));
    EXPECT_TRUE(Near(At(wide, 18, 10), kWhite));
    // An extent of zero draws a framed white ground and no grid.
    QImage empty = NewPicture(100, 100);
    {
        platform::Graphics g(&empty);
        // With zero extents only the white ground and its black frame are drawn.
        chart::DrawLines(g, {0, 0, 10, 5, 10, 5});
    }
    EXPECT_TRUE(Near(At(empty, 50, 50), kWhite));
    EXPECT_TRUE(Near(At(empty, 0, 50), kBlack));
}

class PumpCurveTest : public ChartState {};

TEST_F(PumpCurveTest, RangeColoursCaptionAndOperatingPoint)
{
    const auto charts = StraightChart();
    // A flat system curve at 20 ft meets the pump at 50 gpm.
    CurveRows system;
    // 27 points at flow 0, 5, …, 130 with head 20. The pump gives 40 − 0.4·q = 20 at q = 50, which
    // is the operating point checked below.
    for (int i = 0; i <= 26; ++i) system.push_back({float(i * 5), 20.f});
    QImage image = NewPicture(423, 581);
    chart::PumpDrawResult r;
    {
        platform::Graphics g(&image);
        chart::DrawLines(g, {1000, 400, 100, 20, 50, 10});
        // "t100" still finds the catalogue's T100, so the lookup ignores case. Font size 9, true
        // asks for the operating point, and 0 selects the chart.
        r = chart::DrawPumpCurve(g, 1000, 400, QStringLiteral("t100"), 9, true, system, charts, 0);
    }
    image.save(testsupport::ArtifactPath(QStringLiteral("chart-pump-curve.png")));
    ASSERT_TRUE(r.drawn);
    ASSERT_TRUE(r.operatingPoint);
    EXPECT_NEAR(r.actualPumpFlowRate, 50.f, 1e-3);
    EXPECT_NEAR(r.operatingPoint->Y, 20.f, 1e-3);
    EXPECT_EQ(r.description, QStringLiteral("Line one\rLine two\r\r"));

    // Converts chart units to pixels on the 423x581 picture for the checks.
    const chart::ChartMapping m(423, 581, 1000, 400);
    // Inside the recommended range the curve is black, outside it grey.
    EXPECT_TRUE(AnyNear(image, m.Col(600), m.Row(160), 1, kBlack, 40));
    // Grey on the last stretch before the range and the first after it (on the smoothed
    // curve, which bends slightly in its end segments).
    EXPECT_TRUE(AnyNear(image, m.Col(218.75), m.Row(313.67), 2, kOut, 50));
    // The straight line gives heads 312.5 and 87.5 at 218.75 and 781.25. The smoothed curve passes
    // through 313.67 and 86.33 instead, so a tolerance of 2 px is used.
    EXPECT_TRUE(AnyNear(image, m.Col(781.25), m.Row(86.33), 2, kOut, 50));
    // Operating-point circle of diameter 20 around (50 gpm, 20 ft), guide lines to both axes.
    const int px = m.Col(500), py = m.Row(200);
    // Points 9 px either side of the centre lie on a circle of radius 10.
    EXPECT_TRUE(AnyNear(image, px + 9, py, 1, kGreen, 60));
    EXPECT_TRUE(AnyNear(image, px - 9, py, 1, kGreen, 60));
    // Samples on the guide lines: one vertical at row 560 and one horizontal at column 100.
    EXPECT_TRUE(Near(At(image, px, 560), kGreen));
    EXPECT_TRUE(Near(At(image, 100, py), kGreen));
    // Caption box: blue border with its corner on the catalogue's point, white inside.
    const int bx = m.Col(750), by = m.Row(350);
    // The box's corner pixel is the border colour, and two pixels inside it is white.
    EXPECT_TRUE(Near(At(image, bx, by), chart::colors::CaptionBorder));
    EXPECT_TRUE(Near(At(image, bx + 2, by + 2), kWhite));
    EXPECT_TRUE(AnyNear(image, bx + 12, by + 7, 6, kBlack, 60)) << "caption text";
}

TEST_F(PumpCurveTest, WithoutOperatingPointOrCatalogueEntry)
{
    const auto charts = StraightChart();
    CurveRows system;
    for (int i = 0; i <= 26; ++i) system.push_back({float(i * 5), 20.f});
    QImage image = NewPicture(423, 581);
    QImage before;
    chart::PumpDrawResult asked, unknown;
    {
        platform::Graphics g(&image);
        chart::DrawLines(g, {1000, 400, 100, 20, 50, 10});
    }
    // The grid-only picture is kept to show that an unknown pump leaves every pixel unchanged.
    before = image.copy();
    {
        platform::Graphics g(&image);
        unknown = chart::DrawPumpCurve(g, 1000, 400, QStringLiteral("T200"), 9, true, system, charts, 0);
    }
    EXPECT_FALSE(unknown.drawn);
    // A flow of −1 and an empty description mark a pump that the catalogue does not hold.
    EXPECT_EQ(unknown.actualPumpFlowRate, -1.f);
    EXPECT_TRUE(unknown.description.isEmpty());
    EXPECT_EQ(image, before) << "a pump the catalogue does not hold draws nothing";
    {
        platform::Graphics g(&image);
        // Without the operating point the curve and description are still produced, but no green
        // pixel is drawn.
        asked = chart::DrawPumpCurve(g, 1000, 400, QStringLiteral("T100"), 9, false, system, charts, 0);
    }
    EXPECT_TRUE(asked.drawn);
    EXPECT_EQ(asked.actualPumpFlowRate, -1.f);
    EXPECT_FALSE(asked.operatingPoint);
    EXPECT_FALSE(asked.description.isEmpty());
    EXPECT_EQ(CountColour(image, kGreen, 30), 0);
}

TEST_F(PumpCurveTest, CaptionBoxGrowsWithThePen)
{
    // Fills the picture red, draws a three-line caption at (10,90) of a 100x100 chart, whose
    // top-left corner lands at width/10. It then scans down one pixel inside the left edge until
    // red shows again; the distance scanned is the box height.
    auto boxHeight = [](int width, int fontSize) {
        QImage image = NewPicture(width, width);
        {
            platform::Graphics g(&image);
            g.SetForeColor(kRed);
            g.FillRect(0, 0, width, width);
            chart::DrawPumpLabels(g, 100, 100, 10, 90, QStringLiteral("AB|CD|EF"), false, fontSize);
        }
        const int x = width / 10 + 1;
        int y = width / 10;
        while (y < width && !Near(At(image, x, y), kRed)) ++y;
        return y - width / 10;
    };
    const int screen = boxHeight(423, 9);
    const int wide = boxHeight(846, 9);
    EXPECT_GT(screen, 3 * 9);
    // The 846-pixel picture uses text size 22 and pen 2, so its box is more than twice the screen
    // box's height.
    EXPECT_GT(wide, 2 * screen) << "text size 22 and pen 2 on an 846-pixel picture";
}

TEST_F(PumpCurveTest, SystemCurveWithDesignPoint)
{
    CurveRows system;
    // Flow 0..52 in steps of 2 and head 5..31. Design index 10 is (20, 15), which is (200, 150) in
    // the chart units used below.
    for (int i = 0; i <= 26; ++i) system.push_back({float(i) * 2.f, 5.f + float(i) * 1.f});
    QImage image = NewPicture(423, 581);
    {
        platform::Graphics g(&image);
        chart::DrawLines(g, {1000, 400, 100, 20, 50, 10});
        chart::DrawSystemCurve(g, 1000, 400, system, 10);
    }
    const chart::ChartMapping m(423, 581, 1000, 400);
    const int px = m.Col(200), py = m.Row(150);
    // (350, 225) is flow 35, head 22.5, which lies between rows 17 (34, 22) and 18 (36, 23).
    EXPECT_TRUE(AnyNear(image, m.Col(350), m.Row(225), 1, kBlue, 40)) << "curve between rows";
    EXPECT_TRUE(AnyNear(image, px, py - 9, 1, kRed, 60)) << "circle of diameter 20";
    EXPECT_TRUE(AnyNear(image, px, py + 9, 1, kRed, 60));
    // Guide lines from the design point run down to head 0 and across to flow 0, sampled at row
    // 570 and column 30.
    EXPECT_TRUE(Near(At(image, px, 570), kRed)) << "guide line down to head 0";
    EXPECT_TRUE(Near(At(image, 30, py), kRed)) << "guide line across to flow 0";
}

TEST(ChartLegend, FiveMarks)
{
    QImage image = NewPicture(36, 105);
    {
        platform::Graphics g(&image);
        chart::DrawLegend(g);
    }
    image.scaled(144, 420).save(testsupport::ArtifactPath(QStringLiteral("chart-legend.png")));
    // A black frame round a white inside. Line marks appear at rows 10, 30 and 50, and outlined
    // circles are centred near rows 66 and 86.
    EXPECT_TRUE(Near(At(image, 0, 0), kBlack));
    EXPECT_TRUE(Near(At(image, 35, 104), kBlack));
    EXPECT_TRUE(Near(At(image, 5, 5), kWhite));
    EXPECT_TRUE(Near(At(image, 16, 10), kBlue));
    EXPECT_TRUE(Near(At(image, 16, 30), kOut));
    EXPECT_TRUE(Near(At(image, 16, 50), kBlack));
    EXPECT_TRUE(AnyNear(image, 18, 66, 1, chart::colors::LegendIntersection, 60));
    EXPECT_TRUE(AnyNear(image, 18, 86, 1, kRed, 60));
    EXPECT_TRUE(Near(At(image, 18, 70), kWhite)) << "circles are outlines";
}

TEST(CaptionLocation, CentredOnColumn248OfA300PixelPlot)
{
    QImage image = NewPicture(423, 581);
    platform::Graphics g(&image);
    g.SetTextFont(QStringLiteral("Helvetica"));
    g.SetTextSize(9);
    const double w = g.StringWidth(QStringLiteral("Longest line"));
    // With Xsize 300 a chart unit is a pixel; the longest line by characters sets the width.
    EXPECT_NEAR(chart::CaptionLocation(g, 300, QStringLiteral("Short|Longest line|Mid")), 248 - (w + 10) / 2,
                1e-3);
    // Doubling Xsize doubles the result, because the location is given in chart units: half the
    // box width, (w + 10)/2, is taken from pixel column 248 and then scaled.
    EXPECT_NEAR(chart::CaptionLocation(g, 600, QStringLiteral("Longest line")), (248 - (w + 10) / 2) * 2, 1e-3);
}
