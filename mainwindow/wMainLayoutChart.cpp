// Chart tab: chart canvas with its captions and scale labels, pump list, legend,
// pump descriptions and logo.
#include "mainwindow/wMainLayout.h"

namespace wMainLayout {

#define C DUVARO_C
#define A DUVARO_A

const ControlSpec ChartTab[] = {
    // run, control, page, parent, left, top, width, height, tab index, text, flags
    {4, C(stNetDisch), 3, "", 470, 668, 144, 20, 2, "Net Discharge (gpm)", "left;font=System;bold"},
    {6, C(cvChart), 3, "", 331, 68, 423, 581, 0, "", ""},
    {6, A(stYAxis, 0), 3, "", 297, 636, 30, 20, 3, "400", ""},
    {6, A(stXaxis, 0), 3, "", 318, 648, 30, 20, 4, "0", "center"},
    {6, C(GroupBox6), 3, "", 35, 457, 217, 144, 6, "Legend", ""},
    {6, C(StaticText1), 3, "GroupBox6", 58, 563, 120, 20, 0, "Design Point:", ""},
    {6, C(StaticText2), 3, "GroupBox6", 58, 523, 120, 20, 1, "Pump Optimal Range:", ""},
    {6, C(StaticText3), 3, "GroupBox6", 58, 483, 120, 20, 2, "System Curve:", ""},
    {6, C(StaticText16), 3, "GroupBox6", 58, 503, 120, 20, 3, "Pump Curve:", ""},
    {6, C(StaticText17), 3, "GroupBox6", 58, 543, 120, 20, 4, "Curve Intersection:", ""},
    {6, C(cvLegend), 3, "GroupBox6", 190, 483, 36, 105, 5, "", ""},
    {6, C(cvTDH), 3, "", 271, 238, 21, 210, 7, "", ""},
    {6, C(GroupBox8), 3, "", 768, 68, 227, 333, 9, "", "font=System;notbold"},
    {6, C(efPumpDesc), 3, "GroupBox8", 775, 74, 214, 321, 9, "", "multi;vscroll;styled;ro"},
    {6, C(GroupBox7), 3, "", 796, 415, 174, 234, 10, "", "font=System;notbold"},
    {6, C(Canvas1), 3, "GroupBox7", 803, 423, 160, 219, 0, "", "logo"},
    {6, C(StaticText19), 3, "", 775, 50, 100, 16, 12, "Pump Descriptions", "left;bold"},
    {11, C(gbSizePump11), 3, "", 35, 54, 217, 70, 14, "Size Pump For", ""},
    {11, C(stTDH11), 3, "gbSizePump11", 46, 101, 150, 16, 0, "Total Dynamic Head (feet)", "multi"},
    {11, C(stTotalFlowRate11), 3, "gbSizePump11", 46, 79, 150, 17, 1, "Design Flow Rate (gpm)", "multi"},
    {11, C(stGPMChart), 3, "gbSizePump11", 196, 79, 42, 17, 2, "000.0", "multi;bold"},
    {11, C(stTDHChart), 3, "gbSizePump11", 196, 101, 42, 17, 3, "000.0", "multi;bold"},
    {11, C(GroupBox22), 3, "", 35, 136, 217, 296, 15, "Choose Pumps", ""},
    // The list lies inside the box's frame but belongs to the tab panel.
    {11, C(lbCharts), 3, "", 43, 158, 202, 265, 1, "", "hier;multisel"},
    {13, C(pbPrintChart), 3, "", 104, 635, 80, 20, 16, "Print", "default"},
};
const int ChartTabCount = int(std::size(ChartTab));

} // namespace wMainLayout
