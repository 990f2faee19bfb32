// Parameters tab: the box of design inputs and the warning message frame.
#include "mainwindow/wMainLayout.h"

namespace wMainLayout {

// C expands to the control's name string, index -1 and Make for that member. Each row therefore
// both names its control and says how to build and store it; for example, C(efAddon) gives
// "efAddon", -1, &Make<&wMain::efAddon>. The rows do not follow the on-screen top order, and each
// group box row comes before its children. The two hidden design flow rows are kept off the
// visible column, and labels and separators all share tab index 50.
#define C DUVARO_C

// Labels stand in a column at 53, inputs in a column at 262.
const ControlSpec ParametersTab[] = {
    // run, control, page, parent, left, top, width, height, tab index, text, flags
    {3, C(gbParameters), 2, "", 32, 45, 328, 645, 0, "Input Parameters", "font=System"},
    {3, C(stTransLenPreV), 2, "gbParameters", 53, 99, 200, 16, 50, "Transport Length Before Valve (feet)", "multi"},
    {3, C(efTransLenPreV), 2, "gbParameters", 262, 97, 65, 19, 1, "0.00", ""},
    {3, C(pmTransPCPreV), 2, "gbParameters", 262, 124, 65, 20, 2, "", ""},
    {3, C(stTransPCPreV), 2, "gbParameters", 53, 126, 200, 16, 50, "Transport Pipe Class/Schedule", "multi"},
    {3, C(stTransSizePreV), 2, "gbParameters", 53, 153, 200, 16, 50, "Transport Line Size (inches)", "multi"},
    {3, C(pmTransSizePreV), 2, "gbParameters", 262, 151, 65, 20, 3, "", ""},
    {3, C(sepParameters1), 2, "gbParameters", 47, 177, 287, 2, 50, "", ""},
    {3, C(pmValveModel), 2, "gbParameters", 262, 187, 65, 20, 4, "",
     "norow;rows=None|KA02|KA03|KA04|KB05|KB06|KD02|KD03|KD04|KE05|KE06"},
    {3, C(stValveModel), 2, "gbParameters", 53, 190, 200, 16, 50, "Distributing Valve Model", "multi"},
    {3, C(stTransLenPostV), 2, "gbParameters", 53, 225, 200, 16, 50, "Transport Length After Valve (feet)", "multi"},
    {3, C(efTransLenPostV), 2, "gbParameters", 262, 223, 65, 19, 5, "0.00", ""},
    {3, C(stTransPCPostV), 2, "gbParameters", 53, 252, 200, 16, 50, "Transport Pipe Class/Schedule", "multi"},
    {3, C(pmTransPCPostV), 2, "gbParameters", 262, 250, 65, 20, 6, "", ""},
    {3, C(stTransSizePostV), 2, "gbParameters", 53, 279, 200, 16, 50, "Transport Line Size (inches)", "multi"},
    {3, C(pmTransSizePostV), 2, "gbParameters", 262, 277, 65, 20, 7, "", ""},
    {3, C(stManifoldSize), 2, "gbParameters", 53, 399, 200, 16, 50, "Manifold Line Size (inches)", "multi"},
    {3, C(pmManifoldSize), 2, "gbParameters", 262, 398, 65, 20, 11, "", ""},
    {3, C(stManifoldLift), 2, "gbParameters", 53, 318, 200, 16, 50, "Max Elevation Lift (feet)", "multi"},
    {3, C(efManifoldLift), 2, "gbParameters", 262, 316, 65, 19, 8, "0.00", ""},
    {3, C(efManifoldLength), 2, "gbParameters", 262, 344, 65, 19, 9, "0.00", ""},
    {3, C(stManifoldLength), 2, "gbParameters", 53, 345, 200, 16, 50, "Manifold Length (feet)", "multi"},
    {3, C(stManifoldPC), 2, "gbParameters", 53, 373, 200, 16, 50, "Manifold Pipe Class/Schedule", "multi"},
    {3, C(pmManifoldPC), 2, "gbParameters", 262, 371, 65, 20, 10, "", ""},
    {3, C(sepParameters2), 2, "gbParameters", 47, 212, 287, 2, 50, "", ""},
    {3, C(sepParameters3), 2, "gbParameters", 47, 304, 287, 2, 50, "", ""},
    {3, C(sepParameters4), 2, "gbParameters", 47, 424, 287, 2, 50, "", ""},
    {3, C(efLateralsPerCell), 2, "gbParameters", 262, 438, 65, 19, 12, "0", ""},
    {3, C(efLateralLength), 2, "gbParameters", 262, 465, 65, 19, 13, "0.00", ""},
    {3, C(stLateralPC), 2, "gbParameters", 53, 494, 200, 16, 50, "Lateral Pipe Class/Schedule", "multi"},
    {3, C(stLateralLength), 2, "gbParameters", 53, 466, 200, 16, 50, "Lateral Length (feet)", "multi"},
    {3, C(stLateralsPerCell), 2, "gbParameters", 53, 439, 200, 16, 50, "Number of Laterals per Cell", "multi"},
    {3, C(efAddonLbl), 2, "gbParameters", 76, 662, 144, 19, 20, "'Add-on' Friction Losses", ""},
    {3, C(efAddon), 2, "gbParameters", 262, 662, 65, 19, 21, "0.00", ""},
    {3, C(pmFlowmeter), 2, "gbParameters", 262, 635, 65, 20, 19, "", ""},
    {3, C(sepParameters5), 2, "gbParameters", 47, 625, 287, 2, 50, "", ""},
    {3, C(stFlowmeter), 2, "gbParameters", 53, 637, 200, 16, 50, "Flow Meter (inches)", "multi"},
    {3, C(stAddOn), 2, "gbParameters", 203, 663, 50, 16, 50, "(feet)", "multi"},
    {3, C(pmLateralSize), 2, "gbParameters", 262, 519, 65, 20, 15, "", ""},
    {3, C(stLateralSize), 2, "gbParameters", 53, 520, 200, 16, 50, "Lateral Line Size (inches)", "multi"},
    {3, C(pmLateralPC), 2, "gbParameters", 262, 492, 65, 20, 14, "", ""},
    {3, C(cboOrificeSpacing), 2, "gbParameters", 262, 572, 65, 19, 17, "", ""},
    {3, C(stOrificeSpacing), 2, "gbParameters", 53, 574, 200, 16, 50, "Orifice Spacing (feet)", "multi"},
    {3, C(cboOrificeSize), 2, "gbParameters", 262, 545, 65, 19, 16, "", ""},
    {3, C(stOrificeSize), 2, "gbParameters", 53, 547, 200, 16, 50, "Orifice Size (inches)", "multi"},
    {3, C(stDischSize), 2, "gbParameters", 53, 73, 200, 16, 50, "Discharge Assembly Size (inches)", "multi"},
    {3, C(pmDischSize), 2, "gbParameters", 262, 71, 65, 20, 0, "", ""},
    {3, C(stDesignFlowRate), 2, "gbParameters", 47, 617, 200, 16, 50, "Design Flow Rate (gal)", "multi;hidden"},
    {3, C(efDesignFlowRate), 2, "gbParameters", 53, 617, 65, 19, 49, "0.00", "hidden"},
    {3, C(cboResidualHead), 2, "gbParameters", 262, 599, 65, 19, 18, "", ""},
    {3, C(stResidualHead), 2, "gbParameters", 53, 601, 200, 16, 50, "Residual Head at Last Orifice (feet)", "multi"},
    {3, C(gbMsgBox), 2, "", 372, 533, 617, 156, 157, "", "font=System"},
    {3, C(efMsgBox), 2, "gbMsgBox", 380, 540, 602, 141, 0, "", "multi;vscroll;styled"},
};
// The count is taken from the array itself, so adding or removing a row needs no other change. The
// header's extern declaration gives this const int external linkage, so other files can read it.
const int ParametersTabCount = int(std::size(ParametersTab));

} // namespace wMainLayout
