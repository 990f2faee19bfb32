// The warning table on screen: numbered badges beside the fields and the same
// warnings listed in the message box.
#include "mainwindow/wMain.h"

#include "core/ErrorReportingProperties.h"
#include "core/Exceptions.h"

#include <QPainter>

namespace {

// Level 1 and level 2 each have their own fill; every other level, including unexpected values,
// gets the default fill.
QColor LevelColour(int32_t level)
{
    switch (level) {
    case 1: return QColor(0xFF, 0xE8, 0x00);
    case 2: return QColor(0xFF, 0x00, 0x00);
    default: return QColor(0x8E, 0xFF, 0x8B);
    }
}

// A disc for badges 1 to 9, a capsule wide enough for two digits from 10 on.
void DrawBadge(platform::Canvas& c, int number, const QColor& fill)
{
    // The canvas is widened before drawing so the 22-pixel capsule fits: badge 12 gets a 24-wide
    // canvas, while badge 7 keeps the 20 set by Warning_Clear and draws a 15-pixel disc.
    if (number >= 10) c.SetWidth(24);
    QImage& surface = c.Surface();
    // Clearing first keeps a wider capsule from an earlier, larger number from showing around a
    // smaller disc.
    surface.fill(Qt::transparent);
    QPainter p(&surface);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(fill);
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(0, 0, number >= 10 ? 22 : 15, 15), 7.5, 7.5);
    QFont f = p.font();
    f.setPixelSize(11);
    p.setFont(f);
    p.setPen(Qt::black);
    p.drawText(QPointF(4, 12), QString::number(number));
}

} // namespace

void wMain::Warning_Clear()
{
    int i = 0;
    // The second lambda adds the loop index reached in i to the error report.
    Guarded(
        "Warning_Clear",
        [&](int&) {
            // Column 0 is the warning level; setting it to 0 makes Warning_Show skip the row,
            // while the stored position and text stay as they were.
            for (i = 0; i < int(WarningList.size()); ++i) WarningList[size_t(i)][0] = 0;
            missingPipeNote_.clear();
            // Badges 0 to 15, sixteen in all, are parked at one spot and hidden; a missing badge
            // throws, and i then tells which one it was.
            for (i = 0; i <= 15; ++i) {
                platform::Canvas* badge = cvAlert(i);
                if (!badge) throw NilObjectException(QStringLiteral("A warning badge does not exist."));
                badge->SetBounds(692, 446, 20, 24);
                badge->SetVisible(false);
            }
        },
        [&] { ErrorReportingProperties::ErrorReport_Add(float(i), QStringLiteral("i")); });
}

void wMain::Warning_Show()
{
    int i = 0;
    // Numbering starts at 1, so badge 0 is reset by Warning_Clear but never shown here.
    int CurLabelNum = 1;
    Guarded(
        "Warning_Show",
        [&](int&) {
            QString list;
            for (i = 0; i < int(WarningList.size()); ++i) {
                const auto& row = WarningList[size_t(i)];
                // Cleared rows take no number, so badges stay consecutive: levels {0, 2, 1} give
                // badges 1 and 2 to rows 1 and 2.
                if (row[0] == 0) continue;
                platform::Canvas* badge = cvAlert(CurLabelNum);
                if (!badge) throw OutOfBoundsException(QStringLiteral("More warnings than badges."));
                // Column 1 is the badge's top and column 2 its left.
                badge->SetTop(row[1]);
                badge->SetLeft(row[2]);
                badge->SetHelpTag(WarningText[size_t(i)]);
                badge->SetVisible(true);
                badge->Widget()->raise();
                DrawBadge(*badge, CurLabelNum, LevelColour(row[0]));
                list += QString::number(CurLabelNum) + QStringLiteral(". ") + WarningText[size_t(i)]
                        + QStringLiteral("\n\n");
                ++CurLabelNum;
            }
            list += missingPipeNote_;
            // The box is written only when its text differs, so repeated calls with the same
            // warnings leave it untouched.
            if (efMsgBox->Text() != list) efMsgBox->SetText(list);
        },
        [&] {
            ErrorReportingProperties::ErrorReport_Add(float(i), QStringLiteral("i"));
            ErrorReportingProperties::ErrorReport_Add(float(CurLabelNum), QStringLiteral("CurLabelNum"));
        });
}

// Painting any badge reruns Warning_Show, which repositions and redraws every active badge.
void wMain::cvAlert_Paint(int, QPainter&) { Warning_Show(); }
