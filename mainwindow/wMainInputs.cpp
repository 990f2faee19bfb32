// The numeric design fields of the Parameters tab: filtered keys, the value stored
// as it is typed, and one decimal shown once the field is left.
#include "mainwindow/wMain.h"

#include "core/Exceptions.h"
#include "core/Globals.h"
#include "core/SystemType.h"
#include "mainwindow/DesignInputs.h"

namespace {

bool IsNumberKey(char16_t c, bool point)
{
    using namespace platform::Keys;
    return (c >= u'0' && c <= u'9') || (point && c == u'.') || c == Backspace || c == Delete
        || (c >= Left && c <= Down);
}

} // namespace

bool wMain::Input_KeyDown(const QString& key, const QString& extraKeys, bool point, platform::Control* next)
{
    if (key.isEmpty()) return true;
    const char16_t c = key.at(0).unicode();
    if (IsNumberKey(c, point) || extraKeys.contains(key.at(0))) return false;
    if (c == platform::Keys::Return || c == platform::Keys::Tab) next->SetFocus();
    return true;
}

void wMain::Input_Store(float& field, double value)
{
    if (LoadFlag || inputTidying_ || !designinput::Store(field, value)) return;
    Globals::WeNeedToSaveFlag = true;
    Check_Parameters();
}

void wMain::Input_Store(int32_t& field, double value)
{
    if (LoadFlag || inputTidying_ || !designinput::Store(field, value)) return;
    Globals::WeNeedToSaveFlag = true;
    Check_Parameters();
}

// The box shows one decimal; the design keeps the value as typed. A text the design
// cannot hold as shown ("1e308", "NaN", "1/0") is shown as the value it stored.
// Only a leave after an edit does this: the rounded text on show is no value typed,
// and storing it again would change the design although nothing was typed.
template <typename Box>
void wMain::Input_Tidy(Box* box, float& field)
{
    if (!box->TakeEdit() || LoadFlag) return;
    const QString typed = box->Text();
    inputTidying_ = true;
    box->SetText(Globals::FormatDecimal(platform::StoredSingleText(typed), 1));
    inputTidying_ = false;
    Input_Store(field, platform::Val(typed));
}
template void wMain::Input_Tidy(platform::EditField*, float&);
template void wMain::Input_Tidy(platform::ComboBox*, float&);

float& wMain::Input_LiftField() { return PressurizedFlag ? designinput::Design().ManifoldLift : designinput::Design().DischargeLift; }

bool wMain::efTransLenPreV_KeyDown(const QString& key)
{
    return Input_KeyDown(key, {}, true, efTransLenPostV->Enabled() ? efTransLenPostV : efManifoldLift);
}
void wMain::efTransLenPreV_TextChange() { Input_Store(designinput::Design().TransLengthPreV, platform::Val(efTransLenPreV->Text())); }
void wMain::efTransLenPreV_LostFocus() { Input_Tidy(efTransLenPreV, designinput::Design().TransLengthPreV); }

bool wMain::efTransLenPostV_KeyDown(const QString& key) { return Input_KeyDown(key, {}, true, efManifoldLift); }
void wMain::efTransLenPostV_TextChange()
{
    Input_Store(designinput::Design().TransLengthPostV, platform::Val(efTransLenPostV->Text()));
}
void wMain::efTransLenPostV_LostFocus() { Input_Tidy(efTransLenPostV, designinput::Design().TransLengthPostV); }

bool wMain::efManifoldLift_KeyDown(const QString& key)
{
    return Input_KeyDown(key, QStringLiteral("-"), true, PressurizedFlag ? efManifoldLength : efDesignFlowRate);
}
void wMain::efManifoldLift_TextChange() { Input_Store(Input_LiftField(), platform::Val(efManifoldLift->Text())); }
void wMain::efManifoldLift_LostFocus() { Input_Tidy(efManifoldLift, Input_LiftField()); }

bool wMain::efManifoldLength_KeyDown(const QString& key) { return Input_KeyDown(key, {}, true, efLateralsPerCell); }
void wMain::efManifoldLength_TextChange()
{
    Input_Store(designinput::Design().ManifoldLength, platform::Val(efManifoldLength->Text()));
}
void wMain::efManifoldLength_LostFocus() { Input_Tidy(efManifoldLength, designinput::Design().ManifoldLength); }

// A whole count: no point, and not rewritten unless it holds what no count can be.
bool wMain::efLateralsPerCell_KeyDown(const QString& key) { return Input_KeyDown(key, {}, false, efLateralLength); }
void wMain::efLateralsPerCell_TextChange()
{
    Input_Store(designinput::Design().LateralsPerCell, platform::Val(efLateralsPerCell->Text()));
}
void wMain::efLateralsPerCell_LostFocus()
{
    if (!efLateralsPerCell->TakeEdit()) return;
    if (!LoadFlag) {
        const QString typed = efLateralsPerCell->Text();
        const QString shown = platform::StoredIntegerText(typed);
        if (shown != typed) efLateralsPerCell->SetText(shown);
    }
    efLateralsPerCell_TextChange();
}

bool wMain::efLateralLength_KeyDown(const QString& key) { return Input_KeyDown(key, {}, true, cboOrificeSize); }
void wMain::efLateralLength_TextChange() { Input_Store(designinput::Design().LateralLength, platform::Val(efLateralLength->Text())); }
void wMain::efLateralLength_LostFocus() { Input_Tidy(efLateralLength, designinput::Design().LateralLength); }

bool wMain::efDesignFlowRate_KeyDown(const QString& key) { return Input_KeyDown(key, {}, true, efAddonLbl); }
void wMain::efDesignFlowRate_TextChange() { Input_Store(designinput::Design().DesignFlow, platform::Val(efDesignFlowRate->Text())); }
void wMain::efDesignFlowRate_LostFocus() { Input_Tidy(efDesignFlowRate, designinput::Design().DesignFlow); }

bool wMain::efAddon_KeyDown(const QString& key) { return Input_KeyDown(key, {}, true, efTransLenPreV); }
void wMain::efAddon_TextChange() { Input_Store(designinput::Design().Addon, platform::Val(efAddon->Text())); }
void wMain::efAddon_LostFocus() { Input_Tidy(efAddon, designinput::Design().Addon); }

bool wMain::efAddonLbl_KeyDown(const QString& key)
{
    if (key != QStringLiteral("\r") && key != QStringLiteral("\t")) return false;
    efAddon->SetFocus();
    return true;
}

// The caption names the add-on loss among the results; it is not validated.
void wMain::efAddonLbl_TextChange()
{
    if (LoadFlag) return;
    const QString caption = efAddonLbl->Text();
    stAddonHL->SetText(caption + (Globals::MetricFlag != 0 ? QStringLiteral(" (m)") : QStringLiteral(" (feet)")));
    if (designinput::Design().AddonLbl == caption) return;
    designinput::Design().AddonLbl = caption;
    Globals::WeNeedToSaveFlag = true;
}
