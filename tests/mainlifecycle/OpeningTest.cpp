// The main window's opening: the program-wide objects, the tank catalogue, the
// preferences read, applied and written back, the pump catalogue, and a computed
// untitled design, in that order.
#include "LifecycleFixture.h"

#include "core/PipeClassType.h"

#include <QDir>
#include <QImage>

TEST_F(Lifecycle, OpensOntoAComputedUntitledDesignFromTheDefaultsInBothUnitSystems)
{
    struct Case {
        const char* metricFlag;
        int32_t metric;
        const char* orifice;
    };
    for (const Case& c : {Case{"0", 0, "1/8"}, Case{"1", 1, "3.20"}}) {
        SCOPED_TRACE(c.metricFlag);
        WritePrefs([&](PrefType& us, PrefType&) { us.MetricFlag = c.metricFlag; });
        wMain& w = Open();
        EXPECT_EQ(Globals::MetricFlag, c.metric);
        ASSERT_NE(Globals::PrefValues[0], nullptr);
        ASSERT_NE(Globals::PrefValues[1], nullptr);
        ASSERT_NE(Globals::PipeData, nullptr);
        ASSERT_NE(Globals::TankPicture, nullptr);
        EXPECT_EQ(Globals::TankPicture->size(), QSize(2800, 2155));
        EXPECT_EQ(Globals::SysVal->OrificeSizeStr, c.orifice);
        EXPECT_EQ(w.CurrentCoeff, 150.f);
        EXPECT_TRUE(w.PressurizedFlag);
        EXPECT_TRUE(w.CalculatingOK);
        EXPECT_GT(Globals::SysVal->TDH, 0.f);
        EXPECT_GT(Globals::SysVal->ActualFlowRate, 0.f);
        EXPECT_FALSE(w.CurveList.isEmpty()) << "the proposed pump is shown";
        EXPECT_FALSE(w.LoadFlag);
        EXPECT_EQ(Globals::OpenSaveFileName, Globals::UntitledName);
        EXPECT_EQ(Globals::OpenSaveFilePath, Globals::UntitledName);
        EXPECT_FALSE(Globals::WeNeedToSaveFlag);
        EXPECT_EQ(w.windowTitle(), "Duvaro Rozeze");
        EXPECT_EQ(w.tabMain->Value(), 0);
        EXPECT_FALSE(w.Timer1->IsRunning()) << "a plain start chooses no tab and checks nothing";
        EXPECT_GT(w.pmTanks->ListCount(), 0);
        // No default tank is set yet: the design starts on the catalogue's first tank.
        ASSERT_FALSE(w.Tanks.empty());
        EXPECT_EQ(Globals::SysVal->DKTank, w.Tanks.front().Name);
        EXPECT_EQ(w.pmTanks->ListIndex(), 0);
        EXPECT_GT(Globals::SysVal->DKTankGalPerInch, 0.f);
        EXPECT_FALSE(Globals::PumpData.empty());
        EXPECT_EQ(reports, 0);
        EXPECT_TRUE(dialogs->asked.empty());
    }
}

// Each step finds what the steps before it made: the catalogue holds the user's
// classes when the preferences are applied, the tank list exists when the preferred
// tank is selected, and the file is written back from what was read.
TEST_F(Lifecycle, OpeningStepsBuildOnEachOther)
{
    WritePrefs([](PrefType& us, PrefType&) {
        us.TransLenPreV = "123";
        us.DKDefaultTank = "NP-750";
        ::PipeType own;
        own.Name = "Garden Hose";
        own.Size = {"5/8"};
        own.ID = {"0.625"};
        us.PipeType = {own};
    });
    // An older file without the dosing splice-box element.
    QByteArray text = Contents(prefs::PrefsFilePath());
    text.replace("\t<dkextsb>0</dkextsb>\n", "");
    QFile f(prefs::PrefsFilePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
    f.close();

    wMain& w = Open();
    EXPECT_EQ(Globals::SysVal->TransLengthPreV, 123.f);
    EXPECT_TRUE(Globals::PipeData->USPipeNames.contains("Garden Hose"));
    EXPECT_EQ(w.pmTanks->Text(), "NP-750");
    EXPECT_EQ(Globals::SysVal->DKTank, "NP-750");
    const QByteArray written = Contents(prefs::PrefsFilePath());
    EXPECT_TRUE(written.contains("\t\t<translenprev>123</translenprev>\n"));
    EXPECT_TRUE(written.contains("<name>Garden Hose</name>"));
    EXPECT_TRUE(written.contains("\t<dkextsb></dkextsb>\n")) << "an element the file lacked comes back empty";
    EXPECT_FALSE(Globals::WeNeedToSaveFlag);
    EXPECT_EQ(reports, 0);
}

// The preferences file is written back only from values that came from it or
// from the defaults; a file that could not be read is never replaced.
TEST_F(Lifecycle, PreferencesFileIsRewrittenOnlyAfterAReadItCanTrust)
{
    const QString path = prefs::PrefsFilePath();
    {
        SCOPED_TRACE("missing");
        Open();
        EXPECT_TRUE(Contents(path).contains("<DuvaroZozidoPrefs>"));
        EXPECT_TRUE(dialogs->asked.empty());
    }
    {
        SCOPED_TRACE("damaged");
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("<DuvaroZozidoPrefs><dkqtm>half");
        f.close();
        Open();
        EXPECT_EQ(Contents(path + ".damaged"), "<DuvaroZozidoPrefs><dkqtm>half");
        EXPECT_TRUE(Contents(path).contains("<dkqtm>QTM57-1813</dkqtm>"));
        ASSERT_EQ(dialogs->asked.size(), 1u);
        EXPECT_EQ(dialogs->asked[0].message.message, prefs::PrefsReadMessage);
    }
    {
        SCOPED_TRACE("cannot be read");
        // A folder in the file's place can be found but never read, even by an administrator.
        QFile::remove(path);
        ASSERT_TRUE(QDir().mkpath(path));
        dialogs->asked.clear();
        Open();
        EXPECT_TRUE(QFileInfo(path).isDir());
        EXPECT_FALSE(QFileInfo::exists(path + ".damaged2"));
        ASSERT_EQ(dialogs->asked.size(), 1u);
        EXPECT_EQ(dialogs->asked[0].message.message, prefs::PrefsReadMessage);
        EXPECT_EQ(Globals::SysVal->OrificeSizeStr, "1/8") << "the defaults, in memory only";
    }
    EXPECT_EQ(reports, 0);
}
