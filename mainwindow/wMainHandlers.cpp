// The main window's control events, attached once every control has its designed
// settings, so building the window runs no handler. A subsystem adds one row per
// handler it owns: on(control->Event, &wMain::control_Event). Handlers of a control
// array receive the element's index, and elements added later get them too.
#include "mainwindow/wMain.h"

namespace {
template <typename Slot, typename Method>
void on(wMain* w, Slot& slot, Method method)
{
    slot = [w, method](auto&&... args) { return (w->*method)(std::forward<decltype(args)>(args)...); };
}

// An array handler: every element, now and later, raises it with its own index first.
template <typename T, typename... Args>
void onEach(wMain* w, platform::ControlArray<T>& array, std::function<void(Args...)> T::*slot,
            void (wMain::*method)(int, Args...))
{
    auto bind = [w, slot, method](T* e) {
        const int index = e->Index;
        e->*slot = [w, method, index](Args... args) { (w->*method)(index, args...); };
    };
    for (T* e : array)
        if (e) bind(e);
    auto make = array.NewElement;
    if (make)
        array.NewElement = [make, bind] {
            T* e = make();
            bind(e);
            return e;
        };
}
} // namespace

void wMain::AttachHandlers()
{
    on(this, cvChart->Paint, &wMain::cvChart_Paint);
    on(this, cvLegend->Paint, &wMain::cvLegend_Paint);
    on(this, lbRecents->Open, &wMain::lbRecents_Open);


    // ---- main window behaviour



    // ---- project controls
    on(this, efProjectName1->TextChange, &wMain::efProjectName1_TextChange);
    on(this, efProjectName1->LostFocus, &wMain::efProjectName1_LostFocus);
    on(this, efProjectName2->TextChange, &wMain::efProjectName2_TextChange);
    on(this, efProjectName2->LostFocus, &wMain::efProjectName2_LostFocus);
    on(this, pbNew->Action, &wMain::pbNew_Action);
    on(this, pbOpen->Action, &wMain::pbOpen_Action);
    on(this, pbBrowse->Action, &wMain::pbBrowse_Action);
    on(this, lbRecents->Change, &wMain::lbRecents_Change);
    on(this, lbRecents->DoubleClick, &wMain::lbRecents_DoubleClick);
    on(this, lbRecents->KeyDown, &wMain::lbRecents_KeyDown);
    on(this, Timer1->Action, &wMain::Timer1_Action);


    // ---- dosing package and chart list



    // ---- printing

}
