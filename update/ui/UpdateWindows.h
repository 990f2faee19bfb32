#pragma once
// A checker wired to the program's windows: the progress window and the user's web browser.
#include "update/AutoUpdate.h"

#include <QUrl>
#include <functional>
#include <memory>

namespace update {

std::shared_ptr<cAutoUpdate> MakeChecker();

// Test seam: where "Go to Downloads page" goes instead of the browser; empty restores it.
void SetBrowserForTests(std::function<void(const QUrl&)> open);

} // namespace update
