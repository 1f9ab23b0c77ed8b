#include "platform/FrameRuntime.h"

#include <algorithm>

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

void FrameRuntime::Add(const Owner& owner, Entry run) { pending_.push_back({owner.Token(), std::move(run)}); }

void FrameRuntime::EveryFrame(const Owner& owner, Callback fn) {
    Add(owner, [fn = std::move(fn)] {
        fn();
        return true;
    });
}

void FrameRuntime::LateEveryFrame(const Owner& owner, Callback fn) {
    latePending_.push_back({owner.Token(), [fn = std::move(fn)] {
                                fn();
                                return true;
                            }});
}

void FrameRuntime::NextFrame(const Owner& owner, Callback fn) {
    Add(owner, [fn = std::move(fn)] {
        fn();
        return false;
    });
}

void FrameRuntime::Delay(const Owner& owner, double seconds, Callback fn, TimeKind kind) {
    const double due = Now(kind) + seconds;
    Add(owner, [this, due, kind, fn = std::move(fn)] {
        if (Now(kind) + kDueEpsilon < due) return true;
        fn();
        return false;
    });
}

void FrameRuntime::EveryWindow(const Owner& owner, double seconds, Callback fn, TimeKind kind) {
    auto next = std::make_shared<double>(Now(kind) + seconds);
    Add(owner, [this, next, seconds, kind, fn = std::move(fn)] {
        const double now = Now(kind);
        if (now + kDueEpsilon < *next) return true;
        // Skip whole windows that passed inside one long frame: one call per frame at most.
        while (*next <= now + kDueEpsilon) *next += seconds;
        fn();
        return true;
    });
}

void FrameRuntime::Step(double realDelta) {
    ++frameCount_;
    unscaledDeltaTime_ = realDelta;
    deltaTime_ = realDelta * timeScale_;
    realTime_ += unscaledDeltaTime_;
    gameTime_ += deltaTime_;

    dispatcher_.Drain();

    RunEntries(entries_, pending_);
    if (!lateEntries_.empty() || !latePending_.empty()) RunEntries(lateEntries_, latePending_);
}

void FrameRuntime::RunEntries(std::vector<Slot>& entries, std::vector<Slot>& pending) {
    entries.insert(entries.end(), std::make_move_iterator(pending.begin()), std::make_move_iterator(pending.end()));
    pending.clear();
    // Index loop: entries may register new work (into pending) while running.
    const size_t count = entries.size();
    for (size_t i = 0; i < count; ++i) {
        Slot& slot = entries[i];
        if (!slot.run) continue;
        if (slot.owner.expired()) {
            slot.run = nullptr;
            continue;
        }
        // Move out first: the entry may cancel its own owner while it runs.
        Entry run = std::move(slot.run);
        if (run() && !entries[i].owner.expired()) entries[i].run = std::move(run);
    }
    std::erase_if(entries, [](const Slot& s) { return !s.run; });
}

}  // namespace Velmora
