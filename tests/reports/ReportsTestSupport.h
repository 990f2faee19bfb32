/*
 * Gives the report suites a shared fixture. Each test starts with reset globals and error state,
 * the program folder at the build's resources, and the pump catalogue loaded from them. The
 * printer paints each page into an image at 150 pixels per inch. Design computes a sample system's
 * operating point and system curve and packs them, with a pump list, into the state the reports
 * draw from. Because NoErrorReported reads the global error record, it is meaningful only after
 * SetUp's reset.
 */
#pragma once
// Computed sample designs, the shipped catalogue and pictures, and a printer that
// paints sheets into pictures, for the report suites.
#include "../support/SampleDesigns.h"
#include "chart/PumpCatalogue.h"
#include "core/CalcHost.h"
#include "core/CalcOperatingPoint.h"
#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"
#include "core/PipeClassType.h"
#include "core/SystemCurve.h"
#include "platform/Files.h"
#include "platform/gui/Pictures.h"
#include "printing/Printer.h"
#include "printing/SheetImageSetup.h"
#include "reports/ReportInputs.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <ostream>

// Lets googletest show QString values as quoted text in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace reporttest {

class ReportState : public ::testing::Test {
protected:
    void SetUp() override
    {
        Globals::ResetForTests();
        ErrorReportingProperties::ResetForTests();
        // The build folder holds the program's resources folder.
        platform::Folders::SetProgramFolder(QFileInfo(QStringLiteral(DUVARO_TEST_ARTIFACTS)).path());
        Pictures::ResetForTests();
        chart::LoadPumpDataFile(testsupport::ResourcePath(QStringLiteral("program/PumpData.xml")));
        // Tests that need another resolution or orientation call UseSheets again, which replaces
        // this printer.
        UseSheets(150);
    }
    void TearDown() override
    {
        Globals::ResetForTests();
        ErrorReportingProperties::ResetForTests();
        platform::Folders::SetProgramFolder(QString());
        Pictures::ResetForTests();
    }
    // The printer owns the setup after the move; sheets keeps a raw pointer to it. That pointer is
    // valid only until the printer is replaced, by the next UseSheets call or a reset of
    // Globals::myPrinter.
    void UseSheets(double pixelsPerInch)
    {
        auto s = std::make_unique<printing::SheetImageSetup>(612, 792, 18, pixelsPerInch);
        sheets = s.get();
        Globals::myPrinter = std::make_shared<Printer>(QString(), std::move(s));
    }
    // True while no error has been recorded since the last reset.
    static bool NoErrorReported() { return ErrorReportingProperties::ErrorReport_Err == nullptr; }

    // A design computed as the main window computes it.
    static reports::DesignState Design(SystemType s, bool pressurized, const QString& pumps, int32_t metric = 0)
    {
        PipeClassType pipes;
        SimpleCalcHost host(150, pressurized);
        // The operating point is computed before the system curve, and before s is copied into the
        // design state.
        Hydraulics::Calc_OperatingPoint(s, &pipes, host);
        reports::DesignState d;
        // Uses the same 150 and pressurized flag given to the host above, so the curve and the
        // operating point match.
        Hydraulics::CalcSystemCurve(s, 150, pressurized, d.chart.systemCurve, d.chart.opPointLoc);
        d.sys = s;
        d.pressurized = pressurized;
        d.chart.curveList = pumps;
        d.chart.metricFlag = metric;
        // Points at the global pump catalogue loaded in SetUp, so a design made before SetUp, or
        // kept after TearDown, has no pump data behind it.
        d.chart.charts = &Globals::PumpData;
        return d;
    }

    printing::SheetImageSetup* sheets = nullptr;
};

} // namespace reporttest
