#pragma once
// The check boxes, fields and menus of the General and Settings tabs that store
// one text of the working record 0 each.
#include "prefsdialog/Preferences.h"

namespace PrefsOptions {

// Attaches their handlers.
void Bind(Preferences& d);
// Rewrites every number field still holding a text no design can hold as shown.
void Tidy(Preferences& d);
// Sets every General and Settings control from the working record 0.
void Load(Preferences& d);

} // namespace PrefsOptions
