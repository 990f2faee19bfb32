#pragma once
// The preferences dialog's controls as tables, one row per control in creation
// order (a group box before what it holds). Positions are window coordinates.
// Flags, separated by ";": font=<name> size=<pt> bold notbold  left right  wrap
//   hidden disabled on default  rows=a|b|c  cols=<n> widths=<px,*> head=a|b drag keep
//   help=<text>
#include "prefsdialog/Preferences.h"

#include <type_traits>

namespace PrefsLayout {

struct ControlSpec {
    const char* name;
    int index; // element of a radio group, -1 for a single control
    platform::Control* (*make)(Preferences& w, const ControlSpec& s);
    int page;           // tab page 1 to 6, 0 for the window
    const char* parent; // a group box's name, or "" for the page
    int left, top, width, height;
    const char* text;
    const char* flags;
};

// Creates, registers and sets up the control of one row.
platform::Control* Build(Preferences& w, std::unique_ptr<platform::Control> c, const ControlSpec& s);

template <typename T>
platform::Control* Plain(Preferences& w, const ControlSpec& s)
{
    if constexpr (std::is_same_v<T, platform::EditField>)
        return Build(w, std::make_unique<T>(&w, false), s);
    else
        return Build(w, std::make_unique<T>(&w), s);
}

template <auto Member>
platform::Control* Make(Preferences& w, const ControlSpec& s)
{
    using T = std::remove_pointer_t<std::remove_cvref_t<decltype(w.*Member)>>;
    auto* c = static_cast<T*>(Plain<T>(w, s));
    w.*Member = c;
    return c;
}

template <auto Member>
platform::Control* MakeElement(Preferences& w, const ControlSpec& s)
{
    using T = typename std::remove_cvref_t<decltype(w.*Member)>::element_type;
    auto* c = static_cast<T*>(Plain<T>(w, s));
    (w.*Member).Place(s.index, c);
    return c;
}

#define PREFS_M(member) #member, -1, &PrefsLayout::Make<&Preferences::member>
#define PREFS_A(member, i) #member, i, &PrefsLayout::MakeElement<&Preferences::member>
#define PREFS_P(kind, name) #name, -1, &PrefsLayout::Plain<platform::kind>

extern const ControlSpec GeneralTab[];
extern const int GeneralTabCount;
extern const ControlSpec SettingsTab[];
extern const int SettingsTabCount;
extern const ControlSpec PressurizedTab[];
extern const int PressurizedTabCount;
extern const ControlSpec NonPressurizedTab[];
extern const int NonPressurizedTabCount;
extern const ControlSpec PipesTab[];
extern const int PipesTabCount;
extern const ControlSpec TanksTab[];
extern const int TanksTabCount;

} // namespace PrefsLayout
