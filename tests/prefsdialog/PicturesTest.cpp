// Pictures of every tab in US and metric units, for a reviewer to look at
// (test-artifacts/Preferences-<units>-<tab>.png).
#include "DialogTestSupport.h"
#include "platform/widgets/Fonts.h"
#include "support/TestSupport.h"

#include <QTest>

using dialogtest::DialogTest;

// The parameter is the metric flag: false writes and pictures US units, true metric.
class DialogPictures : public DialogTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DialogPictures, EveryTabRendersToAPicture)
{
    const bool metric = GetParam();
    // The application's look is applied before the dialog is built, so the pictures use the
    // program's fonts and style.
    platform::ApplyApplicationLook();
    WriteFiles(metric);
    auto d = Open();
    d->show();
    // Short waits let the shown window lay out before anything is selected or grabbed.
    QTest::qWait(20);
    // The last coefficient row is a user row, and row 1 of the tanks is selected too, so both tabs
    // show a selection.
    d->lbPipeCoeff->SetListIndex(d->lbPipeCoeff->ListCount() - 1); // a user row, editable and removable
    d->lbTanks->SetListIndex(1);
    const char* names[] = {"general", "settings", "pressurized", "non-pressurized", "pipes", "tanks"};
    for (int tab = 0; tab < 6; ++tab) {
        d->TabPanel1->SetValue(tab);
        QTest::qWait(10);
        const QImage shot = d->grab().toImage();
        // All six tabs must render at the same width of 714 pixels.
        EXPECT_EQ(shot.width(), 714);
        const QString file = QStringLiteral("Preferences-%1-%2.png").arg(metric ? "metric" : "us", names[tab]);
        EXPECT_TRUE(shot.save(testsupport::ArtifactPath(file)));
    }
}

// The name function turns the flag into the suffixes US and Metric used in test names.
INSTANTIATE_TEST_SUITE_P(Units, DialogPictures, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Metric" : "US"; });
