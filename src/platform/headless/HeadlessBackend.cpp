/*
 * Produces a headless frame without sleeping: clock and audio advance together, and
 * frameRemainder_ carries the division's leftover ticks into the next frame.
 */
#include "platform/headless/HeadlessBackend.h"

namespace Velmora {

double HeadlessBackend::WaitNextFrame() {
    constexpr int64_t perSecond = TimeSpan::kTicksPerSecond;
    frameRemainder_ += perSecond;
    const int64_t ticks = frameRemainder_ / FrameRuntime::kFrameRate;
    frameRemainder_ %= FrameRuntime::kFrameRate;
    clock_.Advance(TimeSpan(ticks));
    audio_.Advance(FrameRuntime::kFrameDelta);
    return FrameRuntime::kFrameDelta;
}

}  // namespace Velmora
