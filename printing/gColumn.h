#pragma once
// The picture twin of the printed text column: a titled column drawn in whole pixels
// on any surface, clipped to its box, with sub-columns side by side in one body
// (labels, values, units). It keeps the greatest depth it reached so that a caller
// can place the next box below. Draw on the caller's surface again only once the
// column is gone: it holds views clipped out of that surface.
#include "platform/gui/Graphics.h"
#include "printing/ColumnStyle.h"

#include <memory>

class gColumn : public ColumnStyle {
public:
    // Height before width. Pad is 0 here, so the first sub-column spans the box.
    gColumn(int32_t x, int32_t y, int32_t height, int32_t width, platform::Graphics& g);
    virtual ~gColumn();

    int32_t ColumnLeft = 0;
    int32_t ColumnWidth = 0;
    int32_t MaxDepth = 0;

    virtual void DrawTitle();
    virtual void DrawText(const QString& s);
    virtual void NextLine(double n);
    virtual void NextColumn(int32_t width);
    int32_t LineHeight() const;
    int32_t CurrentDepth() const { return TitleDepth + CurrentLine; }

protected:
    virtual void Clip();

private:
    int32_t TitleHeight() const { return TitleHeightOn(*g_); }
    int32_t TitleLeft() const { return TitleLeftIn(*g_, g_->Width()); }

    std::unique_ptr<platform::Graphics> g_;
    std::unique_ptr<platform::Graphics> gBody_;
};
