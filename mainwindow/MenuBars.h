#pragma once
// The program's three menu bars, each built once on first use and shared by every
// window of its kind: MB_Main (main window), MB_Help (help window), MB_Prefs
// (preferences dialog).
#include "platform/widgets/MenuBar.h"

#include <QString>

platform::MenuBar& MB_Main();
platform::MenuBar& MB_Help();
platform::MenuBar& MB_Prefs();

namespace MenuBars {
// One row of a bar's table: its menu ("" for a title), name, text, shortcut and kind.
struct ItemRow {
    const char* menu;
    const char* name;
    const char* text;
    const char* shortcut;
    platform::MenuItem::Kind kind;
    bool submenu;
};
// Builds a bar from its rows: titles on the bar, items under the menu of that name.
void Build(platform::MenuBar& bar, const ItemRow* rows, int count);
// Test seam: the next use builds the bars anew.
void ResetForTests();
} // namespace MenuBars
