#pragma once
// The named animation states of a battle character's figure: the idle loop, the normal attack "Atk1",
// the skill poses "Shot" (also "Skill") and "SpellCard", and the poses camera-work sequences play by
// name ("Cast", "Jump", "Spin", "Bow", "Victory" or "Win", "Charge"). Each state is a pose as a
// function of its time; the animator keeps which state plays since when, and a pose is only worked
// out when a frame is drawn, so a headless run pays nothing per frame. Timed states go back to "Idle"
// at their end; a switch blends from the pose shown last over a short moment.
#include <string>
#include <string_view>

#include "platform/Math.h"

namespace Velmora::Art {

// The joint angles (degrees) and offsets of a figure: arms and legs swing about their roots, the
// body about the hips.
struct FigurePose {
    Vec3 offset;    // of the whole model
    float yaw = 0;  // turn of the whole model
    Vec3 hips;      // body rotation
    Vec3 head;
    Vec3 armL, armR;  // pitch < 0 raises an arm forwards; roll spreads it sideways
    float legL = 0, legR = 0;

    static FigurePose Lerp(const FigurePose& a, const FigurePose& b, float t);
};

class FigureAnimator {
public:
    static constexpr const char* kIdle = "Idle";
    static constexpr double kBlendSeconds = 0.15;

    static bool HasState(std::string_view name);
    // Seconds a timed state lasts; 0 for the states that loop or hold until replaced.
    static double StateLength(std::string_view name);

    // Plays a state from its start at game time `now`; an unknown state is logged and ignored.
    void Play(std::string_view name, double now);
    // Sequences' triggers: a trigger named like a state plays it.
    void SetTrigger(std::string_view name, double now) { Play(name, now); }
    void SetSpeed(float speed, double now);
    float Speed() const { return speed_; }

    // The state playing at `now` (a timed state that has run out is back at "Idle").
    const std::string& CurrentState(double now);
    // The pose at `now`. `floating` lifts the figure off the ground (figures without legs).
    FigurePose PoseAt(double now, bool floating);

private:
    double StateTime(double now) const { return stateTimeAtBase_ + (now - base_) * speed_; }
    void Switch(std::string_view name, double now);

    std::string state_ = kIdle;
    double base_ = 0;             // game time the state time was last re-based at
    double stateTimeAtBase_ = 0;  // the state's own time then
    double blendFrom_ = -1;       // game time the last switch happened (< 0: no blend)
    float speed_ = 1;
    FigurePose lastPose_;
    FigurePose blendPose_;
};

}  // namespace Velmora::Art
