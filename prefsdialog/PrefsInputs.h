#pragma once
// The default-input controls of the Pressurized and Non-Pressurized tabs and the
// fields they edit in the element their tab shows.
#include "prefsdialog/Preferences.h"

namespace PrefsInputs {

struct Input {
    const char* control;
    QString PrefType::* field;
    int tab;                   // 0 Pressurized, 1 Non-Pressurized
    const char* sizeMenu;      // a class menu's size menu, else null
    QString PrefType::* other; // a class menu's size field, or the orifice size's listed form
};

const Input* Begin();
const Input* End();
const Input* Find(const char* control);
int32_t UnitOf(const Preferences& d, const Input& in);
PrefType& Shown(Preferences& d, const Input& in);
// The control's text into its field, unless the dialog is filling its controls.
void Store(Preferences& d, const Input& in);
// A number box left holding a text no design can hold as shown ("1e308", "NaN",
// "1/0") is rewritten to the value it stands for, which then stores like any edit.
void Tidy(Preferences& d, const Input& in);
// Every box tidied and stored, as if each had been left: OK pressed with Return
// leaves no field.
void TidyAll(Preferences& d);
// The field into its control; a class menu refills its size menu on the way.
void Load(Preferences& d, const Input& in);
// A class menu's rows become the catalogue's classes of that unit system.
void FillClassMenu(Preferences& d, const char* menu, int32_t unit);

} // namespace PrefsInputs
