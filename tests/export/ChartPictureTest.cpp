// The chart of an exported picture: its scale when no pump is shown, where its tick
// labels stand, and the legend, logo and value boxes around it.
#include "ExportTestSupport.h"

#include "reports/ChartExport.h"
#include "reports/DesignBoxes.h"
#include "reports/ValueBox.h"
#include "printing/PageItem.h"

#include <QTemporaryDir>

using namespace reports;
using namespace exporttest;

// Fixture whose picture is as wide as the chart-with-values export, filled light gray in SetUp
// after the base report state is prepared, so any pixel a routine paints stands out from the fill.
class ChartPictureTest : public reporttest::ReportState {
protected:
    QImage picture{kValuesPictureWidth, kPictureHeight, QImage::Format_RGB32};
    void SetUp() override
    {
        ReportState::SetUp();
        picture.fill(Qt::lightGray); // shows what a routine paints outside its box
    }
};

// No pump curve is set, so the scale DrawPictureChart reports through its last argument comes from
// the system curve alone; each case ends the curve at (flow, head).
TEST_F(ChartPictureTest, NoPumpShownTakesTheDefaultScaleFromTheLastSystemCurveRow)
{
    struct Case {
        float flow, head;
        chart::ChartScale scale;
    };
    // The first two cases differ only in flow, 30 against 40, and the expected first field jumps
    // from 400 to 1000, so flow 40 already lies past the boundary the case's comment names.
    const Case cases[] = {
        {30, 45, {400, 1000, 50, 10, 100, 20}},
        {40, 45, {1000, 1000, 100, 20, 100, 20}}, // 400 tenths is not above 400
        {1200, 1200, {10000, 10000, 1000, 200, 1000, 200}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flow);
        // A fresh ChartState for each case, so no curve or scale carries over from the case
        // before.
        ChartState state;
        state.charts = &Globals::PumpData;
        // The middle point sits at half the flow, so the last point sets the largest flow and head
        // the scale must cover.
        state.systemCurve = {{0, 20}, {c.flow / 2, 30}, {c.flow, c.head}};
        chart::ChartScale drawn;
        platform::Graphics g(&picture);
        // ASSERT stops the case when drawing fails, before drawn is compared.
        ASSERT_TRUE(DrawPictureChart(g, state, ChartKind::WithSystemCurve, 500, 100, 600, 800, &drawn));
        EXPECT_EQ(drawn, c.scale);
    }
    // An empty curve still gives axes to draw on, and no failure.
    ChartState empty;
    // An empty ChartState must still draw, with the scale {120, 120, 30, 10, 30, 10}, and raise no
    // error report.
    chart::ChartScale drawn;
    platform::Graphics g(&picture);
    EXPECT_TRUE(DrawPictureChart(g, empty, ChartKind::WithSystemCurve, 100, 100, 600, 800, &drawn));
    EXPECT_EQ(drawn, (chart::ChartScale{120, 120, 30, 10, 30, 10}));
    EXPECT_TRUE(NoErrorReported());
}

TEST_F(ChartPictureTest, TickLabelsCentreUnderTheirLineAndEndLeftOfTheArea)
{
    platform::Graphics g(&picture);
    // Label text is the value in tenths. Flow runs 0 to 1000 in steps of 100, giving 11 labels,
    // with label 5 (500) shown as "50". Head runs 0 to 400 in steps of 50, giving 9 labels, with
    // the top one shown as "40".
    const chart::ChartScale scale{1000, 400, 100, 20, 50, 10};
    const std::vector<AxisLabel> labels = PictureAxisLabels(g, 100, 100, 800, 600, scale, 10);
    ASSERT_EQ(labels.size(), 11u + 9u);
    // The same font and size are set here so StringWidth and TextAscent measure the labels as the
    // routine drew them.
    g.SetTextFont(QStringLiteral("Ariel"));
    g.SetTextSize(10);
    const int ascent = g.TextAscent();
    const AxisLabel& fifty = labels[5];
    EXPECT_EQ(fifty.text, QStringLiteral("50"));
    EXPECT_NEAR(fifty.x + g.StringWidth(fifty.text) / 2, 402, 1.0);
    // The bottom edge is top 100 plus depth 800, so flow labels stand at 900 plus the ascent plus
    // 2.
    EXPECT_EQ(fifty.y, 100 + 800 + ascent + 2);
    const AxisLabel& topHead = labels.back();
    EXPECT_EQ(topHead.text, QStringLiteral("40"));
    // A head label's right edge ends within a pixel of 98, two pixels left of the area's left edge
    // at 100.
    EXPECT_NEAR(topHead.x + g.StringWidth(topHead.text), 98, 1.0);
    // The head baseline is the line's y plus half the ascent, truncated, so the top label is
    // centred on the top line at 100.
    EXPECT_EQ(topHead.y, printing::Trunc(100 + ascent / 2.0));
    // No extent or increment: no labels on that axis, and nothing divided by zero.
    EXPECT_TRUE(PictureAxisLabels(g, 100, 100, 800, 600, {1000, 400, 0, 0, 50, 10}, 10).size() == 9u);
    EXPECT_TRUE(PictureAxisLabels(g, 100, 100, 800, 600, {0, 400, 100, 20, 50, 10}, 10).empty());
}

TEST_F(ChartPictureTest, LegendIsAWhiteFramedBoxWithFiveSamples)
{
    {
        platform::Graphics g(&picture);
        // The inner block ends g before the picture's pixels are read.
        ASSERT_TRUE(DrawPictureLegend(g, 1150, 770, 130, 130));
    }
    const QRect box(1150, 770, 130, 130);
    for (QPoint corner : {box.topLeft(), box.topRight(), box.bottomLeft(), box.bottomRight()})
        EXPECT_TRUE(Dark(picture.pixel(corner))) << corner.x() << "," << corner.y();
    // Two pixels inside the bottom-left corner is pure white, the legend's fill.
    EXPECT_EQ(picture.pixel(box.left() + 2, box.bottom() - 2), qRgb(255, 255, 255));
    // Nothing outside the box.
    const auto painted = [](QRgb p) { return p != QColor(Qt::lightGray).rgb(); };
    // The box grown by 3 pixels on each side holds no more painted pixels than the box itself, so
    // nothing lands outside it.
    EXPECT_EQ(Count(picture, box.adjusted(-3, -3, 3, 3), painted), Count(picture, box, painted));

    platform::Graphics m(&picture);
    m.SetTextFont(QStringLiteral("Arial"));
    m.SetTextSize(9);
    // Sample rows are twice the 9-point ascent plus 4 apart. The row for sample i stands at top +
    // 13 + i * pitch.
    const int pitch = 2 * (m.TextAscent() + 4);
    const QColor samples[] = {chart::colors::SystemCurve, chart::colors::OutOfRange, chart::colors::InRange};
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(Near(picture.pixel(box.right() - 24, box.top() + 13 + i * pitch), samples[i])) << i;
    // The last two samples are markers, so an 11-pixel square around each row's point must hold
    // more than ten pixels of its colour.
    const QRect intersection(box.right() - 27, box.top() + 13 + 3 * pitch - 5, 11, 11);
    const QRect design(box.right() - 27, box.top() + 13 + 4 * pitch - 5, 11, 11);
    EXPECT_GT(Count(picture, intersection, [](QRgb p) { return Near(p, chart::colors::LegendIntersection); }), 10);
    EXPECT_GT(Count(picture, design, [](QRgb p) { return Near(p, chart::colors::DesignPoint); }), 10);
    // The labels start inside the pad.
    EXPECT_NEAR(Ink(picture, QRect(box.left() + 1, box.top() + 1, 60, 128)).left(), box.left() + 5, 1);
}

TEST_F(ChartPictureTest, LogoKeepsItsOwnSizeAndAMissingLogoIsReported)
{
    const Pictures::Picture logo = Pictures::KVRLogoSmall();
    // The logo is loaded here only so its width and height can bound the region the draw may
    // touch.
    ASSERT_TRUE(logo);
    {
        platform::Graphics g(&picture);
        // Zero width and height are passed, and the checks below expect the logo at its own size.
        ASSERT_TRUE(DrawPictureLogo(g, 1140, 20, 0, 0));
    }
    const QRect drawn(1140, 20, logo->width(), logo->height());
    // The pixels just left of the top-left corner and just past the bottom-right corner stay gray,
    // so the logo was not stretched.
    EXPECT_EQ(picture.pixel(drawn.left() - 1, drawn.top()), QColor(Qt::lightGray).rgb());
    EXPECT_EQ(picture.pixel(drawn.right() + 1, drawn.bottom() + 1), QColor(Qt::lightGray).rgb());

    QTemporaryDir empty;
    // An empty program folder and a reset picture cache leave no logo to load.
    platform::Folders::SetProgramFolder(empty.path());
    Pictures::ResetForTests();
    platform::ScopedScriptedDialogs dialogs;
    platform::Graphics g(&picture);
    EXPECT_FALSE(DrawPictureLogo(g, 1140, 20, 0, 0));
    // The failure is recorded under the module name Export-DrawLogo, and the draw returns false.
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Module, QStringLiteral("Export-DrawLogo"));
}

TEST_F(ChartPictureTest, BoxesStackFivePixelsBelowTheDepthAbove)
{
    // A pressurized design without a valve: four volume rows, each box as deep as its rows.
    reports::DesignState d = Design(samples::SixLaterals(), true, QString());
    const DesignMode mode{d.sys, 0, true};
    // probe is a separate canvas, so the expected tops are measured box by box without marking
    // picture.
    QImage probe(kValuesPictureWidth, kPictureHeight, QImage::Format_RGB32);
    int checkpoint = 0;
    int y = 100;
    std::vector<int> tops;
    // The five box makers, in the order DrawPictureBoxes is expected to stack them.
    for (BoxContent (*make)(const DesignMode&) :
         {&ParametersBox, &CalculationsBox, &FrictionBox, &VolumesBox, &PumpSizeBox}) {
        tops.push_back(y);
        platform::Graphics g(&probe);
        // Each top is the previous top plus the depth DrawPictureBox returns, plus a 5-pixel gap.
        // Starting at 100, the second box starts at 100 + the first depth + 5.
        y += DrawPictureBox(g, make(mode), {75, y, 500, 200, 50, 50}, checkpoint, {0, 1, 2, 3}) + 5;
    }
    {
        platform::Graphics g(&picture);
        // The real routine then draws the whole stack at x 75, top 100, so its titles can be
        // compared with the computed tops.
        ASSERT_TRUE(DrawPictureBoxes(g, d, 75, 100));
    }
    // Each box's title stands at the top the stack gives it.
    for (int top : tops) {
        const QRect title = Ink(picture, QRect(75, top, 300, 20));
        EXPECT_FALSE(title.isEmpty()) << top;
        // Each title's ink must begin less than 8 pixels below its computed top.
        EXPECT_LT(title.top() - top, 8) << top;
    }

    platform::Graphics m(&probe);
    m.SetTextFont(QStringLiteral("Arial"));
    m.SetTextSize(14);
    const int a14 = m.TextAscent();
    m.SetTextSize(12);
    const int a12 = m.TextAscent();
    // The Pipe Volumes box: title band plus one pitch per row plus one.
    const int volumesDepth = tops[4] - 5 - tops[3];
    // The title band is the 14-point ascent plus 8, followed by five 12-point pitches of ascent
    // plus 4: four volume rows plus one.
    EXPECT_EQ(volumesDepth, a14 + 8 + 5 * (a12 + 4));
    EXPECT_TRUE(NoErrorReported());
}
