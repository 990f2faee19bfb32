// Whole reports, each on one page in portrait and in landscape: painted into
// pictures (test-artifacts/*.png, to look at) and printed to PDF through the print
// dialog's script.
#include "ReportsTestSupport.h"

#include "printing/PrintDialogs.h"
#include "reports/CurvePrint.h"
#include "reports/GraphPrint.h"

#include <QFile>
#include <QRegularExpression>

using namespace reporttest;

namespace {
// Page count by the same "/Type /Page" pattern; -1 when the file cannot be opened.
int PdfPages(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QString text = QString::fromLatin1(f.readAll());
    return int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

// Whether anything is drawn in the sheet's unprintable strip (0.25 inch at 150 ppi).
bool InkInStrips(const QImage& sheet)
{
    // At 150 ppi a quarter inch is int(37.5) = 37 pixels, so the strip checked on each edge is 36
    // pixels wide.
    const int strip = int(0.25 * 150) - 1;
    for (int y = 0; y < sheet.height(); ++y)
        for (int x = 0; x < sheet.width(); ++x) {
            const bool inStrip = x < strip || y < strip || x >= sheet.width() - strip || y >= sheet.height() - strip;
            // Only pixels darker than gray 200 count as ink, so near-white pixels in the strip
            // pass.
            if (inStrip && qGray(sheet.pixel(x, y)) < 200) return true;
        }
    return false;
}
} // namespace

class ReportPagesTest : public ReportState {
protected:
    // Runs each report in portrait, then landscape. Each pass paints it into one 150 ppi sheet,
    // checks the orientation and the empty edge strip, and saves a PNG. It then prints the report
    // again through the platform printer and a scripted dialog, and expects one dialog and a
    // one-page PDF. makeReport is called twice per pass, so each run gets a fresh report.
    template <typename Report>
    void PrintBoth(const QString& name, Report makeReport)
    {
        for (bool landscape : {false, true}) {
            SCOPED_TRACE(landscape ? "landscape" : "portrait");
            const QString base = name + (landscape ? QStringLiteral("-landscape") : QStringLiteral("-portrait"));
            // A new sheet printer each pass, so the previous pass's sheets are not counted and
            // sheets points at this pass's setup.
            UseSheets(150);
            Globals::myPrinter->SetLandscape(landscape);
            {
                auto report = makeReport();
                // The report lives only in this block, so it is destroyed before its sheets are
                // checked.
                report->Run(true, nullptr);
            }
            ASSERT_TRUE(NoErrorReported()) << ErrorReportingProperties::ErrorReport_Module.toStdString();
            ASSERT_EQ(sheets->sheets.size(), 1u);
            const QImage& sheet = sheets->sheets[0];
            EXPECT_EQ(sheet.width() > sheet.height(), landscape);
            EXPECT_FALSE(InkInStrips(sheet)) << "drawn off the printable area";
            sheet.save(testsupport::ArtifactPath(base + QStringLiteral(".png")));

            // The same report through the platform printer and the print dialog.
            Globals::myPrinter = std::make_shared<Printer>(QString());
            // The new printer starts with its own orientation, so it is set again.
            Globals::myPrinter->SetLandscape(landscape);
            // The dialog script is scoped to this pass, so its queued answer and show count do not
            // carry over.
            printing::ScopedScriptedPrintDialogs dialogs;
            const QString pdf = testsupport::ArtifactPath(base + QStringLiteral(".pdf"));
            QFile::remove(pdf);
            dialogs->printAnswers.push_back({true, pdf, std::nullopt, 0, 0});
            {
                auto report = makeReport();
                report->Run(true, nullptr);
            }
            ASSERT_TRUE(NoErrorReported());
            EXPECT_EQ(dialogs->printShown, 1);
            EXPECT_EQ(PdfPages(pdf), 1);
        }
    }
};

TEST_F(ReportPagesTest, DesignReportWithValveAndThreePumps)
{
    reports::DesignState d = Design(samples::FourZoneValve(), true, QStringLiteral("RU2005,DO1503,RO3005"));
    d.sys.ProjectName = QStringLiteral("Lakeside Cabin");
    d.sys.ProjectName2 = QStringLiteral("Lot 14");
    d.sys.AddonLbl = QStringLiteral("'Add-on' Friction Losses");
    PrintBoth(QStringLiteral("design-report-valve"), [&] { return std::make_unique<GraphPrint>(d); });
}

TEST_F(ReportPagesTest, DesignReportNonPressurizedMetricWithoutPumps)
{
    // A metric flag of 1 and an empty pump list, so no pump curves are drawn.
    reports::DesignState d = Design(samples::NonPressurized(), false, QString(), 1);
    d.sys.ProjectName = QStringLiteral("Pump station");
    PrintBoth(QStringLiteral("design-report-nopump-metric"), [&] { return std::make_unique<GraphPrint>(d); });
}

TEST_F(ReportPagesTest, DesignReportWithoutValveAndNonPressurizedWithValve)
{
    reports::DesignState d = Design(samples::SixLaterals(), true, QStringLiteral("RU2005"));
    d.sys.AddonLbl = QStringLiteral("'Add-on' Friction Losses");
    PrintBoth(QStringLiteral("design-report-novalve"), [&] { return std::make_unique<GraphPrint>(d); });
    SystemType s = samples::NonPressurized();
    s.ValveModel = QStringLiteral("KA04");
    // A valve and a length after it on a non-pressurized design, the combination the first design
    // in this test lacks.
    s.TransLengthPostV = 50;
    const reports::DesignState valve = Design(s, false, QStringLiteral("DO1503"));
    PrintBoth(QStringLiteral("design-report-nonpressurized-valve"),
              [&] { return std::make_unique<GraphPrint>(valve); });
}

TEST_F(ReportPagesTest, PumpCurveReport)
{
    const reports::DesignState d = Design(samples::SixLaterals(), true, QStringLiteral("RU2005,DO1503"));
    // The curve report takes only the chart data and a line of text, not the whole design.
    PrintBoth(QStringLiteral("pump-curve-report"),
              [&] { return std::make_unique<CurvePrint>(d.chart, QStringLiteral("Lot 14")); });
}

TEST(PumpLineTest, NamesUpToFourPumps)
{
    // Up to four pumps are all named, and even two get a comma before "and". With more than four,
    // the first four are named and then "and others".
    struct Case {
        const char* list;
        const char* line;
    } cases[] = {{"P1", "for P1"},
                 {"P1,P2", "for P1, and P2"},
                 {"P1,P2,P3", "for P1, P2, and P3"},
                 {"P1,P2,P3,P4", "for P1, P2, P3, and P4"},
                 {"P1,P2,P3,P4,P5,P6", "for P1, P2, P3, P4, and others"}};
    for (const Case& c : cases)
        EXPECT_EQ(CurvePrint::PumpLine(QString::fromLatin1(c.list)), QString::fromLatin1(c.line));
}

// "none" is no valve, in any letter case: the landscape page is laid out as for "None".
TEST_F(ReportPagesTest, DesignReportTakesNoValveInAnyLetterCase)
{
    std::vector<QImage> pages;
    // Each letter case is painted in landscape at 100 ppi, so all three pages come from the same
    // sheet setup and size.
    for (const char* valve : {"None", "none", "NONE"}) {
        reports::DesignState d = Design(samples::SixLaterals(), true, QStringLiteral("RU2005"));
        d.sys.ValveModel = QString::fromLatin1(valve);
        UseSheets(100);
        Globals::myPrinter->SetLandscape(true);
        GraphPrint(d).Run(true, nullptr);
        ASSERT_TRUE(NoErrorReported());
        ASSERT_EQ(sheets->sheets.size(), 1u);
        pages.push_back(sheets->sheets[0]);
    }
    // Only the valve's name, as written, differs on the page.
    const auto differing = [&pages](size_t k) {
        int n = 0;
        for (int y = 0; y < pages[0].height(); ++y)
            for (int x = 0; x < pages[0].width(); ++x) n += pages[k].pixel(x, y) != pages[0].pixel(x, y);
        return n;
    };
    // Under 400 differing pixels leaves room for the valve name's text and nothing else.
    EXPECT_LT(differing(1), 400);
    EXPECT_LT(differing(2), 400);
}
