#pragma once
// The local wall clock. The desktop reads the system's local time; the headless back-end keeps a fake
// clock that advances with the frames and can be set or jumped by tests.
#include "platform/DateTime.h"

namespace Velmora {

class Clock {
public:
    virtual ~Clock() = default;
    virtual DateTime Now() const = 0;
};

class SystemClock final : public Clock {
public:
    DateTime Now() const override;
};

class FakeClock final : public Clock {
public:
    explicit FakeClock(DateTime start) : now_(start) {}
    DateTime Now() const override { return now_; }
    void Set(DateTime t) { now_ = t; }
    void Advance(TimeSpan s) { now_ = now_ + s; }

private:
    DateTime now_;
};

}  // namespace Velmora
