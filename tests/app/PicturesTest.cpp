// Pictures load once from the resources folder; a missing file is tried again.
#include "platform/Files.h"
#include "platform/gui/Pictures.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(PicturesTest, LoadedOnceAndRetriedWhileMissing)
{
    QTemporaryDir program;
    platform::Folders::SetProgramFolder(program.path());
    Pictures::ResetForTests();
    EXPECT_EQ(Pictures::DuvaroZozidoSplash(), nullptr); // no resources folder yet
    QDir().mkpath(program.filePath("resources"));
    EXPECT_EQ(Pictures::DuvaroZozidoSplash(), nullptr);
    // The file name is used exactly, blanks included.
    ASSERT_TRUE(QFile::copy(testsupport::ResourcePath("pictures/Duvaro Rozeze Splash.jpg"),
                            program.filePath("resources/Duvaro Rozeze Splash.jpg")));
    Pictures::Picture first = Pictures::DuvaroZozidoSplash();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->size(), QSize(643, 481));
    EXPECT_EQ(Pictures::DuvaroZozidoSplash(), first); // the same picture object
    // A file that is not a picture answers nothing.
    QFile bad(program.filePath("resources/KVRLogoSmall.png"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("not a picture");
    bad.close();
    EXPECT_EQ(Pictures::KVRLogoSmall(), nullptr);
    platform::Folders::SetProgramFolder(QString());
    Pictures::ResetForTests();
}
