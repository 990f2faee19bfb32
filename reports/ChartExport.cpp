/*
 * Builds the exported pictures. NewPicture makes a white RGB16 image of the fixed height and hands
 * a Graphics on it to a drawing function. ChartAndValuesPicture chains the chart, titles, value
 * boxes, legend and logo with &&, so the first failing part stops the rest and the picture comes
 * back null. Each part runs through Drawn, so a thrown error is reported under the part's own
 * location and turns into false. Value boxes come from a table of makers and stages, stacked by
 * the depth each reports.
 */
#include "reports/ChartExport.h"

#include "chart/ChartDrawing.h"
#include "core/ErrorReportingProperties.h"
#include "core/Exceptions.h"
#include "platform/gui/Graphics.h"
#include "platform/gui/Pictures.h"
#include "printing/PageItem.h"
#include "printing/gColumn.h"
#include "reports/DesignBoxes.h"
#include "reports/ReportParts.h"

#include <memory>

namespace reports {

namespace {
const QString kArial = QStringLiteral("Arial");

// Runs body under the routine's own error report; answers whether it ran to its end.
template <typename Body>
bool Drawn(const char* location, Body&& body)
{
    // Set only after body returns, so an error that Guarded catches leaves the answer false.
    bool done = false;
    Guarded(location, [&](int& checkpoint) {
        body(checkpoint);
        done = true;
    });
    return done;
}

// A new picture, white all over, with draw's parts on it; null when a part failed.
template <typename Draw>
QImage NewPicture(const char* location, int width, Draw&& draw)
{
    QImage picture;
    bool drawn = false;
    Guarded(location, [&](int&) {
        // A null image means it could not be allocated; throwing reports that under location and
        // leaves drawn false.
        picture = QImage(width, kPictureHeight, QImage::Format_RGB16);
        if (picture.isNull()) throw OutOfMemoryException(QStringLiteral("There is no memory for the picture."));
        picture.fill(Qt::white);
        platform::Graphics g(&picture);
        drawn = draw(g);
    });
    // An image whose draw answered false is dropped, so no half-drawn picture reaches the caller.
    return drawn ? picture : QImage();
}

struct LegendSample {
    QColor colour;
    bool circle;
};
// Parallel to kLegendSamples: the i-th label and the i-th sample share a legend row, so both
// tables must keep the same order and length.
const char* const kLegendLabels[] = {"System Curve:", "Pump Curve:", "Pump Optimal Range:", "Curve Intersection:",
                                     "Design Point:"};
const LegendSample kLegendSamples[] = {{chart::colors::SystemCurve, false},
                                       {chart::colors::OutOfRange, false},
                                       {chart::colors::InRange, false},
                                       {chart::colors::LegendIntersection, true},
                                       {chart::colors::DesignPoint, true}};

void DrawFrame(platform::Graphics& g, int w, int h)
{
    g.SetForeColor(Qt::white);
    g.FillRect(0, 0, w, h);
    g.SetPen(1);
    g.SetForeColor(Qt::black);
    g.DrawLine(0, 0, w - 1, 0);
    g.DrawLine(w - 1, 0, w - 1, h - 1);
    g.DrawLine(w - 1, h - 1, 0, h - 1);
    g.DrawLine(0, 0, 0, h - 1);
}

// The labels down the legend, one blank line between them; answers their line pitch.
int32_t DrawLegendLabels(platform::Graphics& g, int w, int h)
{
    gColumn c(0, 0, h, w, g);
    c.Pad = 5;
    c.TextAlign = 0;
    c.TitleLineSize = 0;
    c.TextFont = kArial;
    c.TextSize = 9;
    c.TextBold = true;
    c.DrawTitle();
    c.ColumnWidth = w;
    c.TextBold = false;
    c.TextColor = Qt::black;
    for (size_t i = 0; i < std::size(kLegendLabels); ++i) {
        // A factor of 2.0 leaves a blank line between labels, which is why DrawPictureLegend
        // spaces its samples at twice the returned line height.
        if (i > 0) c.NextLine(2.0);
        c.DrawText(QString::fromLatin1(kLegendLabels[i]));
    }
    return c.LineHeight();
}

using BoxMaker = BoxContent (*)(const DesignMode&);
struct PictureBoxRow {
    const char* location;
    BoxMaker make;
    BoxStages stages;
};
// Top to bottom. The Size Pump For box keeps the printed box's location text.
const PictureBoxRow kBoxes[] = {
    {"Export-DrawParameters", &ParametersBox, {0, 1, 2, 3}},
    {"Export-DrawCalculations", &CalculationsBox, {0, 1, 1, 1}},
    {"Export-DrawFriction", &FrictionBox, {0, 1, 2, 3}},
    {"Export-DrawVolume", &VolumesBox, {0, 1, 2, 3}},
    {"CurvePrint-DrawPumpSize", &PumpSizeBox, {0, 0, 1, 2}},
};
constexpr int kBoxHeight = 500, kLabelWidth = 200, kValueWidth = 50, kUnitWidth = 50, kBoxGap = 5;
} // namespace

QString ProjectKindSuffix(int32_t projectType)
{
    switch (projectType) {
    case 0: return QStringLiteral(" - Single Family Residence Project");
    case 1: return QStringLiteral(" - Multiple Family Residence Project");
    case 2: return QStringLiteral(" - Commerical Project");
    default: return {};
    }
}

bool DrawPictureTitles(platform::Graphics& g, const DesignState& design, double x, int y)
{
    return Drawn("Export-DrawTitles", [&](int& checkpoint) {
        const QString title = design.pressurized ? QStringLiteral("Pump Zozidoion for a Pressurized System")
                                                 : QStringLiteral("Pump Zozidoion for a Non-Pressurized System");
        g.SetForeColor(Qt::black);
        g.SetTextFont(kArial);
        g.SetTextSize(16);
        g.SetBold(true);
        g.DrawString(title, printing::Trunc(x), y, 0);
        // Measured at size 16 bold, so the size 12 suffix starts where the title ends.
        const double w = g.StringWidth(title);
        checkpoint = 1;
        g.SetTextSize(12);
        g.DrawString(ProjectKindSuffix(design.sys.ProjectType), printing::Trunc(x + w), y, 0);
        g.SetBold(false);
        g.DrawString(ProjectLine(design.sys.ProjectName, design.sys.ProjectName2), printing::Trunc(x), y + 20, 0);
    });
}

bool DrawPictureBoxes(platform::Graphics& g, const DesignState& design, int x, int y)
{
    const DesignMode mode{design.sys, design.chart.metricFlag, design.pressurized};
    for (const PictureBoxRow& row : kBoxes) {
        int32_t depth = 0;
        const bool drawn = Drawn(row.location, [&](int& checkpoint) {
            // DrawPictureBox answers the box's depth; y advances by it plus kBoxGap, so a first
            // box 120 deep at y 100 puts the next at 225.
            depth = DrawPictureBox(g, row.make(mode), {x, y, kBoxHeight, kLabelWidth, kValueWidth, kUnitWidth},
                                   checkpoint, row.stages);
        });
        // A failed box stops the loop, leaving the boxes below undrawn and making the answer
        // false.
        if (!drawn) return false;
        y += depth + kBoxGap;
    }
    return true;
}

bool DrawPictureLegend(platform::Graphics& g, int x, int y, int w, int h)
{
    return Drawn("Export-DrawLegend", [&](int& checkpoint) {
        std::unique_ptr<platform::Graphics> box = g.Clip(x, y, w, h);
        DrawFrame(*box, w, h);
        // With a label line height of 12 the pitch is 24, and the five samples sit at rows 13, 37,
        // 61, 85 and 109.
        const int32_t pitch = 2 * DrawLegendLabels(*box, w, h);
        checkpoint = 1;
        box->SetPen(2);
        for (int i = 0; i < int(std::size(kLegendSamples)); ++i) {
            const int row = 13 + i * pitch; // level with the label's middle
            box->SetForeColor(kLegendSamples[i].colour);
            // Circles are 10 across, centred on the row at w-22; lines run from w-28 to w-20 along
            // the row.
            if (kLegendSamples[i].circle)
                box->DrawOval(w - 27, row - 5, 10, 10);
            else
                box->DrawLine(w - 28, row, w - 20, row);
        }
    });
}

bool DrawPictureLogo(platform::Graphics& g, int x, int y, int w, int h)
{
    return Drawn("Export-DrawLogo", [&](int&) {
        const Pictures::Picture logo = Pictures::KVRLogoSmall();
        // A missing logo is thrown, so it is reported under this location and the part answers
        // false.
        if (!logo || logo->isNull()) throw NilObjectException(QStringLiteral("The logo picture is missing."));
        const double ratio = double(logo->width()) / logo->height();
        int width = w, height = h;
        // Example: a 200 by 100 logo with w 0 and h 50 gives ratio 2 and width 100; with both 0,
        // each computed side is 0, so the logo's own size is used.
        if (width == 0) width = printing::Trunc(ratio * height);
        if (height == 0) height = printing::Trunc(width / ratio);
        if (width == 0 && height == 0) {
            width = logo->width();
            height = logo->height();
        }
        g.DrawPicture(*logo, x, y, width, height, 0, 0, logo->width(), logo->height());
    });
}

QImage ChartPicture(const DesignState& design, ChartKind kind)
{
    return NewPicture("Export_Chart", kChartPictureWidth, [&](platform::Graphics& g) {
        // The 600 by 800 chart sits 100 pixels in from each edge of the 800 by 1000 picture,
        // leaving room for tick labels and captions.
        return DrawPictureChart(g, design.chart, kind, 100, 100, 600, 800);
    });
}

QImage ChartAndValuesPicture(const DesignState& design, ChartKind kind)
{
    // The chart moves to x 500, leaving the left part for the titles from x 50 and the boxes from
    // x 75; legend and logo go right of the chart's edge at 1100.
    return NewPicture("Export_ChartAndValues", kValuesPictureWidth, [&](platform::Graphics& g) {
        // The first failure is reported and ends the picture.
        return DrawPictureChart(g, design.chart, kind, 500, 100, 600, 800) && DrawPictureTitles(g, design, 50.0, 50) &&
               DrawPictureBoxes(g, design, 75, 100) && DrawPictureLegend(g, 1150, 770, 130, 130) &&
               DrawPictureLogo(g, 1140, 20, 0, 0);
    });
}

} // namespace reports
