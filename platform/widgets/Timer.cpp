#include "platform/widgets/Timer.h"

#include "platform/widgets/Events.h"

namespace platform {

Timer::Timer(Window* owner) : owner_(owner)
{
    connect(&timer_, &QTimer::timeout, this, [this] { fire(); });
}

void Timer::SetMode(int mode)
{
    mode_ = mode;
    apply();
}

void Timer::SetPeriod(int ms)
{
    period_ = ms;
    apply();
}

void Timer::SetEnabled(bool on)
{
    enabled_ = on;
    apply();
}

void Timer::Reset()
{
    timer_.stop();
    apply();
}

void Timer::apply()
{
    if (!enabled_ || mode_ == ModeOff) {
        timer_.stop();
        return;
    }
    timer_.setSingleShot(mode_ == ModeSingle);
    timer_.setInterval(qMax(0, period_));
    if (!timer_.isActive()) timer_.start();
}

void Timer::fire()
{
    // A single-shot timer is off once it has fired, as its mode then says.
    if (mode_ == ModeSingle) mode_ = ModeOff;
    Deliver(Action);
}

} // namespace platform
