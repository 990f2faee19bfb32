// Binding the controls' events to the dialog's handlers, once the controls exist.
#include "prefsdialog/PrefsInputs.h"
#include "prefsdialog/PrefsOptions.h"

namespace {
// Gives each button of the group its own closure that calls the handler member with that button's
// index, so rbDosing element 1 runs rbDosing_Action(1). The member pointer and the index are
// copied into the closure, but the dialog is captured by reference, so the closures rely on the
// dialog staying alive while its controls can fire.
template <typename Handler>
void bindGroup(Preferences& d, platform::ControlArray<platform::RadioButton>& group, Handler handler)
{
    for (int i = 0; i < group.Count(); ++i) group(i)->Action = [&d, handler, i] { (d.*handler)(i); };
}

// Wires every kInputs entry in table order and picks the events by the control's runtime type. A
// control of any other type gets no handler. Each closure keeps a pointer into kInputs, which is a
// namespace-scope array, so that pointer stays valid for the life of the program.
void bindInputs(Preferences& d)
{
    for (const PrefsInputs::Input* in = PrefsInputs::Begin(); in != PrefsInputs::End(); ++in) {
        platform::Control* c = d.Control<platform::Control>(in->control);
        auto store = [&d, in] { PrefsInputs::Store(d, *in); };
        // A box is taken again on leaving only after an edit: a visit changes no setting.
        if (auto* ef = dynamic_cast<platform::EditField*>(c)) {
            ef->TextChange = store;
            ef->LostFocus = [&d, in, ef] {
                // No Store follows here. Tidy rewrites the box through SetText, and the rewritten
                // text reaches the field through the TextChange handler set just above.
                if (ef->TakeEdit()) PrefsInputs::Tidy(d, *in);
            };
        } else if (auto* cbo = dynamic_cast<platform::ComboBox*>(c)) {
            // Both picking a row and typing store the text, so the field follows the combo box
            // whichever way it is edited.
            cbo->Change = store;
            cbo->TextChanged = store;
            cbo->LostFocus = [&d, in, cbo] {
                // A combo box's SetText in Tidy saves nothing, so Store runs after it to save the
                // tidied text.
                if (!cbo->TakeEdit()) return;
                PrefsInputs::Tidy(d, *in);
                PrefsInputs::Store(d, *in);
            };
        } else if (auto* pm = dynamic_cast<platform::PopupMenu*>(c)) {
            // A class menu goes to PipeClass_Change, which stores the class and rebuilds its
            // paired size menu. Every other pop-up, size menus included, stores its chosen text.
            if (in->sizeMenu)
                pm->Change = [&d, in] { d.PipeClass_Change(in->control); };
            else
                pm->Change = store;
        }
    }
}

void bindPipeLists(Preferences& d)
{
    // Only the type list's first column and both size-list columns are made editable; the
    // coefficient list gets no column type here.
    d.lbPipeType->SetColumnType(0, platform::ListBox::TypeEditable);
    d.lbPipeType->Change = [&d] { d.lbPipeType_Change(); };
    d.lbPipeType->CellTextChange = [&d](int row, int column) { d.lbPipeType_CellTextChange(row, column); };
    // DragRow records the dragged row in OldPosition and returns true. DragReorderRows passes on
    // only the new position, so the start row is left in that shared field.
    d.lbPipeType->DragRow = [&d](int row) { return d.OldPosition = row, true; };
    d.lbPipeType->DragReorderRows = [&d](int position, int) { return d.lbPipeType_DragReorderRows(position); };
    d.lbPipeType->SortColumn = [](int) { return true; };
    d.bbPipeTypeAdd->Action = [&d] { d.bbPipeTypeAdd_Action(); };
    d.bbPipeTypeDel->Action = [&d] { d.bbPipeTypeDel_Action(); };

    d.lbPipeSize->SetColumnType(0, platform::ListBox::TypeEditable);
    d.lbPipeSize->SetColumnType(1, platform::ListBox::TypeEditable);
    d.lbPipeSize->Change = [&d] { d.lbPipeSize_Change(); };
    // A cell click runs the same handler as a selection change, then returns false.
    d.lbPipeSize->CellClick = [&d](int, int, int, int) { return d.lbPipeSize_Change(), false; };
    d.lbPipeSize->CellTextChange = [&d](int row, int column) { d.lbPipeSize_CellTextChange(row, column); };
    d.lbPipeSize->CellKeyDown = [&d](int r, int c, const QString& k) { return d.lbPipeSize_CellKeyDown(r, c, k); };
    d.lbPipeSize->CellBackgroundPaint = [&d](QPainter& g, int r, int c) { return d.lbPipeSize_CellBackgroundPaint(g, r, c); };
    d.lbPipeSize->DragRow = [&d](int row) { return d.OldPosition = row, true; };
    d.lbPipeSize->DragReorderRows = [&d](int position, int) { return d.lbPipeSize_DragReorderRows(position); };
    d.lbPipeSize->SortColumn = [](int) { return true; };
    d.bbPipeSizeAdd->Action = [&d] { d.bbPipeSizeAdd_Action(); };
    d.bbPipeSizeDel->Action = [&d] { d.bbPipeSizeDel_Action(); };

    d.lbPipeCoeff->Change = [&d] { d.lbPipeCoeff_Change(); };
    d.lbPipeCoeff->CellClick = [&d](int row, int column, int, int) { return d.lbPipeCoeff_CellClick(row, column); };
    d.lbPipeCoeff->CellTextChange = [&d](int row, int column) { d.lbPipeCoeff_CellTextChange(row, column); };
    d.lbPipeCoeff->CellKeyDown = [&d](int r, int c, const QString& k) { return d.lbPipeCoeff_CellKeyDown(r, c, k); };
    d.lbPipeCoeff->CellBackgroundPaint = [&d](QPainter& g, int r, int c) { return d.lbPipeCoeff_CellBackgroundPaint(g, r, c); };
    d.lbPipeCoeff->SortColumn = [](int) { return true; };
    d.bbPipeCoeffAdd->Action = [&d] { d.bbPipeCoeffAdd_Action(); };
    d.bbPipeCoeffDel->Action = [&d] { d.bbPipeCoeffDel_Action(); };
}

void bindTanks(Preferences& d)
{
    d.lbTanks->Change = [&d] { d.lbTanks_Change(); };
    // The seven tank fields share two handlers, and each call is given the field pointer so one
    // handler can tell which field fired.
    for (platform::EditField* ef : {d.efTankName, d.efTankManuf, d.efTankSize, d.efTankHeight, d.efTankInvertHeight,
                                    d.efTankLidThickness, d.efTankGals}) {
        ef->TextChange = [&d, ef] { d.TankField_TextChange(ef); };
        ef->LostFocus = [&d, ef] { d.TankField_LostFocus(ef); };
    }
    d.pmTankMaterial->Change = [&d] { d.pmTankMaterial_Change(); };
    d.bbTankAdd->Action = [&d] { d.bbTankAdd_Action(); };
    d.bbTankDel->Action = [&d] { d.bbTankDel_Action(); };
    d.bbSetDefaultTank->Action = [&d] { d.bbSetDefaultTank_Action(); };
}
} // namespace

void Preferences::AttachHandlers()
{
    // Every control member must already be set and every named control registered, because each
    // binding dereferences a member or looks a control up by name. The closures capture this.
    TabPanel1->Change = [this] { TabPanel1_Change(); };
    pbDefaults->Action = [this] { pbDefaults_Action(); };
    pbCancel->Action = [this] { pbCancel_Action(); };
    pbOK->Action = [this] { pbOK_Action(); };
    bindGroup(*this, rbPressurized, &Preferences::rbPressurized_Action);
    bindGroup(*this, rbProjectType, &Preferences::rbProjectType_Action);
    bindGroup(*this, rbDosing, &Preferences::rbDosing_Action);
    bindGroup(*this, rbColdWeather, &Preferences::rbColdWeather_Action);
    bindGroup(*this, rbPUSMetric, &Preferences::rbPUSMetric_Action);
    bindGroup(*this, rbNPUSMetric, &Preferences::rbNPUSMetric_Action);
    bindGroup(*this, rbUSMetricPipe, &Preferences::rbUSMetricPipe_Action);
    bindGroup(*this, rbTankCompartment, &Preferences::rbTankCompartment_Action);
    cbColdWeather->Action = [this] { cbColdWeather_Action(); };
    PrefsOptions::Bind(*this);
    bindInputs(*this);
    bindPipeLists(*this);
    bindTanks(*this);
}
