#pragma once
// How a control's event reaches the program's handler.
//
// A value set from code raises its event before the setter returns, and a failure in
// that handler goes back to the code that set the value. An event that the user caused
// arrives from the Qt event loop; a failure there never unwinds through Qt: it goes to
// the application's handler of unhandled exceptions.
#include <functional>
#include <utility>

namespace platform {

// Installed by the application object; runs inside the catch block.
void SetUnhandledExceptionHandler(std::function<void()> handler);
bool HasUnhandledExceptionHandler();
void ReportUnhandledException();

// While alive, events are raised on behalf of code (setters), not of the user.
class CodeChange {
public:
    CodeChange();
    ~CodeChange();
    CodeChange(const CodeChange&) = delete;
    CodeChange& operator=(const CodeChange&) = delete;
    static bool Active();
};

// Runs a handler with the rule above. A missing handler does nothing.
inline void Deliver(const std::function<void()>& handler)
{
    if (!handler) return;
    if (CodeChange::Active() || !HasUnhandledExceptionHandler()) {
        handler();
        return;
    }
    try {
        handler();
    } catch (...) {
        ReportUnhandledException();
    }
}

template <typename R, typename... Args>
R DeliverResult(const std::function<R(Args...)>& handler, R fallback, Args... args)
{
    if (!handler) return fallback;
    if (CodeChange::Active() || !HasUnhandledExceptionHandler()) return handler(args...);
    try {
        return handler(args...);
    } catch (...) {
        ReportUnhandledException();
    }
    return fallback;
}

template <typename... Args>
void DeliverArgs(const std::function<void(Args...)>& handler, Args... args)
{
    if (!handler) return;
    Deliver([&] { handler(args...); });
}

} // namespace platform
