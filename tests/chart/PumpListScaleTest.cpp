// The list of shown pumps, finding a pump's chart, and choosing the chart's scale.
#include "ChartTestSupport.h"

#include "chart/ChartDrawing.h"
#include "chart/ChartScale.h"
#include "chart/PumpList.h"

using namespace charttest;

// Each case removes every name in the second comma list from the first list. A name comes out
// regardless of case ("DO1503" takes out "do1503"). Only its first occurrence goes ("X,Y,X" leaves
// "Y,X"), so a name given twice in the removal list finds nothing the second time. Unknown or
// empty names leave the list as it was.
TEST(PumpList, RemovingNames)
{
    struct Case {
        const char* list;
        const char* remove;
        const char* left;
    };
    const Case cases[] = {
        {"X,Y,Z", "Y", "X,Z"},          {"X,Y,Z", "W", "X,Y,Z"},     {"", "X", ""},
        {"X,Y,X", "X", "Y,X"},          {"do1503,RU2005", "DO1503", "RU2005"},
        {"X,Y,Z", "Z,X", "Y"},          {"X,Y", "X,X", "Y"},         {"X", "", "X"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(chart::PumpDel(QString::fromLatin1(c.list), QString::fromLatin1(c.remove)),
                  QString::fromLatin1(c.left))
            << c.list << " - " << c.remove;
    }
}

class FindChartTest : public ChartState {};

// FindChart answers 0 both for the first chart and for a name it cannot find, with or without a
// loaded catalogue, so 0 alone does not tell them apart. The lookup ignores case ("ru2005" finds
// chart 1). FindCurve says more: "RU5007" is curve 1 of chart 3, and an unknown name gives an
// empty result.
TEST_F(FindChartTest, FirstChartHoldingTheNameElseZero)
{
    EXPECT_EQ(chart::FindChart(QStringLiteral("RU5005"), Globals::PumpData), 0) << "no catalogue";
    LoadShipped();
    EXPECT_EQ(chart::FindChart(QStringLiteral("DO1503"), Globals::PumpData), 0);
    EXPECT_EQ(chart::FindChart(QStringLiteral("ru2005"), Globals::PumpData), 1);
    EXPECT_EQ(chart::FindChart(QStringLiteral("RU5005"), Globals::PumpData), 3);
    EXPECT_EQ(chart::FindChart(QStringLiteral("RI5005"), Globals::PumpData), 4);
    EXPECT_EQ(chart::FindChart(QStringLiteral("NoSuchPump"), Globals::PumpData), 0);
    EXPECT_FALSE(chart::FindCurve(QStringLiteral("NoSuchPump"), Globals::PumpData));
    const auto ref = chart::FindCurve(QStringLiteral("RU5007"), Globals::PumpData);
    ASSERT_TRUE(ref);
    EXPECT_EQ(ref->chart, 3);
    EXPECT_EQ(ref->curve, 1);
}

TEST(ChartScale, PenUnitAndLabelTexts)
{
    // The cases fit integer division of the width by 423 with a floor of 1: 845 gives 1, 846 gives
    // 2, 1268 gives 2, 1269 gives 3, and 200 still gives 1.
    EXPECT_EQ(chart::PenUnit(423), 1);
    EXPECT_EQ(chart::PenUnit(200), 1);
    EXPECT_EQ(chart::PenUnit(845), 1);
    EXPECT_EQ(chart::PenUnit(846), 2);
    EXPECT_EQ(chart::PenUnit(1268), 2);
    EXPECT_EQ(chart::PenUnit(1269), 3);
    const std::pair<int64_t, const char*> labels[] = {{0, "0"}, {25, "2.5"}, {400, "40"}, {1000, "100"},
                                                      {75, "7.5"}, {5, "0.5"}};
    // Labels count tenths and drop a trailing ".0": 25 prints "2.5", 400 prints "40".
    for (auto [tenths, text] : labels) EXPECT_EQ(chart::TickLabelText(tenths), QString::fromLatin1(text));
}

TEST(ChartScale, MappingOfTheScreenCanvas)
{
    const chart::ChartMapping m(423, 581, 1000, 400);
    ASSERT_TRUE(m.Valid());
    EXPECT_EQ(m.Pen(), 1);
    EXPECT_EQ(m.Col(0), 0);
    // 500 × 423 / 1000 = 211.5, truncated to 211.
    EXPECT_EQ(m.Col(500), 211);
    EXPECT_EQ(m.Row(0), 580) << "single-precision factors do not always reach the full size";
    // Rows count down from the bottom, so the top of the head range lands on row 0.
    EXPECT_EQ(m.Row(400), 0);
    EXPECT_FALSE(chart::ChartMapping(423, 581, 0, 400).Valid());
}

// The cases fit a rule where ten times each value picks the first table size strictly above it,
// clamped to the last row. Flow 31.2 becomes 312 and picks 400/50/10. Head 87 becomes 870 and
// picks 1000/100/20. Head 0 picks the first row, 120/30/10.
TEST(ChartScale, DefaultTableFromTheLastSystemCurvePoint)
{
    struct Case {
        float flow, head;
        int32_t xs, mx, nx, ys, my, ny;
    };
    const Case cases[] = {
        {31.2f, 87, 400, 50, 10, 1000, 100, 20},    // 312 and 870
        {12, 11.9f, 400, 50, 10, 120, 30, 10},      // exactly 120 takes the next row
        {2, 15, 120, 30, 10, 400, 50, 10},          // metric values compare as stored
        {1000, 399.9f, 10000, 1000, 200, 4000, 500, 100},
        {5000, 0, 10000, 1000, 200, 120, 30, 10},   // beyond the table: the last row
        {150, 199.9f, 2000, 200, 50, 2000, 200, 50},
    };
    for (const Case& c : cases) {
        const chart::ChartScale s = chart::DefaultScale(c.flow, c.head);
        EXPECT_EQ(s, (chart::ChartScale{c.xs, c.ys, c.mx, c.nx, c.my, c.ny})) << c.flow << " " << c.head;
    }
}

class ChooseScaleTest : public ChartState {};

// Each axis takes its size and increments from whichever listed pump's chart is largest on that
// axis. For "A,B" the flow axis comes from B (2000 over 1000) and the head axis from A (2000 over
// 1500).
TEST_F(ChooseScaleTest, EachAxisTakesTheLargestChart)
{
    std::vector<ChartDataType> charts(2);
    charts[0].Xsize = 1000, charts[0].MajorXinc = 100, charts[0].MinorXinc = 20;
    charts[0].Ysize = 2000, charts[0].MajorYinc = 200, charts[0].MinorYinc = 50;
    charts[1].Xsize = 2000, charts[1].MajorXinc = 250, charts[1].MinorXinc = 50;
    charts[1].Ysize = 1500, charts[1].MajorYinc = 300, charts[1].MinorYinc = 100;
    charts[0].Curve.resize(1), charts[0].Curve[0].Caption = QStringLiteral("A");
    charts[1].Curve.resize(1), charts[1].Curve[0].Caption = QStringLiteral("B");
    // Only the last point, flow 31.2 and head 87, reaches the default table.
    const CurveRows curve{{0, 10}, {31.2f, 87}};

    EXPECT_EQ(chart::ChooseScale(QStringLiteral("A,B"), 0, curve, charts),
              (chart::ChartScale{2000, 2000, 250, 50, 200, 50}));
    EXPECT_EQ(chart::ChooseScale(QStringLiteral("B"), 0, curve, charts),
              (chart::ChartScale{2000, 1500, 250, 50, 300, 100}));
    // An unknown pump counts as the first chart; no pump gives the default table.
    EXPECT_EQ(chart::ChooseScale(QStringLiteral("Old"), 0, curve, charts),
              (chart::ChartScale{1000, 2000, 100, 20, 200, 50}));
    EXPECT_EQ(chart::ChooseScale(QString(), 0, curve, charts), chart::DefaultScale(31.2f, 87));
    // No metric extents in these charts, and no catalogue at all: the default table.
    EXPECT_EQ(chart::ChooseScale(QStringLiteral("A"), 1, curve, charts), chart::DefaultScale(31.2f, 87));
    EXPECT_EQ(chart::ChooseScale(QStringLiteral("A"), 0, curve, {}), chart::DefaultScale(31.2f, 87));
}

TEST_F(ChooseScaleTest, ShippedChartsInBothUnitSystems)
{
    LoadShipped();
    const CurveRows curve{{0, 5}, {100, 50}};
    EXPECT_EQ(chart::ChooseScale(QStringLiteral("DO1503,RU5005"), 0, curve, Globals::PumpData),
              (chart::ChartScale{1000, 2000, 100, 20, 200, 50}));
    // The same two pumps get a different scale in unit system 1 from the charts' metric extents.
    EXPECT_EQ(chart::ChooseScale(QStringLiteral("DO1503,RU5005"), 1, curve, Globals::PumpData),
              (chart::ChartScale{70, 700, 10, 2, 100, 20}));
}

TEST(TickLabels, PlacesOnTheChartTab)
{
    // The screen canvas stands at (331, 68), 423 x 581; labels are 30 x 20.
    const chart::ChartMapping m(423, 581, 1000, 400);
    const double x1 = 1 * 100 * double(m.Sx());
    EXPECT_EQ(chart::FlowLabelLeft(331, 0, 30), 318);
    // The tick at 100 flow units moves the label right by 100 × Sx, about 42 pixels, from 318 to
    // 360.
    EXPECT_EQ(chart::FlowLabelLeft(331, x1, 30), 360);
    // 68 + 581: the flow labels sit at the bottom edge of the canvas.
    EXPECT_EQ(chart::FlowLabelTop(68, 581), 649);
    EXPECT_EQ(chart::HeadLabelLeft(331, 30), 296);
    EXPECT_EQ(chart::HeadLabelTop(68, 581, 0, 20), 639);
    // 50 × Sy is about 72.6 pixels (581 over 400 per unit), so the label rises from 639 to 566.
    EXPECT_EQ(chart::HeadLabelTop(68, 581, 50 * double(m.Sy()), 20), 566);
}
