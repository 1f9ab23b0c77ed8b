#pragma once
// The 30 fps frame runtime. Everything in the game runs on the main thread inside Step(): posted
// results from worker threads first, then every registered entry in registration order. Entries
// registered during a frame start on the next one.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/Owner.h"

namespace Velmora {

enum class TimeKind { Game, Real };

// Lets worker threads hand results to the main thread; drained at the start of each frame.
class MainThreadDispatcher {
public:
    void Post(std::function<void()> fn);
    void Drain();
    bool HasPending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
};

class FrameRuntime {
public:
    static constexpr int kFrameRate = 30;
    static constexpr double kFrameDelta = 1.0 / kFrameRate;
    using Callback = std::function<void()>;

    // Runs fn on every frame from the next one on.
    void EveryFrame(const Owner& owner, Callback fn);
    // Runs fn on every frame from the next one on, until it returns false (tweens and timers).
    void EveryFrameWhile(const Owner& owner, std::function<bool()> fn) { Add(owner, std::move(fn)); }
    // Runs fn on every frame from the next one on, after all other entries of the frame: for work that
    // must see the frame's every change (the battle camera rig placing the camera on its targets).
    void LateEveryFrame(const Owner& owner, Callback fn);
    // Runs fn once, on the next frame.
    void NextFrame(const Owner& owner, Callback fn);
    // Runs fn once, on the first frame at which `seconds` of the given time have passed.
    void Delay(const Owner& owner, double seconds, Callback fn, TimeKind kind = TimeKind::Game);
    // Runs fn on the first frame after each window of `seconds` (the first window starts now).
    void EveryWindow(const Owner& owner, double seconds, Callback fn, TimeKind kind = TimeKind::Game);
    // Calls onChange on the next frame with the current value, then on every frame whose value
    // differs from the previous frame's.
    template <class T>
    void Watch(const Owner& owner, std::function<T()> getter, std::function<void(const T&)> onChange) {
        auto last = std::make_shared<std::optional<T>>();
        Add(owner, [getter = std::move(getter), onChange = std::move(onChange), last] {
            T value = getter();
            if (!last->has_value() || !(**last == value)) {
                *last = value;
                onChange(value);
            }
            return true;
        });
    }

    // One frame: `realDelta` seconds of real time passed (game time advances by realDelta × TimeScale).
    void Step(double realDelta);

    double GameTime() const { return gameTime_; }
    double RealTime() const { return realTime_; }
    double DeltaTime() const { return deltaTime_; }
    double UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    float TimeScale() const { return timeScale_; }
    void SetTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
    int64_t FrameCount() const { return frameCount_; }
    MainThreadDispatcher& Dispatcher() { return dispatcher_; }
    size_t EntryCount() const { return entries_.size() + pending_.size() + lateEntries_.size() + latePending_.size(); }

private:
    // An entry returns false when it is done.
    using Entry = std::function<bool()>;
    struct Slot {
        std::weak_ptr<const void> owner;
        Entry run;
    };
    void Add(const Owner& owner, Entry run);
    static void RunEntries(std::vector<Slot>& entries, std::vector<Slot>& pending);
    double Now(TimeKind kind) const { return kind == TimeKind::Game ? gameTime_ : realTime_; }

    std::vector<Slot> entries_;
    std::vector<Slot> pending_;
    std::vector<Slot> lateEntries_;
    std::vector<Slot> latePending_;
    MainThreadDispatcher dispatcher_;
    double gameTime_ = 0;
    double realTime_ = 0;
    double deltaTime_ = 0;
    double unscaledDeltaTime_ = 0;
    float timeScale_ = 1.0f;
    int64_t frameCount_ = 0;
};

// "At most once per N seconds": the first call passes, later calls pass only once N seconds have
// gone by since the last one that passed.
class ThrottleFirst {
public:
    explicit ThrottleFirst(double seconds) : seconds_(seconds) {}
    bool Pass(double now) {
        if (last_ && now - *last_ < seconds_) return false;
        last_ = now;
        return true;
    }

private:
    double seconds_;
    std::optional<double> last_;
};

// "At most once per N frames".
class FrameThrottle {
public:
    explicit FrameThrottle(int64_t frames) : frames_(frames) {}
    bool Pass(int64_t frame) {
        if (last_ && frame - *last_ < frames_) return false;
        last_ = frame;
        return true;
    }

private:
    int64_t frames_;
    std::optional<int64_t> last_;
};

}  // namespace Velmora
