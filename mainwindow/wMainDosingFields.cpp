// The six float and volume fields of the Start tab and the tank cut-away beside
// them. Each keystroke stores its value; leaving a field checks it and derives the
// other side (depths give volumes, a volume gives depths).
#include "mainwindow/wMain.h"
#include "mainwindow/DesignInputs.h"
#include "mainwindow/wMainDosingStore.h"

#include "core/Exceptions.h"
#include "core/Globals.h"
#include "core/SystemType.h"
#include "dosing/DosingTables.h"
#include "dosing/FloatClassType.h"
#include "dosing/QTMClassType.h"
#include "dosing/TankCalc.h"
#include "dosing/TankDrawing.h"
#include "platform/gui/Graphics.h"
#include "platform/gui/Pictures.h"

namespace {

constexpr int kVolumeFields = 4; // fields from here on hold volumes

platform::EditField* Field(wMain& w, int field)
{
    platform::EditField* const fields[] = {w.efHWA, w.efPumpOn, w.efPumpOff, w.efPumpRO, w.efSurge, w.efReserve};
    return fields[field];
}

float& Stored(int field)
{
    SystemType& s = designinput::Design();
    float* const values[] = {&s.DKFloatHWA, &s.DKFloatOn,   &s.DKFloatOff,
                             &s.DKFloatRO,  &s.DKTankSurge, &s.DKTankReserve};
    return *values[field];
}

// Tab and Return move within the floats, skipping hidden ones, or within the two volumes.
platform::EditField* NextField(wMain& w, int field)
{
    switch (field) {
    case 0: return w.efPumpOn;
    case 1: return w.efPumpOff->Visible() ? w.efPumpOff : w.efHWA;
    case 2: return w.efPumpRO->Visible() ? w.efPumpRO : w.efHWA;
    case 3: return w.efHWA;
    case 4: return w.efReserve;
    default: return w.efSurge->Enabled() ? w.efSurge : w.efReserve;
    }
}

} // namespace

void wMain::DK_Field_TextChange(int field)
{
    if (!LoadFlag && !TankLoadFlag)
        dosingglue::StoreEdited(Stored(field), Dosing::FieldValue(Field(*this, field)->Text()));
    DK_RedrawTank();
    DK_DisplayInfo();
}

bool wMain::DK_Field_Tidy(platform::EditField* field)
{
    if (!field->TakeEdit())
        return false;
    if (LoadFlag || TankLoadFlag)
        return true;
    const QString typed = field->Text();
    const QString shown = platform::StoredSingleText(typed);
    if (shown != typed)
        field->SetText(shown);
    return true;
}

// Only a leave after an edit stores and converts: the text on show after a conversion
// is rounded (whole gallons, depths to the inch), and taking it back would move the
// floats although nothing was typed.
void wMain::DK_Field_LostFocus(int field)
{
    const bool volume = field >= kVolumeFields;
    if (DK_Field_Tidy(Field(*this, field)) && !LoadFlag && !TankLoadFlag) {
        dosingglue::StoreEdited(Stored(field), Dosing::FieldValue(Field(*this, field)->Text()));
        DK_CheckParams();
        DK_CalcTank(volume ? 1 : 0);
    }
    if (volume)
        DK_CheckParams();
    DK_RedrawTank();
}

void wMain::DK_Field_GotFocus(int field) { Field(*this, field)->SelectAll(); }

bool wMain::DK_Field_KeyDown(int field, const QString& key)
{
    if (key != QString(QChar(platform::Keys::Tab)) && key != QString(QChar(platform::Keys::Return)))
        return false;
    platform::EditField* next = NextField(*this, field);
    if (next != Field(*this, field))
        next->SetFocus();
    return true;
}

void wMain::cvTank_Open()
{
    platform::Graphics g(&cvTank->Surface());
    if (const auto cutaway = Pictures::TankCutaway())
        g.DrawPicture(*cutaway, 0, 0, g.Width(), g.Height());
}

void wMain::cvTank_Paint(QPainter&)
{
    if (!Globals::SysVal)
        return; // nothing to show before the first design
    const SystemType& s = *Globals::SysVal;
    QTMClassType& vaults = Dosing::Vaults();
    Dosing::CutawayInput in;
    in.hwaText = efHWA->Text(), in.onText = efPumpOn->Text();
    in.offText = efPumpOff->Text(), in.roText = efPumpRO->Text();
    in.offShown = efPumpOff->Visible(), in.roShown = efPumpRO->Visible();
    in.coldWeather = {cbColdWeather->Value(), rbColdWeather(0)->Value()};
    in.tankHeight = s.DKTankHeight, in.lidThickness = s.DKTankLidThickness;
    in.floatOff = s.DKFloatOff, in.floatOn = s.DKFloatOn;
    in.singleFloat = Globals::InList(Dosing::FloatTable().Tags(), QStringLiteral("G"), QStringLiteral(",")) != 0;
    in.inletPort = static_cast<float>(vaults.InletPort());
    in.vaultGap = vaults.VaultGap(s.DKTankHeight + s.DKTankLidThickness);
    platform::Graphics g(&cvTank->Surface());
    Dosing::DrawTankCutaway(g, in);
}
