// The Tanks tab: the working tank catalogue, the selected tank's form and the
// default tank of new designs. Every change goes to the tank of the selected row.
#include "core/Globals.h"
#include "platform/Text.h"
#include "prefsdialog/Preferences.h"

namespace {
const QString kDefaultCaption = QStringLiteral("Current Default: ");

// One row per tank edit field, found by the control's Name. store parses the field's text into the
// tank, and show formats the tank's value for the field.
struct TankField {
    const char* name;
    void (*store)(TankType& t, const QString& text);
    QString (*show)(const TankType& t);
    bool (*showsStored)(const QString& text); // a number's text that needs no tidying; null for names
};

QString number(float v) { return platform::StrF(v); }

// Size goes through Val and then CInt into an integer. The heights, lid thickness and gallons per
// inch are read as single-precision numbers. Name and manufacturer are stored as typed.
const TankField kTankFields[] = {
    {"efTankHeight", [](TankType& t, const QString& s) { t.Height = platform::SngVal(s); },
     [](const TankType& t) { return number(t.Height); }, platform::ShowsStoredSingle},
    {"efTankInvertHeight", [](TankType& t, const QString& s) { t.InvertHeight = platform::SngVal(s); },
     [](const TankType& t) { return number(t.InvertHeight); }, platform::ShowsStoredSingle},
    {"efTankManuf", [](TankType& t, const QString& s) { t.Manufacturer = s; },
     [](const TankType& t) { return t.Manufacturer; }, nullptr},
    {"efTankName", [](TankType& t, const QString& s) { t.Name = s; }, [](const TankType& t) { return t.Name; }, nullptr},
    {"efTankSize", [](TankType& t, const QString& s) { t.Size = platform::CInt(platform::Val(s)); },
     [](const TankType& t) { return QString::number(t.Size); }, platform::ShowsStoredInteger},
    {"efTankGals", [](TankType& t, const QString& s) { t.GalsPerInch = platform::SngVal(s); },
     [](const TankType& t) { return number(t.GalsPerInch); }, platform::ShowsStoredSingle},
    {"efTankLidThickness", [](TankType& t, const QString& s) { t.LidThickness = platform::SngVal(s); },
     [](const TankType& t) { return number(t.LidThickness); }, platform::ShowsStoredSingle},
};
} // namespace

// Null when no row is selected or the index runs past TempTanks.
TankType* Preferences::selectedTank()
{
    const int k = lbTanks->ListIndex();
    return k >= 0 && k < int(TempTanks.size()) ? &TempTanks[size_t(k)] : nullptr;
}

void Preferences::PopulateTanks()
{
    lbTanks->DeleteAllRows();
    for (const TankType& t : TempTanks) lbTanks->AddRow(t.Name);
}

void Preferences::lbTanks_Change()
{
    const TankType* t = selectedTank();
    // Raised while the form is filled, so the text, lost-focus and material handlers, which return
    // early on it, store nothing back into the tank.
    TankFlag = true;
    for (const TankField& f : kTankFields) {
        auto* ef = Control<platform::EditField>(f.name);
        // With no tank selected, each field is emptied and disabled.
        ef->SetText(t ? f.show(*t) : QString());
        ef->SetEnabled(t != nullptr);
    }
    pmTankMaterial->SetListIndex(t ? Globals::FindPopIndex(t->Type, pmTankMaterial, 0) : 0);
    pmTankMaterial->SetEnabled(t != nullptr);
    bbSetDefaultTank->SetEnabled(t != nullptr);
    if (t) {
        // A Compartment of "Two" picks the second radio, "Baffled" picks the third, and any other
        // text picks the first.
        int radio = 0;
        if (platform::TextEquals(t->Compartment, QStringLiteral("Two"))) radio = 1;
        if (platform::TextEquals(t->Compartment, QStringLiteral("Baffled"))) radio = 2;
        rbTankCompartment(radio)->SetValue(true);
    }
    TankFlag = false;
    bbTankDel->SetEnabled(t != nullptr);
}

void Preferences::TankField_TextChange(platform::EditField* field)
{
    if (TankFlag) return;
    TankType* t = selectedTank();
    if (!t) return;
    // Only the table row whose name matches the field stores anything. A name edit is also copied
    // into the list row, so the catalogue shows the new name while it is typed.
    for (const TankField& f : kTankFields)
        if (field->Name == QLatin1String(f.name)) f.store(*t, field->Text());
    if (field == efTankName) lbTanks->SetCell(lbTanks->ListIndex(), 0, t->Name);
}

// A number left holding what the tank cannot hold as shown ("1e308", "NaN") shows the stored value.
void Preferences::TankField_LostFocus(platform::EditField* field)
{
    // Name and manufacturer have no showsStored check, so only number fields are ever rewritten
    // here.
    if (!field->TakeEdit() || TankFlag) return;
    const TankType* t = selectedTank();
    if (!t) return;
    for (const TankField& f : kTankFields)
        if (field->Name == QLatin1String(f.name) && f.showsStored && !f.showsStored(field->Text()))
            field->SetText(f.show(*t));
}

void Preferences::pmTankMaterial_Change()
{
    if (TankFlag) return;
    if (TankType* t = selectedTank()) t->Type = pmTankMaterial->Text();
}

void Preferences::rbTankCompartment_Action(int32_t index)
{
    static const char* const kinds[] = {"Single", "Two", "Baffled"};
    // The index is clamped to 0..2, so an index below the range stores "Single" and one above it
    // stores "Baffled".
    if (TankType* t = selectedTank()) t->Compartment = QString::fromLatin1(kinds[std::clamp(index, 0, 2)]);
}

void Preferences::bbTankAdd_Action()
{
    lbTanks->AddRow(QStringLiteral("New Tank"));
    TankType t;
    t.Name = QStringLiteral("New Tank");
    TempTanks.push_back(t);
    // Selecting the last row shows the new tank, which the list and TempTanks both hold at the
    // same index.
    lbTanks->SetListIndex(lbTanks->ListCount() - 1);
}

void Preferences::bbTankDel_Action()
{
    const int k = lbTanks->ListIndex();
    if (k < 0 || k >= int(TempTanks.size())) return;
    TempTanks.erase(TempTanks.begin() + k);
    PopulateTanks();
    // The first remaining tank is selected when any tanks remain.
    if (lbTanks->ListCount() > 0) lbTanks->SetListIndex(0);
    const QString& defaultName = PrefsTemp[0]->DKDefaultTank;
    // The default is kept while any remaining row has its name. With two tanks named "A" and "A"
    // as the default, deleting one keeps "A". Otherwise both the caption and DKDefaultTank are
    // cleared.
    for (int r = 0; r < lbTanks->ListCount(); ++r)
        if (platform::TextEquals(lbTanks->List(r), defaultName)) return;
    stTankDefault->SetText(QStringLiteral("Current Default:"));
    PrefsTemp[0]->DKDefaultTank.clear();
}

void Preferences::bbSetDefaultTank_Action()
{
    const int k = lbTanks->ListIndex();
    if (k < 0) return;
    // The list row's text is used here; TankField_TextChange keeps it equal to the tank's Name.
    PrefsTemp[0]->DKDefaultTank = lbTanks->List(k);
    stTankDefault->SetText(kDefaultCaption + PrefsTemp[0]->DKDefaultTank);
}
