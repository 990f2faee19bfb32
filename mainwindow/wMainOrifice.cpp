// The orifice size, orifice spacing and residual head boxes: typed or chosen values,
// orifice sizes also as fractions ("3/16").
#include "mainwindow/wMain.h"

#include "core/ErrorReportingProperties.h"
#include "core/Exceptions.h"
#include "core/Globals.h"
#include "core/SystemType.h"
#include "mainwindow/DesignInputs.h"

// A fraction is kept as typed; a decimal is shown to three places while the design
// keeps the value as typed. A fraction with no finite value ("1/0") and a text the
// design cannot hold as shown ("1e308", "NaN") are shown as the size stored.
void wMain::Orifice_Take()
{
    if (LoadFlag) return;
    const QString typed = cboOrificeSize->Text();
    QString shown = typed;
    const QString kept = Globals::StoredFractionText(typed);
    if (!typed.contains(QLatin1Char('/')) || kept != typed) {
        inputTidying_ = true;
        cboOrificeSize->SetText(Globals::FormatDecimal(kept, 3));
        inputTidying_ = false;
        shown = cboOrificeSize->Text();
    }
    SystemType& s = designinput::Design();
    if (s.OrificeSizeStr != shown) {
        s.OrificeSizeStr = shown;
        Globals::WeNeedToSaveFlag = true;
    }
    Input_Store(s.OrificeSize, Globals::FractionValue(typed));
}

bool wMain::cboOrificeSize_KeyDown(const QString& key)
{
    return Input_KeyDown(key, QStringLiteral("/"), true, cboOrificeSpacing);
}

void wMain::cboOrificeSize_TextChanged()
{
    Guarded("cboOrificeSize_TextChanged", [&](int&) {
        Input_Store(designinput::Design().OrificeSize, Globals::FractionValue(cboOrificeSize->Text()));
    });
}

void wMain::cboOrificeSize_Change()
{
    Guarded("cbo_OrificeSize_Change", [&](int&) { Orifice_Take(); });
}

void wMain::cboOrificeSize_LostFocus()
{
    Guarded("cboOrificeSize_LostFocus", [&](int&) {
        if (cboOrificeSize->TakeEdit()) Orifice_Take();
    });
}

bool wMain::cboOrificeSpacing_KeyDown(const QString& key) { return Input_KeyDown(key, {}, true, cboResidualHead); }
void wMain::cboOrificeSpacing_TextChanged()
{
    Input_Store(designinput::Design().OrificeSpacing, platform::Val(cboOrificeSpacing->Text()));
}
void wMain::cboOrificeSpacing_Change() { cboOrificeSpacing_TextChanged(); }
void wMain::cboOrificeSpacing_LostFocus() { Input_Tidy(cboOrificeSpacing, designinput::Design().OrificeSpacing); }

bool wMain::cboResidualHead_KeyDown(const QString& key)
{
    return Input_KeyDown(key, {}, true, PressurizedFlag ? static_cast<platform::Control*>(efAddonLbl) : efDesignFlowRate);
}
void wMain::cboResidualHead_TextChanged()
{
    Input_Store(designinput::Design().ResidualHead, platform::Val(cboResidualHead->Text()));
}
void wMain::cboResidualHead_Change() { cboResidualHead_TextChanged(); }
void wMain::cboResidualHead_LostFocus() { Input_Tidy(cboResidualHead, designinput::Design().ResidualHead); }
