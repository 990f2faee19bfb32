// The buttons under the tabs, and the General and Settings tabs.
#include "prefsdialog/PrefsLayout.h"

namespace PrefsLayout {

// Short aliases for the macros in PrefsLayout.h. Each expands to a row's first three fields: the
// name as text, the group index (-1 unless A), and the function that makes the control.
#define M PREFS_M
// A places a radio button into its group's array at the given index.
#define A PREFS_A
// P makes a control stored in no member and reached only by its registered name, the way
// switchUnits reaches the stPDischSize label.
#define P PREFS_P

namespace {
// Flags for the check boxes on both tabs: System font at size 10.
constexpr const char* Check10 = "font=System;size=10";
// Flags for the Settings number boxes: System font, text aligned right.
constexpr const char* Field = "font=System;right";
}

// The visible part of the General tab is three equal bands; the metric option and
// the project type live in boxes that are never shown but still carry values.
const ControlSpec GeneralTab[] = {
    {M(pbDefaults), 0, "", 43, 456, 126, 20, "Restore Defaults", "font=System;size=12;default"},
    {M(pbCancel), 0, "", 455, 456, 86, 20, "Cancel", "font=System;size=12"},
    {M(pbOK), 0, "", 572, 456, 86, 20, "OK", "font=System;size=12"},
    {P(GroupBox, GroupBox6), 1, "", 44, 59, 626, 47, "Pressurization", ""},
    {A(rbPressurized, 0), 1, "GroupBox6", 57, 79, 97, 20, "Pressurized", "on"},
    {A(rbPressurized, 1), 1, "GroupBox6", 166, 79, 165, 20, "Non-Pressurized", ""},
    {P(GroupBox, GroupBox1), 1, "", 44, 118, 626, 47, "Update Checking", ""},
    {M(cbUpdate), 1, "GroupBox1", 57, 139, 291, 20, "Automatically check for updates on start", Check10},
    {P(GroupBox, GroupBox15), 1, "", 44, 177, 626, 47, "Float Heights", ""},
    {M(cbRoundFlag), 1, "GroupBox15", 57, 198, 376, 20,
     "Round float heights to nearest half inch instead of nearest inch", Check10},
    {P(GroupBox, GroupBox2), 1, "", 44, 325, 626, 47, "Metric Units", "hidden;disabled"},
    {M(cbMetricFlag), 1, "GroupBox2", 57, 346, 291, 20, "Use Metric units", Check10},
    {P(GroupBox, GroupBox5), 1, "", 44, 384, 626, 47, "Project Type", "hidden;disabled"},
    {A(rbProjectType, 0), 1, "GroupBox5", 57, 404, 153, 20, "Single Family Residence", "on"},
    {A(rbProjectType, 1), 1, "GroupBox5", 222, 404, 165, 20, "Multiple Family Residence", ""},
    {A(rbProjectType, 2), 1, "GroupBox5", 399, 404, 249, 20, "Commerical", ""},
};
// The count comes from std::size of the array, so a row added above needs no other edit. The three
// buttons sit on page 0, the window itself, at top 456 below the tab pages. The rest are on page
// 1, each group box listed before the controls that name it as parent.
const int GeneralTabCount = int(std::size(GeneralTab));

// Three columns of boxes: dosing on the left, floats and volumes on the right,
// vault, splice box and timer along the bottom.
const ControlSpec SettingsTab[] = {
    {P(GroupBox, GroupBox14), 2, "", 38, 54, 338, 166, "Dosing Type", ""},
    {A(rbDosing, 0), 2, "GroupBox14", 48, 82, 116, 20, "Demand Dosing", "on"},
    {M(cbSingleFloat), 2, "GroupBox14", 64, 111, 134, 20, "Single On/Off Float", ""},
    {M(cbDemandROFloat), 2, "GroupBox14", 197, 111, 149, 20, "Redundant Off Float", ""},
    {A(rbDosing, 1), 2, "GroupBox14", 48, 144, 118, 20, "Timed Dosing", ""},
    {M(cbAnalogTimer), 2, "GroupBox14", 64, 167, 106, 20, "Analog Timer", ""},
    {M(cbTimedDoseROFloat), 2, "GroupBox14", 197, 167, 149, 20, "Redundant Off Float", ""},
    {M(cbTimedDoseOverFloat), 2, "GroupBox14", 64, 193, 149, 20, "Override Float", ""},
    {P(GroupBox, GroupBox8), 2, "", 38, 224, 338, 87, "Cold Weather", ""},
    {M(cbColdWeather), 2, "GroupBox8", 54, 249, 147, 20, "Cold Weather", ""},
    {A(rbColdWeather, 0), 2, "GroupBox8", 64, 277, 90, 20, "Drain-Back", "on;disabled"},
    {A(rbColdWeather, 1), 2, "GroupBox8", 200, 277, 118, 20, "Cold Weather Kit", "disabled"},
    {P(GroupBox, GroupBox10), 2, "", 38, 315, 338, 56, "Design Flow", ""},
    {P(StaticText, stGPD), 2, "GroupBox10", 52, 345, 81, 20, "Design Flow:", "right"},
    {M(efGalsPerDay), 2, "GroupBox10", 141, 342, 38, 22, "0", Field},
    {P(StaticText, StaticText5), 2, "GroupBox10", 186, 345, 35, 20, "gpd", ""},
    {P(GroupBox, GroupBox12), 2, "", 415, 54, 259, 56, "Tank Burial Depth", ""},
    {P(StaticText, stGPD1), 2, "GroupBox12", 456, 79, 81, 20, "Burial Depth:", "right"},
    {M(efTankDepth), 2, "GroupBox12", 540, 77, 38, 22, "0", Field},
    {P(StaticText, StaticText28), 2, "GroupBox12", 584, 79, 35, 20, "inches", ""},
    {P(GroupBox, gbFloatSettings), 2, "", 415, 132, 259, 143, "Float Settings", ""},
    {P(StaticText, stHWA), 2, "gbFloatSettings", 429, 162, 108, 20, "High Water (Y):", "right"},
    {M(efHWA), 2, "gbFloatSettings", 540, 160, 38, 22, "50", Field},
    {P(StaticText, StaticText24), 2, "gbFloatSettings", 584, 162, 35, 20, "inches", ""},
    {P(StaticText, stPumpOn), 2, "gbFloatSettings", 429, 189, 108, 20, "Pump On (B):", "right"},
    {M(efPumpOn), 2, "gbFloatSettings", 540, 187, 38, 22, "40", Field},
    {P(StaticText, StaticText25), 2, "gbFloatSettings", 584, 189, 35, 20, "inches", ""},
    {P(StaticText, stPumpOff), 2, "gbFloatSettings", 429, 215, 108, 20, "Pump Off (R):", "right"},
    {M(efPumpOff), 2, "gbFloatSettings", 540, 214, 38, 22, "30", Field},
    {P(StaticText, stPumpOfflbl), 2, "gbFloatSettings", 584, 216, 35, 20, "inches", ""},
    {P(StaticText, stPumpRO), 2, "gbFloatSettings", 430, 243, 108, 20, "Redundant Off (W):", "right"},
    {M(efPumpRO), 2, "gbFloatSettings", 540, 241, 38, 22, "30", Field},
    {P(StaticText, stPumpROlbl), 2, "gbFloatSettings", 584, 243, 35, 20, "inches", ""},
    {P(GroupBox, GroupBox9), 2, "", 415, 287, 259, 84, "Tank Volumes", ""},
    {P(StaticText, stReserve), 2, "GroupBox9", 462, 310, 75, 20, "Reserve Vol:", "right"},
    {M(efReserve), 2, "GroupBox9", 540, 311, 38, 22, "50", Field},
    {P(StaticText, StaticText27), 2, "GroupBox9", 584, 310, 29, 20, "Gals", ""},
    {P(StaticText, stSurge), 2, "GroupBox9", 462, 337, 75, 20, "Dose Vol:", "right"},
    {M(efSurge), 2, "GroupBox9", 539, 335, 38, 22, "40", Field},
    {P(StaticText, StaticText26), 2, "GroupBox9", 584, 337, 29, 20, "Gals", ""},
    {P(GroupBox, GroupBox13), 2, "", 38, 377, 200, 56, "Pump Vault", ""},
    {P(StaticText, stProjectName111), 2, "GroupBox13", 50, 407, 36, 20, "Vault:", "right"},
    {M(pmQTM), 2, "GroupBox13", 98, 407, 108, 20, "", ""},
    {P(GroupBox, GroupBox16), 2, "", 255, 377, 200, 56, "Splice Box", ""},
    {M(cbExtSB), 2, "GroupBox16", 270, 401, 123, 20, "External Splice Box", Check10},
    {P(GroupBox, GroupBox11), 2, "", 474, 377, 200, 56, "Timer Setting", ""},
    {P(StaticText, stTimerDose), 2, "GroupBox11", 485, 407, 84, 20, "Doses/Day:", "right"},
    {M(pmTimerDose), 2, "GroupBox11", 579, 407, 56, 20, "", "rows=4|5|6|7|8|9|10|11|12|13|14|15|16|17|18"},
};
// Counted the same way for page 2. Controls reach their group by its name in the parent field, so
// renaming a group box means renaming it in every child row too. The vault menu starts with no
// rows, and the doses menu lists 4 to 18, so its row 0 holds 4.
const int SettingsTabCount = int(std::size(SettingsTab));

} // namespace PrefsLayout
