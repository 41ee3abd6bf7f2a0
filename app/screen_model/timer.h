#pragma once

#include <QTimer>
#include <functional>

namespace velurio {

// A timer control: never drawn; ticks every interval while enabled, the first tick a whole
// interval after it was enabled.
class Timer {
public:
    explicit Timer(int intervalMs);

    bool enabled() const { return timer_.isActive(); }
    void setEnabled(bool enabled);

    std::function<void()> onTimer;

private:
    QTimer timer_;
};

}  // namespace velurio
