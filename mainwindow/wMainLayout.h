#pragma once
// The main window's controls as tables: one row per control, in creation order.
// Positions are window coordinates; only what differs from a kind's defaults is
// written in the flags:
//   font=<name> size=<px> bold notbold underline   left center right   multi
//   hidden disabled on   ro tabs vscroll styled   default   norow rows=a|b|c
//   cols=<n> widths=<px,...> head=a|b hier multisel   logo
#include "mainwindow/wMain.h"

#include <type_traits>

namespace wMainLayout {

struct ControlSpec {
    int run; // the batch of the creation order it belongs to
    const char* name;
    int index; // element of a control array, -1 for a single control
    platform::Control* (*make)(wMain& w, const ControlSpec& s);
    int page;           // tab page 1 to 4, 0 for none
    const char* parent; // "" for the tab panel (or the window); else a group box's name
    int left, top, width, height;
    int tabIndex;
    const char* text;
    const char* flags;
};

// Builds the control, registers it and applies the row's settings.
platform::Control* Build(wMain& w, std::unique_ptr<platform::Control> c, const ControlSpec& s);
bool HasFlag(const ControlSpec& s, const char* flag);

template <typename T>
std::unique_ptr<platform::Control> Construct(wMain& w, const ControlSpec& s)
{
    if constexpr (std::is_same_v<T, platform::EditField>)
        return std::make_unique<T>(&w, HasFlag(s, "multi"));
    else
        return std::make_unique<T>(&w);
}

template <auto Member>
platform::Control* Make(wMain& w, const ControlSpec& s)
{
    using T = std::remove_pointer_t<std::remove_cvref_t<decltype(w.*Member)>>;
    auto* c = static_cast<T*>(Build(w, Construct<T>(w, s), s));
    w.*Member = c;
    return c;
}

template <auto Member>
platform::Control* MakeElement(wMain& w, const ControlSpec& s)
{
    using T = typename std::remove_cvref_t<decltype(w.*Member)>::element_type;
    auto* c = static_cast<T*>(Build(w, Construct<T>(w, s), s));
    (w.*Member).Place(s.index, c);
    return c;
}

// Creates an element at run time from the array's designed row: next free index.
template <auto Member>
void EnableGrowth(wMain& w, const ControlSpec& designed)
{
    using T = typename std::remove_cvref_t<decltype(w.*Member)>::element_type;
    (w.*Member).NewElement = [&w, designed]() -> T* {
        ControlSpec s = designed;
        s.index = (w.*Member).Count();
        auto* c = static_cast<T*>(Build(w, Construct<T>(w, s), s));
        (w.*Member).Append(c);
        return c;
    };
}

#define DUVARO_C(member) #member, -1, &wMainLayout::Make<&wMain::member>
#define DUVARO_A(member, i) #member, i, &wMainLayout::MakeElement<&wMain::member>

extern const ControlSpec StartTab[];
extern const int StartTabCount;
extern const ControlSpec ParametersTab[];
extern const int ParametersTabCount;
extern const ControlSpec ResultsTab[];
extern const int ResultsTabCount;
extern const ControlSpec ChartTab[];
extern const int ChartTabCount;
extern const ControlSpec TankTab[];
extern const int TankTabCount;

} // namespace wMainLayout
