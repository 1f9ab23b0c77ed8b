#include "platform/FrameRuntime.h"

#include <algorithm>

#include "platform/Verify.h"

namespace Velmora {
namespace {
// Frame deltas of 1/30 s do not add up to whole seconds exactly in binary; a due time counts as
// reached within this margin so that "1 s" is frame 30, not 31.
constexpr double kDueEpsilon = 1e-7;
}  // namespace

void MainThreadDispatcher::Post(std::function<void()> fn) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(fn));
}

void MainThreadDispatcher::Drain() {
    std::vector<std::function<void()>> work;
    {
        std::lock_guard lock(mutex_);
        work.swap(queue_);
    }
    for (auto& fn : work) fn();
}

bool MainThreadDispatcher::HasPending() const {
    std::lock_guard lock(mutex_);
    return !queue_.empty();
}

void FrameRuntime::SetTimerStepping(TimerStepping stepping) {
    // Timers already waiting one way cannot move to the other.
    VERIFY(timersRegistered_ == 0);
    stepping_ = stepping;
}

void FrameRuntime::Add(const Owner& owner, Entry run) {
    pending_.push_back({owner.Token(), nextOrder_++, nullptr, std::move(run)});
}

void FrameRuntime::EveryFrame(const Owner& owner, Callback fn) {
    pending_.push_back({owner.Token(), nextOrder_++, std::move(fn), nullptr});
}

void FrameRuntime::LateEveryFrame(const Owner& owner, Callback fn) {
    latePending_.push_back({owner.Token(), nextOrder_++, std::move(fn), nullptr});
}

void FrameRuntime::NextFrame(const Owner& owner, Callback fn) {
    Add(owner, [fn = std::move(fn)] {
        fn();
        return false;
    });
}

void FrameRuntime::Delay(const Owner& owner, double seconds, Callback fn, TimeKind kind) {
    AddTimer(owner, seconds, 0, false, std::move(fn), kind);
}

void FrameRuntime::EveryWindow(const Owner& owner, double seconds, Callback fn, TimeKind kind) {
    AddTimer(owner, seconds, seconds, true, std::move(fn), kind);
}

namespace {
// Heap order: the timer due last (and of those, registered last) sinks to the bottom.
template <class T>
bool DueAfter(const T& a, const T& b) {
    return a.due != b.due ? a.due > b.due : a.order > b.order;
}
}  // namespace

void FrameRuntime::AddTimer(const Owner& owner, double seconds, double window, bool repeats, Callback fn,
                            TimeKind kind) {
    ++timersRegistered_;
    const double due = Now(kind) + seconds;
    if (stepping_ == TimerStepping::Polled) {
        if (!repeats) {
            Add(owner, [this, due, kind, fn = std::move(fn)] {
                if (Now(kind) + kDueEpsilon < due) return true;
                fn();
                return false;
            });
            return;
        }
        auto next = std::make_shared<double>(due);
        Add(owner, [this, next, window, kind, fn = std::move(fn)] {
            const double now = Now(kind);
            if (now + kDueEpsilon < *next) return true;
            // Skip whole windows that passed inside one long frame: one call per frame at most.
            while (*next <= now + kDueEpsilon) *next += window;
            fn();
            return true;
        });
        return;
    }
    auto& timers = TimersOf(kind);
    timers.push_back({owner.Token(), nextOrder_++, due, window, repeats, kind, std::move(fn)});
    std::push_heap(timers.begin(), timers.end(), DueAfter<Timer>);
}

void FrameRuntime::TakeDueTimers() {
    for (TimeKind kind : {TimeKind::Game, TimeKind::Real}) {
        auto& timers = TimersOf(kind);
        const double now = Now(kind);
        while (!timers.empty() && !(now + kDueEpsilon < timers.front().due)) {
            std::pop_heap(timers.begin(), timers.end(), DueAfter<Timer>);
            due_.push_back(std::move(timers.back()));
            timers.pop_back();
        }
    }
    if (due_.size() > 1) {
        std::sort(due_.begin(), due_.end(), [](const Timer& a, const Timer& b) { return a.order < b.order; });
    }
}

void FrameRuntime::RunTimer(Timer& timer) {
    if (!timer.owner.expired()) {
        if (timer.repeats) {
            const double now = Now(timer.kind);
            // Skip whole windows that passed inside one long frame: one call per frame at most.
            while (timer.due <= now + kDueEpsilon) timer.due += timer.window;
        }
        timer.fn();
        if (timer.repeats && !timer.owner.expired()) {
            auto& timers = TimersOf(timer.kind);
            timers.push_back(std::move(timer));
            std::push_heap(timers.begin(), timers.end(), DueAfter<Timer>);
            return;
        }
    }
    timer.fn = nullptr;  // what it holds goes now, as a finished entry's would
}

void FrameRuntime::DropOwnerlessTimers() {
    const uint64_t released = Owner::ReleasedCount();
    if (released == ownersReleasedSeen_) return;
    ownersReleasedSeen_ = released;
    for (auto* timers : {&gameTimers_, &realTimers_}) {
        if (std::erase_if(*timers, [](const Timer& t) { return t.owner.expired(); }) > 0) {
            std::make_heap(timers->begin(), timers->end(), DueAfter<Timer>);
        }
    }
}

void FrameRuntime::Step(double realDelta) {
    ++frameCount_;
    unscaledDeltaTime_ = realDelta;
    deltaTime_ = realDelta * timeScale_;
    realTime_ += unscaledDeltaTime_;
    gameTime_ += deltaTime_;

    dispatcher_.Drain();

    TakeDueTimers();
    RunEntries(entries_, pending_, true);
    DropOwnerlessTimers();
    if (!lateEntries_.empty() || !latePending_.empty()) RunEntries(lateEntries_, latePending_, false);
}

void FrameRuntime::RunEntries(std::vector<Slot>& entries, std::vector<Slot>& pending, bool withTimers) {
    entries.insert(entries.end(), std::make_move_iterator(pending.begin()), std::make_move_iterator(pending.end()));
    pending.clear();
    // Index loop: entries may register new work (into pending and the timer queues) while running; the
    // entries themselves stay where they are until the sweep at the end, so they are called in place.
    const size_t count = entries.size();
    size_t nextDue = 0;
    for (size_t i = 0; i < count; ++i) {
        Slot& slot = entries[i];
        if (withTimers) {
            while (nextDue < due_.size() && due_[nextDue].order < slot.order) RunTimer(due_[nextDue++]);
        }
        if (slot.Done()) continue;
        if (slot.owner.expired()) {
            slot.every = nullptr;
            slot.run = nullptr;
            continue;
        }
        bool more = true;
        if (slot.every) {
            slot.every();
        } else {
            more = slot.run();
        }
        // The entry may have cancelled its own owner while it ran.
        if (!more || slot.owner.expired()) {
            slot.every = nullptr;
            slot.run = nullptr;
        }
    }
    if (withTimers) {
        while (nextDue < due_.size()) RunTimer(due_[nextDue++]);
        due_.clear();
    }
    std::erase_if(entries, [](const Slot& s) { return s.Done(); });
}

}  // namespace Velmora
