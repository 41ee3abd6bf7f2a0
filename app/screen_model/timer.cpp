#include "timer.h"

namespace velurio {

Timer::Timer(int intervalMs)
{
    timer_.setInterval(intervalMs);
    QObject::connect(&timer_, &QTimer::timeout, [this] {
        if (onTimer)
            onTimer();
    });
}

void Timer::setEnabled(bool enabled)
{
    // Enabling a running timer leaves its count as it is.
    if (enabled && !timer_.isActive())
        timer_.start();
    else if (!enabled)
        timer_.stop();
}

}  // namespace velurio
