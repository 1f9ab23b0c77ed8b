#pragma once
// The 30 fps frame runtime. Everything in the game runs on the main thread inside Step(): posted
// results from worker threads first, then every registered entry in registration order. Entries
// registered during a frame start on the next one.
//
// Delays and windows wait in a queue by due time and cost nothing on the frames in between; on the
// frame they fall due they run in their place in registration order among the every-frame work, just
// where they would run if each were looked at on every frame.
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

    // How delays and windows wait. Queued: by due time, looked at only when due. Polled: each is an
    // entry asked on every frame whether it is due. Both run the same work on the same frames in the
    // same order; Polled is the plain form, kept to check that (velmora-sim --poll-timers). Chosen
    // before the first delay or window is registered.
    enum class TimerStepping { Queued, Polled };
    void SetTimerStepping(TimerStepping stepping);
    TimerStepping Stepping() const { return stepping_; }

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
        EveryFrame(owner, [getter = std::move(getter), onChange = std::move(onChange), last = std::optional<T>()]() mutable {
            T value = getter();
            if (!last.has_value() || !(*last == value)) {
                last = value;
                onChange(value);
            }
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
    size_t EntryCount() const {
        return entries_.size() + pending_.size() + lateEntries_.size() + latePending_.size() + gameTimers_.size() +
               realTimers_.size();
    }

private:
    // An entry returns false when it is done.
    using Entry = std::function<bool()>;
    struct Slot {
        std::weak_ptr<const void> owner;
        uint64_t order = 0;  // registration order
        Callback every;      // runs on every frame; or
        Entry run;           // runs on every frame until it returns false
        bool Done() const { return !every && !run; }
    };
    // A delay (once) or a window (again every `window` seconds) waiting in its queue.
    struct Timer {
        std::weak_ptr<const void> owner;
        uint64_t order = 0;
        double due = 0;
        double window = 0;
        bool repeats = false;
        TimeKind kind = TimeKind::Game;
        Callback fn;
    };
    void Add(const Owner& owner, Entry run);
    void AddTimer(const Owner& owner, double seconds, double window, bool repeats, Callback fn, TimeKind kind);
    std::vector<Timer>& TimersOf(TimeKind kind) { return kind == TimeKind::Game ? gameTimers_ : realTimers_; }
    void TakeDueTimers();
    void RunTimer(Timer& timer);
    void DropOwnerlessTimers();
    void RunEntries(std::vector<Slot>& entries, std::vector<Slot>& pending, bool withTimers);
    double Now(TimeKind kind) const { return kind == TimeKind::Game ? gameTime_ : realTime_; }

    std::vector<Slot> entries_;
    std::vector<Slot> pending_;
    std::vector<Slot> lateEntries_;
    std::vector<Slot> latePending_;
    // Waiting timers, one heap per kind of time with the soonest due on top; and those due this frame.
    std::vector<Timer> gameTimers_;
    std::vector<Timer> realTimers_;
    std::vector<Timer> due_;
    TimerStepping stepping_ = TimerStepping::Queued;
    uint64_t nextOrder_ = 0;
    uint64_t timersRegistered_ = 0;
    uint64_t ownersReleasedSeen_ = 0;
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
