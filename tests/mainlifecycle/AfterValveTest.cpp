// A transport line after a distributing valve that is not there ("None") carries no
// flow: whatever length the preferences or a project file give it, every computed
// value counts it as 0, and its disabled field shows 0. The length itself is kept.
#include "LifecycleFixture.h"

#include "core/CalcOperatingPoint.h"
#include "core/SystemCurve.h"
#include "core/SystemType.h"
#include "support/TestSupport.h"

namespace {

// The open design's results and system curve as the same design computes them with
// no length after the valve at all.
void ExpectNoLineAfterTheValve(wMain& w)
{
    SystemType reference = *Globals::SysVal;
    reference.TransLengthPostV = 0;
    Hydraulics::CalcDesignPoint(reference, w.CurrentCoeff, w.PressurizedFlag, Globals::PipeData.get());
    const SystemType& s = *Globals::SysVal;
    EXPECT_EQ(s.TransHLPostV, 0.f);
    EXPECT_EQ(s.VolTransPostV, 0.f);
    EXPECT_EQ(s.TDH, reference.TDH);
    EXPECT_EQ(s.VolTotalPostV, reference.VolTotalPostV);
    for (auto* f : {w.efTransHLPostV, w.efVolTransPostV, w.efVelocityPostV})
        EXPECT_EQ(f->Text(), wMain::ResultText(0, 1));
    EXPECT_EQ(w.efTDH->Text(), wMain::ResultText(reference.TDH, 1));

    CurveRows expected;
    int32_t opPoint = 0;
    Hydraulics::CalcSystemCurve(reference, w.CurrentCoeff, w.PressurizedFlag, expected, opPoint);
    w.Chart_CalcSystemCurve();
    EXPECT_EQ(w.SystemCurve, expected);

    EXPECT_EQ(w.efTransLenPostV->Text(), "0");
    EXPECT_FALSE(w.efTransLenPostV->Enabled());
}

} // namespace

TEST_F(Lifecycle, ANewDesignWithoutAValveCountsNoLineAfterIt)
{
    WritePrefs([](PrefType& us, PrefType&) {
        us.ValveModel = "None";
        us.TransLenPostV = "100";
    });
    wMain& w = Open();
    ASSERT_TRUE(w.PressurizedFlag);
    ASSERT_EQ(Globals::SysVal->ValveModel, "None");
    EXPECT_EQ(w.efTDH->Text(), "169.0") << "the default design's head; 100 ft after no valve made it 201.9";
    ExpectNoLineAfterTheValve(w);
    EXPECT_EQ(Globals::SysVal->TransLengthPostV, 100.f) << "the design keeps the length it was given";

    // Saved and opened again, the design computes the same; the file keeps the length.
    const QString path = projects.filePath("no-valve.kvkp");
    ASSERT_TRUE(w.File_Write(path));
    EXPECT_TRUE(Contents(path).contains("<translenpostv>100</translenpostv>"));
    w.File_Open(path);
    EXPECT_EQ(w.efTDH->Text(), "169.0");
    ExpectNoLineAfterTheValve(w);

    // Choosing a valve brings the line back with that length, validated as shown.
    w.pmValveModel->SetListIndex(Globals::FindPopIndex("KA04", w.pmValveModel, -1));
    EXPECT_TRUE(w.efTransLenPostV->Enabled());
    EXPECT_EQ(w.efTransLenPostV->Text(), "100");
    EXPECT_EQ(w.WarningList[24][0], 0) << "the valve has its line";
    EXPECT_GT(Globals::SysVal->TransHLPostV, 0.f);
    EXPECT_EQ(reports, 0);
}

TEST_F(Lifecycle, AProjectWithoutAValveCountsNoLineAfterIt)
{
    // The file names no valve and still gives 12.5 ft of line after it.
    const QString path = projects.filePath("lakeview.kvkp");
    ASSERT_TRUE(QFile::copy(testsupport::DataPath("project/lakeview.kvkp"), path));
    wMain& w = Open();
    w.File_Open(path);
    ASSERT_EQ(Globals::OpenSaveFileName, "lakeview.kvkp");
    ASSERT_TRUE(w.PressurizedFlag);
    EXPECT_EQ(Globals::SysVal->TransLengthPostV, 12.5f);
    ExpectNoLineAfterTheValve(w);
    EXPECT_EQ(reports, 0);
}
