// The Parameters tab arranged for a pressurized or a non-pressurized system.
// Positions are window coordinates; a group box carries the controls inside it.
#include "mainwindow/wMain.h"

#include "core/ErrorReportingProperties.h"

namespace {

// One control of the tab and its optional caption, placed at an offset below the top of its group
// box.
struct Row {
    platform::Control* field;
    platform::Control* label;
    int offset; // from the box's Top; -1: hidden in this layout
};

// Shows or hides each row, then places each shown row. The field goes at fieldColumn and the
// caption at labelColumn, both measured from the box's Left. Both sit at the box's Top plus the
// offset, with the caption 2 lower. For example, a box at Top 44 with offset 26 puts the field at
// 70 and the caption at 72. Hidden rows keep their last position.
void PlaceRows(const platform::Control* box, int fieldColumn, int labelColumn, std::initializer_list<Row> rows)
{
    for (const Row& r : rows) {
        const bool shown = r.offset >= 0;
        r.field->SetVisible(shown);
        // Rows with a null caption, such as separators and efAddon, only have their field shown or
        // hidden and placed.
        if (r.label) r.label->SetVisible(shown);
        if (!shown) continue;
        const int top = box->Top() + r.offset;
        r.field->SetTop(top);
        r.field->SetLeft(box->Left() + fieldColumn);
        if (r.label) {
            r.label->SetTop(top + 2);
            r.label->SetLeft(box->Left() + labelColumn);
        }
    }
}

// Always shows the box, so a layout that drops a box must hide it after or instead of this call.
void PlaceBox(platform::Control* box, int left, int top, int width, int height)
{
    box->SetBounds(left, top, width, height);
    box->SetVisible(true);
}

// Top for a box stacked under another with an 8-pixel gap. For example, upper Top 44 and Height
// 215 give 267.
int Below(const platform::Control* upper) { return upper->Top() + upper->Height() + 8; }

} // namespace

void wMain::Setup_Locations()
{
    Guarded("Setup_Locations", [&](int& checkpoint) {
        tabMain->SetHeight(685);
        const bool p = PressurizedFlag;
        // Picks the value for the current system type. A -1 from it hides that row in that layout.
        const auto at = [p](int pressurized, int nonPressurized) { return p ? pressurized : nonPressurized; };
        if (!p) checkpoint = 1;
        // The box keeps its width. Its height is 645 in the pressurized layout and 390 otherwise.
        PlaceBox(gbParameters, 32, 44, gbParameters->Width(), at(645, 390));
        // The design flow rate row shows only in the non-pressurized layout, and the manifold,
        // lateral and orifice rows only in the pressurized one. The flow meter and add-on rows
        // move up from 590 and 617 to 335 and 362 to close the gap.
        PlaceRows(gbParameters, 230, 21,
                  {{pmDischSize, stDischSize, 26},
                   {efTransLenPreV, stTransLenPreV, 52},
                   {pmTransPCPreV, stTransPCPreV, 79},
                   {pmTransSizePreV, stTransSizePreV, 106},
                   {pmValveModel, stValveModel, 142},
                   {efTransLenPostV, stTransLenPostV, 178},
                   {pmTransPCPostV, stTransPCPostV, 205},
                   {pmTransSizePostV, stTransSizePostV, 232},
                   {efManifoldLift, stManifoldLift, 271},
                   {efDesignFlowRate, stDesignFlowRate, at(-1, 298)},
                   {efManifoldLength, stManifoldLength, at(299, -1)},
                   {pmManifoldPC, stManifoldPC, at(326, -1)},
                   {pmManifoldSize, stManifoldSize, at(353, -1)},
                   {efLateralsPerCell, stLateralsPerCell, at(393, -1)},
                   {efLateralLength, stLateralLength, at(420, -1)},
                   {pmLateralPC, stLateralPC, at(447, -1)},
                   {pmLateralSize, stLateralSize, at(474, -1)},
                   {cboOrificeSize, stOrificeSize, at(500, -1)},
                   {cboOrificeSpacing, stOrificeSpacing, at(527, -1)},
                   {cboResidualHead, stResidualHead, at(554, -1)},
                   {pmFlowmeter, stFlowmeter, at(590, 335)},
                   {efAddon, nullptr, at(617, 362)}});
        // Separators have no caption, so the caption column 0 is never used.
        PlaceRows(gbParameters, 14, 0,
                  {{sepParameters1, nullptr, 132},
                   {sepParameters2, nullptr, 167},
                   {sepParameters3, nullptr, 259},
                   {sepParameters4, nullptr, at(379, -1)},
                   {sepParameters5, nullptr, at(580, 325)}});
        // These follow efAddon's Top, so they must run after the rows above have placed efAddon.
        efAddonLbl->SetBounds(gbParameters->Left() + 44, efAddon->Top(), efAddonLbl->Width(), efAddonLbl->Height());
        stAddOn->SetBounds(gbParameters->Left() + 171, efAddon->Top() + 2, stAddOn->Width(), stAddOn->Height());
        // The right-hand boxes come after gbParameters is sized, because the non-pressurized
        // layout sizes gbPipeVolumes and the message box from gbParameters' bottom.
        if (p)
            Setup_LocationsPressurized();
        else
            Setup_LocationsNonPressurized();
        // The message list keeps its place inside its frame and fills it.
        efMsgBox->SetBounds(efMsgBox->Left(), efMsgBox->Top(), gbMsgBox->Width() - 16, gbMsgBox->Height() - 12);
    });
}

// Two columns of boxes: calculation over frictional head loss at left 376, and static head, pipe
// volumes and pump sizing at left 714. The message box fills from under the friction box to the
// pump box's right edge, down to 10 above the tab's bottom.
void wMain::Setup_LocationsPressurized()
{
    PlaceBox(gbCalculation, 376, 44, gbCalculation->Width(), 215);
    PlaceRows(gbCalculation, 242, 18,
              {{efOrificeFlowRate, stOrificeFlowRate, 26},
               {efOrificesPerZone, stOrificesperZone, 53},
               {efActualFlowRate, stActualFlowRate, 80},
               {efLinesPerZone, stLinesPerZone, 107},
               {efPercentDiff, stPercentDiff, 134}});
    // The velocity captions use column 5, not the 18 of the rows above.
    PlaceRows(gbCalculation, 242, 5, {{efVelocityPreV, stVelocityPreV, 161}, {efVelocityPostV, stVelocityPostV, 188}});
    // With gbCalculation at 44 and height 215, this box starts at 267.
    PlaceBox(gbFrictionalHeadLoss, gbCalculation->Left(), Below(gbCalculation), gbFrictionalHeadLoss->Width(), 241);
    PlaceRows(gbFrictionalHeadLoss, 242, 13,
              {{efDischHL, stDischHL, 26},
               {efTransHLPreV, stTransHLPreV, 53},
               {efValveHL, stValveHL, 80},
               {efTransHLPostV, stTransHLPostV, 107},
               {efManifoldHL, stManifoldHL, 134},
               {efLateralHL, stLateralHL, 161},
               {efFlowmeterHL, stFlowmeterHL, 188},
               {efAddonHL, stAddonHL, 215}});
    PlaceBox(gbStaticHead, 714, 44, gbStaticHead->Width(), 81);
    PlaceRows(gbStaticHead, 214, 5, {{efManifoldLift2, stManifoldLift2, 26}, {efResidualHead2, stResidualhead2, 53}});
    // Takes gbStaticHead's width rather than its own, so the right column stays aligned.
    PlaceBox(gbPipeVolumes, gbStaticHead->Left(), Below(gbStaticHead), gbStaticHead->Width(), 197);
    PlaceRows(gbPipeVolumes, 214, 5,
              {{efVolTransPreV, stVolTransPreV, 26},
               {efVolTransPostV, stVolTransPostV, 53},
               {efVolMan, stVolMan, 80},
               {efVolLat, stVolLat, 107},
               {efTotalVolPreV, stTotalVolPreV, 142},
               {efTotalVolPostV, stTotalVolPostV, 169}});
    PlaceRows(gbPipeVolumes, 19, 0, {{sepVol1, nullptr, 133}});
    PlaceBox(gbSizePump, gbPipeVolumes->Left(), Below(gbPipeVolumes), gbSizePump->Width(), 81);
    PlaceRows(gbSizePump, 214, 5, {{efTotalFlowRate, stTotalFlowRate, 26}, {efTDH, stTDH, 53}});
    // With the friction box at 267 and height 241, msgTop is 530.
    const int msgTop = gbFrictionalHeadLoss->Top() + gbFrictionalHeadLoss->Height() + 22;
    PlaceBox(gbMsgBox, gbFrictionalHeadLoss->Left(), msgTop,
             gbSizePump->Left() + gbSizePump->Width() - gbFrictionalHeadLoss->Left(),
             tabMain->Top() + tabMain->Height() - msgTop - 10);
}

// Hides the calculation results, the static head box, the manifold and lateral losses, and the
// volume totals. gbPipeVolumes then stretches down to gbParameters' bottom.
void wMain::Setup_LocationsNonPressurized()
{
    PlaceBox(gbCalculation, 376, 44, gbCalculation->Width(), 81);
    PlaceRows(gbCalculation, 242, 18,
              {{efOrificeFlowRate, stOrificeFlowRate, -1},
               {efOrificesPerZone, stOrificesperZone, -1},
               {efActualFlowRate, stActualFlowRate, -1},
               {efLinesPerZone, stLinesPerZone, -1},
               {efPercentDiff, stPercentDiff, -1}});
    PlaceRows(gbCalculation, 242, 5, {{efVelocityPreV, stVelocityPreV, 26}, {efVelocityPostV, stVelocityPostV, 53}});
    // PlaceBox is not called for this box, so it stays hidden along with its rows.
    gbStaticHead->SetVisible(false);
    PlaceRows(gbStaticHead, 214, 5, {{efManifoldLift2, stManifoldLift2, -1}, {efResidualHead2, stResidualhead2, -1}});
    // With gbCalculation at 44 and height 81, this box starts at 133.
    PlaceBox(gbFrictionalHeadLoss, gbCalculation->Left(), Below(gbCalculation), gbFrictionalHeadLoss->Width(), 189);
    PlaceRows(gbFrictionalHeadLoss, 242, 13,
              {{efDischHL, stDischHL, 26},
               {efTransHLPreV, stTransHLPreV, 53},
               {efValveHL, stValveHL, 80},
               {efTransHLPostV, stTransHLPostV, 107},
               {efManifoldHL, stManifoldHL, -1},
               {efLateralHL, stLateralHL, -1},
               {efFlowmeterHL, stFlowmeterHL, 134},
               {efAddonHL, stAddonHL, 161}});
    // For example, with gbParameters at 44 and height 390, the volumes box reaches 434.
    const int volumesTop = Below(gbFrictionalHeadLoss);
    PlaceBox(gbPipeVolumes, gbFrictionalHeadLoss->Left(), volumesTop, gbFrictionalHeadLoss->Width(),
             gbParameters->Top() + gbParameters->Height() - volumesTop);
    PlaceRows(gbPipeVolumes, 257, 48,
              {{efVolTransPreV, stVolTransPreV, 26},
               {efVolTransPostV, stVolTransPostV, 53},
               {efVolMan, stVolMan, -1},
               {efVolLat, stVolLat, -1},
               {efTotalVolPreV, stTotalVolPreV, -1},
               {efTotalVolPostV, stTotalVolPostV, -1}});
    PlaceRows(gbPipeVolumes, 19, 0, {{sepVol1, nullptr, -1}});
    // Moves beside gbCalculation, 16 to its right at the top row, keeping its own height.
    PlaceBox(gbSizePump, gbCalculation->Left() + gbCalculation->Width() + 16, 44, gbSizePump->Width(),
             gbSizePump->Height());
    const int msgTop = gbParameters->Top() + gbParameters->Height() + 22;
    // The message box spans from the left margin at 32 to gbPipeVolumes' right edge.
    PlaceBox(gbMsgBox, 32, msgTop, gbPipeVolumes->Left() + gbPipeVolumes->Width() - 32,
             tabMain->Top() + tabMain->Height() - msgTop - 10);
}
