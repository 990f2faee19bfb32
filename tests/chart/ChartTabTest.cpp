// The Chart tab's tick labels beside the chart canvas.
#include "ChartTestSupport.h"

#include "chart/ui/ChartTab.h"
#include "platform/gui/Graphics.h"
#include "platform/widgets/Window.h"

namespace {

// A window with the chart canvas and the two designed label elements where the Chart tab has them.
struct ChartTabWindow {
    // Owns every control below; AddControl hands each new canvas and label to the window.
    platform::Window window;
    platform::Canvas* canvas = nullptr;
    // The flow labels run along the bottom of the canvas and the head labels up its left side.
    // Each array starts with one designed element, and its NewElement makes more at the same
    // designed spot.
    platform::ControlArray<platform::StaticText> flow, head;

    ChartTabWindow()
    {
        window.SetContentSize(1024, 719, false);
        canvas = window.AddControl(std::make_unique<platform::Canvas>(&window));
        canvas->PlaceIn(window.Content(), nullptr);
        // The canvas is 423 x 581 pixels, the same size as the image drawn below, with its
        // top-left corner at (331, 68).
        canvas->SetBounds(331, 68, 423, 581);
        flow.Append(Label(318, 648, 0));
        head.Append(Label(297, 636, 0));
        // Each new element gets the array's current count as its Index. The lambdas capture this,
        // so a ChartTabWindow must stay where it was built.
        flow.NewElement = [this] { return flow(flow.Append(Label(318, 648, flow.Count()))); };
        head.NewElement = [this] { return head(head.Append(Label(297, 636, head.Count()))); };
    }
    platform::StaticText* Label(int left, int top, int index)
    {
        auto* s = window.AddControl(std::make_unique<platform::StaticText>(&window));
        s->Index = index;
        s->PlaceIn(window.Content(), nullptr);
        s->SetBounds(left, top, 30, 20);
        return s;
    }
};

} // namespace

TEST(ChartTab, TickLabelsOfTheWorkedScale)
{
    ChartTabWindow w;
    chart::TickLabels labels;
    QImage image(423, 581, QImage::Format_ARGB32_Premultiplied);
    {
        platform::Graphics g(&image);
        // There is one label per major line, counting zero: 1000/100 + 1 = 11 flow labels and
        // 400/50 + 1 = 9 head labels. Each label reads a tenth of its scale value, so flow(10)
        // reads "100" and head(8) reads "40".
        chart::DrawLines(g, {1000, 400, 100, 20, 50, 10}, &labels);
    }
    chart::ui::PlaceTickLabels(labels, *w.canvas, w.flow, w.head);
    ASSERT_EQ(w.flow.Count(), 11);
    ASSERT_EQ(w.head.Count(), 9);
    // The lefts step by 42 pixels, about 423/10 for each 100-unit interval.
    const int flowLefts[] = {318, 360, 402};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(w.flow(i)->Left(), flowLefts[i]);
        // The canvas top 68 plus its height 581 gives 649, the canvas bottom edge.
        EXPECT_EQ(w.flow(i)->Top(), 649);
    }
    EXPECT_EQ(w.flow(10)->Text(), QStringLiteral("100"));
    EXPECT_EQ(w.flow(1)->Alignment(), platform::TextAlign::Center);
    // The tops step by about 73 pixels, roughly 581/8. The first is 649 minus 10, half the label
    // height, which centres the label on the bottom line.
    const int headTops[] = {639, 566, 493};
    for (int i = 0; i < 3; ++i) {
        // This is 35 pixels left of the canvas edge at 331.
        EXPECT_EQ(w.head(i)->Left(), 296);
        EXPECT_EQ(w.head(i)->Top(), headTops[i]);
    }
    EXPECT_EQ(w.head(8)->Text(), QStringLiteral("40"));
    EXPECT_EQ(w.head(3)->Alignment(), platform::TextAlign::Right);

    // A scale with fewer lines leaves the surplus labels alone until they are cleared.
    {
        platform::Graphics g(&image);
        // This scale has 120/30 + 1 = 5 labels on each axis, so head(4) reads "12" while head(8)
        // keeps its earlier "40".
        chart::DrawLines(g, {120, 120, 30, 10, 30, 10}, &labels);
    }
    chart::ui::PlaceTickLabels(labels, *w.canvas, w.flow, w.head);
    EXPECT_EQ(w.head.Count(), 9);
    EXPECT_EQ(w.head(4)->Text(), QStringLiteral("12"));
    EXPECT_EQ(w.head(8)->Text(), QStringLiteral("40"));
    chart::ui::ClearAxisLabels(w.flow, w.head);
    for (auto* label : w.flow) EXPECT_TRUE(label->Text().isEmpty());
    for (auto* label : w.head) EXPECT_TRUE(label->Text().isEmpty());
    // head(8) sits at 639 - 581 = 58, where the first scale put it.
    EXPECT_EQ(w.head(8)->Top(), 58) << "places stay";
}
