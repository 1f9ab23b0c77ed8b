/*
 * Supplies local time in 100 ns ticks, either from the system clock or by counting frames.
 */
#include "platform/Clock.h"

#include <chrono>
#include <cmath>

#include "platform/FrameRuntime.h"
#include <ctime>

namespace Velmora {

DateTime SystemClock::Now() const {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t secs = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&secs, &local);
    // The calendar fields stop at whole seconds, so the fraction is taken separately and added as
    // ticks of 100 ns.
    const auto sub = duration_cast<nanoseconds>(now.time_since_epoch()) % seconds(1);
    const DateTime whole = DateTime::FromCivil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
                                               local.tm_min, local.tm_sec);
    return whole + TimeSpan(sub.count() / 100);
}

void SteppedClock::StepFrame(double seconds) {
    // A second rarely divides evenly into frames, so the remainder is carried: at 30 frames a
    // second the steps are 333333, 333333 and 333334 ticks, and 30 frames make exactly one second.
    if (seconds == FrameRuntime::kFrameDelta) {
        frameRemainder_ += TimeSpan::kTicksPerSecond;
        frameTicks_ += frameRemainder_ / FrameRuntime::kFrameRate;
        frameRemainder_ %= FrameRuntime::kFrameRate;
    } else {
        frameTicks_ += std::llround(seconds * static_cast<double>(TimeSpan::kTicksPerSecond));
    }
}

}  // namespace Velmora
