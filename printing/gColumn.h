#pragma once
// The picture twin of the printed text column: a titled column drawn in whole pixels
// on any surface, clipped to its box, with sub-columns side by side in one body
// (labels, values, units). It keeps the greatest depth it reached so that a caller
// can place the next box below. Draw on the caller's surface again only once the
// column is gone: it holds views clipped out of that surface.
#include "platform/gui/Graphics.h"

#include <QColor>
#include <QString>
#include <memory>

class gColumn {
public:
    // Height before width. Pad is 0 here, so the first sub-column spans the box.
    gColumn(int32_t x, int32_t y, int32_t height, int32_t width, platform::Graphics& g);
    virtual ~gColumn();

    QString Title;
    int32_t Width = 0;
    int32_t Pad = 0;
    int32_t TextAlign = 0; // 0 left, 1 centred, 2 right
    int32_t CurrentLine = 0;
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
    int32_t TitleDepth = 0;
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
    int32_t TitleHeight() const;
    int32_t TitleWidth() const;
    int32_t TitleLeft() const;

    std::unique_ptr<platform::Graphics> g_;
    std::unique_ptr<platform::Graphics> gBody_;
};
