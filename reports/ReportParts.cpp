/*
 * Drawing steps shared by the printed reports: a title text reused for the line under it, the logo
 * picture stretched over a page canvas, and the project line that joins two names. Each drawing
 * step throws NilObjectException when the page or the picture yields nothing.
 */
#include "reports/ReportParts.h"

#include "core/Exceptions.h"
#include "platform/gui/Pictures.h"
#include "printing/Page.h"
#include "printing/pCanvas.h"
#include "printing/pText.h"

namespace reports {

void DrawTitleLines(Page& page, double x, double y, const QString& title, const QString& line)
{
    auto t = page.AddText(title, x, y);
    if (!t) throw NilObjectException(QStringLiteral("The page made no text."));
    t->TextFont = QStringLiteral("Arial");
    t->TextSize = 12;
    t->TextBold = true;
    t->Draw();
    // The same text object is drawn again with new text, size and place. Each Draw puts its
    // current state on the page, so the title must be drawn before these changes.
    t->Text = line;
    t->TextSize = 10;
    t->TextBold = false;
    t->SetXinches(x);
    t->SetYInches(y + 0.2);
    t->Draw();
}

void DrawLogo(Page& page, double x, double y, double width, double height)
{
    const Pictures::Picture logo = Pictures::Print_KVRLogo();
    if (!logo) throw NilObjectException(QStringLiteral("The print logo picture is missing."));
    auto canvas = page.AddCanvas(x, y, width, height);
    if (!canvas) throw NilObjectException(QStringLiteral("The page made no canvas."));
    platform::Graphics& g = canvas->g();
    g.DrawPicture(*logo, 0, 0, g.Width(), g.Height());
    canvas->Draw();
}

QString ProjectLine(const QString& name, const QString& name2)
{
    return name2.isEmpty() ? name : name + QStringLiteral(" / ") + name2;
}

} // namespace reports
