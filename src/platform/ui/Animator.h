#pragma once
// Named animation states of a node ("Show", "Hide", "Ready" …). Playing a state starts it from the
// beginning and replaces the one playing; when a state reaches its end, its end callback and the
// animator's state-end listener run (a replaced state reports no end). UI states run on real time
// unless told otherwise, so the battle's slow motion does not slow the menus.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/FrameRuntime.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace Velmora::UI {

class Node;

struct AnimationTrack {
    enum class Property : uint8_t { Alpha, Scale, OffsetX, OffsetY };
    Property property = Property::Alpha;
    float from = 0;
    float to = 1;
    Tweening::EaseType ease = Tweening::EaseType::Linear;
};

struct AnimationClip {
    double duration = 0.2;
    std::vector<AnimationTrack> tracks;
    bool hideAtEnd = false;  // switch the node off when the state ends ("Hide")
    bool loop = false;       // starts over at its end and never ends (idle pulses)
};

class Animator {
public:
    explicit Animator(Node& node) : node_(node) {}

    void AddState(std::string name, AnimationClip clip);
    bool HasState(std::string_view name) const;
    // Plays a state from its start; onEnd runs when it ends. An unknown state is logged and ignored.
    void Play(std::string_view name, std::function<void()> onEnd = {});
    // The state last played ("" before any), whether it still runs, and how far it got (0..1).
    const std::string& CurrentState() const { return current_; }
    bool IsPlaying() const { return running_.IsActive(); }
    float NormalizedTime() const { return normalized_; }
    void SetTimeKind(TimeKind time) { time_ = time; }
    void SetStateEndListener(std::function<void(const std::string&)> listener) { listener_ = std::move(listener); }

private:
    struct State {
        std::string name;
        AnimationClip clip;
    };
    void Apply(const AnimationClip& clip, float t);

    Node& node_;
    std::vector<State> states_;
    std::string current_;
    float normalized_ = 0;
    TimeKind time_ = TimeKind::Real;
    Tweening::TweenHandle running_;
    std::function<void(const std::string&)> listener_;
};

}  // namespace Velmora::UI
