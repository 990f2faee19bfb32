// The main window's control events, attached once every control has its designed
// settings, so building the window runs no handler. A subsystem adds one row per
// handler it owns: on(control->Event, &wMain::control_Event). Handlers of a control
// array receive the element's index, and elements added later get them too.
#include "mainwindow/wMain.h"

namespace {
// Assigns the slot a lambda that calls the member function on the window with every argument the
// control passes and returns its result. Slots that expect a value, such as a KeyDown slot whose
// handler returns bool, therefore get the handler's answer back. The assignment replaces whatever
// the slot held before, so attaching again rebinds rather than stacking.
template <typename Slot, typename Method>
void on(wMain* w, Slot& slot, Method method)
{
    // The generic parameter pack takes the slot's own signature. The window is captured as a raw
    // pointer, so the window must outlive every control slot that holds this lambda.
    slot = [w, method](auto&&... args) { return (w->*method)(std::forward<decltype(args)>(args)...); };
}

// An array handler: every element, now and later, raises it with its own index first.
template <typename T, typename... Args>
void onEach(wMain* w, platform::ControlArray<T>& array, std::function<void(Args...)> T::*slot,
            void (wMain::*method)(int, Args...))
{
    // Binding reads the element's Index once and captures the number by value. Later changes to
    // that element's Index do not reach its handler.
    auto bind = [w, slot, method](T* e) {
        const int index = e->Index;
        e->*slot = [w, method, index](Args... args) { (w->*method)(index, args...); };
    };
    // Null elements are skipped, so an array with gaps is bound only where elements exist.
    for (T* e : array)
        if (e) bind(e);
    // The array's current factory is wrapped so each element it makes is bound before it is
    // returned. If no factory is set yet, NewElement stays empty and later elements get no
    // handler. Any assignment to NewElement after this call replaces the wrapper and drops the
    // binding.
    auto make = array.NewElement;
    if (make)
        array.NewElement = [make, bind] {
            // The wrapped factory runs first and supplies the element, including its Index, so the
            // index is read only after creation.
            T* e = make();
            bind(e);
            return e;
        };
}
} // namespace

// Each row here is a plain assignment, so the order of rows matters only where two rows target the
// same slot.
void wMain::AttachHandlers()
{
    // The chart, legend and recents-list handlers stand first, outside the subsystem groups below.
    on(this, cvChart->Paint, &wMain::cvChart_Paint);
    on(this, cvLegend->Paint, &wMain::cvLegend_Paint);
    on(this, lbRecents->Open, &wMain::lbRecents_Open);

    // ---- main window behaviour
    onEach(this, cvAlert, &platform::Canvas::Paint, &wMain::cvAlert_Paint);
    // For example, a click on element 1 of rbPressurized calls rbPressurized_Action(1, ...).
    onEach(this, rbPressurized, &platform::RadioButton::Action, &wMain::rbPressurized_Action);
    // The KeyDown handlers return a bool that decides whether the key is kept; the lambda that on
    // installs passes that bool through unchanged.
    on(this, efTransLenPreV->KeyDown, &wMain::efTransLenPreV_KeyDown);
    on(this, efTransLenPreV->TextChange, &wMain::efTransLenPreV_TextChange);
    on(this, efTransLenPreV->LostFocus, &wMain::efTransLenPreV_LostFocus);
    on(this, efTransLenPostV->KeyDown, &wMain::efTransLenPostV_KeyDown);
    on(this, efTransLenPostV->TextChange, &wMain::efTransLenPostV_TextChange);
    on(this, efTransLenPostV->LostFocus, &wMain::efTransLenPostV_LostFocus);
    on(this, efManifoldLift->KeyDown, &wMain::efManifoldLift_KeyDown);
    on(this, efManifoldLift->TextChange, &wMain::efManifoldLift_TextChange);
    on(this, efManifoldLift->LostFocus, &wMain::efManifoldLift_LostFocus);
    on(this, efManifoldLength->KeyDown, &wMain::efManifoldLength_KeyDown);
    on(this, efManifoldLength->TextChange, &wMain::efManifoldLength_TextChange);
    on(this, efManifoldLength->LostFocus, &wMain::efManifoldLength_LostFocus);
    on(this, efLateralsPerCell->KeyDown, &wMain::efLateralsPerCell_KeyDown);
    on(this, efLateralsPerCell->TextChange, &wMain::efLateralsPerCell_TextChange);
    on(this, efLateralsPerCell->LostFocus, &wMain::efLateralsPerCell_LostFocus);
    on(this, efLateralLength->KeyDown, &wMain::efLateralLength_KeyDown);
    on(this, efLateralLength->TextChange, &wMain::efLateralLength_TextChange);
    on(this, efLateralLength->LostFocus, &wMain::efLateralLength_LostFocus);
    on(this, efDesignFlowRate->KeyDown, &wMain::efDesignFlowRate_KeyDown);
    on(this, efDesignFlowRate->TextChange, &wMain::efDesignFlowRate_TextChange);
    on(this, efDesignFlowRate->LostFocus, &wMain::efDesignFlowRate_LostFocus);
    on(this, efAddon->KeyDown, &wMain::efAddon_KeyDown);
    on(this, efAddon->TextChange, &wMain::efAddon_TextChange);
    on(this, efAddon->LostFocus, &wMain::efAddon_LostFocus);
    on(this, efAddonLbl->KeyDown, &wMain::efAddonLbl_KeyDown);
    on(this, efAddonLbl->TextChange, &wMain::efAddonLbl_TextChange);
    on(this, pmTransPCPreV->Change, &wMain::pmTransPCPreV_Change);
    on(this, pmTransPCPostV->Change, &wMain::pmTransPCPostV_Change);
    on(this, pmManifoldPC->Change, &wMain::pmManifoldPC_Change);
    on(this, pmLateralPC->Change, &wMain::pmLateralPC_Change);
    on(this, pmTransSizePreV->Change, &wMain::pmTransSizePreV_Change);
    on(this, pmTransSizePostV->Change, &wMain::pmTransSizePostV_Change);
    on(this, pmManifoldSize->Change, &wMain::pmManifoldSize_Change);
    on(this, pmLateralSize->Change, &wMain::pmLateralSize_Change);
    on(this, pmDischSize->Change, &wMain::pmDischSize_Change);
    on(this, pmFlowmeter->Change, &wMain::pmFlowmeter_Change);
    on(this, pmValveModel->Change, &wMain::pmValveModel_Change);
    // Combo boxes raise TextChanged where edit fields raise TextChange, so each control kind's own
    // slot name must be used.
    on(this, cboOrificeSize->KeyDown, &wMain::cboOrificeSize_KeyDown);
    on(this, cboOrificeSize->TextChanged, &wMain::cboOrificeSize_TextChanged);
    on(this, cboOrificeSize->Change, &wMain::cboOrificeSize_Change);
    on(this, cboOrificeSize->LostFocus, &wMain::cboOrificeSize_LostFocus);
    on(this, cboOrificeSpacing->KeyDown, &wMain::cboOrificeSpacing_KeyDown);
    on(this, cboOrificeSpacing->TextChanged, &wMain::cboOrificeSpacing_TextChanged);
    on(this, cboOrificeSpacing->Change, &wMain::cboOrificeSpacing_Change);
    on(this, cboOrificeSpacing->LostFocus, &wMain::cboOrificeSpacing_LostFocus);
    on(this, cboResidualHead->KeyDown, &wMain::cboResidualHead_KeyDown);
    on(this, cboResidualHead->TextChanged, &wMain::cboResidualHead_TextChanged);
    on(this, cboResidualHead->Change, &wMain::cboResidualHead_Change);
    on(this, cboResidualHead->LostFocus, &wMain::cboResidualHead_LostFocus);

    // ---- project controls
    on(this, efProjectName1->TextChange, &wMain::efProjectName1_TextChange);
    on(this, efProjectName1->LostFocus, &wMain::efProjectName1_LostFocus);
    on(this, efProjectName2->TextChange, &wMain::efProjectName2_TextChange);
    on(this, efProjectName2->LostFocus, &wMain::efProjectName2_LostFocus);
    on(this, pbNew->Action, &wMain::pbNew_Action);
    on(this, pbOpen->Action, &wMain::pbOpen_Action);
    on(this, pbBrowse->Action, &wMain::pbBrowse_Action);
    on(this, lbRecents->Change, &wMain::lbRecents_Change);
    on(this, lbRecents->DoubleClick, &wMain::lbRecents_DoubleClick);
    on(this, lbRecents->KeyDown, &wMain::lbRecents_KeyDown);
    // The timer's Action is wired like a button's, through the same on helper.
    on(this, Timer1->Action, &wMain::Timer1_Action);

    // ---- dosing package and chart list
    onEach(this, rbDosing, &platform::RadioButton::Action, &wMain::rbDosing_Action);
    onEach(this, rbColdWeather, &platform::RadioButton::Action, &wMain::rbColdWeather_Action);
    on(this, cbDDSingleFloat->Action, &wMain::cbDDSingleFloat_Action);
    on(this, cbDDROFloat->Action, &wMain::cbDDROFloat_Action);
    on(this, cbAnalogTimer->Action, &wMain::cbAnalogTimer_Action);
    on(this, cbTDROFloat->Action, &wMain::cbTDROFloat_Action);
    on(this, cbTDOverrideFloat->Action, &wMain::cbTDOverrideFloat_Action);
    on(this, cbColdWeather->Action, &wMain::cbColdWeather_Action);
    on(this, cbEXSB->Action, &wMain::cbEXSB_Action);
    on(this, pmTanks->Change, &wMain::pmTanks_Change);
    on(this, pmQTM->Change, &wMain::pmQTM_Change);
    on(this, efTankDepth->TextChange, &wMain::efTankDepth_TextChange);
    on(this, efGalsPerDay->TextChange, &wMain::efGalsPerDay_TextChange);
    on(this, efTankDepth->LostFocus, &wMain::efTankDepth_LostFocus);
    on(this, efGalsPerDay->LostFocus, &wMain::efGalsPerDay_LostFocus);
    {
        // The six dosing fields share one handler set keyed by their position in this list, from 0
        // for efHWA to 5 for efReserve. Reordering the list changes which number each field
        // reports, and the loop bound of 6 must match the list's length.
        platform::EditField* const fields[] = {efHWA, efPumpOn, efPumpOff, efPumpRO, efSurge, efReserve};
        for (int k = 0; k < 6; ++k) {
            // k is captured by value, so each field keeps its own number after the loop ends.
            fields[k]->TextChange = [this, k] { DK_Field_TextChange(k); };
            fields[k]->LostFocus = [this, k] { DK_Field_LostFocus(k); };
            fields[k]->GotFocus = [this, k] { DK_Field_GotFocus(k); };
            // The lambda returns DK_Field_KeyDown's result so the field can tell whether to keep
            // the key.
            fields[k]->KeyDown = [this, k](const QString& key) { return DK_Field_KeyDown(k, key); };
        }
    }
    on(this, cvTank->Open, &wMain::cvTank_Open);
    on(this, cvTank->Paint, &wMain::cvTank_Paint);
    on(this, cvTank2->Paint, &wMain::cvTank2_Paint);
    on(this, pmTimerDose->Change, &wMain::pmTimerDose_Change);
    // The chart list's cell, expand and double-click events go to three separate handlers.
    on(this, lbCharts->CellAction, &wMain::lbCharts_CellAction);
    on(this, lbCharts->ExpandRow, &wMain::lbCharts_ExpandRow);
    on(this, lbCharts->DoubleClick, &wMain::lbCharts_DoubleClick);

    // ---- printing
    on(this, pbPrintChart->Action, &wMain::pbPrintChart_Action);
    // Both print buttons are bound last, so any failure earlier in this method leaves them
    // unbound.
    on(this, pbPrintTank->Action, &wMain::pbPrintTank_Action);
}
