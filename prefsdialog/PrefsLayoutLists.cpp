// The Pipes and Tanks tabs: the user's pipe classes, sizes and coefficients, and
// the tank catalogue with the selected tank's form.
#include "prefsdialog/PrefsLayout.h"

namespace PrefsLayout {

#define M PREFS_M
#define A PREFS_A
#define P PREFS_P

namespace {
// The "+" buttons start enabled and the "-" buttons start disabled. bbPipeSizeAdd also takes the
// disabled form, since a size can only be added once a pipe type is selected; lbPipeType_Change
// enables it together with bbPipeTypeDel.
constexpr const char* PlusMinus = "font=System;size=12;bold";
constexpr const char* PlusMinusOff = "font=System;size=12;bold;disabled";
// Every tank edit field starts disabled. lbTanks_Change enables all seven once a row is selected,
// together with the material menu and Set as Default, and disables them again when no row is
// selected.
constexpr const char* TankField = "font=System;disabled";
} // namespace

// Each row gives its tab number (5 on this tab, 6 on the Tanks tab), a blank string, left, top,
// width, height, caption and an option string. Both pipe lists carry "drag" and have
// DragReorderRows handlers; the coefficient list does not. The size list's ID heading is replaced
// with "ID (in)" or "ID (mm)" when the unit switches. The US/metric pair is hidden and disabled,
// and SetMetricButtons selects one of them from cbMetricFlag to switch the tab's unit.
const ControlSpec PipesTab[] = {
    {P(StaticText, StaticText3), 5, "", 45, 62, 100, 20, "Pipe Types", "bold"},
    {P(StaticText, StaticText4), 5, "", 190, 62, 100, 20, "Pipe Sizes", "bold"},
    {M(lbPipeType), 5, "", 45, 79, 120, 147, "", "cols=1;head=Type;drag;keep"},
    {M(lbPipeSize), 5, "", 190, 79, 120, 147, "", "cols=2;widths=56,*;head=Size|ID;drag"},
    {M(bbPipeTypeAdd), 5, "", 45, 228, 22, 20, "+", PlusMinus},
    {M(bbPipeTypeDel), 5, "", 67, 228, 22, 20, "-", PlusMinusOff},
    {M(bbPipeSizeAdd), 5, "", 190, 228, 22, 20, "+", PlusMinusOff},
    {M(bbPipeSizeDel), 5, "", 212, 228, 22, 20, "-", PlusMinusOff},
    {P(StaticText, StaticText6), 5, "", 352, 79, 302, 85,
     "You may add additional pipe types and sizes that will appear in the pull down menus.\n\nTo edit a value, "
     "click on the row, and then click again on the value.  You will need to enter a type before you can add new "
     "sizes.",
     "wrap"},
    {A(rbUSMetricPipe, 0), 5, "", 380, 190, 100, 20, "US Pipe Sizes", "on;hidden;disabled"},
    {A(rbUSMetricPipe, 1), 5, "", 495, 190, 118, 20, "Metric Pipe Sizes", "hidden;disabled"},
    {P(Separator, Separator1), 5, "", 30, 260, 654, 8, "", ""},
    {P(StaticText, StaticText8), 5, "", 45, 276, 120, 20, "Pipe Coefficients:", "bold"},
    {M(lbPipeCoeff), 5, "", 45, 295, 265, 110, "", "cols=2;widths=132,*;head=Name|Coefficient;keep"},
    {P(StaticText, StaticText7), 5, "", 352, 305, 288, 83,
     "You may select a different pipe coefficient to use in the head loss calculations, or add your own.\n\nTo "
     "edit a value, click on the row, and then click again on the value. You may only edit your own added values.",
     "wrap"},
    {M(bbPipeCoeffAdd), 5, "", 46, 407, 22, 20, "+", PlusMinus},
    {M(bbPipeCoeffDel), 5, "", 68, 407, 22, 20, "-", PlusMinusOff},
    {M(stCurrentCoefflbl), 5, "", 105, 407, 111, 22, "Current Coefficient:", ""},
    {M(stCurrentCoeff), 5, "", 216, 407, 116, 22, "000", "bold"},
};
// Taken with std::size, so adding or removing a row in the table needs no edit here.
const int PipesTabCount = int(std::size(PipesTab));

// A list on the left, the selected tank's form on the right: labels end at 330,
// inputs start at 333, notes at 456.
const ControlSpec TanksTab[] = {
    {M(lbTanks), 6, "", 50, 78, 172, 302, "", "font=System;cols=1"},
    {P(StaticText, StaticText10), 6, "", 249, 92, 81, 20, "Name:", "right"},
    {M(efTankName), 6, "", 333, 90, 252, 22, "", TankField},
    {P(StaticText, StaticText11), 6, "", 249, 124, 81, 20, "Manufacturer:", "right"},
    {M(efTankManuf), 6, "", 333, 122, 252, 22, "", TankField},
    {P(StaticText, StaticText31), 6, "", 250, 158, 81, 20, "Type:", "right"},
    {A(rbTankCompartment, 0), 6, "", 333, 158, 133, 20, "Single Compartment", "on"},
    {A(rbTankCompartment, 1), 6, "", 475, 158, 123, 20, "Two Compartment", ""},
    {A(rbTankCompartment, 2), 6, "", 610, 158, 67, 20, "Baffled", ""},
    {P(StaticText, StaticText12), 6, "", 249, 192, 81, 20, "Material:", "right"},
    {M(pmTankMaterial), 6, "", 333, 192, 104, 20, "", "rows=Concrete|Fiberglass"},
    {P(StaticText, StaticText13), 6, "", 249, 224, 81, 20, "Size:", "right"},
    {M(efTankSize), 6, "", 333, 222, 111, 22, "", TankField},
    {P(StaticText, StaticText19), 6, "", 456, 224, 212, 20, "(Approximate in Gallons)", ""},
    {P(StaticText, StaticText14), 6, "", 249, 256, 81, 20, "Height:", "right"},
    {M(efTankHeight), 6, "", 333, 254, 111, 22, "", TankField},
    {P(StaticText, StaticText20), 6, "", 456, 256, 212, 20, "(From floor to inside of top)", ""},
    {P(StaticText, StaticText16), 6, "", 249, 289, 81, 20, "Invert Height:", "right"},
    {M(efTankInvertHeight), 6, "", 333, 287, 111, 22, "", TankField},
    {P(StaticText, StaticText22), 6, "", 456, 287, 229, 43,
     "(From floor to the bottom of the invert; dose chamber invert if two compartment)", "wrap"},
    {P(StaticText, StaticText17), 6, "", 249, 321, 81, 20, "Lid Thickness:", "right"},
    {M(efTankLidThickness), 6, "", 333, 319, 111, 22, "", TankField},
    {P(StaticText, StaticText29), 6, "", 249, 353, 81, 20, "Gals per Inch:", "right"},
    {M(efTankGals), 6, "", 333, 351, 111, 22, "", TankField},
    {M(bbTankAdd), 6, "", 50, 385, 22, 20, "+", PlusMinus},
    {M(bbTankDel), 6, "", 72, 385, 22, 20, "-", PlusMinusOff},
    {M(bbSetDefaultTank), 6, "", 234, 403, 95, 22, "Set as Default", "disabled"},
    {M(stTankDefault), 6, "", 342, 405, 326, 20, "Current Default: ", ""},
};
// The compartment radios' three elements store "Single", "Two" and "Baffled" in that order. The
// material menu's two rows are the texts that pmTankMaterial_Change writes to the selected tank.
const int TanksTabCount = int(std::size(TanksTab));

} // namespace PrefsLayout
