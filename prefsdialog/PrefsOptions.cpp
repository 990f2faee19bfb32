// The options of the General and Settings tabs: every one is a text field of the
// working record 0, stored the moment its control changes.
#include "prefsdialog/PrefsOptions.h"

#include "core/Globals.h"
#include "platform/Text.h"

namespace {
using F = QString PrefType::*;

struct Check {
    const char* name;
    F field;
    bool mutedWhileSetup;   // stores nothing while the dialog fills its controls
    bool checkedUnlessZero; // checked for any text but "0" (else only for "1")
};
// These four boxes and the program-wide ones store even while the dialog fills
// them, so a loaded text comes back in its canonical "1" / "0" form.
const Check kChecks[] = {
    {"cbUpdate", &PrefType::Update, false, false},
    {"cbMetricFlag", &PrefType::MetricFlag, false, false},
    {"cbAnalogTimer", &PrefType::DKAnalogTimer, true, true},
    {"cbSingleFloat", &PrefType::DKDDSingleFloat, true, false},
    {"cbDemandROFloat", &PrefType::DKDDROFloat, false, false},
    {"cbTimedDoseROFloat", &PrefType::DKTDROFloat, false, false},
    {"cbTimedDoseOverFloat", &PrefType::DKTDOverrideFloat, false, false},
    {"cbRoundFlag", &PrefType::DKRoundFlag, false, false},
    {"cbExtSB", &PrefType::dkexternalsplicebox, false, false},
};

struct Text {
    const char* name;
    F field;
};
const Text kTexts[] = {
    {"efHWA", &PrefType::DKFloatHWA},        {"efPumpOn", &PrefType::DKFloatOn},
    {"efPumpOff", &PrefType::DKFloatOff},    {"efPumpRO", &PrefType::DKFloatRO},
    {"efReserve", &PrefType::DKTankReserve}, {"efSurge", &PrefType::DKTankSurge},
    {"efGalsPerDay", &PrefType::DKGalsPerDay}, {"efTankDepth", &PrefType::DKTankDepth},
    {"pmTimerDose", &PrefType::DKTimer},     {"pmQTM", &PrefType::DKQTM},
};

// The element a stored number names; a number the group has no element for picks the first.
void selectByNumber(platform::ControlArray<platform::RadioButton>& group, const QString& text)
{
    const double v = platform::Val(text);
    const int i = (v >= 0 && v < group.Count() && v == int(v)) ? int(v) : 0;
    group(i)->SetValue(true);
}

// A number left holding what no design can hold as shown ("1e308", "NaN") is
// rewritten to the value it stands for, which then stores like any edit.
void tidy(Preferences& d, platform::EditField* ef)
{
    const QString kept = platform::StoredSingleText(ef->Text());
    if (!d.SetupFlag && kept != ef->Text()) ef->SetText(kept);
}
} // namespace

namespace PrefsOptions {

void Tidy(Preferences& d)
{
    for (const Text& t : kTexts)
        if (auto* ef = d.Control<platform::EditField>(t.name)) tidy(d, ef);
}

void Bind(Preferences& d)
{
    for (const Check& c : kChecks) {
        auto* box = d.Control<platform::CheckBox>(c.name);
        box->Action = [&d, c, box] {
            if (c.mutedWhileSetup && d.SetupFlag) return;
            (*d.PrefsTemp[0]).*c.field = box->Value() ? QStringLiteral("1") : QStringLiteral("0");
        };
    }
    for (const Text& t : kTexts) {
        auto store = [&d, t] {
            if (d.SetupFlag) return;
            platform::Control* c = d.Control<platform::Control>(t.name);
            auto* ef = dynamic_cast<platform::EditField*>(c);
            (*d.PrefsTemp[0]).*t.field = ef ? ef->Text() : static_cast<platform::PopupMenu*>(c)->Text();
        };
        if (auto* ef = d.Control<platform::EditField>(t.name)) {
            ef->TextChange = store;
            ef->LostFocus = [&d, ef] {
                if (ef->TakeEdit()) tidy(d, ef);
            };
        } else
            d.Control<platform::PopupMenu>(t.name)->Change = store;
    }
}

void Load(Preferences& d)
{
    const PrefType& p = *d.PrefsTemp[0];
    for (const Check& c : kChecks) {
        const QString& v = p.*c.field;
        d.Control<platform::CheckBox>(c.name)->SetValue(c.checkedUnlessZero ? v != QLatin1String("0")
                                                                             : v == QLatin1String("1"));
    }
    selectByNumber(d.rbPressurized, p.PressurizedFlag);
    selectByNumber(d.rbProjectType, p.ProjectType);
    d.rbDosing(p.DKDosing == QLatin1String("0") ? 0 : 1)->SetValue(true);
    d.cbColdWeather->SetValue(p.DKColdWeather != QLatin1String("0"));
    d.rbColdWeather(p.DKColdWeather == QLatin1String("1") ? 0 : 1)->SetValue(true);
    for (const Text& t : kTexts) {
        platform::Control* c = d.Control<platform::Control>(t.name);
        if (auto* ef = dynamic_cast<platform::EditField*>(c))
            ef->SetText(p.*t.field);
        else if (auto* pm = dynamic_cast<platform::PopupMenu*>(c))
            pm->SetListIndex(Globals::FindPopIndex(p.*t.field, pm, 0));
    }
}

} // namespace PrefsOptions

void Preferences::rbPressurized_Action(int32_t index) { PrefsTemp[0]->PressurizedFlag = QString::number(index); }

void Preferences::rbProjectType_Action(int32_t index) { PrefsTemp[0]->ProjectType = QString::number(index); }

void Preferences::rbDosing_Action(int32_t index)
{
    if (SetupFlag) return;
    PrefsTemp[0]->DKDosing = index == 0 ? QStringLiteral("0") : QStringLiteral("1");
}

void Preferences::rbColdWeather_Action(int32_t index)
{
    if (SetupFlag) return;
    PrefsTemp[0]->DKColdWeather = index == 0 ? QStringLiteral("1") : QStringLiteral("2");
}

void Preferences::cbColdWeather_Action()
{
    const bool on = cbColdWeather->Value();
    if (!SetupFlag)
        PrefsTemp[0]->DKColdWeather = !on ? QStringLiteral("0")
                                          : (rbColdWeather(0)->Value() ? QStringLiteral("1") : QStringLiteral("2"));
    for (platform::RadioButton* rb : rbColdWeather) rb->SetEnabled(on);
}
