// File > Export as the user meets it: each command's picture and where it goes, the
// save dialog's formats, cancelling, failures told and never saved, and the screen
// left as it was. The exported pictures are kept under test-artifacts to look at.
#include "ExportTestSupport.h"

#include "mainwindow/MenuBars.h"
#include "mainwindow/wMain.h"
#include "platform/Dialogs.h"
#include "platform/gui/PictureExport.h"
#include "reports/ChartExport.h"

#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

using namespace exporttest;

// Fixture that loads a sample design into the globals and runs File > Export commands, with
// dialogs answered from a queue and recorded in asked.
class ExportCommandsTest : public reporttest::ReportState {
protected:
    void UseDesign(const SystemType& s, bool pressurized, int32_t metric)
    {
        // The global unit flag is set to the same units Design is asked to build in, before the
        // built system becomes the shared SysVal.
        Globals::MetricFlag = metric;
        const reports::DesignState d = Design(s, pressurized, QString(), metric);
        Globals::SysVal = std::make_shared<SystemType>(d.sys);
    }
    // The window as the program opens it, with the design's system type.
    static std::unique_ptr<wMain> Window(bool pressurized = true)
    {
        auto w = std::make_unique<wMain>();
        w->CurrentCoeff = 150;
        w->PressurizedFlag = pressurized;
        return w;
    }
    // Runs the menu command with the save dialog answering path; answers the picture saved.
    QImage Export(wMain& w, const char* item, const QString& name)
    {
        const QString path = testsupport::ArtifactPath(name);
        // Any file left by an earlier run is removed, so the image read back can only be the one
        // this command wrote.
        QFile::remove(path);
        // The path is queued as the save dialog's answer before the command asks for it.
        dialogs->push(path);
        EXPECT_TRUE(w.RunMenuHandler(QString::fromLatin1(item)));
        EXPECT_TRUE(NoErrorReported()) << ErrorReportingProperties::ErrorReport_Module.toStdString();
        // If nothing was written, QImage gives a null image, whose size then fails the callers'
        // checks.
        return QImage(path);
    }
    platform::ScopedScriptedDialogs dialogs;
};

TEST_F(ExportCommandsTest, EachCommandSavesItsPictureAndChangesNothingOnScreen)
{
    SystemType s = samples::FourZoneValve();
    s.ProjectName = QStringLiteral("Lakeside Cabin");
    s.ProjectName2 = QStringLiteral("Lot 14");
    UseDesign(s, true, 0);
    auto window = Window();
    wMain& w = *window;
    w.CurveList = QStringLiteral("RU2005,DO1503");
    // Event_EnableMenuItems recomputes which menu items are enabled from the window's current
    // state, so it is rerun after each CurveList change.
    w.Event_EnableMenuItems();
    for (const char* item : {"ExportChart", "ExportChartValues", "ExportPumpCurve"})
        EXPECT_TRUE(w.MenuItemNamed(QString::fromLatin1(item))->Enabled()) << item;
    // The pump curves alone only while a pump is shown.
    w.CurveList.clear();
    w.Event_EnableMenuItems();
    EXPECT_FALSE(w.ExportPumpCurve()->Enabled());
    EXPECT_TRUE(w.ExportChart()->Enabled());
    w.CurveList = QStringLiteral("RU2005,DO1503");
    // The pump description and actual flow get known values, so the last two checks can show that
    // exporting left them as they were.
    w.efPumpDesc->SetText(QStringLiteral("as shown"));
    Globals::SysVal->ActualPumpFlowRate = 12.5f;

    const QImage chart = Export(w, "ExportChart", QStringLiteral("export-chart.png"));
    const QImage pumps = Export(w, "ExportPumpCurve", QStringLiteral("export-pump-curve.png"));
    const QImage values = Export(w, "ExportChartValues", QStringLiteral("export-chart-values.png"));
    EXPECT_EQ(chart.size(), QSize(800, 1000));
    EXPECT_EQ(pumps.size(), QSize(800, 1000));
    EXPECT_EQ(values.size(), QSize(1400, 1000));
    // Exactly one dialog was asked per command, and no failure box appeared.
    EXPECT_EQ(dialogs->asked.size(), 3u);
    EXPECT_EQ(dialogs->asked[0].kind, QStringLiteral("picture"));

    // The system curve's blue shows on the chart, not on the pump curves alone (their
    // caption borders share it).
    const auto blue = [](QRgb p) { return Near(p, chart::colors::SystemCurve); };
    const QRect area(100, 100, 600, 800);
    // The chart must hold over 300 more system-curve pixels than the pump curves alone in the same
    // 600 by 800 area.
    EXPECT_GT(Count(chart, area, blue), Count(pumps, area, blue) + 300);
    // The chart with values holds the same chart 400 pixels further right.
    EXPECT_EQ(Count(values, area.translated(400, 0), blue), Count(chart, area, blue));
    // White where nothing is drawn.
    EXPECT_EQ(chart.pixel(20, 20), qRgb(255, 255, 255));
    // The values picture's far corner is white too, the fill where nothing is drawn.
    EXPECT_EQ(values.pixel(1390, 990), qRgb(255, 255, 255));

    EXPECT_EQ(w.efPumpDesc->Text(), QStringLiteral("as shown"));
    EXPECT_FLOAT_EQ(Globals::SysVal->ActualPumpFlowRate, 12.5f);
}

TEST_F(ExportCommandsTest, TitleLinesFollowTheProjectKindAndNames)
{
    struct Case {
        int32_t type;
        QString name, name2;
        bool suffix, projectLine;
    };
    // Type 0 with both names must give a kind suffix and a project line. Type 7 with empty names
    // gives neither.
    const Case cases[] = {
        {0, QStringLiteral("Lakeside"), QStringLiteral("Lot 14"), true, true},
        {7, QString(), QString(), false, false},
    };
    // widest holds the right edge of the suffixed title, so the suffixed case must come first in
    // cases.
    int widest = 0;
    for (const Case& c : cases) {
        reports::DesignState d = Design(samples::NonPressurized(), false, QString());
        d.sys.ProjectType = c.type;
        d.sys.ProjectName = c.name;
        d.sys.ProjectName2 = c.name2;
        QImage picture(1400, 1000, QImage::Format_RGB32);
        picture.fill(Qt::white);
        {
            platform::Graphics g(&picture);
            ASSERT_TRUE(reports::DrawPictureTitles(g, d, 50.0, 50));
        }
        // The title is looked for in rows 20 to 55, and the project line in rows 57 to 76.
        const QRect title = Ink(picture, QRect(0, 20, 1400, 36));
        const QRect project = Ink(picture, QRect(0, 57, 1400, 20));
        // The title's ink ends by row 54 and starts within two pixels of x 50.
        EXPECT_EQ(title.bottom() <= 54 && title.left() >= 50 && title.left() <= 52, true) << c.type;
        EXPECT_EQ(!project.isEmpty(), c.projectLine) << c.type;
        if (c.suffix) widest = title.right();
        else EXPECT_LT(title.right() + 100, widest);
    }
    EXPECT_EQ(reports::ProjectKindSuffix(2), QStringLiteral(" - Commerical Project"));
    // An out-of-range kind such as -1 gives an empty suffix.
    EXPECT_EQ(reports::ProjectKindSuffix(-1), QString());
}

TEST_F(ExportCommandsTest, SaveDialogOffersWritableFormatsAndTheSuffixChoosesOne)
{
    const QStringList filters = platform::PictureFilters();
    ASSERT_FALSE(filters.isEmpty());
    // PNG comes first, so a path typed without a suffix gets the PNG suffix.
    EXPECT_EQ(filters.first(), QStringLiteral("PNG (*.png)"));
    for (const QString& f : filters) {
        // Any filter offering *.jpeg must be the JPEG one.
        EXPECT_FALSE(f.contains(QStringLiteral("*.jpeg")) && !f.startsWith("JPEG")) << f.toStdString();
        EXPECT_FALSE(f.contains(QStringLiteral("*.ico"))) << f.toStdString(); // would shrink the picture
    }

    UseDesign(samples::SixLaterals(), true, 0);
    auto window = Window();
    wMain& w = *window;
    QTemporaryDir dir;
    // No suffix: the chosen filter's is added.
    dialogs->push(dir.filePath(QStringLiteral("plain")));
    w.RunMenuHandler(QStringLiteral("ExportChart"));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("plain.png"))));
    // Only where JPEG appears among the filters: an upper-case .JPEG suffix must still be written
    // as JPEG, checked by reading the file's format back.
    if (filters.contains(QStringLiteral("JPEG (*.jpg *.jpeg)"))) {
        dialogs->push(dir.filePath(QStringLiteral("photo.JPEG")));
        w.RunMenuHandler(QStringLiteral("ExportChart"));
        EXPECT_EQ(QImageReader(dir.filePath(QStringLiteral("photo.JPEG"))).format(), QByteArray("jpeg"));
    }
    // One save dialog per export, so two when the JPEG case also ran.
    EXPECT_EQ(dialogs->asked.size(), filters.contains(QStringLiteral("JPEG (*.jpg *.jpeg)")) ? 2u : 1u);
    // Every save dialog offered exactly the list PictureFilters returns.
    for (const auto& asked : dialogs->asked) EXPECT_EQ(asked.file.filters, filters);
}

TEST_F(ExportCommandsTest, CancelWritesNothingAndAFailedWriteSaysSo)
{
    UseDesign(samples::SixLaterals(), true, 0);
    auto window = Window();
    wMain& w = *window;
    // An empty answer is a cancel. Only that one dialog is asked, with no failure box.
    dialogs->push(QString()); // cancelled
    w.RunMenuHandler(QStringLiteral("ExportChartValues"));
    ASSERT_EQ(dialogs->asked.size(), 1u);

    QTemporaryDir dir;
    // kept.png gets known bytes, so a failed overwrite can be detected.
    const QString old = dir.filePath(QStringLiteral("kept.png"));
    {
        QFile f(old);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old picture");
    }
    // A folder where the file should be cannot be replaced.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.png")));
    dialogs->push(dir.filePath(QStringLiteral("taken.png")));
    w.RunMenuHandler(QStringLiteral("ExportChart"));
    // Dialog 1 is the save dialog for taken.png, and dialog 2 is the box telling that the save
    // failed.
    ASSERT_EQ(dialogs->asked.size(), 3u);
    EXPECT_EQ(dialogs->asked[2].kind, QStringLiteral("box"));
    EXPECT_TRUE(dialogs->asked[2].text.startsWith(QStringLiteral("The picture could not be saved as"))) << dialogs->asked[2].text.toStdString();

    // Onto the existing picture, with the disk filling part-way: the old bytes stay.
    dialogs->push(old);
    // The export runs under the helper's file size limit of 64, so the write fails part-way as the
    // comment above describes.
    testsupport::UnderFileSizeLimit(64, [&] { return w.RunMenuHandler(QStringLiteral("ExportChart")); });
    ASSERT_EQ(dialogs->asked.size(), 5u);
    EXPECT_EQ(dialogs->asked[4].kind, QStringLiteral("box"));
    EXPECT_TRUE(dialogs->asked[4].text.startsWith(QStringLiteral("The picture could not be saved as"))) << dialogs->asked[4].text.toStdString();
    QFile f(old);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The old bytes survive the failed write.
    EXPECT_EQ(f.readAll(), QByteArray("old picture"));
    // Only regular files are listed, so the taken.png folder does not count.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("kept.png")}) << "no temporary file left";
    EXPECT_TRUE(NoErrorReported());
}

TEST_F(ExportCommandsTest, APictureThatCannotBeMadeIsReportedAndNotSaved)
{
    UseDesign(samples::SixLaterals(), true, 0);
    auto window = Window();
    wMain& w = *window;
    QTemporaryDir empty;
    // The Export_Chart failure is expected at spot 4.
    platform::Folders::SetProgramFolder(empty.path()); // no caption picture, no logo
    Pictures::ResetForTests();
    w.RunMenuHandler(QStringLiteral("ExportChartValues"));
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Module, QStringLiteral("Export_Chart"));
    EXPECT_EQ(ErrorReportingProperties::ErrorReport_Spot, 4);
    // No save dialog was opened, so a picture that could not be made is never offered for saving.
    for (const auto& asked : dialogs->asked) EXPECT_NE(asked.kind, QStringLiteral("picture"));
}

// Pictures to look at: both system types, US and metric, with and without pumps.
TEST_F(ExportCommandsTest, PicturesOfEachSystemTypeInBothUnitSystems)
{
    struct Case {
        const char* name;
        SystemType design;
        bool pressurized;
        int32_t metric;
        const char* pumps;
    };
    const Case cases[] = {
        {"pressurized-us", samples::FourZoneValve(), true, 0, "RU2005,DO1503"},
        {"pressurized-metric", Metric(samples::FourZoneValve()), true, 1, "RU2005"},
        {"nonpressurized-us", samples::NonPressurized(), false, 0, ""},
        {"nonpressurized-metric", Metric(samples::NonPressurized()), false, 1, "RO3005"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SystemType s = c.design;
        // Designs without orifice text get 0.125, so the exported values show one.
        if (s.OrificeSizeStr.isEmpty()) s.OrificeSizeStr = QStringLiteral("0.125");
        s.ProjectName = QStringLiteral("Hillside Lodge");
        s.ProjectName2 = QStringLiteral("Drain field B");
        // Type 1 for pressurized designs and 2 otherwise, so the pictures' titles differ by kind.
        s.ProjectType = c.pressurized ? 1 : 2;
        s.AddonLbl = QStringLiteral("'Add-on' Friction Losses");
        UseDesign(s, c.pressurized, c.metric);
        auto window = Window(c.pressurized);
        wMain& w = *window;
        w.CurveList = QString::fromLatin1(c.pumps);
        const QString base = QStringLiteral("export-") + QString::fromLatin1(c.name);
        // The values picture is exported before the plain chart. Both are saved under the case's
        // name, and each has its fixed size.
        EXPECT_EQ(Export(w, "ExportChartValues", base + QStringLiteral("-values.png")).size(), QSize(1400, 1000));
        EXPECT_EQ(Export(w, "ExportChart", base + QStringLiteral(".png")).size(), QSize(800, 1000));
    }
}
