// Unit captions and unit-dependent lists of the Parameters tab, and the pipe class
// menus, for the unit system of Globals::MetricFlag.
#include "mainwindow/wMain.h"

#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"
#include "core/PipeClassType.h"

namespace {

// One caption of the Parameters tab: which label of the window it is, and its text in each unit
// system.
struct UnitLabel {
    // A pointer to a member of wMain, not to a control, so the table holds no window and
    // Setup_USMetric reads the label through the window it runs on.
    platform::StaticText* wMain::*label;
    const char* us;
    const char* metric;
};

// Several captions appear twice because the same quantity is both an input and a result, such as
// the lift, the residual head and the design flow rate.
const UnitLabel kUnitLabels[] = {
    {&wMain::stDischSize, "Discharge Assembly Size (inches)", "Discharge Assembly Size (mm)"},
    {&wMain::stTransLenPreV, "Transport Length Before Valve (feet)", "Transport Length Before Valve (m)"},
    {&wMain::stTransSizePreV, "Transport Line Size (inches)", "Transport Line Size (mm)"},
    {&wMain::stTransLenPostV, "Transport Length After Valve (feet)", "Transport Length After Valve (m)"},
    {&wMain::stTransSizePostV, "Transport Line Size (inches)", "Transport Line Size (mm)"},
    {&wMain::stManifoldLift, "Max Elevation Lift (feet)", "Max Elevation Lift (m)"},
    {&wMain::stDesignFlowRate, "Design Flow Rate (gpm)", "Design Flow Rate (L/s)"},
    {&wMain::stManifoldLength, "Manifold Length (feet)", "Manifold Length (m)"},
    {&wMain::stManifoldSize, "Manifold Line Size (inches)", "Manifold Line Size (mm)"},
    {&wMain::stLateralLength, "Lateral Length (feet)", "Lateral Length (m)"},
    {&wMain::stLateralSize, "Lateral Line Size (inches)", "Lateral Line Size (mm)"},
    {&wMain::stOrificeSize, "Orifice Size (inches)", "Orifice Size (mm)"},
    {&wMain::stResidualHead, "Residual Head at Last Orifice (feet)", "Residual Head at Last Orifice (m)"},
    {&wMain::stOrificeSpacing, "Orifice Spacing (feet)", "Orifice Spacing (m)"},
    {&wMain::stFlowmeter, "Flow Meter (inches)", "Flow Meter (mm)"},
    {&wMain::stAddOn, "(feet)", "(m)"},
    {&wMain::stOrificeFlowRate, "Minimum Flow Rate per Orifice (gpm)", "Minimum Flow Rate per Orifice (L/s)"},
    {&wMain::stActualFlowRate, "Total Flow Rate per Zone (gpm)", "Total Flow Rate per Zone (L/s)"},
    {&wMain::stVelocityPreV, "Transport Pipe Velocity before Valve (f/s)", "Transport Pipe Velocity before Valve (m/s)"},
    {&wMain::stVelocityPostV, "Transport Pipe Velocity after Valve (f/s)", "Transport Pipe Velocity after Valve (m/s)"},
    {&wMain::stManifoldLift2, "Max Elevation Lift (feet)", "Max Elevation Lift (m)"},
    {&wMain::stResidualhead2, "Residual Head at Last Orifice (feet)", "Residual Head at Last Orifice (m)"},
    {&wMain::stDischHL, "Loss through Discharge (feet)", "Loss through Discharge (m)"},
    {&wMain::stTransHLPreV, "Loss in Transport Pipe before Valve (feet)", "Loss in Transport Pipe before Valve (m)"},
    {&wMain::stValveHL, "Loss through Distributing Valve (feet)", "Loss through Distributing Valve (m)"},
    {&wMain::stTransHLPostV, "Loss in transport pipe after valve (feet)", "Loss in transport pipe after valve (m)"},
    {&wMain::stManifoldHL, "Loss in Manifold (feet)", "Loss in Manifold (m)"},
    {&wMain::stLateralHL, "Loss in Laterals (feet)", "Loss in Laterals (m)"},
    {&wMain::stFlowmeterHL, "Losses through Flow Meter (feet)", "Losses through Flow Meter (m)"},
    {&wMain::stAddonHL, "'Add-on' Friction Losses (feet)", "'Add-on' Friction Losses (m)"},
    {&wMain::stVolTransPreV, "Vol of Trans Line Before Valve (gals)", "Vol of Trans Line Before Valve (L)"},
    {&wMain::stVolTransPostV, "Vol of Trans Line After Valve (gals)", "Vol of Trans Line After Valve (L)"},
    {&wMain::stVolMan, "Volume of Manifold (gals)", "Volume of Manifold (L)"},
    {&wMain::stVolLat, "Volume of Laterals per zone (gals)", "Volume of Laterals per zone (L)"},
    {&wMain::stTotalVolPreV, "Total volume before valve (gals)", "Total volume before valve (L)"},
    {&wMain::stTotalVolPostV, "Total volume after valve (gals)", "Total volume after valve (L)"},
    {&wMain::stTotalFlowRate, "Design Flow Rate (gpm)", "Design Flow Rate (L/s)"},
    {&wMain::stTDH, "Total Dynamic Head (feet)", "Total Dynamic Head (m)"},
};

// Each list has as many rows in both unit systems, so a selection kept by position stays valid.
const QStringList kDischUS{"1.00", "1.25", "1.50", "2.00", "Other"};
const QStringList kDischMetric{"25", "32", "40", "50", "Other"};
// The head values also fill the orifice spacing box in Setup_USMetric.
const QStringList kHeadUS{"1", "2", "3", "4", "5"};
const QStringList kHeadMetric{"0.30", "0.60", "0.90", "1.20", "1.50"};
// Orifice sizes pair by row: the third US row, 1/8, sits where the metric 3.20 does, so a chosen
// size turns into the row at the same place in the other system.
const QStringList kOrificeUS{"1/16", "3/32", "1/8", "5/32", "3/16", "7/32", "1/4"};
const QStringList kOrificeMetric{"1.60", "2.40", "3.20", "4.00", "4.80", "5.60", "6.40"};
// Row 0 is None in both systems, so a design with no meter stays without one across a switch.
const QStringList kMeterUS{"None", "0.625", "0.75", "1.0", "1.5", "2.0"};
const QStringList kMeterMetric{"None", "18", "20", "25", "40", "50"};

// Replaces a list's rows and puts the selection back at the same position, not on the same text,
// which is why the paired lists above must keep equal lengths.
void Refill(platform::PopupMenu* list, const QStringList& rows)
{
    const int keep = list->ListIndex();
    list->DeleteAllRows();
    list->AddRows(rows);
    list->SetListIndex(keep);
}

} // namespace

// Sets the captions, refills the five unit lists and then the pipe class menus, all from
// Globals::MetricFlag, so the flag must be set before the call, as Prefs_Load does.
void wMain::Setup_USMetric()
{
    // The second callable adds MetricFlag to the error report beside the checkpoint.
    Guarded(
        "Setup_USMetric",
        [&](int& checkpoint) {
            const bool metric = Globals::MetricFlag != 0;
            // Lets a failure report tell which unit system was being set up: 1 for metric, 0 for
            // US.
            checkpoint = metric ? 1 : 0;
            for (const UnitLabel& row : kUnitLabels) (this->*row.label)->SetText(QString::fromUtf8(metric ? row.metric : row.us));
            const struct {
                platform::PopupMenu* list;
                const QStringList& us;
                const QStringList& metric;
            } lists[] = {
                {pmDischSize, kDischUS, kDischMetric},     {cboResidualHead, kHeadUS, kHeadMetric},
                {cboOrificeSize, kOrificeUS, kOrificeMetric}, {cboOrificeSpacing, kHeadUS, kHeadMetric},
                {pmFlowmeter, kMeterUS, kMeterMetric},
            };
            // Example: with the orifice box on 3/32 (row 1), switching to metric leaves it on
            // 2.40.
            for (const auto& l : lists) Refill(l.list, metric ? l.metric : l.us);
            // The pipe class menus are given the unit system too, so they are rebuilt after the
            // captions and lists.
            Setup_PopulatePipeMenus();
        },
        [] { ErrorReportingProperties::ErrorReport_Add(float(Globals::MetricFlag), QStringLiteral("MetricFlag")); });
}

// Fills the pipe class menus of the transport lines before and after the valve, and for a
// pressurized system also those of the manifold and laterals; a non-pressurized system leaves
// those two menus as they were.
void wMain::Setup_PopulatePipeMenus()
{
    Guarded(
        "Setup_PopulatePipeMenus",
        [&](int&) {
            // Without the catalogue there is nothing to fill from, so the guard gets an exception
            // instead of a null dereference.
            if (!Globals::PipeData) throw NilObjectException(QStringLiteral("The pipe catalogue is not loaded."));
            std::vector<platform::PopupMenu*> menus{pmTransPCPreV, pmTransPCPostV};
            if (PressurizedFlag) menus.insert(menus.end(), {pmManifoldPC, pmLateralPC});
            // Each menu is set from the catalogue for the current unit system.
            for (platform::PopupMenu* m : menus) Globals::PipeData->SetPCMenu(m, Globals::MetricFlag);
        },
        [] { ErrorReportingProperties::ErrorReport_Add(float(Globals::MetricFlag), QStringLiteral("MetricFlag")); });
}
