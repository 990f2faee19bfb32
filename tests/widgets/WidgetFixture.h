/*
 * Builds a 400 by 300 test window with a two-tab panel whose second page holds a group box. add
 * constructs any control type from the window plus any extra constructor arguments, registers it
 * with the window and places it in the box's container at the given bounds, so every test control
 * sits inside the box on that page.
 */
#pragma once
// A window with a tab panel and a group box, the places controls live in.
#include "platform/widgets/Controls.h"
#include "platform/widgets/TabPanel.h"
#include "platform/widgets/Window.h"

#include <memory>

struct WidgetWindow {
    std::unique_ptr<platform::Window> window = std::make_unique<platform::Window>();
    platform::TabPanel* tabs = nullptr;
    platform::GroupBox* box = nullptr;

    WidgetWindow()
    {
        window->SetContentSize(400, 300, false);
        tabs = window->AddControl(std::make_unique<platform::TabPanel>(window.get()));
        tabs->PlaceIn(window->Content(), nullptr);
        tabs->SetBounds(20, 15, 360, 270);
        tabs->SetTabs({"One", "Two"});
        box = window->AddControl(std::make_unique<platform::GroupBox>(window.get()));
        // Page index 1 is the second tab, "Two", so the box is not on the page the panel shows
        // first.
        box->PlaceIn(tabs->Page(1), tabs);
        box->SetBounds(40, 60, 300, 200);
        box->SetCaption("Box");
    }

    template <typename T, typename... Extra>
    T* add(int left, int top, int width, int height, Extra... extra)
    {
        T* c = window->AddControl(std::make_unique<T>(window.get(), extra...));
        c->PlaceIn(box->Container(), box);
        c->SetBounds(left, top, width, height);
        return c;
    }
};
