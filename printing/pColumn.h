#pragma once
// A titled column of text lines on a printed page: a title with a rule under it,
// then lines drawn one below the other from a line cursor. It answers the depth it
// used, in inches, so that a report can stack the next box below. It never breaks
// the page and never clips: Height limits nothing. Made by Page::AddColumn.
#include "printing/ColumnStyle.h"
#include "printing/PageItem.h"

class pColumn : public ColumnStyle {
public:
    pColumn(const QString& title, int32_t x, int32_t y, int32_t height, int32_t width, int32_t pad,
            printing::SurfacePtr g, printing::PrinterPtr printer);
    virtual ~pColumn() = default;

    virtual void DrawTitle();
    virtual void DrawText(const QString& s);
    virtual void NextLine(double n);
    // TitleDepth + CurrentLine, in inches.
    double CurrentDepth() const;
    int32_t LineHeight() const;

protected:
    virtual void Clip();

private:
    platform::Graphics& G() const { return printing::SurfaceOf(g_); }
    int32_t TitleHeight() const { return TitleHeightOn(G()); }
    int32_t TitleLeft() const { return TitleLeftIn(G(), Width); }

    printing::SurfacePtr g_;
    printing::PrinterPtr mPrinter;
    int32_t BodyLeft = 0;
    int32_t BodyTop = 0;
    int32_t BodyWidth = 0;
};
