#pragma once
// The frame timer and the frame tween. Both run on the frame tick of their owner and stop when the
// owner goes away. Each frame adds the frame's delta (game or real time) to `elapsed`; while
// elapsed / duration < 1 the timer ticks and the tween emits from + (to − from) × e(t); on the first
// frame that reaches the duration they complete instead. The tween never emits the end value itself:
// users apply it in their completion handler. The first check is at the next frame, never inside the
// call, so a duration of 0 completes on the next frame.
#include <functional>
#include <memory>

#include "platform/FrameRuntime.h"
#include "platform/Math.h"
#include "platform/Owner.h"
#include "platform/tween/Ease.h"

namespace Velmora::Tweening {

// A running timer or tween. Cancel() stops it without completing; copies refer to the same one.
class TweenHandle {
public:
    TweenHandle() = default;
    void Cancel();
    bool IsActive() const;

private:
    friend class Tween;
    struct State {
        bool cancelled = false;
        bool done = false;
    };
    std::shared_ptr<State> state_;
};

class Tween {
public:
    // onTick gets elapsed / duration (below 1).
    static TweenHandle Timer(const Owner& owner, double duration, TimeKind time, std::function<void(float)> onTick,
                             std::function<void()> onCompleted);
    static TweenHandle Float(const Owner& owner, float from, float to, double duration, EaseType ease, TimeKind time,
                             std::function<void(float)> onValue, std::function<void()> onCompleted);
    static TweenHandle Vector(const Owner& owner, Vec3 from, Vec3 to, double duration, EaseType ease, TimeKind time,
                              std::function<void(Vec3)> onValue, std::function<void()> onCompleted);
    static TweenHandle Colour(const Owner& owner, Color from, Color to, double duration, EaseType ease, TimeKind time,
                              std::function<void(Color)> onValue, std::function<void()> onCompleted);
};

}  // namespace Velmora::Tweening
