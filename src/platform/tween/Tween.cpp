/*
 * Every tween here is a timer with an interpolating tick: Float, Vector and Colour wrap their
 * value callback in a lambda and pass it to Timer, which registers one callback on the frame
 * runtime. That callback and the returned handle share a state object, through which a cancel
 * reaches the callback and completion reaches IsActive.
 */
#include "platform/tween/Tween.h"

#include "platform/Runtime.h"

namespace Velmora::Tweening {
namespace {
// Frame deltas of 1/30 s do not sum to whole seconds exactly; a duration counts as reached within this
// margin, as the frame runtime's delays do, so that a 1 s tween completes on frame 30.
constexpr double kDueEpsilon = 1e-7;
}  // namespace

void TweenHandle::Cancel() {
    if (state_) state_->cancelled = true;
}

bool TweenHandle::IsActive() const { return state_ && !state_->cancelled && !state_->done; }

TweenHandle Tween::Timer(const Owner& owner, double duration, TimeKind time, std::function<void(float)> onTick,
                         std::function<void()> onCompleted) {
    TweenHandle handle;
    handle.state_ = std::make_shared<TweenHandle::State>();
    auto& frames = Runtime::Current().Frames();
    frames.EveryFrameWhile(owner, [&frames, state = handle.state_, duration, time, elapsed = 0.0,
                                   onTick = std::move(onTick), onCompleted = std::move(onCompleted)]() mutable {
        // A cancel takes effect here, at the next frame: the callback ends before any further tick
        // or completion.
        if (state->cancelled) return false;
        elapsed += time == TimeKind::Game ? frames.DeltaTime() : frames.UnscaledDeltaTime();
        // With a duration of 1 s, 0.5 s elapsed ticks with 0.5, while 0.99999995 s already counts
        // as reached. A zero or negative duration goes straight to completion, so it never
        // divides.
        if (duration > 0 && elapsed + kDueEpsilon < duration) {
            if (onTick) onTick(static_cast<float>(elapsed / duration));
            return true;
        }
        // Marked done before the handler runs, so IsActive is already false inside it.
        state->done = true;
        if (onCompleted) onCompleted();
        return false;
    });
    return handle;
}

TweenHandle Tween::Float(const Owner& owner, float from, float to, double duration, EaseType ease, TimeKind time,
                         std::function<void(float)> onValue, std::function<void()> onCompleted) {
    return Timer(
        owner, duration, time,
        [from, to, ease, onValue = std::move(onValue)](float t) {
            // From 10 to 20 with EaseIn, t = 0.5 eases to 0.25 and emits 12.5.
            if (onValue) onValue(from + (to - from) * Ease(ease, t));
        },
        std::move(onCompleted));
}

TweenHandle Tween::Vector(const Owner& owner, Vec3 from, Vec3 to, double duration, EaseType ease, TimeKind time,
                          std::function<void(Vec3)> onValue, std::function<void()> onCompleted) {
    return Timer(
        owner, duration, time,
        [from, to, ease, onValue = std::move(onValue)](float t) {
            if (onValue) onValue(from + (to - from) * Ease(ease, t));
        },
        std::move(onCompleted));
}

TweenHandle Tween::Colour(const Owner& owner, Color from, Color to, double duration, EaseType ease, TimeKind time,
                          std::function<void(Color)> onValue, std::function<void()> onCompleted) {
    return Timer(
        owner, duration, time,
        [from, to, ease, onValue = std::move(onValue)](float t) {
            // Eased once and shared by the four channels, so alpha moves in step with the colour.
            const float e = Ease(ease, t);
            if (onValue) {
                onValue({from.r + (to.r - from.r) * e, from.g + (to.g - from.g) * e, from.b + (to.b - from.b) * e,
                         from.a + (to.a - from.a) * e});
            }
        },
        std::move(onCompleted));
}

}  // namespace Velmora::Tweening
