/*
 * Wraps a QTimer with a mode, a period and an enabled flag; any change restarts or stops it, and a
 * single-shot timer switches itself to off when it fires.
 */
#pragma once
// A timer with the framework's modes: 0 off, 1 fires once, 2 fires repeatedly.
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace platform {

class Window;

class Timer : public QObject {
    Q_OBJECT
public:
    enum Mode { ModeOff = 0, ModeSingle = 1, ModeMultiple = 2 };
    explicit Timer(Window* owner = nullptr);

    QString Name;
    int Index = -1;
    Window* ParentWindow() const { return owner_; }

    int GetMode() const { return mode_; }
    void SetMode(int mode);
    int Period() const { return period_; }
    void SetPeriod(int ms);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool on);
    // Starts the countdown again.
    void Reset();
    bool IsRunning() const { return timer_.isActive(); }

    std::function<void()> Action;

private:
    void apply();
    void fire();
    Window* owner_;
    QTimer timer_;
    int mode_ = ModeOff;
    // The timer stays stopped until a mode other than off is set, although it starts out enabled.
    int period_ = 1000;
    bool enabled_ = true;
};

} // namespace platform
