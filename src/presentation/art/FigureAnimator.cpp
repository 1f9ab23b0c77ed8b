/*
 * Turns a state name and a game time into joint angles. A table ties each name to a pose function
 * and a length, and the animator looks the name up, converts game time to the state's own time and
 * calls the function. Play and SetSpeed move the time base, while CurrentState and PoseAt also
 * change the animator, because asking is what sends a finished state back to idle. PoseAt stores
 * what it returns, and the next switch blends from that stored pose.
 */
#include "presentation/art/FigureAnimator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "platform/Log.h"

namespace Velmora::Art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The clamp lets Span be asked about times outside its window: before it the result stays 0, after
// it 1. The curve is flat at both ends, so joints start and stop without a jerk; a quarter of the
// way in gives about 0.16.
float Smooth(float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}
// 0 → 1 over [a, b] of t, smoothly.
float Span(float t, float a, float b) { return Smooth((t - a) / (b - a)); }
Vec3 L(Vec3 a, Vec3 b, float t) { return a + (b - a) * t; }

using PoseFn = FigurePose (*)(float t);

// Breathing repeats after 2.4 seconds and the head's roll after 4.8, so the loop closes every 4.8.
// At time 0 all the sines are 0, which is why other poses take Idle(0) as a still stance to build
// on.
FigurePose Idle(float t) {
    FigurePose p;
    const float breath = std::sin(t * 2 * kPi / 2.4f);
    p.offset.y = 0.012f * breath;
    p.hips = {2, 0, 0};
    p.head = {-2 + 2 * breath, 0, 3 * std::sin(t * 2 * kPi / 4.8f)};
    p.armL = {4 * breath, 0, -10 - 3 * breath};
    p.armR = {-4 * breath, 0, 10 + 3 * breath};
    return p;
}

FigurePose Atk1(float t) {
    // Wind up, throw with the right arm, follow through.
    FigurePose p = Idle(0);
    const float wind = Span(t, 0, 0.2f), throwing = Span(t, 0.2f, 0.34f), back = Span(t, 0.42f, 0.7f);
    // The nested blends run in time order, each starting from the result of the one inside it. The
    // arm's pitch reaches 45 at 0.2 s and -115 at 0.34 s, holds there until 0.42 s and is back at
    // 0 at 0.7 s, the state's length.
    p.armR = L(L(L({0, 0, 10}, {45, 0, 25}, wind), {-115, 0, 8}, throwing), {0, 0, 10}, back);
    p.armL = L(L({0, 0, -10}, {-35, 0, -30}, wind), {0, 0, -10}, back);
    p.hips = L(L(L({2, 0, 0}, {-6, -18, 0}, wind), {12, 14, 0}, throwing), {2, 0, 0}, back);
    p.head = L(L({0, 0, 0}, {4, 12, 0}, wind), {0, 0, 0}, back);
    p.legL = 12 * std::sin(kPi * Span(t, 0.1f, 0.5f));
    p.legR = -10 * std::sin(kPi * Span(t, 0.1f, 0.5f));
    return p;
}

FigurePose Shot(float t) {
    // A step into a two-handed aim, held with a small sway.
    FigurePose p = Idle(t);
    const float in = Span(t, 0, 0.35f);
    const float sway = std::sin(t * 3.0f) * 3;
    p.armR = L(p.armR, {-92 + sway, 0, 4}, in);
    p.armL = L(p.armL, {-70 - sway, 0, -14}, in);
    p.hips = L(p.hips, {8, 10, 0}, in);
    p.legL = 14 * in;
    p.legR = -8 * in;
    return p;
}

FigurePose SpellCard(float t) {
    // Arms raised high, lifted off the ground, turning slowly, hovering.
    FigurePose p = Idle(t);
    const float in = Span(t, 0, 0.6f);
    p.armL = L(p.armL, {-165, 0, -25 - 6 * std::sin(t * 4)}, in);
    p.armR = L(p.armR, {-165, 0, 25 + 6 * std::sin(t * 4)}, in);
    p.head = L(p.head, {-14, 0, 0}, in);
    // This replaces the idle bob; scaling by the blend-in makes the figure rise from the ground,
    // then hover between 0.30 and 0.40.
    p.offset.y = (0.35f + 0.05f * std::sin(t * 2.5f)) * in;
    p.legL = -8 * in;
    p.legR = 6 * in;
    return p;
}

FigurePose Cast(float t) {
    FigurePose p = Idle(t);
    const float in = Span(t, 0, 0.3f);
    p.armL = L(p.armL, {-80, 0, 12}, in);
    p.armR = L(p.armR, {-80, 0, -12}, in);
    p.hips = L(p.hips, {6, 0, 0}, in);
    return p;
}

FigurePose Jump(float t) {
    FigurePose p = Idle(0);
    // Each product is one pulse, rising in its first window and falling in its second: a dip
    // before take-off, deepest at 0.15 s, and one on landing, deepest at 0.75 s.
    const float crouch =
        Span(t, 0, 0.15f) * (1 - Span(t, 0.15f, 0.25f)) + Span(t, 0.65f, 0.75f) * (1 - Span(t, 0.75f, 0.9f));
    const float air = t > 0.2f && t < 0.7f ? std::sin(kPi * (t - 0.2f) / 0.5f) : 0.0f;
    p.offset.y = -0.08f * crouch + 0.55f * air;
    p.armL = {-150 * air, 0, -20};
    p.armR = {-150 * air, 0, 20};
    p.legL = p.legR = 25 * crouch - 20 * air;
    p.hips = {10 * crouch, 0, 0};
    return p;
}

FigurePose Spin(float t) {
    FigurePose p = Idle(0);
    p.yaw = 360 * Smooth(t / 0.9f);
    p.armL = {0, 0, -70 * std::sin(kPi * std::clamp(t / 0.9f, 0.0f, 1.0f))};
    p.armR = {0, 0, 70 * std::sin(kPi * std::clamp(t / 0.9f, 0.0f, 1.0f))};
    return p;
}

FigurePose Bow(float t) {
    FigurePose p = Idle(0);
    // The bow is fully down from 0.35 to 0.8 s and upright again at 1.2 s, when the state ends.
    const float k = Span(t, 0, 0.35f) * (1 - Span(t, 0.8f, 1.2f));
    p.hips = {32 * k, 0, 0};
    p.head = {12 * k, 0, 0};
    p.armL = {-20 * k, 0, -6};
    p.armR = {-20 * k, 0, 6};
    return p;
}

FigurePose Victory(float t) {
    FigurePose p = Idle(t);
    const float hop = std::abs(std::sin(t * kPi / 0.75f));
    p.offset.y = 0.12f * hop;
    p.armR = {-165, 0, 15 + 20 * std::sin(t * 8)};
    p.armL = {-20, 0, -25};
    p.head = {-8, 0, 6 * std::sin(t * 4)};
    return p;
}

FigurePose Charge(float t) {
    FigurePose p = Idle(0);
    const float in = Span(t, 0, 0.3f);
    const float shiver = std::sin(t * 60) * 1.5f * in;
    p.offset.y = -0.06f * in;
    p.hips = {-10 * in + shiver, 0, 0};
    p.armL = {50 * in, 0, -35 * in};
    p.armR = {50 * in, 0, 35 * in};
    p.legL = 18 * in;
    p.legR = -14 * in;
    return p;
}

// Lengths are in state time, so the playing speed scales them: at speed 2 a length of 0.7 is over
// in 0.35 s of game time.
struct StateDef {
    const char* name;
    PoseFn pose;
    double length;  // 0: loops or holds until replaced
};

// The array size must match the number of rows, since a spare row would hold a null name and Find
// compares against every row it reaches. The idle row must stay, as finished states fall back to
// it.
constexpr std::array<StateDef, 12> kStates{{
    {FigureAnimator::kIdle, Idle, 0},
    {"Atk1", Atk1, 0.7},
    {"Shot", Shot, 0},
    {"SpellCard", SpellCard, 0},
    {"Cast", Cast, 0},
    {"Jump", Jump, 0.9},
    {"Spin", Spin, 0.9},
    {"Bow", Bow, 1.2},
    {"Victory", Victory, 0},
    {"Charge", Charge, 0},
    // The names the characters' camera-work records use for the skill pose and the victory pose.
    {"Skill", Shot, 0},
    {"Win", Victory, 0},
}};

const StateDef* Find(std::string_view name) {
    for (const auto& s : kStates) {
        if (name == s.name) return &s;
    }
    return nullptr;
}

float Lerp1(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

FigurePose FigurePose::Lerp(const FigurePose& a, const FigurePose& b, float t) {
    FigurePose p;
    p.offset = L(a.offset, b.offset, t);
    p.yaw = Lerp1(a.yaw, b.yaw, t);
    p.hips = L(a.hips, b.hips, t);
    p.head = L(a.head, b.head, t);
    p.armL = L(a.armL, b.armL, t);
    p.armR = L(a.armR, b.armR, t);
    p.legL = Lerp1(a.legL, b.legL, t);
    p.legR = Lerp1(a.legR, b.legR, t);
    return p;
}

bool FigureAnimator::HasState(std::string_view name) { return Find(name) != nullptr; }

double FigureAnimator::StateLength(std::string_view name) {
    const StateDef* s = Find(name);
    return s != nullptr ? s->length : 0;
}

// The pose shown last may itself be half blended, so switching in the middle of a blend causes no
// jump. The speed is kept.
void FigureAnimator::Switch(std::string_view name, double now) {
    blendPose_ = lastPose_;
    blendFrom_ = now;
    state_ = std::string(name);
    base_ = now;
    stateTimeAtBase_ = 0;
}

// Playing the current state again restarts it. The check also protects PoseAt, which uses the
// table row without testing for null.
void FigureAnimator::Play(std::string_view name, double now) {
    if (!HasState(name)) {
        Log::Get("art").warn("figure animation state not found: {}", name);
        return;
    }
    Switch(name, now);
}

// The time reached so far is banked at the old speed before the new one is stored, otherwise the
// past would be rescaled. Going from speed 1 to 2 at 0.3 s gives 0.5 s of state time 0.1 s later.
// Negative speeds become 0, which freezes the state.
void FigureAnimator::SetSpeed(float speed, double now) {
    stateTimeAtBase_ = StateTime(now);
    base_ = now;
    speed_ = std::max(speed, 0.0f);
}

// Idle is started at the moment the state ran out, not at the time of asking. A 0.7 s state begun
// at 10 with speed 2 ended at 10.35, so asking at 10.4 finds the blend already a third done.
const std::string& FigureAnimator::CurrentState(double now) {
    const double length = StateLength(state_);
    if (length > 0 && StateTime(now) >= length) {
        // Back to idle from where the timed state ended.
        const double endedAt = speed_ > 0 ? base_ + (length - stateTimeAtBase_) / speed_ : now;
        Switch(kIdle, endedAt);
    }
    return state_;
}

FigurePose FigureAnimator::PoseAt(double now, bool floating) {
    const StateDef* s = Find(CurrentState(now));
    FigurePose pose = s->pose(static_cast<float>(StateTime(now)));
    // The bob follows game time, not state time, so it carries on through switches and speed
    // changes.
    if (floating) pose.offset.y += 0.14f + 0.05f * std::sin(static_cast<float>(now) * 2.2f);
    if (blendFrom_ >= 0) {
        const double t = (now - blendFrom_) / kBlendSeconds;
        if (t >= 1) {
            blendFrom_ = -1;
        } else {
            pose = FigurePose::Lerp(blendPose_, pose, Smooth(static_cast<float>(std::max(t, 0.0))));
        }
    }
    // Stored after the lift and the blend, so the next switch starts from exactly what was
    // returned.
    lastPose_ = pose;
    return pose;
}

}  // namespace Velmora::Art
