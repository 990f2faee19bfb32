// The design report's pump data column and legend.
#include "reports/GraphPrint.h"

#include "chart/ChartDrawing.h"
#include "chart/PumpList.h"
#include "core/ErrorReportingProperties.h"
#include "core/Exceptions.h"
#include "printing/Page.h"
#include "printing/pCanvas.h"
#include "printing/pColumn.h"
#include "printing/pText.h"
#include "reports/ValueBox.h"

namespace {
// Font of the legend column's title and labels.
const QString kArial = QStringLiteral("Arial");

// A pump's catalogue description, one line per "|" field; a pump the catalogue
// does not hold prints its name alone.
QStringList DescriptionLines(const QString& name, const std::vector<ChartDataType>* charts)
{
    // With no catalogue, or a name the catalogue lookup does not find, the pump prints as its name
    // alone. A found description with no "|" yields one line.
    if (!charts) return {name};
    const auto ref = chart::FindCurve(name, *charts);
    if (!ref) return {name};
    return (*charts)[size_t(ref->chart)].Curve[size_t(ref->curve)].Description.split(QLatin1Char('|'));
}

// Row is the mark's vertical position inside the legend canvas, in units later multiplied by the
// canvas scale.
struct LegendMark {
    int row;     // row height in page dots
    bool oval;
    QColor colour;
};
// Rows step by 20 units. The five marks pair by index with the five kLegendLabels entries: system
// curve, pump curve, optimal range, intersection and design point.
const LegendMark kMarks[] = {
    {10, false, chart::colors::SystemCurve},    {30, false, chart::colors::OutOfRange},
    {50, false, chart::colors::InRange},        {70, true, chart::colors::LegendIntersection},
    {90, true, chart::colors::DesignPoint},
};
const char* const kLegendLabels[] = {"System Curve:", "Pump Curve:", "Pump Optimal Range:", "Curve Intersection:",
                                     "Design Point:"};

void DrawLegendMarks(pCanvas& canvas)
{
    platform::Graphics& g = canvas.g();
    const int s = canvas.Scale, w = g.Width(), h = g.Height();
    g.SetForeColor(Qt::white);
    // The canvas is cleared to white first. The border is drawn one pen width in from the right
    // and bottom edges, at w - s and h - s, so it stays inside the canvas.
    g.FillRect(0, 0, w, h);
    g.SetPen(s);
    g.SetForeColor(Qt::black);
    g.DrawLine(0, 0, w - s, 0);
    g.DrawLine(w - s, 0, w - s, h - s);
    g.DrawLine(w - s, h - s, 0, h - s);
    g.DrawLine(0, 0, 0, h - s);
    g.SetPen(2 * s);
    for (const LegendMark& m : kMarks) {
        g.SetForeColor(m.colour);
        // Ovals are 10 units square, with the top at row minus 5 so they centre on the row. Lines
        // run from unit 87 to unit 95 on the row.
        if (m.oval)
            g.DrawOval(87 * s + 1, printing::Trunc(m.row * s - 10 * s / 2.0), 10 * s, 10 * s);
        else
            g.DrawLine(87 * s, m.row * s, 95 * s, m.row * s);
    }
}
} // namespace

void GraphPrint::DrawPumpData(double x, double y, double width, double height)
{
    Guarded("CurvePrint-DrawPumpData", [&](int&) {
        auto c = reports::TitledColumn(*myPage, QStringLiteral("PumpData"), x, y, width, height);
        const QStringList pumps = chart::PumpFields(state_.chart.curveList);
        QStringList notListed;
        for (qsizetype i = 0; i < pumps.size(); ++i) {
            const QStringList lines = DescriptionLines(pumps[i], state_.chart.charts);
            // A pump whose description would run off the sheet is named in a last line instead.
            const bool more = i + 1 < pumps.size();
            // Once one pump is sent to notListed, every later pump follows it, keeping the names
            // in order. One extra line is reserved while more pumps follow so that the "Also
            // shown" line still fits; for example, a three-line description with a pump after it
            // must fit four lines.
            if (!notListed.isEmpty() || !Fits(*c, int(lines.size()) + (more ? 1 : 0))) {
                notListed << pumps[i];
                continue;
            }
            for (const QString& line : lines) {
                c->DrawText(line);
                c->NextLine(1.0);
            }
            // A blank line separates one pump's description from the next.
            c->NextLine(1.0);
        }
        if (!notListed.isEmpty()) c->DrawText(QStringLiteral("Also shown: ") + notListed.join(QStringLiteral(", ")));
    });
}

bool GraphPrint::Fits(pColumn& c, int lines) const
{
    // The pitch of the column's lines, measured in their font.
    auto probe = myPage->AddText(QString(), 0, 0);
    if (!probe) throw NilObjectException(QStringLiteral("The page made no text."));
    probe->TextFont = c.TextFont;
    probe->TextSize = c.TextSize;
    // The pitch is the probe's text ascent plus 4 dots, scaled by the column's spacing and
    // rounded. A CurrentLine of 0 means nothing has been written yet, so the first line is one
    // pitch down.
    const int32_t pitch = printing::Round((probe->TextAscent() + 4) * c.Spacing);
    const int32_t next = c.CurrentLine == 0 ? pitch : c.CurrentLine;
    // Checks that the last of the lines, at Y + TitleDepth + next + (lines - 1) × pitch, is no
    // lower than the body's last line. For example, with ascent 8, spacing 1 and an empty column,
    // four lines need Y + TitleDepth + 12 + 36.
    return c.Y + c.TitleDepth + next + (lines - 1) * pitch <= myPage->BodyLastLine();
}

void GraphPrint::DrawLegend(double x, double y, double width, double height)
{
    Guarded("CurvePrint-DrawLegend", [&](int& checkpoint) {
        checkpoint = 0;
        auto canvas = myPage->AddCanvas(x, y, width, height);
        if (!canvas) throw NilObjectException(QStringLiteral("The page made no canvas."));
        DrawLegendMarks(*canvas);
        canvas->Draw();
        checkpoint = 1;
        // The label column starts 0.2 inch above the marks canvas and is 0.3 inch narrower, so the
        // labels share the box with the marks drawn at its right.
        auto c = myPage->AddColumn(QStringLiteral("Legend"), x, y - 0.2, width - 0.3, height, 0);
        if (!c) throw NilObjectException(QStringLiteral("The page made no column."));
        c->Pad = 2;
        c->TextAlign = 0;
        c->TitleLineSize = 0;
        c->TextFont = kArial;
        c->TextSize = 9;
        c->TextBold = true;
        c->DrawTitle();
        c->TextSize = 7;
        c->TextAlign = 2;
        c->TextBold = false;
        for (size_t i = 0; i < std::size(kLegendLabels); ++i) {
            // There is no step before the first label; each later label is two lines below the
            // previous one.
            if (i > 0) c->NextLine(2.0);
            c->DrawText(QString::fromLatin1(kLegendLabels[i]));
        }
    });
}
