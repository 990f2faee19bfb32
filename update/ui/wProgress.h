#pragma once
// The download's progress window: at most one, made again when needed after it closed.
// It is application-modal but never blocks: the download waits in its own event loop.
#include "platform/widgets/Controls.h"
#include "platform/widgets/Window.h"

#include <functional>

class wProgress : public platform::Window {
    Q_OBJECT
public:
    // The open progress window, or a new one, shown.
    static wProgress& Instance();
    static wProgress* Existing();
    // Closes the open one, if any.
    static void CloseExisting();

    wProgress();
    ~wProgress() override;

    platform::ProgressBar* pbrDownload = nullptr;
    platform::PushButton* pbCancel = nullptr;
    platform::StaticText* stTitle = nullptr;
    platform::StaticText* stProgress = nullptr;

    // What Cancel stops.
    std::function<void()> OnCancel;
    void pbCancel_Action();

protected:
    void closeEvent(QCloseEvent* e) override;
};
