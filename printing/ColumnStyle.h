#pragma once
// What a titled text column looks like: shared by the printed column and its picture
// twin, with the title measures both take from it.
#include "platform/gui/Graphics.h"

#include <QColor>
#include <QString>
#include <cstdint>

class ColumnStyle {
public:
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

protected:
    // The measures set the column's font but keep the surface's bold setting.
    int32_t TitleHeightOn(platform::Graphics& g) const;
    int32_t TitleWidthOn(platform::Graphics& g) const;
    // Where the title starts across a span of the given width.
    int32_t TitleLeftIn(platform::Graphics& g, int32_t span) const;
};
