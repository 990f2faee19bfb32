// The dosing package in the main window: the conversion between float depths and
// tank volumes, the checks, the float set-up and the tank drawings. dosing/ does the
// work; these store the controls' values, run it and show its answers.
#include "mainwindow/wMain.h"
#include "mainwindow/DesignInputs.h"

#include "core/ErrorReportingProperties.h"
#include "core/Exceptions.h"
#include "core/Globals.h"
#include "core/SystemType.h"
#include "dosing/DosingChecks.h"
#include "dosing/DosingTables.h"
#include "dosing/FloatClassType.h"
#include "dosing/QTMClassType.h"
#include "dosing/TankCalc.h"
#include "dosing/TankDrawing.h"

#include <QPainter>

using designinput::Design;

namespace {

// Fields are white when in order and red when a check fails. Every field is reset to white before
// each check.
const QColor kInOrder(0xFF, 0xFF, 0xFF);
const QColor kBroken(0xFF, 0x00, 0x00);

} // namespace

void wMain::DK_CalcTank(int32_t mode)
{
    // This call does nothing while a design is loading or while the tank fields are being written
    // below, so field updates made here cannot start another conversion.
    if (LoadFlag || TankLoadFlag)
        return;
    bool converted = false;
    Guarded("DK_CalcTank", [&](int&) {
        SystemType& s = Design();
        // Whether the design uses a single float depends on both the float table's tags and the
        // dosing mode.
        const bool single = Dosing::IsSingleFloat(Dosing::FloatTable().Tags(), s.DKDosing);
        // Without a usable tank nothing changes: no depth or volume that is not a number.
        if (!Dosing::CalcTank(s, {mode, single, Dosing::Vaults().StemLength(), Globals::RoundFlag}))
            return;
        // Set only after CalcTank accepts the tank. Otherwise the fields, marks and picture are
        // all left as they were.
        converted = true;
        TankLoadFlag = true;
        efHWA->SetText(Dosing::DepthText(s.DKFloatHWA, Globals::RoundFlag));
        efPumpOn->SetText(Dosing::DepthText(s.DKFloatOn, Globals::RoundFlag));
        efPumpOff->SetText(Dosing::DepthText(s.DKFloatOff, Globals::RoundFlag));
        efPumpRO->SetText(Dosing::DepthText(s.DKFloatRO, Globals::RoundFlag));
        efReserve->SetText(Dosing::VolumeText(s.DKTankReserve));
        efSurge->SetText(Dosing::VolumeText(s.DKTankSurge));
        TankLoadFlag = false;
    });
    // Cleared again after Guarded, so the flag is false even if the body ends before its own
    // reset.
    TankLoadFlag = false;
    if (!converted)
        return;
    // A mode-1 conversion is followed by one mode-0 pass. The inner call has mode 0, so recursion
    // stops there. That inner call also runs the checks and drawing, so after a mode-1 call they
    // run twice.
    if (mode == 1)
        DK_CalcTank(0);
    // The marks describe the depths now shown.
    DK_CheckParams();
    Guarded("DK_CalcTank", [&](int&) { DK_DrawPicture(); });
}

void wMain::DK_CheckParams()
{
    Guarded("DKCheckParams", [&](int&) {
        DK_SetupHelp();
        // The field order must match the order of the marks returned by CheckParams, because
        // marks[k] is applied to fields[k].
        const std::array<platform::EditField*, Dosing::kFloatFieldCount> fields{efHWA,    efPumpOn, efPumpOff,
                                                                                efPumpRO, efSurge,  efReserve};
        for (auto* f : fields)
            f->SetBackColor(kInOrder);
        const auto marks =
            Dosing::CheckParams(Design(), Dosing::FloatTable().NumFloats(), Dosing::Vaults().StemLength());
        for (size_t k = 0; k < fields.size(); ++k) {
            if (!marks[k].failed)
                continue;
            fields[k]->SetBackColor(kBroken);
            fields[k]->SetHelpTag(marks[k].reason);
        }
    });
}

void wMain::DK_SetupHelp()
{
    Guarded("DK_SetupHelp", [&](int&) {
        // Help tags are matched to controls by these name strings. A tag whose name is not listed
        // is ignored, and a listed name whose control is null throws.
        const std::pair<const char*, platform::Control*> controls[] = {
            {"rbDosing(0)", rbDosing(0)},
            {"rbDosing(1)", rbDosing(1)},
            {"cbAnalogTimer", cbAnalogTimer},
            {"cbColdWeather", cbColdWeather},
            {"rbColdWeather(0)", rbColdWeather(0)},
            {"rbColdWeather(1)", rbColdWeather(1)},
            {"pmTanks", pmTanks},
            {"efHWA", efHWA},
            {"efPumpOn", efPumpOn},
            {"efPumpOff", efPumpOff},
            {"efPumpRO", efPumpRO},
            {"efSurge", efSurge},
            {"efReserve", efReserve},
            {"gbFloatSettings", gbFloatSettings},
            {"pmQTM", pmQTM},
            {"stTVFreeboardLbl", stTVFreeboardLbl},
            {"stTVFreeboard", stTVFreeboard},
            {"stTVReserveLbl", stTVReserveLbl},
            {"stTVReserve", stTVReserve},
            {"stTVSurgelbl", stTVSurgelbl},
            {"stTVSurge", stTVSurge},
            {"stTVDBVol", stTVDBVol},
            {"stTVDBVollbl", stTVDBVollbl},
        };
        // Without a design, help is set up as for dosing mode 0.
        const int32_t dosing = Globals::SysVal ? Globals::SysVal->DKDosing : 0;
        for (const auto& [name, text] : Dosing::DosingHelpTags(dosing)) {
            for (const auto& [controlName, control] : controls) {
                if (qstrcmp(name, controlName) != 0)
                    continue;
                if (!control)
                    throw NilObjectException(QStringLiteral("There is no control ") + QLatin1String(name));
                control->SetHelpTag(text);
            }
        }
    });
}

void wMain::DK_SetupFloats()
{
    const SystemType& s = Design();
    FloatClassType& f = Dosing::FloatTable();
    // The design's float options are copied into the shared float table first, because
    // FloatAssembly, Functions and Tags are read from that table below.
    f.DemandDosing = s.DKDosing;
    f.SingleOnOffFloat = s.DKDDSingleFloat;
    f.DDROFloat = s.DKDDROFloat;
    f.AnalogTimer = s.DKAnalogTimer;
    f.TDROFloat = s.DKTDROFloat;
    f.OverrideFloat = s.DKTDOverrideFloat;
    // Only the part before the first '-' is shown. For example, "A-B" shows "A".
    stFloatAssembly->SetText(f.FloatAssembly().section(QLatin1Char('-'), 0, 0));
    const QStringList labels = f.Functions().split(QLatin1Char(','));
    const std::array<platform::StaticText*, 4> rows{stHWA, stPumpOn, stPumpOff, stPumpRO};
    // Labels fill the rows in order, and rows without a label are blanked. With two labels, the
    // third and fourth rows are empty and hidden just below.
    for (size_t k = 0; k < rows.size(); ++k)
        rows[k]->SetText(qsizetype(k) < labels.size() ? labels[qsizetype(k)] : QString());
    // Visibility is derived from the label text set just above, so these lines must come after it.
    const bool third = !stPumpOff->Text().isEmpty();
    const bool fourth = !stPumpRO->Text().isEmpty();
    efPumpOff->SetVisible(third);
    stPumpOfflbl->SetVisible(third);
    efPumpRO->SetVisible(fourth);
    stPumpROlbl->SetVisible(fourth);
    // A single on/off float fixes the dose at 4 inches of tank.
    efSurge->SetEnabled(!Dosing::IsSingleFloat(f.Tags(), s.DKDosing));
    stSurge->SetText(s.DKDosing == 0 ? QStringLiteral("Dose:") : QStringLiteral("Surge:"));
    DK_CheckParams();
    DK_RedrawTank();
}

void wMain::DK_RedrawTank()
{
    // cvTank2 is marked stale before it is refreshed, so its paint handler redraws the picture
    // from the current design.
    cvTank->Refresh(true);
    DK_TankPictureStale = true;
    cvTank2->Refresh(true);
}

void wMain::DK_DrawPicture()
{
    const SystemType& s = Design();
    QTMClassType& vaults = Dosing::Vaults();
    Dosing::TankPictureInput in;
    in.compartment = s.DKTankCompartment;
    in.freeboard = s.DKTankFreeboard, in.reserve = s.DKTankReserve, in.surge = s.DKTankSurge;
    in.dosing = s.DKDosing;
    in.tankHeight = s.DKTankHeight, in.lidThickness = s.DKTankLidThickness;
    in.invertHeight = s.DKTankInvertHeight, in.burialDepth = s.DKTankDepth;
    in.floatRO = s.DKFloatRO, in.floatOff = s.DKFloatOff, in.floatOn = s.DKFloatOn, in.floatHWA = s.DKFloatHWA;
    // The float depths drawn follow the fields' visibility as DK_SetupFloats last set it.
    in.roShown = efPumpRO->Visible(), in.offShown = efPumpOff->Visible();
    // The single-float flag is set when the float table's tags contain "G".
    in.singleFloat = Globals::InList(Dosing::FloatTable().Tags(), QStringLiteral("G"), QStringLiteral(",")) != 0;
    in.coldWeather = {cbColdWeather->Value(), rbColdWeather(0)->Value()};
    in.inletPort = static_cast<float>(vaults.InletPort());
    // The vault gap is measured from the tank height plus the lid thickness.
    in.vaultGap = vaults.VaultGap(s.DKTankHeight + s.DKTankLidThickness);
    QImage& picture = Dosing::TankPicture();
    Dosing::DrawTankPicture(picture, in);
    // A scaled copy sized to cvTank2, ignoring aspect ratio, is cached. Paints reuse it until the
    // picture is marked stale.
    DK_TankPictureShown =
        picture.scaled(cvTank2->Width(), cvTank2->Height(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    DK_TankPictureStale = false;
}

void wMain::cvTank2_Paint(QPainter& g)
{
    if (!Globals::SysVal)
        return; // nothing to show before the first design
    // The picture is redrawn only when stale. Otherwise the cached scaled copy is painted as it
    // is.
    if (DK_TankPictureStale)
        DK_DrawPicture();
    g.drawImage(0, 0, DK_TankPictureShown);
}

void wMain::DK_LoadTankData(int32_t index)
{
    Guarded("DK_LoadTankData", [&](int&) {
        // With a negative index or no tanks, a message is shown and the design's tank fields are
        // left unchanged.
        if (index < 0 || Tanks.empty()) {
            Globals::DisplayMessage(
                QStringLiteral("No tank data found.  Please add tank data in the Preferences section"),
                QStringLiteral("Without tank data, the tank volumes will be zero on the printout."),
                QStringLiteral("Ok"), QString(), QString(), 1, this);
            return;
        }
        const TankType& t = Tanks.at(static_cast<size_t>(index));
        SystemType& s = Design();
        s.DKTank = t.Name;
        s.DKTankGalPerInch = t.GalsPerInch;
        s.DKTankHeight = t.Height;
        s.DKTankInvertHeight = t.InvertHeight;
        s.DKTankManuf = t.Manufacturer;
        // The tank's size is stored in the design as a float.
        s.DKTankSize = static_cast<float>(t.Size);
        s.DKTankType = t.Type;
        s.DKTankLidThickness = t.LidThickness;
        s.DKTankCompartment = t.Compartment;
    });
}
