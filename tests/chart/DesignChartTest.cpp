// Whole charts of computed designs, drawn as the Chart tab draws them.
#include "tests/support/SampleDesigns.h"
#include "ChartTestSupport.h"

#include "chart/ChartDrawing.h"
#include "chart/OperatingPoint.h"
#include "chart/PumpList.h"
#include "core/CalcOperatingPoint.h"
#include "core/PipeClassType.h"
#include "core/SystemCurve.h"
#include "dosing/DeterminePump.h"
#include "platform/gui/Graphics.h"

#include <algorithm>
#include <cmath>

using namespace charttest;

namespace {

const QColor kRed = chart::colors::DesignPoint, kGreen = chart::colors::OperatingPoint;

struct Design {
    SystemType sys;
    CurveRows curve;
    int32_t opPointLoc = 0;
    bool chartingOK = false;
};

Design Compute(SystemType s, bool pressurized)
{
    Design d;
    PipeClassType pipes;
    SimpleCalcHost host(150, pressurized);
    Hydraulics::Calc_OperatingPoint(s, &pipes, host);
    Hydraulics::CalcSystemCurve(s, 150, pressurized, d.curve, d.opPointLoc);
    d.sys = s;
    d.chartingOK = host.ChartingOK;
    return d;
}

chart::ChartResult Draw(QImage& image, const Design& d, const QString& pumps, int32_t metric = 0)
{
    platform::Graphics g(&image);
    chart::ChartRequest r;
    r.curveList = pumps;
    r.metricFlag = metric;
    r.systemCurve = &d.curve;
    r.opPointLoc = d.opPointLoc;
    r.chartingOK = d.chartingOK;
    r.charts = &Globals::PumpData;
    return chart::DrawChart(g, r);
}

// Pixel of a point in the project's units on a picture of the chart's scale.
QPoint Pixel(const QImage& image, const chart::ChartScale& s, float flow, float head)
{
    const chart::ChartMapping m(image.width(), image.height(), s.Xsize, s.Ysize);
    return {m.Col(double(flow) * 10.0), m.Row(double(head) * 10.0)};
}

// The system curve's head at a flow, on the straight segments between its rows as
// the chart draws them; NaN beyond its ends.
double CurveHeadAt(const CurveRows& curve, double flow)
{
    for (size_t r = 0; r + 1 < curve.size(); ++r) {
        const double x0 = curve[r][0], x1 = curve[r + 1][0];
        if (flow < std::min(x0, x1) || flow > std::max(x0, x1) || x0 == x1) continue;
        const double t = (flow - x0) / (x1 - x0);
        return curve[r][1] + t * (double(curve[r + 1][1]) - curve[r][1]);
    }
    return std::nan("");
}

} // namespace

class DesignChartTest : public ChartState {};

TEST_F(DesignChartTest, PressurizedDesignWithProposedPumpAndTwoMore)
{
    LoadShipped();
    const Design d = Compute(samples::SixLaterals(), true);
    ASSERT_TRUE(d.chartingOK);
    ASSERT_GT(d.sys.ActualFlowRate, 17.f);
    ASSERT_LE(d.sys.ActualFlowRate, 26.f);
    const QString proposed = Dosing::DK_DeterminePump(d.sys, 0);
    ASSERT_EQ(proposed, QStringLiteral("RU2005"));

    const QString shown = proposed + QStringLiteral(",DO1503,RO3005");
    QImage image = NewPicture(423, 581);
    const chart::ChartResult r = Draw(image, d, shown);
    image.save(testsupport::ArtifactPath(QStringLiteral("chart-pressurized-us.png")));

    // RO3005's chart is the widest (60 gpm), RU2005's and DO1503's the tallest (200 ft).
    EXPECT_EQ(r.scale, (chart::ChartScale{600, 2000, 100, 20, 200, 50}));
    ASSERT_EQ(r.pumps.size(), 3u);
    const chart::ChartMapping m(image.width(), image.height(), r.scale.Xsize, r.scale.Ysize);
    for (const auto& p : r.pumps) {
        ASSERT_TRUE(p.drawn);
        ASSERT_TRUE(p.operatingPoint);
        // Every operating point lies on the system curve as drawn: its head is the curve's
        // head at its flow, within a pixel of the picture.
        const double onCurve = CurveHeadAt(d.curve, p.operatingPoint->X);
        ASSERT_FALSE(std::isnan(onCurve)) << p.operatingPoint->X << " is off the curve's flows";
        EXPECT_NEAR(m.RowF(double(p.operatingPoint->Y) * 10.0), m.RowF(onCurve * 10.0), 1.0) << onCurve;
    }
    // The stronger pumps meet the system curve at higher flows.
    EXPECT_LT(r.pumps[1].actualPumpFlowRate, r.pumps[0].actualPumpFlowRate);
    EXPECT_LT(r.pumps[0].actualPumpFlowRate, r.pumps[2].actualPumpFlowRate);
    ASSERT_TRUE(r.actualPumpFlowRate);
    EXPECT_EQ(*r.actualPumpFlowRate, r.pumps[2].actualPumpFlowRate) << "the last listed pump's flow";
    // The summary and the timer take the same flow without a drawing; no pump, no flow.
    EXPECT_EQ(chart::ActualPumpFlow(shown, d.curve, Globals::PumpData, 0), *r.actualPumpFlowRate);
    EXPECT_EQ(chart::ActualPumpFlow(QString(), d.curve, Globals::PumpData, 0), -1.f);
    EXPECT_EQ(chart::ActualPumpFlow(shown + QStringLiteral(",NOPUMP"), d.curve, Globals::PumpData, 0), -1.f);
    EXPECT_TRUE(r.descriptions.startsWith(QStringLiteral("RU2005 Effluent Pump\r")));
    EXPECT_EQ(r.descriptions.count(QStringLiteral("\r\r")), 3);

    // The design point: red circle of diameter 20 around (flow, TDH).
    const QPoint dp = Pixel(image, r.scale, d.sys.ActualFlowRate, d.sys.TDH);
    EXPECT_TRUE(AnyNear(image, dp.x(), dp.y() - 9, 1, kRed, 60));
    EXPECT_TRUE(AnyNear(image, dp.x() + 9, dp.y(), 1, kRed, 60));
    // Each operating point: a green circle around it.
    for (const auto& p : r.pumps) {
        const QPoint op = Pixel(image, r.scale, p.operatingPoint->X, p.operatingPoint->Y);
        EXPECT_TRUE(AnyNear(image, op.x(), op.y() + 9, 1, kGreen, 60)) << p.actualPumpFlowRate;
    }
    // The system curve passes through its last drawn rows in blue.
    const QPoint sp = Pixel(image, r.scale, d.curve[12][0], d.curve[12][1]);
    EXPECT_TRUE(AnyNear(image, sp.x(), sp.y(), 2, chart::colors::SystemCurve, 60));
}

TEST_F(DesignChartTest, NonPressurizedDesignAloneAndWithItsPump)
{
    LoadShipped();
    const Design d = Compute(samples::NonPressurized(), false);
    ASSERT_TRUE(d.chartingOK);
    EXPECT_FLOAT_EQ(d.sys.ActualFlowRate, 30.f);

    // No pump shown: the default table sized to the last system-curve row (16 x 30 gpm).
    QImage alone = NewPicture(423, 581);
    const chart::ChartResult r0 = Draw(alone, d, QString());
    alone.save(testsupport::ArtifactPath(QStringLiteral("chart-nonpressurized-nopump.png")));
    EXPECT_EQ(r0.scale, chart::DefaultScale(d.curve.back()[0], d.curve.back()[1]));
    EXPECT_EQ(r0.scale.Xsize, 10000);
    EXPECT_FALSE(r0.actualPumpFlowRate);
    EXPECT_TRUE(r0.descriptions.isEmpty());
    ASSERT_FALSE(r0.labels.flow.empty());
    EXPECT_EQ(r0.labels.flow.back().text, QStringLiteral("1000"));

    const QString pump = Dosing::DK_DeterminePump(d.sys, 0);
    EXPECT_EQ(pump, QStringLiteral("RO3005"));
    QImage image = NewPicture(423, 581);
    const chart::ChartResult r = Draw(image, d, pump);
    image.save(testsupport::ArtifactPath(QStringLiteral("chart-nonpressurized-us.png")));
    EXPECT_EQ(r.scale, (chart::ChartScale{600, 1600, 100, 20, 200, 50}));
    ASSERT_TRUE(r.actualPumpFlowRate);
    EXPECT_GT(*r.actualPumpFlowRate, 0.f);
    const QPoint dp = Pixel(image, r.scale, 30.f, d.sys.TDH);
    EXPECT_TRUE(AnyNear(image, dp.x() - 9, dp.y(), 1, kRed, 60));
}

TEST_F(DesignChartTest, MetricChartMatchesTheUsOne)
{
    LoadShipped();
    const Design us = Compute(samples::SixLaterals(), true);
    // The same curve in litres per second and metres.
    Design metric = us;
    for (auto& row : metric.curve) {
        row[0] = static_cast<float>(double(Globals::UnitConvert(row[0], 7, 6)) / 60.0);
        row[1] = Globals::UnitConvert(row[1], 5, 3);
    }
    QImage usImage = NewPicture(423, 581), metricImage = NewPicture(423, 581);
    const auto ru = Draw(usImage, us, QStringLiteral("RU2005"));
    const auto rm = Draw(metricImage, metric, QStringLiteral("RU2005"), 1);
    metricImage.save(testsupport::ArtifactPath(QStringLiteral("chart-pressurized-metric.png")));
    EXPECT_EQ(rm.scale, (chart::ChartScale{35, 700, 5, 1, 100, 20}));
    ASSERT_TRUE(ru.actualPumpFlowRate && rm.actualPumpFlowRate);
    EXPECT_NEAR(*rm.actualPumpFlowRate, *ru.actualPumpFlowRate * 3.7854118 / 60.0, 1e-3);
    EXPECT_EQ(chart::ActualPumpFlow(QStringLiteral("RU2005"), metric.curve, Globals::PumpData, 1),
              *rm.actualPumpFlowRate);
    EXPECT_NEAR(rm.pumps[0].operatingPoint->Y, ru.pumps[0].operatingPoint->Y * 0.3048, 1e-3);
}

// Printing or exporting draws larger pictures and must leave the open design alone.
TEST_F(DesignChartTest, PrintSizedPictureLeavesTheDesignAlone)
{
    LoadShipped();
    const Design d = Compute(samples::SixLaterals(), true);
    Globals::SysVal->ActualPumpFlowRate = 12.5f;
    QImage image = NewPicture(1269, 1743);
    const auto r = Draw(image, d, QStringLiteral("RU2005,RU2007,RU2010"));
    image.save(testsupport::ArtifactPath(QStringLiteral("chart-pressurized-print.png")));
    EXPECT_EQ(Globals::SysVal->ActualPumpFlowRate, 12.5f);
    // Pen 3: the design point's circle has a diameter of 60 pixels.
    const QPoint dp = Pixel(image, r.scale, d.sys.ActualFlowRate, d.sys.TDH);
    EXPECT_TRUE(AnyNear(image, dp.x(), dp.y() - 28, 2, kRed, 60));
    EXPECT_FALSE(AnyNear(image, dp.x(), dp.y() - 20, 2, kRed, 60));
}

// Every family of the shipped catalogue on its own chart, in both unit systems:
// caption boxes on the chart and clear of each other.
TEST_F(DesignChartTest, ShippedFamiliesReadCleanly)
{
    LoadShipped();
    const Design d = Compute(samples::NonPressurized(), false);
    for (int32_t metric : {0, 1}) {
        for (size_t c = 0; c < Globals::PumpData.size(); ++c) {
            const ChartDataType& family = Globals::PumpData[c];
            SCOPED_TRACE(family.Menu.toStdString() + (metric ? " metric" : " US"));
            QStringList names;
            for (const auto& p : family.Curve) names << p.Caption;
            QImage image = NewPicture(423, 581);
            Design shown = d;
            if (metric) {
                for (auto& row : shown.curve) {
                    row[0] = static_cast<float>(double(Globals::UnitConvert(row[0], 7, 6)) / 60.0);
                    row[1] = Globals::UnitConvert(row[1], 5, 3);
                }
            }
            const auto r = Draw(image, shown, names.join(QLatin1Char(',')), metric);
            image.save(testsupport::ArtifactPath(
                QStringLiteral("chart-family-%1-%2.png").arg(c).arg(metric ? QStringLiteral("metric") : QStringLiteral("us"))));
            const chart::ChartMapping m(423, 581, r.scale.Xsize, r.scale.Ysize);
            std::vector<QRect> boxes;
            for (const auto& p : family.Curve) {
                const QRect box(m.Col(metric ? p.CapMXloc : p.CapXloc), m.Row(metric ? p.CapMYloc : p.CapYloc), 50, 16);
                EXPECT_TRUE(QRect(0, 0, 423, 581).contains(box)) << p.Caption.toStdString();
                for (const QRect& other : boxes) EXPECT_FALSE(box.intersects(other)) << p.Caption.toStdString();
                boxes.push_back(box);
            }
        }
    }
}
