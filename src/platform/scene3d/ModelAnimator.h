#pragma once
// Named animation states of a model ("Idle", "Attack", "Damage" …): each state poses the model over
// its length, may loop, may name the state that follows it, and may carry named events at given
// times. Triggers jump to the state they lead to. State ends and events are reported to listeners.
// Runs on game time, scaled by the animator's speed.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene3d/Node3D.h"

namespace Velmora::Spatial {

struct ModelClip {
    double length = 1;
    bool loop = false;
    std::string next;  // played when a non-looping state ends; empty: hold the last pose
    // Poses the model at a time in 0..length seconds.
    std::function<void(Node3D&, double)> pose;
    std::vector<std::pair<double, std::string>> events;  // (time in seconds, event name)
};

class ModelAnimator {
public:
    explicit ModelAnimator(Node3D& model);

    void AddState(std::string name, ModelClip clip);
    void AddTrigger(std::string trigger, std::string state);
    // Plays a state from its start (an unknown name is logged and ignored).
    void Play(std::string_view state);
    void SetTrigger(std::string_view trigger);
    void SetSpeed(float speed) { speed_ = speed < 0 ? 0 : speed; }
    float Speed() const { return speed_; }
    const std::string& CurrentState() const { return current_; }
    // Seconds into the current state.
    double StateTime() const { return time_; }
    void SetStateEndListener(std::function<void(const std::string&)> fn) { onStateEnd_ = std::move(fn); }
    void SetEventListener(std::function<void(const std::string&)> fn) { onEvent_ = std::move(fn); }

private:
    struct State {
        std::string name;
        ModelClip clip;
    };
    const State* FindState(std::string_view name) const;
    void Update(double delta);
    void FireEvents(const ModelClip& clip, double from, double to);

    Node3D& model_;
    std::vector<State> states_;
    std::vector<std::pair<std::string, std::string>> triggers_;
    std::string current_;
    double time_ = 0;
    float speed_ = 1;
    bool ended_ = false;
    std::function<void(const std::string&)> onStateEnd_;
    std::function<void(const std::string&)> onEvent_;
};

}  // namespace Velmora::Spatial
