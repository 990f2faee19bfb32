// Help tags of the Start tab's project controls, the design inputs and the results,
// then the warning table, all in the wording of the unit system in force.
#include "mainwindow/wMain.h"

#include "core/ErrorReportingProperties.h"
#include "core/Globals.h"

namespace {

using ControlOf = platform::Control* (*)(const wMain&);
// Each row holds a captureless lambda, which converts to the plain function pointer ControlOf. The
// control is read from the window only when the row is used, so these static tables can exist
// before any control is built. The macro is undefined right after the tables.
#define A(control) [](const wMain& w) -> platform::Control* { return w.control; }

// A tag with no label to copy it to.
struct FixedTag {
    ControlOf control;
    const char* tag;
};

// A field's tag, repeated on the label beside it.
struct InputTag {
    // Read through the window at call time, like every ControlOf.
    ControlOf field;
    ControlOf label; // null: no label repeats it
    const char* tag;
};

// These tags do not depend on the unit system.
const FixedTag kStartTags[] = {
    {A(pbNew), "Clicking this button clears the current project and loads all default settings."},
    {A(pbOpen), "Clicking this button opens a highlighted project from the above list."},
    {A(pbBrowse), "Clicking this button lets you browse for a project file to open."},
    {A(efProjectName1), "You may enter any text here.  This name provides the default filename when you save a project."},
    {A(efProjectName2), "You may enter any text here."},
    {A(lbRecents), "This is a list of the most recent projects you have opened or saved.  You may double click an entry to open the file."},
};
// These texts use feet and inches. The three entries for orifice size, orifice spacing and
// residual head are overwritten later when the metric flag is set.
const InputTag kInputTags[] = {
    {A(pmDischSize), A(stDischSize), "The nominal diameter of the pump discharge assembly piping."},
    {A(efTransLenPreV), A(stTransLenPreV), "The total length of transport pipe from pump discharge assembly to the distribution valve, or to the manifold if no valve is used."},
    {A(pmTransSizePreV), A(stTransSizePreV), "The nominal diameter of the transport pipe.  Choose from the list of standard sizes."},
    {A(pmTransPCPreV), A(stTransPCPreV), "Choose from the list of standard pipe classes and schedules."},
    {A(pmValveModel), A(stValveModel), "Choose from the list of available automatic distributing valve models.  Note: The last digit in the model number indicates the number of zones."},
    {A(efTransLenPostV), A(stTransLenPostV), "The total length of transport pipe from the distribution valve to the manifold or header pipe.  Enter zero if no valve is used."},
    {A(pmTransSizePostV), A(stTransSizePostV), "The nominal diameter of the transport pipe.  Choose from the list of standard sizes."},
    {A(pmTransPCPostV), A(stTransPCPostV), "Choose from the list of standard pipe classes and schedules."},
    {A(efManifoldLength), A(stManifoldLength), "Length of header pipe feeding laterals in each zone."},
    {A(pmManifoldSize), A(stManifoldSize), "Nominal diameter of the header pipe.  Choose from the list of standard sizes."},
    {A(pmManifoldPC), A(stManifoldPC), "Choose from the list of standard pipe classes and schedules."},
    {A(efManifoldLift), A(stManifoldLift), "The greatest difference in elevation between the liquid level in the pump tank, and the distribution lateral or discharge point."},
    {A(efLateralsPerCell), A(stLateralsPerCell), "Total number of distribution laterals being fed by a pumping unit (single or multiple alternating pumps.)"},
    {A(efLateralLength), A(stLateralLength), "Length of each distribution lateral from first to last orifice.  Check that the correct number of orifices is displayed in the output."},
    {A(pmLateralSize), A(stLateralSize), "Nominal diameter of distribution laterals.  Choose from the list of standard sizes."},
    {A(pmLateralPC), A(stLateralPC), "Choose from the list of standard pipe classes and schedules"},
    {A(cboOrificeSize), A(stOrificeSize), "Actual diameter of orifices in distribution laterals.  Typical values range from 1/8\" to 1/4\"."},
    {A(cboOrificeSpacing), A(stOrificeSpacing), "Distance between orifices in distribution laterals.  Typical values range from 2 feet for sand filters up to 6 feet for pressurized drainfields, depending upon soil types and local regulations."},
    {A(cboResidualHead), A(stResidualHead), "Pressure head desired at most distant orifice in distribution lateral.  Typical values range from 1 foot to 5 feet depending upon orifice size."},
    {A(pmFlowmeter), A(stFlowmeter), "The nominal size of the in-line flow meter, if used."},
    {A(efAddon), nullptr, "The total of any losses not already accounted for above.\n\nWhen the Add-on friction head loss is used, the resulting system curve is approximated using a geometric progression."},
    {A(efAddonLbl), nullptr, "You may put your own description for the Add-on losses in this box (30 char max)."},
    {A(efDesignFlowRate), A(stDesignFlowRate), "The approximate pump flow rate required to meet the system's hydraulic needs."},
};
// Every result row names a label; the loop that uses this table tags the label without a null
// check.
const InputTag kResultTags[] = {
    {A(efOrificeFlowRate), A(stOrificeFlowRate), "The flow rate that will be delivered to the most distant orifice in a lateral given the Residual Head and Orifice Size specified."},
    {A(efOrificesPerZone), A(stOrificesperZone), "The total number of orifices being dosed simultaneously by a single pump during a pump cycle."},
    {A(efActualFlowRate), A(stActualFlowRate), "The design flow rate for a zone at the specified Residual Head and Orifice Size."},
    {A(efLinesPerZone), A(stLinesPerZone), "The total number of laterals being pressurized simultaneously by a single pump during a pump cycle.  Equal to the Number of Laterals per Cell divided by the number of zones per cell."},
    {A(efPercentDiff), A(stPercentDiff), "The percent difference in flow rate across the distribution lateral.  This value should not exceed 10 percent."},
    {A(efLateralHL), A(stLateralHL), "The reduction in pressure head accross the length of a distribution lateral."},
    {A(efValveHL), A(stValveHL), "The reduction in pressure head due to the flow through an automatic distributing valve."},
    {A(efManifoldHL), A(stManifoldHL), "The reduction in pressure head across the length of the distribution manifold."},
    {A(efTransHLPreV), A(stTransHLPreV), "The reduction in pressure head across the length of the transport pipe from the pump's discharge assembly to the distribution valve, or to the manifold if no distribution valve is used."},
    {A(efTransHLPostV), A(stTransHLPostV), "The reduction in pressure head across the length of the transport pipe from the distribution valve to the distribution manifold."},
    {A(efDischHL), A(stDischHL), "The reduction in pressure head due to the flow through the pump's discharge assembly."},
    {A(efFlowmeterHL), A(stFlowmeterHL), "The reduction in pressure head due to the flow through the flow meter (optional)."},
    {A(efAddonHL), A(stAddonHL), "Any additional head losses which are not already accounted for in the system inputs."},
    {A(efVolTransPreV), A(stVolTransPreV), "Volume of the transport line from the pump discharge assembly to the distribution valve, or to the distribution manifold if no valve is used."},
    {A(efVolTransPostV), A(stVolTransPostV), "Volume of the transport line from the distribution valve to the distribution manifold.  Zero if no valve is used."},
    {A(efVolMan), A(stVolMan), "Volume of the distribution manifold."},
    {A(efVolLat), A(stVolLat), "Volume of all of the laterals in a single zone."},
    {A(efTotalVolPreV), A(stTotalVolPreV), "Total volume of the lines before the distribution valve, or total volume off all lines if no distribution valve is used."},
    {A(efTotalVolPostV), A(stTotalVolPostV), "Total volume of the lines after the distribution valve.  Zero if no valve is used."},
    {A(efTotalFlowRate), A(stTotalFlowRate), "The flow rate required of the pump to satisfy the input design parameters."},
    {A(efTDH), A(stTDH), "The sum of the static lift, the desired residual head and the system headlosses."},
};

#undef A

// This tag is set on the first pressurized radio button, and the second button copies it.
const char* const kSystemTypeTag = "Select whether you are designing a pressurized or non-pressurized system.";
// This replaces the inch wording of the orifice size tag when the metric flag is nonzero.
const char* const kOrificeSizeMetric =
    "Actual diameter of orifices in distribution laterals.  Typical values range from 3mm to 6mm.";
const char* const kResidualHeadMetric = "Pressure head desired at most distant orifice in distribution lateral.  "
                                        "Typical values range from 0.30m to 1.5m depending upon orifice size.";
const char* const kSpacingMetric =
    "Distance between orifices in distribution laterals.  Typical values range from 0.60m for sand filters up to "
    "1.8m for pressurized drainfields, depending upon soil types and local regulations.";

// A null control throws, which ends the rest of the guarded block. The controls after it keep
// whatever tags they had before.
void Tag(platform::Control* c, const QString& text)
{
    if (!c) throw NilObjectException(QStringLiteral("A control to tag does not exist."));
    c->SetHelpTag(text);
}

} // namespace

// Fixed tags are set first, then the input fields, then the metric overrides, and only then are
// the labels copied from their fields. Because of that order, the labels carry the wording of the
// unit system in force.
void wMain::Setup_Help()
{
    // checkpoint stays 0 while tags are set and becomes 1 just before the warning table is built,
    // so its value at a throw shows which of the two stages was running.
    Guarded("Setup_Help", [&](int& checkpoint) {
        for (const FixedTag& t : kStartTags) Tag(t.control(*this), QString::fromUtf8(t.tag));
        Tag(rbPressurized(0), QString::fromUtf8(kSystemTypeTag));
        // This reads element 0's tag back, so both buttons carry identical text.
        Tag(rbPressurized(1), rbPressurized(0)->HelpTag());
        for (const InputTag& t : kInputTags) Tag(t.field(*this), QString::fromUtf8(t.tag));
        // Example: with MetricFlag set to 1, cboOrificeSize first gets the inch text from the
        // table, then the 3mm to 6mm text here. The label copy that follows gives stOrificeSize
        // the metric text as well.
        if (Globals::MetricFlag != 0) {
            Tag(cboOrificeSize, QString::fromUtf8(kOrificeSizeMetric));
            Tag(cboResidualHead, QString::fromUtf8(kResidualHeadMetric));
            Tag(cboOrificeSpacing, QString::fromUtf8(kSpacingMetric));
        }
        // Labels copy the field's current tag, not the table text, so this loop must follow the
        // metric overrides. Rows with a null label are passed over.
        for (const InputTag& t : kInputTags)
            if (t.label) Tag(t.label(*this), t.field(*this)->HelpTag());
        for (const InputTag& t : kResultTags) {
            Tag(t.field(*this), QString::fromUtf8(t.tag));
            // The field is tagged on the line above, so the label copies the fresh result text.
            Tag(t.label(*this), t.field(*this)->HelpTag());
        }
        // The brace list needs one element type, hence the casts to Control*. The second residual
        // head controls copy cboResidualHead's tag after the metric override, so they follow the
        // unit system.
        for (platform::Control* c : {static_cast<platform::Control*>(efResidualHead2), static_cast<platform::Control*>(stResidualhead2)})
            Tag(c, cboResidualHead->HelpTag());
        for (platform::Control* c : {static_cast<platform::Control*>(efManifoldLift2), static_cast<platform::Control*>(stManifoldLift2)})
            Tag(c, efManifoldLift->HelpTag());
        checkpoint = 1;
        Setup_WarningTable();
        // This records which unit system the tags were written for. It is reached only if nothing
        // above threw.
        helpMetricFlag_ = Globals::MetricFlag;
        // dosing: the dosing controls' tags (DK_SetupHelp) are set here, last.
    });
}
