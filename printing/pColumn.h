#pragma once
// A titled column of text lines on a printed page: a title with a rule under it,
// then lines drawn one below the other from a line cursor. It answers the depth it
// used, in inches, so that a report can stack the next box below. It never breaks
// the page and never clips: Height limits nothing. Made by Page::AddColumn.
#include "printing/PageItem.h"

#include <QColor>
#include <QString>

class pColumn {
public:
    pColumn(const QString& title, int32_t x, int32_t y, int32_t height, int32_t width, int32_t pad,
            printing::SurfacePtr g, printing::PrinterPtr printer);
    virtual ~pColumn() = default;

    QString Title;
    int32_t Width = 0;
    int32_t Pad = 0;
    int32_t TextAlign = 0; // 0 left, 1 centred, 2 right
    int32_t CurrentLine = 0; // baseline below the body top; 0 before the first line
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Height = 0;
    QString TextFont = QStringLiteral("System");
    QColor TextColor = Qt::black;
    int32_t TitleLineSize = 1;
    QColor TitleLineColor = Qt::black;
    int32_t TextSize = 9;
    double Spacing = 1.0;
    bool TextBold = false;
    int32_t TitleDepth = 0; // from Y to the body top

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
    int32_t TitleHeight() const;
    int32_t TitleWidth() const;
    int32_t TitleLeft() const;

    printing::SurfacePtr g_;
    printing::PrinterPtr mPrinter;
    int32_t BodyLeft = 0;
    int32_t BodyTop = 0;
    int32_t BodyWidth = 0;
};
