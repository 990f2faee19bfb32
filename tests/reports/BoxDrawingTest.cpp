// Value boxes drawn on a page and in a picture: the depth each answers, and the
// printed chart's tick labels.
#include "ReportsTestSupport.h"

#include "printing/Page.h"
#include "printing/pText.h"
#include "reports/DesignBoxes.h"
#include "reports/PrintedChart.h"
#include "reports/ReportNumbers.h"

#include <QImage>

using namespace reports;

class BoxDrawingTest : public reporttest::ReportState {};

TEST_F(BoxDrawingTest, PrintedDepthCountsUnitLinesAndPictureDepthTheDeepestColumn)
{
    auto page = Globals::myPrinter->StartPrinting();
    ASSERT_TRUE(page);
    auto probe = page->AddText(QString(), 0, 0);
    probe->TextFont = QStringLiteral("Arial");
    probe->TextSize = 9;
    const int a9 = probe->TextAscent();
    probe->TextSize = 7;
    const int a7 = probe->TextAscent();

    SystemType s = samples::FourZoneValve();
    // A caption with a comma runs the label column one line longer.
    s.AddonLbl = QStringLiteral("Add-on, fittings");
    const BoxContent box = FrictionBox({s, 0, true});
    ASSERT_EQ(Fields(box.labels).size(), 9);
    ASSERT_EQ(Fields(box.units).size(), 8);
    int checkpoint = -1;
    const double depth = DrawPrintedBox(*page, box, {0.5, 1.0, 1.5, 1.6, 0.4, 0.4}, checkpoint, {0, 1, 2, 3});
    EXPECT_DOUBLE_EQ(depth, (a9 + 8 + 9 * (a7 + 4)) / 72.0); // the unit column's: eight lines
    EXPECT_EQ(checkpoint, 3);
    EXPECT_EQ(page->Column.size(), 4u); // labels, values, units

    BoxContent package = box;
    package.hasUnits = false;
    package.labels = QStringLiteral("Model:,  Timed Dose");
    const double packageDepth = DrawPrintedBox(*page, package, {0.5, 5.0, 1.25, 1.6, 0.4, 0.4}, checkpoint,
                                               {0, 1, 2, 3});
    EXPECT_DOUBLE_EQ(packageDepth, (a9 + 8 + 3 * (a7 + 4)) / 72.0); // the label column's

    QImage picture(800, 600, QImage::Format_RGB32);
    picture.fill(Qt::white);
    int32_t pixels = 0;
    {
        platform::Graphics g(&picture);
        pixels = DrawPictureBox(g, box, {75, 100, 500, 200, 50, 50}, checkpoint, {0, 1, 2, 3});
    }
    platform::Graphics measure(&picture);
    measure.SetTextFont(QStringLiteral("Arial"));
    measure.SetTextSize(14);
    const int a14 = measure.TextAscent();
    measure.SetTextSize(12);
    const int a12 = measure.TextAscent();
    EXPECT_EQ(pixels, a14 + 8 + 10 * (a12 + 4)); // the label sub-column's nine lines
}

TEST(AxisLabelsTest, TicksAtEveryMajorMultipleWithinTheExtent)
{
    // A 288 x 384 dot box at (270, 90); ascent 7.
    const auto labels = AxisLabels(270, 90, 384, 288, {1050, 1500, 100, 20, 250, 50}, 7);
    std::vector<AxisLabel> flow, head;
    for (const AxisLabel& l : labels) (l.align == 1 ? flow : head).push_back(l);
    ASSERT_EQ(flow.size(), 11u); // 0 to 100; no label at the 105 edge
    EXPECT_EQ(flow.front().text, QStringLiteral("0"));
    EXPECT_EQ(flow.back().text, QStringLiteral("100"));
    EXPECT_EQ(flow.front().x, 272);
    EXPECT_EQ(flow[5].x, int(270 + 500 * float(288.0 / 1050) + 2));
    EXPECT_EQ(flow[0].y, 90 + 384 + 7 + 2);
    ASSERT_EQ(head.size(), 7u);
    EXPECT_EQ(head[1].text, QStringLiteral("25"));
    EXPECT_EQ(head[0].x, 268);
    EXPECT_EQ(head[0].y, int(90 + 384 + 3.5));
    EXPECT_EQ(head[6].y, int(90 + 384 - 1500 * float(384.0 / 1500) + 3.5));

    const auto fine = AxisLabels(0, 0, 100, 100, {100, 100, 0, 0, 25, 5}, 7);
    ASSERT_EQ(fine.size(), 5u); // no flow labels with a major increment of 0
    EXPECT_EQ(fine[1].text, QStringLiteral("2.5"));
    EXPECT_EQ(fine[3].text, QStringLiteral("7.5"));
    EXPECT_TRUE(AxisLabels(0, 0, 100, 100, {0, 0, 0, 0, 0, 0}, 7).empty());
}

TEST_F(BoxDrawingTest, PrintedChartTakesTheShownPumpsScaleOrTheScreensDefault)
{
    auto page = Globals::myPrinter->StartPrinting();
    auto canvas = page->AddCanvas(3.75, 1.25, 4.0, 5.33);
    reports::DesignState d = Design(samples::SixLaterals(), true, QStringLiteral("RU2005,DO1503,RO3005"));
    // RO3005's chart is the widest, the other two the tallest.
    EXPECT_EQ(DrawChartOnPage(*page, *canvas, d.chart, true), (chart::ChartScale{600, 2000, 100, 20, 200, 50}));
    EXPECT_EQ(DrawChartOnPage(*page, *canvas, d.chart, false), (chart::ChartScale{600, 2000, 100, 20, 200, 50}));
    d.chart.curveList.clear();
    const auto& last = d.chart.systemCurve.back();
    EXPECT_EQ(DrawChartOnPage(*page, *canvas, d.chart, true), chart::DefaultScale(last[0], last[1]));
    EXPECT_TRUE(NoErrorReported());
}
