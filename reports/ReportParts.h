#pragma once
// Pieces every printed report has: the title with the line under it, and the
// maker's logo stretched over its box.
#include <QString>

class Page;

namespace reports {

// The title (Arial 12 bold, baseline y) and a second line 0.2 inch below it (Arial 10).
void DrawTitleLines(Page& page, double x, double y, const QString& title, const QString& line);
// The logo fills the box exactly; a missing logo picture is an error.
void DrawLogo(Page& page, double x, double y, double width, double height);
// "name" or "name / name2"; the second only when it is not empty.
QString ProjectLine(const QString& name, const QString& name2);

} // namespace reports
