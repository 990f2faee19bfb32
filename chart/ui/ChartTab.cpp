/*
 * Places and captions the flow and head tick labels of the chart canvas. The label control arrays
 * grow on demand, so a drawing with more grid lines than existing labels still gets one label per
 * line.
 */
#include "chart/ui/ChartTab.h"

namespace chart::ui {

namespace {
platform::StaticText* Element(platform::ControlArray<platform::StaticText>& array, int index)
{
    // Calls NewElement until the index exists. The count check stops the loop when growing adds
    // nothing, and the null that is then returned makes the caller skip that tick.
    while (!array(index) && array.NewElement) {
        const int before = array.Count();
        array.NewElement();
        if (array.Count() == before) break; // the array could not grow
    }
    return array(index);
}
} // namespace

void ClearAxisLabels(platform::ControlArray<platform::StaticText>& flowLabels,
                     platform::ControlArray<platform::StaticText>& headLabels)
{
    for (auto* label : flowLabels)
        if (label) label->SetText(QString());
    for (auto* label : headLabels)
        if (label) label->SetText(QString());
}

void PlaceTickLabels(const TickLabels& labels, const platform::Canvas& canvas,
                     platform::ControlArray<platform::StaticText>& flowLabels,
                     platform::ControlArray<platform::StaticText>& headLabels)
{
    for (const TickLabel& t : labels.flow) {
        platform::StaticText* label = Element(flowLabels, t.index);
        if (!label) continue;
        label->SetAlignment(platform::TextAlign::Center);
        label->SetTop(FlowLabelTop(canvas.Top(), canvas.Height()));
        // The left edge is set after alignment and is computed from the label's own width, so the
        // label centres under its line.
        label->SetLeft(FlowLabelLeft(canvas.Left(), t.offset, label->Width()));
        label->SetText(t.text);
    }
    for (const TickLabel& t : labels.head) {
        platform::StaticText* label = Element(headLabels, t.index);
        if (!label) continue;
        label->SetAlignment(platform::TextAlign::Right);
        label->SetLeft(HeadLabelLeft(canvas.Left(), label->Width()));
        // A head label needs its width for the left edge and its height for the top.
        label->SetTop(HeadLabelTop(canvas.Top(), canvas.Height(), t.offset, label->Height()));
        label->SetText(t.text);
    }
}

} // namespace chart::ui
