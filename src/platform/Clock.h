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

// The desktop's clock for reproducible runs (a start time given, a run recorded): it starts at a set
// time and moves on by the frames the game runs, 1/30 s frames counted in ticks exactly as the headless
// clock counts them, plus the real time the game spends standing still in the background.
class SteppedClock final : public Clock {
public:
    explicit SteppedClock(DateTime start) : start_(start) {}
    DateTime Now() const override { return start_ + TimeSpan(frameTicks_ + awayTicks_); }
    // One frame of `seconds`: a fixed 1/30 s frame in whole ticks, carrying the remainder.
    void StepFrame(double seconds);
    void AddAway(TimeSpan away) { awayTicks_ += away.Ticks(); unreportedAway_ += away.Ticks(); }
    // The time away added since the last call.
    TimeSpan TakeAway() {
        const TimeSpan away(unreportedAway_);
        unreportedAway_ = 0;
        return away;
    }

private:
    DateTime start_;
    int64_t frameTicks_ = 0;
    int64_t frameRemainder_ = 0;
    int64_t awayTicks_ = 0;
    int64_t unreportedAway_ = 0;
};

}  // namespace Velmora
