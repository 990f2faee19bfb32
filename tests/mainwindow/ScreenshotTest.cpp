// Pictures of the four tabs as the window shows them when it is built, for a
// reviewer to look at (test-artifacts/wMain-*.png).
#include "mainwindow/wMain.h"
#include "platform/widgets/Fonts.h"
#include "support/ProgramPictures.h"
#include "support/TestSupport.h"

#include <QTest>
#include <gtest/gtest.h>

TEST(MainWindowPictures, EachTabRendersToAPicture)
{
    platform::ApplyApplicationLook();
    testsupport::ProgramPictures pictures; // outlives the window
    wMain w;
    w.show();
    QTest::qWait(20);
    const char* names[] = {"start", "parameters", "chart", "tank-volumes"};
    for (int tab = 0; tab < 4; ++tab) {
        w.tabMain->SetValue(tab);
        QTest::qWait(10);
        const QImage shot = w.grab().toImage();
        EXPECT_EQ(shot.width(), 1024);
        EXPECT_GE(shot.height(), 719);
        EXPECT_TRUE(shot.save(testsupport::ArtifactPath(QStringLiteral("wMain-%1.png").arg(names[tab]))));
    }
    EXPECT_NE(w.Canvas1->Backdrop(), nullptr);
}
