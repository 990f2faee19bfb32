#pragma once
// A value box: a bold title over a rule, then labels, values and units in three
// aligned columns, one row per value. The same content is printed on a report page
// (three page columns) or drawn into a picture (one picture column split in three);
// each drawing answers how deep the box went so that the caller stacks the next one.
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <memory>

class Page;
class pColumn;
namespace platform {
class Graphics;
}

namespace reports {

struct BoxContent {
    QString title;
    QString labels;       // comma-separated, one field per row
    QStringList values;
    QString units;        // comma-separated, one field per row
    bool hasUnits = true; // false: the value column takes the unit column's width too
    int32_t valueAlign = 0; // 0 left, 2 right
};

// Where a box stands and how wide its columns are: inches on a page, pixels in a picture.
template <typename T>
struct BoxPlace {
    T x, y, height, labelWidth, valueWidth, unitWidth;
};

// The checkpoint to record while the title, the labels, the values and the units are drawn.
using BoxStages = std::array<int, 4>;

// A printed column in the boxes' style: its title in Arial 9 bold over a rule of one
// dot, drawn; its lines set for Arial 7.
std::shared_ptr<pColumn> TitledColumn(Page& page, const QString& title, double x, double y, double width,
                                      double height);

// Draws on the page; answers the depth in inches (the unit column's, or the label
// column's for a box without units). checkpoint follows stages.
double DrawPrintedBox(Page& page, const BoxContent& box, const BoxPlace<double>& at, int& checkpoint,
                      const BoxStages& stages);

// Draws into a picture's surface; answers the deepest sub-column's depth in pixels.
int32_t DrawPictureBox(platform::Graphics& g, const BoxContent& box, const BoxPlace<int32_t>& at, int& checkpoint,
                       const BoxStages& stages);

} // namespace reports
