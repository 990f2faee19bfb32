// The help pages' pictures of the Start, Parameters and Chart tabs, taken from the
// window as a user first meets it: opened on the default preferences, with the
// design computed, its warnings shown, its tank drawn and its pump proposed.
// They are written to test-artifacts/help/ under the names the help pages use;
// scripts/update-help-pictures.sh copies them into the help folder.
#include "LifecycleFixture.h"

#include "platform/gui/Pictures.h"
#include "platform/widgets/Fonts.h"
#include "platform/widgets/TabPanel.h"

#include <QDir>
#include <QImage>
#include <QTest>

namespace {

// The help window's page is about 700 pixels wide; a picture this wide fits beside its margins.
constexpr int kHelpPictureWidth = 660;

// The tab panel, tab captions included, shrunk to the help page's width.
QImage TabPicture(wMain& w, int tab)
{
    w.tabMain->SetValue(tab);
    QTest::qWait(20);
    QWidget* panel = w.tabMain->Widget();
    const QImage whole = panel->grab().toImage();
    return whole.scaledToWidth(kHelpPictureWidth, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB888);
}

// Share of pixels in the picture's region that differ from the region's first pixel.
double Drawn(const QImage& picture, const QRect& region)
{
    const QRect r = region.intersected(picture.rect());
    if (r.isEmpty()) return 0;
    const QRgb ground = picture.pixel(r.topLeft());
    int differ = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (picture.pixel(x, y) != ground) ++differ;
    return double(differ) / double(r.width() * r.height());
}

} // namespace

TEST_F(Lifecycle, TheHelpPagesPicturesShowTheDefaultDesignComputed)
{
    platform::ApplyApplicationLook();
    testsupport::InstallPictures(programDir.path());
    Pictures::ResetForTests();
    wMain& w = Open();
    w.show();
    QTest::qWait(20);

    // What the pictures are meant to show, checked before they are taken.
    ASSERT_TRUE(w.CalculatingOK);
    ASSERT_TRUE(w.ChartingOK);
    EXPECT_GT(Globals::SysVal->TDH, 0.f);
    ASSERT_FALSE(w.CurveList.isEmpty()) << "the proposed pump is on the chart";
    EXPECT_FALSE(w.pmTanks->Text().isEmpty());
    EXPECT_NE(w.stTDHChart->Text(), QString());
    EXPECT_FALSE(w.efPumpDesc->Text().isEmpty()) << "the proposed pump is described";
    // The starting design raises a caution, so the Parameters picture shows a badge
    // and its message; without one the pages need another design to show them.
    EXPECT_TRUE(w.cvAlert(1)->Visible());
    EXPECT_TRUE(w.efMsgBox->Text().startsWith(QStringLiteral("1. "))) << w.efMsgBox->Text().toStdString();
    EXPECT_GT(Drawn(w.cvTank->Widget()->grab().toImage(), w.cvTank->Widget()->rect()), 0.2)
        << "the tank is drawn";

    const QDir folder(QFileInfo(testsupport::ArtifactPath(QStringLiteral("help/x"))).path());
    QDir().mkpath(folder.path());
    const struct {
        int tab;
        const char* name;
    } shots[] = {{0, "start_tab.png"}, {1, "parameters_tab.png"}, {2, "chart_tab.png"}};
    for (const auto& s : shots) {
        SCOPED_TRACE(s.name);
        const QImage picture = TabPicture(w, s.tab);
        EXPECT_EQ(picture.width(), kHelpPictureWidth);
        EXPECT_GT(picture.height(), kHelpPictureWidth / 2);
        EXPECT_TRUE(picture.save(folder.filePath(QString::fromLatin1(s.name))));
    }
    EXPECT_EQ(reports, 0);
    EXPECT_TRUE(dialogs->asked.empty());
    Pictures::ResetForTests();
}
