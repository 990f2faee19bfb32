// The orifice size, orifice spacing and residual head boxes: typed or chosen values,
// orifice sizes also as fractions ("3/16").
#include "mainwindow/wMain.h"

#include "core/ErrorReportingProperties.h"
#include "core/Exceptions.h"
#include "core/Globals.h"
#include "core/SystemType.h"
#include "mainwindow/DesignInputs.h"

namespace {

SystemType& Design()
{
    if (!Globals::SysVal) throw NilObjectException(QStringLiteral("There is no design record."));
    return *Globals::SysVal;
}

} // namespace

void wMain::Combo_Tidy(platform::ComboBox* box, float& field)
{
    if (LoadFlag) return;
    const QString typed = box->Text();
    inputTidying_ = true;
    box->SetText(Globals::FormatDecimal(typed, 1));
    inputTidying_ = false;
    Input_Store(field, platform::Val(typed));
}

// A fraction is kept as typed; a decimal is shown to three places while the design
// keeps the value as typed.
void wMain::Orifice_Take()
{
    if (LoadFlag) return;
    const QString typed = cboOrificeSize->Text();
    QString shown = typed;
    double value = platform::Val(typed);
    if (typed.contains(QLatin1Char('/'))) {
        value = designinput::FractionValue(typed);
    } else {
        inputTidying_ = true;
        cboOrificeSize->SetText(Globals::FormatDecimal(typed, 3));
        inputTidying_ = false;
        shown = cboOrificeSize->Text();
    }
    SystemType& s = Design();
    if (s.OrificeSizeStr != shown) {
        s.OrificeSizeStr = shown;
        Globals::WeNeedToSaveFlag = true;
    }
    Input_Store(s.OrificeSize, value);
}

bool wMain::cboOrificeSize_KeyDown(const QString& key)
{
    return Input_KeyDown(key, QStringLiteral("/"), true, cboOrificeSpacing);
}

void wMain::cboOrificeSize_TextChanged()
{
    Guarded("cboOrificeSize_TextChanged", [&](int&) {
        Input_Store(Design().OrificeSize, designinput::FractionValue(cboOrificeSize->Text()));
    });
}

void wMain::cboOrificeSize_Change()
{
    Guarded("cbo_OrificeSize_Change", [&](int&) { Orifice_Take(); });
}

void wMain::cboOrificeSize_LostFocus()
{
    Guarded("cboOrificeSize_LostFocus", [&](int&) { Orifice_Take(); });
}

bool wMain::cboOrificeSpacing_KeyDown(const QString& key) { return Input_KeyDown(key, {}, true, cboResidualHead); }
void wMain::cboOrificeSpacing_TextChanged()
{
    Input_Store(Design().OrificeSpacing, platform::Val(cboOrificeSpacing->Text()));
}
void wMain::cboOrificeSpacing_Change() { cboOrificeSpacing_TextChanged(); }
void wMain::cboOrificeSpacing_LostFocus() { Combo_Tidy(cboOrificeSpacing, Design().OrificeSpacing); }

bool wMain::cboResidualHead_KeyDown(const QString& key)
{
    return Input_KeyDown(key, {}, true, PressurizedFlag ? static_cast<platform::Control*>(efAddonLbl) : efDesignFlowRate);
}
void wMain::cboResidualHead_TextChanged()
{
    Input_Store(Design().ResidualHead, platform::Val(cboResidualHead->Text()));
}
void wMain::cboResidualHead_Change() { cboResidualHead_TextChanged(); }
void wMain::cboResidualHead_LostFocus() { Combo_Tidy(cboResidualHead, Design().ResidualHead); }
