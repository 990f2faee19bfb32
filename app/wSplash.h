#pragma once
// The splash window: the product picture with the program's and the pump catalogue's
// versions. At start-up it opens the main window after two seconds or at the first
// click; as the About box it waits for a click.
#include "platform/widgets/Controls.h"
#include "platform/widgets/Timer.h"
#include "platform/widgets/Window.h"

class wSplash : public platform::Window {
    Q_OBJECT
public:
    // The open splash window, or a new one, opened.
    static wSplash& Instance();
    static wSplash* Existing();
    // The About command: the splash over the main window, without its timer.
    static void ShowAbout();

    wSplash();
    ~wSplash() override;

    platform::Timer* tmrSplash = nullptr;
    platform::StaticText* lblVersion = nullptr;
    platform::StaticText* lblPDV = nullptr;

    void Event_Open();
    // Opens and shows the main window, then closes this one.
    void Bailnow();

    // The backdrop as shown, for a picture of the window.
    QImage Render();

protected:
    void DrawPumpDataVersion();
    void mousePressEvent(QMouseEvent* e) override;

private:
    void fitVersionLine();
    bool bailing_ = false;
};
