#pragma once
// The Chart tab's part of a drawing: the tick labels beside the chart canvas and
// the canvas's own drawing surface.
#include "chart/ChartDrawing.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ControlArray.h"
#include "platform/widgets/Controls.h"

namespace chart::ui {

// Blanks every existing tick label, flow axis first; places stay.
void ClearAxisLabels(platform::ControlArray<platform::StaticText>& flowLabels,
                     platform::ControlArray<platform::StaticText>& headLabels);

// Places and captions the labels of one drawing of the chart canvas: flow labels
// centred under their lines below the canvas, head labels right-aligned left of it.
// Missing elements are made with the array's NewElement; labels beyond the
// drawing's last line keep what they had.
void PlaceTickLabels(const TickLabels& labels, const platform::Canvas& canvas,
                     platform::ControlArray<platform::StaticText>& flowLabels,
                     platform::ControlArray<platform::StaticText>& headLabels);

} // namespace chart::ui
