// What each warning row says, where its badge stands and how grave it is.
#include "mainwindow/wMain.h"

#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"

namespace {

// OrificeSize: Top from the orifice size box, Left and Width from the spacing box under it.
enum class Place { Input, Combo, OrificeSize, Result };

using AnchorOf = const platform::Control* (*)(const wMain&);
// Builds an AnchorOf from a control's name: a lambda that captures nothing converts to the plain
// function pointer, so the table can be a constant and the control is read from the window only
// when Setup_WarningTable calls it.
#define A(control) [](const wMain& w) -> const platform::Control* { return w.control; }

// One warning row's fixed part: its gravity, the control its badge stands beside, how the badge is
// placed, and its text in each unit system.
struct WarningRow {
    // 1 is a caution and 2 an error, the level at which Check_Parameters clears CalculatingOK; 3
    // is the note for a discharge assembly of Other.
    int level;
    AnchorOf anchor;
    Place place;
    const char* us;
    const char* metric; // null: the same in both unit systems
};


// Said by rows 0 and 3, which Check_Parameters raises together when the laterals per cell do not
// divide by the valve's discharges, so a badge shows both by the valve model and by the laterals
// count.
const char* const kValveZones =
    "Error: The total number of laterals per cell is not divisible by the number of distributing valve "
    "discharges.  Check the number of laterals, or try a different distributing valve model.";

// Check_Parameters raises rows by their index in this table, and row i here is row i of
// WarningText and WarningList, so inserting or moving a row shifts every later badge and text.
const WarningRow kRows[25] = {
    {2, A(pmValveModel), Place::Input, kValveZones, nullptr},
    {2, A(efManifoldLift), Place::Input,
     "Error: The lift to the manifold cannot be greater than the total transport pipe length.", nullptr},
    {2, A(efLateralsPerCell), Place::Input,
     "Error: The total number of laterals per cell cannot be zero, or greater than 100.", nullptr},
    {2, A(efLateralsPerCell), Place::Input, kValveZones, nullptr},
    {1, A(cboOrificeSize), Place::OrificeSize, "Caution: Values for orifice size should be 1/16\" to 1/4\".",
     "Caution: Values for orifice diameters should be 1.5mm to 6mm."},
    {2, A(cboOrificeSize), Place::OrificeSize,
     "Error:Values for orifice diameters cannot be zero, or larger than 1/2\".",
     "Error:Values for orifice diameters cannot be zero, or larger than 12.5mm."},
    {1, A(cboOrificeSpacing), Place::Combo,
     "Caution: The value for the orifice spacing should not be less than 1 foot, or greater than 8 feet.",
     "Caution: The value for the orifice spacing should not be less than 0.3m, or greater than 2.4m."},
    {2, A(cboOrificeSpacing), Place::Combo,
     "Error: The value for the orifice spacing cannot be zero, nor greater than the length of the laterals.", nullptr},
    {1, A(cboResidualHead), Place::Combo, "Caution: Residual head is excessive.  Check input value.",
     nullptr},
    {2, A(cboResidualHead), Place::Combo, "Error: The value for the residual head cannot be zero.",
     nullptr},
    {2, A(efPercentDiff), Place::Result,
     "Error:  The difference in flow rate across the distribution lateral is greater than 10%.  Try increasing the "
     "lateral pipe diameter, increasing the orifice spacing (if allowed), or decreasing the orifice diameter (no less "
     "than 1/8\").",
     "Caution:  The difference in flow rate across the distribution lateral is greater than 10%.  Try increasing the "
     "lateral pipe diameter, increasing the orifice spacing (if allowed), or decreasing the orifice diameter (no less "
     "than 3mm)."},
    {2, A(efPercentDiff), Place::Result,
     "Error: The difference in flow rate across the distribution lateral is greater than 15%.  Try increasing the "
     "lateral pipe diameter, increasing the orifice spacing (if allowed), or decreasing the orifice diameter (no less "
     "than 1/8\").",
     "Error: The difference in flow rate across the distribution lateral is greater than 15%.  Try increasing the "
     "lateral pipe diameter, increasing the orifice spacing (if allowed), or decreasing the orifice diameter (no less "
     "than 3mm)."},
    {1, A(efDischHL), Place::Result,
     "Caution: The head loss through the discharge assembly is greater than 40% of the total dynamic head (TDH).  To "
     "decrease this value try increasing the diameter of the discharge assembly, or reducing the flow rate.",
     nullptr},
    {1, A(efTransHLPreV), Place::Result,
     "Caution: The head loss through the transport pipe is greater than 40% of the total dynamic head (TDH).  To "
     "decrease this value try increasing the pipe diameter, changing the pipe class/schedule (if allowed), or "
     "reducing the flow rate.",
     nullptr},
    {1, A(efValveHL), Place::Result,
     "Caution: The head loss through the distributing valve is greater than 40% of the total dynamic head (TDH).  To "
     "decrease this value try reducing the flow rate, or choose a different valve model.",
     nullptr},
    {2, A(efValveHL), Place::Result,
     "Error: The flow rate is too high for the distributing valve model selected.  Specify a different model of "
     "distributing valve, increase the orifice spacing (if allowed) or decreasing the orifice diameter (no less than "
     "1/8\").",
     "Error: The flow rate is too high for the distributing valve model selected.  Specify a different model of "
     "distributing valve, increase the orifice spacing (if allowed) or decreasing the orifice diameter (no less than "
     "3mm)."},
    {1, A(efManifoldHL), Place::Result,
     "Caution: The head loss through the manifold is greater than 40% of the total dynamic head (THD).  To decrease "
     "this value try increasing the pipe diameter, changing the pipe class/schedule (if allowed), or reducing the "
     "flow rate.",
     nullptr},
    {1, A(efLateralHL), Place::Result,
     "Caution: The head loss through a distribution lateral is greater than 40% of the total dynamic head (TDH).  To "
     "decrease this value try increasing the pipe diameter, changing the pipe class/schedule (if allowed), increasing "
     "the orifice spacing (if allowed), or decreasing the orifice diameter (no less than 1/8\").",
     "Caution: The head loss through a distribution lateral is greater than 40% of the total dynamic head (TDH).  To "
     "decrease this value try increasing the pipe diameter, changing the pipe class/schedule (if allowed), increasing "
     "the orifice spacing (if allowed), or decreasing the orifice diameter (no less than 3mm)."},
    {1, A(efFlowmeterHL), Place::Result,
     "Caution: The head loss through the flow meter is greater than 40% of the total dynamic head (TDH).  To "
     "decrease this value try increasing the size of the flow meter, or reducing the flow rate.",
     nullptr},
    {2, A(efFlowmeterHL), Place::Result,
     "Error: The flow rate through the flow meter exceeds its specifications.  You must either select a larger flow "
     "meter, or reduce the flow rate.",
     nullptr},
    {1, A(efAddonHL), Place::Result,
     "Caution: The \"Add-on\" friction head loss is greater than 40% of the total dynamic head (TDH).  Check the "
     "input value.",
     nullptr},
    {2, A(efDesignFlowRate), Place::Input, "Error: The design flow rate must be greater than zero.",
     nullptr},
    {2, A(efLateralLength), Place::Input,
     "Error: The lateral length cannot be zero, or greater than 500 feet",
     "Error: The lateral length cannot be zero or greater than 150 meters."},
    {3, A(efAddon), Place::Input,
     "Note: You have selected \"Other\" for a discharge assembly.  Please input the discharge head loss in the "
     "\"Add-on\" entry field.",
     nullptr},
    {2, A(efTransLenPostV), Place::Input,
     "Error: You have selected a valve, but not specified a length for the transport line after the valve.", nullptr},
};

// Row 7 also stands for a spacing that puts more orifices on one lateral than the
// calculation takes; then it says so instead of its own text.
const char* const kSpacingTooSmall =
    "Error: The value for the orifice spacing is too small for the length of the laterals: it would put more "
    "than 10,000 orifices on one lateral.  Increase the orifice spacing.";

#undef A

} // namespace

// Check_Parameters calls this on each check, so row 7 goes back to its own text as soon as the
// spacing no longer gives too many orifices.
void wMain::Warning_SpacingTooSmall(bool tooSmall)
{
    // Before Setup_WarningTable has sized the texts there is no row 7 and nothing changes; row 7
    // has no metric text, so its US text stands for both systems.
    if (WarningText.size() > 7) WarningText[7] = QString::fromUtf8(tooSmall ? kSpacingTooSmall : kRows[7].us);
}

// Runs inside Setup_Help's guard, which reports a failure here with checkpoint 1.
void wMain::Setup_WarningTable()
{
    // Both tables are rebuilt whole to 25 rows, the size of kRows, which also drops every level
    // that was raised before.
    WarningText.assign(25, QString());
    // Per row: the raised level (0 until Check_Parameters raises it), the badge's top and left,
    // and the row's own level.
    WarningList.assign(25, {0, 0, 0, 0});
    const bool metric = Globals::MetricFlag != 0;
    for (size_t i = 0; i < 25; ++i) {
        const WarningRow& row = kRows[i];
        const platform::Control* a = row.anchor(*this);
        // h gives the badge's left edge; for an OrificeSize row it is the spacing box under the
        // orifice size box, so that badge lines up with the spacing box's badges.
        const platform::Control* h = row.place == Place::OrificeSize ? cboOrificeSpacing : a;
        // A missing control stops the table at that row: earlier rows are filled, later ones keep
        // empty text and zero positions.
        if (!a || !h) throw NilObjectException(QStringLiteral("A warning's anchor control does not exist."));
        switch (row.place) {
        // Input badge: 2 below the control's top and 7 right of its right edge, so a field at Left
        // 200, Width 80 puts it at 287.
        case Place::Input: WarningList[i] = {0, a->Top() + 2, h->Left() + h->Width() + 7, row.level}; break;
        case Place::Combo:
        // Combo boxes set the badge 4 down instead of 2.
        case Place::OrificeSize: WarningList[i] = {0, a->Top() + 4, h->Left() + h->Width() + 7, row.level}; break;
        // Result badges go at a fixed 56 from the field's left whatever its width: a field at Left
        // 300 gets its badge at 356.
        case Place::Result: WarningList[i] = {0, a->Top() + 2, a->Left() + 56, row.level}; break;
        }
        // A null metric text means the US text serves both; the texts are chosen once here, so
        // they follow the unit system in force when the table was built.
        WarningText[i] = QString::fromUtf8(metric && row.metric ? row.metric : row.us);
    }
}
