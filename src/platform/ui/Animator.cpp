/*
 * Plays named clips on a node by writing interpolated track values into its alpha, scale and
 * animation offset. Play looks the state up, applies its first frame at once and starts a timer
 * whose ticks go through Apply. On completion a looping clip is played again, while any other gets
 * its end values and then its callbacks.
 */
#include "platform/ui/Animator.h"

#include "platform/Log.h"
#include "platform/ui/Node.h"

namespace Velmora::UI {

void Animator::AddState(std::string name, AnimationClip clip) {
    // Replacing in place keeps names unique; a run already under way continues with its own copy
    // of the old clip.
    for (auto& s : states_) {
        if (s.name == name) {
            s.clip = std::move(clip);
            return;
        }
    }
    states_.push_back({std::move(name), std::move(clip)});
}

bool Animator::HasState(std::string_view name) const {
    for (const auto& s : states_) {
        if (s.name == name) return true;
    }
    return false;
}

void Animator::Apply(const AnimationClip& clip, float t) {
    for (const auto& track : clip.tracks) {
        const float v = track.from + (track.to - track.from) * Tweening::Ease(track.ease, t);
        switch (track.property) {
            case AnimationTrack::Property::Alpha:
                node_.SetAlpha(v);
                break;
            case AnimationTrack::Property::Scale:
                node_.SetScale(v);
                break;
            case AnimationTrack::Property::OffsetX:
                // The offset is set as a pair, so the other axis is read back to let X and Y
                // tracks combine.
                node_.SetAnimationOffset({v, node_.AnimationOffset().y});
                break;
            case AnimationTrack::Property::OffsetY:
                node_.SetAnimationOffset({node_.AnimationOffset().x, v});
                break;
        }
    }
}

void Animator::Play(std::string_view name, std::function<void()> onEnd) {
    const State* state = nullptr;
    for (const auto& s : states_) {
        if (s.name == name) state = &s;
    }
    if (state == nullptr) {
        Log::Get("ui").warn("node {}: no animation state {}", node_.Path(), name);
        return;
    }
    // Stops the old timer so two clips never write to the node together; an unknown name has
    // returned before this and leaves the current run alone.
    running_.Cancel();
    current_ = state->name;
    normalized_ = 0;
    node_.SetVisible(true);
    const AnimationClip clip = state->clip;
    Apply(clip, 0);
    const std::string stateName = state->name;
    running_ = Tweening::Tween::Timer(
        node_, clip.duration, time_,
        [this, clip](float t) {
            normalized_ = t;
            Apply(clip, t);
        },
        [this, clip, stateName, onEnd = std::move(onEnd)] {
            if (clip.loop) {
                // Looks the state up by name again, so a clip replaced meanwhile is picked up at
                // the next round.
                Play(stateName);
                return;
            }
            normalized_ = 1;
            Apply(clip, 1);
            // Hidden before the callbacks run, so a handler that shows the node again has the last
            // word.
            if (clip.hideAtEnd) node_.SetVisible(false);
            if (onEnd) onEnd();
            if (listener_) listener_(stateName);
        });
}

}  // namespace Velmora::UI
