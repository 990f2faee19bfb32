// The main window's print commands: which are offered, what they print through the
// print dialog, that Page Setup holds for later reports, and that printing leaves
// what the window shows alone.
#include "ReportsTestSupport.h"

#include "mainwindow/MenuBars.h"
#include "mainwindow/wMain.h"
#include "platform/Dialogs.h"
#include "printing/PrintDialogs.h"

#include <QFile>
#include <QRegularExpression>

using namespace reporttest;

namespace {
// The PDF's page count and whether its (first) page is wider than high.
struct PdfPages {
    // Set to -1 when the file cannot be opened.
    int count = 0;
    bool landscape = false;
};
// Reads the raw file as Latin-1 text and counts "/Type /Page" objects; the [^s] leaves out
// "/Pages" tree nodes. The page counts as landscape when the first MediaBox starting at 0 0 is
// wider than high. An unreadable file gives {-1, false}.
PdfPages ReadPdf(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {-1, false};
    const QString text = QString::fromLatin1(f.readAll());
    PdfPages p;
    p.count = int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
    const auto box = QRegularExpression(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)"))
                         .match(text);
    p.landscape = box.hasMatch() && box.captured(1).toDouble() > box.captured(2).toDouble();
    return p;
}
} // namespace

class PrintCommandsTest : public ReportState {
protected:
    void SetUp() override
    {
        ReportState::SetUp();
        // Drops the sheet printer that ReportState::SetUp installed, so the window builds the
        // platform printer itself.
        Globals::myPrinter.reset(); // the window makes the platform printer
        // The window's system record comes from a computed six-lateral design, so there are real
        // numbers to print.
        const reports::DesignState d = Design(samples::SixLaterals(), true, QString());
        Globals::SysVal = std::make_shared<SystemType>(d.sys);
    }
    // Removes any old artifact and queues one accepted print-dialog answer that writes the PDF to
    // that path. Queue one answer for each print dialog the test will show.
    QString Pdf(const QString& name)
    {
        const QString path = testsupport::ArtifactPath(name);
        QFile::remove(path);
        print->printAnswers.push_back({true, path, std::nullopt, 0, 0});
        return path;
    }
    platform::ScopedScriptedDialogs dialogs;
    printing::ScopedScriptedPrintDialogs print;
};

TEST_F(PrintCommandsTest, CommandsAreOfferedAsTheChartAllows)
{
    wMain w;
    // Refreshes the menu bar's enabled state first, then checks that each print command has a
    // handler.
    MB_Main().UpdateEnabled();
    for (const char* name : {"FilePrintChart", "FilePrintPackage", "FilePageSetup"})
        EXPECT_TRUE(w.HasMenuHandler(QString::fromLatin1(name))) << name;
    // Print Pump Curve is enabled only while the curve list is non-empty, and only after
    // Event_EnableMenuItems recomputes it.
    w.CurveList.clear();
    w.Event_EnableMenuItems();
    EXPECT_FALSE(w.FilePrintPumpCurve()->Enabled());
    w.CurveList = QStringLiteral("RU2005");
    w.Event_EnableMenuItems();
    EXPECT_TRUE(w.FilePrintPumpCurve()->Enabled());
}

TEST_F(PrintCommandsTest, ChartPrintButtonPrintsOnePageAndChangesNothingOnScreen)
{
    wMain w;
    w.CurveList = QStringLiteral("RU2005,DO1503");
    w.efPumpDesc->SetText(QStringLiteral("as shown"));
    Globals::SysVal->ActualPumpFlowRate = 12.5f;
    const QString pdf = Pdf(QStringLiteral("print-button-design-report.pdf"));
    // The button shows the print dialog once and writes a one-page PDF. The field text, flow rate
    // and curve list set above must read the same afterward.
    w.pbPrintChart->Action();
    EXPECT_TRUE(NoErrorReported()) << ErrorReportingProperties::ErrorReport_Module.toStdString();
    EXPECT_EQ(print->printShown, 1);
    EXPECT_EQ(ReadPdf(pdf).count, 1);
    EXPECT_EQ(w.efPumpDesc->Text(), QStringLiteral("as shown"));
    EXPECT_EQ(Globals::SysVal->ActualPumpFlowRate, 12.5f);
    EXPECT_EQ(w.CurveList, QStringLiteral("RU2005,DO1503"));
}

TEST_F(PrintCommandsTest, PageSetupHoldsForLaterReports)
{
    wMain w;
    w.CurveList = QStringLiteral("RU2005");
    // An accepted page-setup answer whose third field is true; the landscape check below shows it
    // selects landscape. Both later reports print on the printer this creates, so both PDFs come
    // out landscape.
    print->pageSetupAnswers.push_back({true, QString(), true, 0, 0});
    EXPECT_TRUE(w.RunMenuHandler(QStringLiteral("FilePageSetup")));
    ASSERT_TRUE(Globals::myPrinter);
    EXPECT_TRUE(Globals::myPrinter->Landscape());

    const QString curve = Pdf(QStringLiteral("menu-pump-curve-report.pdf"));
    EXPECT_TRUE(w.RunMenuHandler(QStringLiteral("FilePrintPumpCurve")));
    const QString chart = Pdf(QStringLiteral("menu-design-report.pdf"));
    EXPECT_TRUE(w.RunMenuHandler(QStringLiteral("FilePrintChart")));
    EXPECT_TRUE(NoErrorReported()) << ErrorReportingProperties::ErrorReport_Module.toStdString();
    for (const QString& pdf : {curve, chart}) {
        const PdfPages pages = ReadPdf(pdf);
        EXPECT_EQ(pages.count, 1) << pdf.toStdString();
        EXPECT_TRUE(pages.landscape) << pdf.toStdString();
    }
}

TEST_F(PrintCommandsTest, CancelledPrintDialogPrintsNothing)
{
    wMain w;
    // A refused answer: the dialog is still shown once, the handler still returns true, and no
    // error is recorded.
    print->printAnswers.push_back({false, QString(), std::nullopt, 0, 0});
    EXPECT_TRUE(w.RunMenuHandler(QStringLiteral("FilePrintChart")));
    EXPECT_EQ(print->printShown, 1);
    EXPECT_TRUE(NoErrorReported());
}

TEST_F(PrintCommandsTest, TankPrintButtonPrintsThePackageFromWhatTheTabShows)
{
    wMain w;
    auto picture = std::make_shared<QImage>(2800, 2155, QImage::Format_RGB32);
    picture->fill(Qt::lightGray);
    // The global picture is only read: printing works from a copy and the global still holds this
    // same pointer.
    Globals::TankPicture = picture;
    w.stTVPakName->SetText(QStringLiteral("KP-RU2005"));
    const QString pdf = Pdf(QStringLiteral("print-button-package-report.pdf"));
    w.pbPrintTank->Action();
    EXPECT_TRUE(NoErrorReported()) << ErrorReportingProperties::ErrorReport_Module.toStdString();
    EXPECT_EQ(ReadPdf(pdf).count, 1);
    EXPECT_EQ(Globals::TankPicture, picture); // printed from a copy, left as it was

    // Without a tank picture one is drawn first, so the page never has a hole in it.
    Globals::TankPicture.reset();
    const QString again = Pdf(QStringLiteral("print-button-package-report-new-picture.pdf"));
    w.pbPrintTank->Action();
    EXPECT_TRUE(NoErrorReported()) << ErrorReportingProperties::ErrorReport_Module.toStdString();
    // With no picture to start from, printing drew one and stored it in the global.
    ASSERT_TRUE(Globals::TankPicture);
    EXPECT_EQ(ReadPdf(again).count, 1);
}
