/*
 * Wires a new cAutoUpdate to the program's windows. Its progress callbacks drive the single
 * progress window, whose Cancel reaches the checker. Its browser callback opens a URL in the
 * user's web browser, unless a test has set a replacement.
 */
#include "update/ui/UpdateWindows.h"

#include "update/ui/wProgress.h"

#include <QDesktopServices>
#include <QPointer>

namespace update {

namespace {
std::function<void(const QUrl&)>& browserOverride()
{
    static std::function<void(const QUrl&)> open;
    return open;
}
} // namespace

void SetBrowserForTests(std::function<void(const QUrl&)> open) { browserOverride() = std::move(open); }

std::shared_ptr<cAutoUpdate> MakeChecker()
{
    auto checker = std::make_shared<cAutoUpdate>();
    // A QPointer rather than the shared_ptr: the callbacks do not keep the checker alive, and a
    // cancel after the checker is destroyed does nothing.
    QPointer<cAutoUpdate> weak(checker.get());
    checker->ShowProgress = [weak](const QString& title, qint64 maximum, qint64 value, const QString& text) {
        wProgress& w = wProgress::Instance();
        // Set on every progress update, so a window opened after an earlier one closed still
        // cancels this checker.
        w.OnCancel = [weak] {
            if (weak) weak->Cancel();
        };
        w.stTitle->SetText(title);
        w.pbrDownload->SetMaximum(int(maximum));
        w.pbrDownload->SetValue(int(value));
        w.stProgress->SetText(text);
    };
    checker->CloseProgress = [] { wProgress::CloseExisting(); };
    checker->OpenInBrowser = [](const QUrl& url) {
        // The test replacement wins whenever one is set; an empty function falls back to the
        // browser.
        if (browserOverride()) browserOverride()(url);
        else QDesktopServices::openUrl(url);
    };
    return checker;
}

} // namespace update
