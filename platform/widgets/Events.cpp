/*
 * Keeps, as statics made on first use, the handler for failures in user-caused events and the
 * nesting count of live CodeChange objects.
 */
#include "platform/widgets/Events.h"

namespace platform {

namespace {
std::function<void()>& unhandled()
{
    static std::function<void()> h;
    return h;
}
int& codeDepth()
{
    static int depth = 0;
    return depth;
}
} // namespace

void SetUnhandledExceptionHandler(std::function<void()> handler) { unhandled() = std::move(handler); }
bool HasUnhandledExceptionHandler() { return bool(unhandled()); }
void ReportUnhandledException()
{
    if (unhandled()) unhandled()();
}

// CodeChange objects nest, so Active stays true until the outermost one is destroyed.
CodeChange::CodeChange() { ++codeDepth(); }
CodeChange::~CodeChange() { --codeDepth(); }
bool CodeChange::Active() { return codeDepth() > 0; }

} // namespace platform
