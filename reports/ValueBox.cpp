/*
 * Draws a BoxContent either on a report page as three separate page columns, or into a picture as
 * one column that steps across. Both draw the title, then labels, values and units, in that order.
 * Before each stage the caller's checkpoint is set to that stage's number, so a failure part-way
 * leaves the stage it was in. Both return the depth the box reached.
 */
#include "reports/ValueBox.h"

#include "core/Exceptions.h"
#include "printing/Page.h"
#include "printing/gColumn.h"
#include "printing/pColumn.h"
#include "reports/ReportNumbers.h"

namespace reports {

namespace {
const QString kArial = QStringLiteral("Arial");
constexpr double kOverlap = 0.02; // each printed column starts this far inside its left neighbour

// One line per field, each followed by a whole line step (printed and picture columns alike).
template <typename Column>
void Lines(Column& c, const QStringList& lines)
{
    for (const QString& line : lines) {
        c.DrawText(line);
        c.NextLine(1.0);
    }
}
} // namespace

std::shared_ptr<pColumn> TitledColumn(Page& page, const QString& title, double x, double y, double width,
                                      double height)
{
    // The column is made with its title and drawn in 9 bold, then left at 7 regular, so every
    // later line of it uses the smaller font.
    std::shared_ptr<pColumn> c = page.AddColumn(title, x, y, width, height, 0);
    if (!c) throw NilObjectException(QStringLiteral("The page made no column."));
    c->TextFont = kArial;
    c->TextSize = 9;
    c->TextBold = true;
    c->TitleLineSize = 1;
    c->DrawTitle();
    c->TextSize = 7;
    c->TextBold = false;
    return c;
}

double DrawPrintedBox(Page& page, const BoxContent& box, const BoxPlace<double>& at, int& checkpoint,
                      const BoxStages& stages)
{
    checkpoint = stages[0];
    auto labels = TitledColumn(page, box.title, at.x, at.y, at.labelWidth, at.height);
    checkpoint = stages[1];
    Lines(*labels, Fields(box.labels));
    checkpoint = stages[2];
    // The value column starts kOverlap short of the right edge of the label column: x 1.0 with
    // label width 1.6 puts it at 2.58.
    const double valueX = at.x + at.labelWidth - kOverlap;
    const double valueWidth = box.hasUnits ? at.valueWidth : at.valueWidth + at.unitWidth;
    auto values = TitledColumn(page, QStringLiteral(" "), valueX, at.y, valueWidth, at.height);
    values->TextAlign = box.valueAlign;
    Lines(*values, box.values);
    // A box without units answers the depth of its label column, because that list can have more
    // rows than values, as in the Package box.
    if (!box.hasUnits) return labels->CurrentDepth();
    checkpoint = stages[3];
    auto units = TitledColumn(page, QStringLiteral(" "), valueX + at.valueWidth - kOverlap, at.y, at.unitWidth,
                              at.height);
    Lines(*units, Fields(box.units));
    return units->CurrentDepth();
}

int32_t DrawPictureBox(platform::Graphics& g, const BoxContent& box, const BoxPlace<int32_t>& at, int& checkpoint,
                       const BoxStages& stages)
{
    checkpoint = stages[0];
    // One picture column is made as wide as all three. ColumnWidth then narrows it to the labels,
    // and NextColumn steps to each next sub-column.
    gColumn c(at.x, at.y, at.height, at.labelWidth + at.valueWidth + at.unitWidth, g);
    c.Title = box.title;
    c.TextBold = true;
    c.TitleLineSize = 1;
    c.TextAlign = 0;
    c.TextSize = 14;
    c.TextColor = Qt::black;
    c.TextFont = kArial;
    c.DrawTitle();
    checkpoint = stages[1];
    c.ColumnWidth = at.labelWidth;
    c.TextSize = 12;
    c.TextBold = false;
    Lines(c, Fields(box.labels));
    checkpoint = stages[2];
    c.NextColumn(box.hasUnits ? at.valueWidth : at.valueWidth + at.unitWidth);
    c.TextAlign = box.valueAlign;
    Lines(c, box.values);
    if (box.hasUnits) {
        checkpoint = stages[3];
        c.NextColumn(at.unitWidth);
        c.TextAlign = 0;
        Lines(c, Fields(box.units));
    }
    // MaxDepth is the deepest any sub-column went, so a long label list still counts.
    return c.MaxDepth;
}

} // namespace reports

