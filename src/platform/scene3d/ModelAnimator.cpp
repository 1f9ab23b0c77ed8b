/*
 * Plays one named state of a model at a time. Play poses the model at time 0 and fires the events
 * due there; the per-frame update then advances the clock, fires the events it passed and poses
 * the model again. When a non-looping state runs out, the end listener is told first, and the
 * follow-up state starts only if that listener did not start one itself.
 */
#include "platform/scene3d/ModelAnimator.h"

#include <algorithm>
#include <cmath>

#include "platform/Log.h"
#include "platform/Runtime.h"

namespace Velmora::Spatial {
namespace {
// Frame deltas do not sum to whole seconds exactly; a state's end counts as reached within this margin,
// as the frame runtime's delays do.
constexpr double kDueEpsilon = 1e-7;
}  // namespace

// The frame work is registered under the model, so destroying that node stops the updates; the
// callback captures this, so the animator must stay alive and in place until then.
ModelAnimator::ModelAnimator(Node3D& model) : model_(model) {
    Runtime::Current().Frames().EveryFrame(model_, [this] { Update(Runtime::Current().Frames().DeltaTime()); });
}

void ModelAnimator::AddState(std::string name, ModelClip clip) {
    states_.push_back({std::move(name), std::move(clip)});
}

void ModelAnimator::AddTrigger(std::string trigger, std::string state) {
    triggers_.emplace_back(std::move(trigger), std::move(state));
}

// The first match wins, so a second state added under the same name is not reached.
const ModelAnimator::State* ModelAnimator::FindState(std::string_view name) const {
    for (const auto& s : states_) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

void ModelAnimator::Play(std::string_view name) {
    const State* state = FindState(name);
    if (state == nullptr) {
        Log::Get("scene").warn("model {}: no animation state {}", model_.Name(), name);
        return;
    }
    current_ = state->name;
    time_ = 0;
    ended_ = false;
    if (state->clip.pose) state->clip.pose(model_, 0);
    FireEvents(state->clip, -1, 0);
}

void ModelAnimator::SetTrigger(std::string_view trigger) {
    for (const auto& [name, state] : triggers_) {
        if (name == trigger) {
            Play(state);
            return;
        }
    }
    Log::Get("scene").warn("model {}: no trigger {}", model_.Name(), trigger);
}

void ModelAnimator::FireEvents(const ModelClip& clip, double from, double to) {
    // Events in (from, to]; the start of a state (from < 0) includes time 0.
    for (const auto& [at, name] : clip.events) {
        if (at > from && at <= to && onEvent_) onEvent_(name);
    }
}

void ModelAnimator::Update(double delta) {
    const State* state = FindState(current_);
    if (state == nullptr || ended_) return;
    const ModelClip& clip = state->clip;
    const double before = time_;
    time_ += delta * speed_;
    // With length 1, a clock of 0.99999995 already counts as the end.
    if (time_ + kDueEpsilon < clip.length) {
        FireEvents(clip, before, time_);
        if (clip.pose) clip.pose(model_, time_);
        return;
    }
    FireEvents(clip, before, clip.length);
    if (clip.loop && clip.length > 0) {
        // The time past the end carries over: length 1, 0.9 plus 0.3 gives 1.2, so events in (0.9,
        // 1] fire first, then those from 0 to 0.2. The max covers a clock that ended just short of
        // the length through the margin.
        time_ = std::fmod(std::max(0.0, time_ - clip.length), clip.length);
        FireEvents(clip, -1, time_);
        if (clip.pose) clip.pose(model_, time_);
        return;
    }
    time_ = clip.length;
    if (clip.pose) clip.pose(model_, time_);
    ended_ = true;
    // Copies, because the listener may call Play, which changes current_, or AddState, which may
    // move the states that clip refers to.
    const std::string ended = current_;
    const std::string next = clip.next;
    if (onStateEnd_) onStateEnd_(ended);
    // A listener may have started another state already.
    if (!next.empty() && current_ == ended && ended_) Play(next);
}

}  // namespace Velmora::Spatial
