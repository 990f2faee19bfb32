// The Pressurized and Non-Pressurized tabs: a form of default design inputs each,
// over a unit strip that stays hidden (the tabs follow the metric option).
#include "prefsdialog/PrefsLayout.h"

namespace PrefsLayout {

// The same short aliases as in the General layout: M keeps the control in a dialog member, A
// places a radio button by index, and P creates a control reached only by name.
#define M PREFS_M
#define A PREFS_A
#define P PREFS_P

namespace {
// Labels sit right-aligned against their control and wrap when the text is wider than the
// 200-pixel label.
constexpr const char* Lbl = "right;wrap";
// Starting rows of the class menus. FillClassMenu replaces a class menu's rows with the
// catalogue's classes for a unit.
constexpr const char* Classes = "rows=40|80|125|160|200|315";
// Starting rows of the size menus. PipeClass_Change rebuilds a size menu whenever its class
// changes.
constexpr const char* Sizes = "rows=0.50|0.75|1.00|1.25|1.50|2.00|2.50|3.00|3.50|4.00|5.00|6.00|8.00|10.0|12.0";
// Valve models, with None as row 0; a plain pop-up is loaded with fallback 0, so that is the row
// chosen when a stored model is not found.
constexpr const char* Valves = "rows=None|KA02|KA03|KA04|KB05|KB06|KD02|KD03|KD04|KE05|KE06";
// Meter sizes, also with None as row 0.
constexpr const char* Meters = "rows=None|0.625|0.75|1.0|1.5|2.0";
// Flags of the unit strip. It is hidden and disabled, yet its radio buttons are still created and
// bound, so a change to them still runs the unit switch.
constexpr const char* Strip =
    "hidden;disabled;font=System;notbold;help=You may set defaults for both Metric and US Units.  Click the radio "
    "button to switch between Metric and US Units.";
} // namespace

// Page 3 is laid out in two columns: labels at 55 and 351, their controls at 261 and 557, with
// rows about 27 pixels apart. Most controls are P rows found through kInputs by name; the
// discharge menu and the three combo boxes also get members. The label texts start in US units in
// the same form switchUnits writes, such as "Orifice Spacing (feet)".
const ControlSpec PressurizedTab[] = {
    {P(GroupBox, fraParameters), 3, "", 44, 59, 626, 328, "Default Input Parameters", ""},
    {P(StaticText, stPDischSize), 3, "fraParameters", 55, 90, 200, 16, "Discharge Assembly Size (inches)", Lbl},
    {M(pmPDischSize), 3, "fraParameters", 261, 88, 60, 21, "", "rows=1.00|1.25|1.50|2.00"},
    {P(StaticText, stPManifoldLift), 3, "fraParameters", 351, 90, 200, 17, "Lift to Manifold (feet)", Lbl},
    {P(EditField, efPManifoldLift), 3, "fraParameters", 557, 88, 60, 19, "0.00", ""},
    {P(StaticText, stPTransLenPreV), 3, "fraParameters", 55, 118, 200, 16, "Transport Length Before Valve (feet)", Lbl},
    {P(EditField, efPTransLenPreV), 3, "fraParameters", 261, 115, 60, 19, "0.00", ""},
    {P(StaticText, stPLateralsPerCell), 3, "fraParameters", 351, 119, 200, 17, "Number of Laterals per Cell", Lbl},
    {P(EditField, efPLateralsPerCell), 3, "fraParameters", 557, 115, 60, 19, "0", ""},
    {P(StaticText, stPTransPCPreV), 3, "fraParameters", 55, 144, 200, 16, "Transport Pipe Class/Schedule", Lbl},
    {P(PopupMenu, pmPTransPCPreV), 3, "fraParameters", 261, 142, 60, 21, "", Classes},
    {P(StaticText, stPLateralLength), 3, "fraParameters", 351, 146, 200, 17, "Lateral Length (feet)", Lbl},
    {P(EditField, efPLateralLength), 3, "fraParameters", 557, 142, 60, 19, "0.00", ""},
    {P(StaticText, stPTransSizePreV), 3, "fraParameters", 55, 171, 200, 16, "Transport Line Size (inches)", Lbl},
    {P(PopupMenu, pmPTransSizePreV), 3, "fraParameters", 261, 169, 60, 21, "", Sizes},
    {P(StaticText, stPLateralPC), 3, "fraParameters", 351, 171, 200, 17, "Lateral Pipe Class/Schedule", Lbl},
    {P(PopupMenu, pmPLateralPC), 3, "fraParameters", 557, 169, 60, 21, "", Classes},
    {P(StaticText, stPValveModel), 3, "fraParameters", 55, 198, 200, 16, "Distributing Valve Model", Lbl},
    {P(PopupMenu, pmPValveModel), 3, "fraParameters", 261, 196, 60, 21, "", Valves},
    {P(StaticText, stPLateralSize), 3, "fraParameters", 351, 198, 200, 17, "Lateral Line Size (inches)", Lbl},
    {P(PopupMenu, pmPLateralSize), 3, "fraParameters", 557, 196, 60, 21, "", Sizes},
    {P(StaticText, stPTransLenPostV), 3, "fraParameters", 55, 225, 200, 16, "Transport Length After Valve (feet)", Lbl},
    {P(EditField, efPTransLenPostV), 3, "fraParameters", 261, 223, 60, 19, "0.00", ""},
    {P(StaticText, stPOrificeSize), 3, "fraParameters", 351, 227, 200, 17, "Orifice Size (inches)", Lbl},
    {M(cboPOrificeSize), 3, "fraParameters", 557, 223, 60, 19, "", "rows=1/16|3/32|1/8|5/32|3/16|7/32|1/4"},
    {P(StaticText, stPTransPCPostV), 3, "fraParameters", 55, 252, 200, 16, "Transport Pipe Class/Schedule", Lbl},
    {P(PopupMenu, pmPTransPCPostV), 3, "fraParameters", 261, 250, 60, 21, "", Classes},
    {P(StaticText, stPResidualHead), 3, "fraParameters", 351, 252, 200, 17, "Residual Head at Last Orifice (feet)", Lbl},
    {M(cboPResidualHead), 3, "fraParameters", 557, 248, 60, 19, "", "rows=1.0|2.0|3.0|4.0|5.0"},
    {P(StaticText, stPTransSizePostV), 3, "fraParameters", 55, 279, 200, 16, "Transport Line Size (inches)", Lbl},
    {P(PopupMenu, pmPTransSizePostV), 3, "fraParameters", 261, 277, 60, 21, "", Sizes},
    {P(StaticText, stPOrificeSpacing), 3, "fraParameters", 351, 279, 200, 17, "Orifice Spacing (feet)", Lbl},
    {M(cboPOrificeSpacing), 3, "fraParameters", 557, 275, 60, 19, "", "rows=1.0|1.5|2.0|2.5|3.0|3.5|4.0"},
    {P(StaticText, stPManifoldLength), 3, "fraParameters", 55, 306, 200, 16, "Manifold Length (feet)", Lbl},
    {P(EditField, efPManifoldLength), 3, "fraParameters", 261, 304, 60, 19, "0.00", ""},
    {P(StaticText, stPFlowmeter), 3, "fraParameters", 351, 306, 200, 17, "Flow Meter (inches)", Lbl},
    {P(PopupMenu, pmPFlowmeter), 3, "fraParameters", 557, 304, 60, 21, "", Meters},
    {P(StaticText, stPManifoldPC), 3, "fraParameters", 55, 333, 200, 16, "Manifold Pipe Class/Schedule", Lbl},
    {P(PopupMenu, pmPManifoldPC), 3, "fraParameters", 261, 331, 60, 21, "", Classes},
    {P(StaticText, stPAddon), 3, "fraParameters", 351, 333, 200, 17, "'Add-on' Friction Losses (feet)", Lbl},
    {P(EditField, efPAddon), 3, "fraParameters", 557, 331, 60, 19, "0.00", ""},
    {P(StaticText, stPManifoldSize), 3, "fraParameters", 55, 360, 200, 16, "Manifold Line Size (inches)", Lbl},
    {P(PopupMenu, pmPManifoldSize), 3, "fraParameters", 261, 358, 60, 21, "", Sizes},
    {P(StaticText, stPAddonLbl), 3, "fraParameters", 351, 360, 118, 17, "'Add-on' Label", Lbl},
    {P(EditField, efPAddonLbl), 3, "fraParameters", 478, 358, 139, 19, "'Add-On' Friction Losses", ""},
    {P(GroupBox, GroupBox3), 3, "", 44, 399, 626, 33, "", Strip},
    {P(StaticText, StaticText1), 3, "GroupBox3", 55, 405, 254, 20, "Switch between defaults for US or Metric units:", ""},
    {A(rbPUSMetric, 1), 3, "GroupBox3", 449, 405, 100, 20, "Metric Units", ""},
    {A(rbPUSMetric, 0), 3, "GroupBox3", 338, 405, 100, 20, "US Units", "on"},
};
// Counted from the array. The Metric button is created before the US one, but each radio row
// carries its own index, so rbPUSMetric 0 is US and 1 is Metric whatever the order.
const int PressurizedTabCount = int(std::size(PressurizedTab));

// Page 4 holds the Non-Pressurized form. Controls and labels are found by the exact names in these
// rows, so kInputs and kNonPressurizedLabels must spell each one the same, stNPTransLenPostv
// included. The label stNPManifoldLift sits beside efNPDischargeLift and reads "Lift to
// Discharge".
const ControlSpec NonPressurizedTab[] = {
    {P(GroupBox, fraParameters1), 4, "", 44, 59, 626, 328, "Default Input Parameters", ""},
    {P(StaticText, stNPDischSize), 4, "fraParameters1", 55, 90, 200, 16, "Discharge Assembly Size (inches)", Lbl},
    {M(pmNPDischSize), 4, "fraParameters1", 261, 88, 60, 19, "", "rows=1.00|1.25|1.50|2.00"},
    {P(StaticText, stNPFlowmeter), 4, "fraParameters1", 351, 90, 200, 16, "Flow Meter (inches)", Lbl},
    {P(PopupMenu, pmNPFlowmeter), 4, "fraParameters1", 557, 88, 60, 19, "", Meters},
    {P(StaticText, stNPTransLenPreV), 4, "fraParameters1", 55, 118, 200, 16, "Transport Length Before Valve (feet)", Lbl},
    {P(EditField, efNPTransLenPreV), 4, "fraParameters1", 261, 115, 60, 19, "0.00", ""},
    {P(StaticText, stNPAddon), 4, "fraParameters1", 351, 117, 200, 16, "'Add-on' Friction Losses (feet)", Lbl},
    {P(EditField, efNPAddon), 4, "fraParameters1", 557, 115, 60, 19, "0.00", ""},
    {P(StaticText, stNPTransPCPreV), 4, "fraParameters1", 55, 144, 200, 16, "Transport Pipe Class/Schedule", Lbl},
    {P(PopupMenu, pmNPTransPCPreV), 4, "fraParameters1", 261, 142, 60, 19, "", Classes},
    {P(StaticText, stNPAddonLbl), 4, "fraParameters1", 351, 144, 118, 17, "'Add-on' Label", Lbl},
    {P(EditField, efNPAddonLbl), 4, "fraParameters1", 478, 142, 139, 19, "'Add-On' Friction Losses", ""},
    {P(StaticText, stNPTransSizePreV), 4, "fraParameters1", 55, 171, 200, 16, "Transport Line Size (inches)", Lbl},
    {P(PopupMenu, pmNPTransSizePreV), 4, "fraParameters1", 261, 169, 60, 19, "", Sizes},
    {P(StaticText, stNPValveModel), 4, "fraParameters1", 55, 198, 200, 16, "Distributing Valve Model", Lbl},
    {P(PopupMenu, pmNPValveModel), 4, "fraParameters1", 261, 196, 60, 19, "", Valves},
    {P(StaticText, stNPTransLenPostv), 4, "fraParameters1", 55, 225, 200, 16, "Transport Length After Valve (feet)", Lbl},
    {P(EditField, efNPTransLenPostV), 4, "fraParameters1", 261, 223, 60, 19, "0.00", ""},
    {P(StaticText, stNPTransPCPostV), 4, "fraParameters1", 55, 252, 200, 16, "Transport Pipe Class/Schedule", Lbl},
    {P(PopupMenu, pmNPTransPCPostV), 4, "fraParameters1", 261, 250, 60, 19, "", Classes},
    {P(StaticText, stNPTransSizePostV), 4, "fraParameters1", 55, 279, 200, 16, "Transport Line Size (inches)", Lbl},
    {P(PopupMenu, pmNPTransSizePostV), 4, "fraParameters1", 261, 277, 60, 19, "", Sizes},
    {P(StaticText, stNPManifoldLift), 4, "fraParameters1", 55, 306, 200, 16, "Lift to Discharge (feet)", Lbl},
    {P(EditField, efNPDischargeLift), 4, "fraParameters1", 261, 304, 60, 19, "0.00", ""},
    {P(StaticText, stNPDesignFlowRate), 4, "fraParameters1", 55, 333, 200, 16, "Design Flow Rate (gpm)", Lbl},
    {P(EditField, efNPDesignFlow), 4, "fraParameters1", 261, 331, 60, 19, "0.00", ""},
    {P(GroupBox, GroupBox4), 4, "", 44, 399, 626, 33, "", Strip},
    {P(StaticText, StaticText2), 4, "GroupBox4", 55, 405, 254, 20, "Switch between defaults for US or Metric units:", ""},
    {A(rbNPUSMetric, 1), 4, "GroupBox4", 449, 405, 100, 20, "Metric Units", ""},
    {A(rbNPUSMetric, 0), 4, "GroupBox4", 338, 405, 100, 20, "US Units", "on"},
};
// Counted from the array. The strip's buttons again give Metric index 1 and US index 0, and
// rbNPUSMetric_Action passes that index on as the unit.
const int NonPressurizedTabCount = int(std::size(NonPressurizedTab));

} // namespace PrefsLayout
