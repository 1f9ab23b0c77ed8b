/*
 * Turns a list of camera actions into delayed calls and tweens that write straight into the battle
 * camera rig. Execute stores the focus, puts the rig into a known state and schedules both the end
 * of the run and the actions; when an action's delay is over, Perform either changes the rig,
 * starts a tween on it or calls a hook. Positions in the data are relative to the focus and pass
 * through RelativeToFocus before they reach the rig. The tweens hold pointers into the rig, so it
 * has to outlive them.
 */
#include "battle/CameraWorkExecutor.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/tween/Tween.h"

namespace CameraWork {

using Velmora::Runtime;
using Velmora::TimeKind;
using Velmora::Tweening::EaseType;
using Velmora::Tweening::Tween;

namespace {

// Used for tweens only; the delays before actions run on real time.
TimeKind Clock(const CameraWork& action) { return action.isRealTime ? TimeKind::Real : TimeKind::Game; }

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

float AngleDegrees(Vec3 a, Vec3 b) {
    // Rounding can push the dot product of two unit vectors slightly past 1, where acos would
    // return NaN.
    const float d = std::clamp(a.Normalized().Dot(b.Normalized()), -1.0f, 1.0f);
    return std::acos(d) * 180.0f / std::numbers::pi_v<float>;
}

}  // namespace

// Builds the focus's own axes from its forward direction, which must not point straight up or
// down, since the cross product with up is then zero. With the focus at (2, 0, 5) facing +z, the
// vector (1, 2, 3) lands at (3, 2, 8).
Vec3 CameraWorkExecutor::RelativeToFocus(Vec3 v) const {
    const Vec3 up{0, 1, 0};
    const Vec3 forward = focus_.forward.Normalized();
    const Vec3 right = up.Cross(forward).Normalized();
    const Vec3 trueUp = forward.Cross(right);
    return focus_.position + right * v.x + trueUp * v.y + forward * v.z;
}

CameraWorkExecutor::~CameraWorkExecutor() {
    // A finished run has already restored the time scale, so this acts only on an interrupted one,
    // and only while a runtime still exists.
    if (runs_ > 0 && Runtime::HasCurrent()) Runtime::Current().Frames().SetTimeScale(1);
}

// Leaves the filter, the shake and the camera points alone, so the filter stays as the last action
// left it until the next Execute clears it.
void CameraWorkExecutor::Reset() {
    rig_.FieldOfView() = 60;
    rig_.LocalRoll() = 0;
    Runtime::Current().Frames().SetTimeScale(1);
}

void CameraWorkExecutor::Execute(Focus focus, const CameraWorkObject& cameraWorkObject,
                                 std::function<void()> onCompleted) {
    focus_ = focus;
    rig_.FilterColor() = {0, 0, 0, 0};
    rig_.FilterVisible() = false;
    Reset();
    // A count rather than a flag, so that with overlapping runs IsRunning holds until the last one
    // has ended.
    ++runs_;
    auto& frames = Runtime::Current().Frames();
    // Timed on real time, so an action that slows or stops game time cannot hold up the end of the
    // run.
    frames.Delay(
        *this, cameraWorkObject.cameraWorkLength,
        [this, onCompleted = std::move(onCompleted)] {
            // The count and the rig are settled before the callback, so it sees this run as over
            // and can start another without having that one reset afterwards.
            --runs_;
            Reset();
            if (onCompleted) onCompleted();
        },
        TimeKind::Real);
    // All actions are scheduled at once; equal delays fire in list order on the same frame.
    for (const CameraWork& action : cameraWorkObject.cameraWorkList) {
        if (!action.isActive) continue;
        // The action is captured by value, so the caller's object need not live until the delay is
        // over.
        frames.Delay(
            *this, action.delayBeforeStart, [this, action] { Perform(action); }, TimeKind::Real);
    }
}

void CameraWorkExecutor::Move(const CameraWork& action, Vec3& target) {
    // The current position is read when the action fires, not when it is scheduled, so a move can
    // carry on from where an earlier one ended.
    const Vec3 from = (action.cameraFromPos.x == 0 && action.cameraFromPos.y == 0 && action.cameraFromPos.z == 0)
                          ? target
                          : RelativeToFocus(action.cameraFromPos);
    const Vec3 to = RelativeToFocus(action.cameraToPos);
    if (action.HasNoDuration()) {
        target = to;
        return;
    }
    Vec3* t = &target;
    if (action.cameraMoveType == CameraMoveType::Linear) {
        // The end callback writes the exact target, so no rounding from the interpolation remains.
        Tween::Float(
            *this, 0, 1, action.duration, action.easeType, Clock(action),
            [t, from, to](float f) { *t = from + (to - from) * f; }, [t, to] { *t = to; });
        return;
    }
    // An arc around the focus: radius, height and angle each run from the start to the end point.
    const Focus focus = focus_;
    // The focus's right is angle 0 of the arc and its forward is 90 degrees.
    const Vec3 right = Vec3{0, 1, 0}.Cross(focus.forward.Normalized()).Normalized();
    auto arc = [&](Vec3 p, float& y, float& r, float& angle) {
        y = p.y;
        const Vec3 flat{p.x - focus.position.x, 0, p.z - focus.position.z};
        r = std::sqrt(flat.Dot(flat));
        angle = AngleDegrees(right, Vec3{p.x - focus.position.x, -focus.position.y, p.z - focus.position.z});
        const float localZ = (p - focus.position).Dot(focus.forward.Normalized());
        // acos gives only 0 to 180, so points behind the focus are mirrored into the other half.
        // With the focus at the origin facing +z, (0, 0, 3) gives 90 and (0, 0, -3) gives 270.
        if (localZ <= 0) angle = 360 - angle;
    };
    float y0, r0, a0, y1, r1, a1;
    arc(from, y0, r0, a0);
    arc(to, y1, r1, a1);
    // Counter-clockwise needs a rising angle and clockwise a falling one, so a full turn is added
    // to the smaller end. From 270 to 90 counter-clockwise becomes 270 to 450; from 90 to 270
    // clockwise becomes 450 to 270.
    if (!action.isClockwise && a0 > a1) a1 += 360;
    if (action.isClockwise && a1 > a0) a0 += 360;
    const float k = std::numbers::pi_v<float> / 180.0f;
    a0 *= k;
    a1 *= k;
    auto place = [this, t, y0, r0, a0, y1, r1, a1](float f) {
        // Keeps an easing that overshoots from carrying the camera past either end of the arc.
        f = std::clamp(f, 0.0f, 1.0f);
        const float r = Lerp(r0, r1, f);
        // Heights are interpolated in world space, so the focus's height is taken off below
        // because RelativeToFocus adds it again.
        const float a = Lerp(a0, a1, f);
        // In the focus's frame: x along its right, z along its forward.
        *t = RelativeToFocus({r * std::cos(a), Lerp(y0, y1, f) - focus_.position.y, r * std::sin(a)});
    };
    Tween::Float(*this, 0, 1, action.duration, action.easeType, Clock(action), place, [t, to] { *t = to; });
}

void CameraWorkExecutor::Perform(const CameraWork& action) {
    switch (action.actionType) {
        case CameraWorkActionType::None:
            break;
        case CameraWorkActionType::CameraMove:
            Move(action, rig_.CameraPosition());
            break;
        case CameraWorkActionType::CameraAimMove:
            Move(action, rig_.CameraAim());
            break;
        case CameraWorkActionType::CameraZRotate: {
            float* roll = &rig_.LocalRoll();
            const float to = action.cameraZAngle;
            if (action.HasNoDuration()) {
                *roll = to;
            } else {
                Tween::Float(
                    *this, *roll, to, action.duration, action.easeType, Clock(action), [roll](float v) { *roll = v; },
                    [roll, to] { *roll = to; });
            }
            break;
        }
        case CameraWorkActionType::CameraShake: {
            Vec3* shake = &rig_.LocalShake();
            // The offset before the shake, put back when the tween ends.
            const Vec3 home = *shake;
            const float strength = action.cameraShakeStrength;
            // An interval below 1 would make the modulo below divide by zero or misbehave.
            const int interval = std::max(1, action.cameraShakeCountInterval);
            // Shared, because the update lambda is not mutable and could not count in a captured
            // int.
            auto counter = std::make_shared<int>(0);
            auto offset = [strength] {
                // Uniform in [-strength, +strength] from the game's one random source.
                return static_cast<float>(Runtime::Current().Random().Range(-1000, 1001)) / 1000.0f * strength;
            };
            Tween::Float(
                *this, 0, 1, action.duration, EaseType::Linear, Clock(action),
                [shake, home, interval, counter, offset](float) {
                    // Counts tween updates, not time: an interval of 3 picks a new offset on
                    // updates 0, 3 and 6 and holds it in between.
                    if (*counter % interval == 0) *shake = home + Vec3{offset(), offset(), offset()};
                    ++*counter;
                },
                [shake, home] { *shake = home; });
            break;
        }
        case CameraWorkActionType::CameraFov: {
            float* fov = &rig_.FieldOfView();
            const float to = action.fieldOfView;
            if (action.HasNoDuration()) {
                *fov = to;
            } else {
                Tween::Float(
                    *this, *fov, to, action.duration, action.easeType, Clock(action), [fov](float v) { *fov = v; },
                    [fov, to] { *fov = to; });
            }
            break;
        }
        case CameraWorkActionType::SetCameraPosAndAim:
            rig_.CameraPosition() = RelativeToFocus(action.cameraPos);
            rig_.CameraAim() = RelativeToFocus(action.cameraAimPos);
            break;
        case CameraWorkActionType::Animation:
            if (PlayFocusAnimation) PlayFocusAnimation(action.animationName, action.animationCallType);
            break;
        case CameraWorkActionType::AnimationSpeed:
            if (SetFocusAnimationSpeed) SetFocusAnimationSpeed(action.animationSpeed);
            break;
        // Holds until another such action or Reset, and also slows the tweens that run on game
        // time.
        case CameraWorkActionType::TimeScale:
            Runtime::Current().Frames().SetTimeScale(action.timeScale);
            break;
        case CameraWorkActionType::CameraFilterColor: {
            Color* color = &rig_.FilterColor();
            bool* visible = &rig_.FilterVisible();
            const Color to = action.filterToColor;
            // Shown before the tween starts, or a fade-in would stay unseen; the matching hide
            // waits for finish, so a fade-out is seen to its end.
            if (to.a > 0) *visible = true;
            auto finish = [color, visible, to] {
                *color = to;
                if (to.a == 0) *visible = false;
            };
            if (action.HasNoDuration()) {
                finish();
            } else {
                Tween::Colour(
                    *this, *color, to, action.duration, action.easeType, Clock(action),
                    [color](Color c) { *color = c; }, finish);
            }
            break;
        }
        case CameraWorkActionType::SkillNameUI:
            if (ShowSkillNameUI) ShowSkillNameUI();
            break;
        case CameraWorkActionType::SkillCutInUI:
            if (ShowSkillCutInUI) ShowSkillCutInUI();
            break;
        case CameraWorkActionType::DamageUI:
            if (ShowDamageUI) ShowDamageUI();
            break;
        case CameraWorkActionType::Voice:
            if (PlayCharaVoice) PlayCharaVoice(action.voiceType);
            break;
        case CameraWorkActionType::CharaTransparent:
            // The fade itself is left to the hook, which gets the duration and the choice of
            // clock.
            if (SetCharaTransparentAction)
                SetCharaTransparentAction(action.actionValue, action.duration, action.isRealTime);
            break;
        case CameraWorkActionType::ChangeCharaFace:
            if (ChangeCharaFaceAction) ChangeCharaFaceAction(action.textureName);
            break;
        case CameraWorkActionType::Sound:
        case CameraWorkActionType::Instantiate:
        case CameraWorkActionType::AnimationObject:
        case CameraWorkActionType::SwitchAnimationCamera:
        case CameraWorkActionType::InstantiateOnAnimation:
            // Effects, sounds and animated camera rigs come with content that the game does not have yet.
            Velmora::Log::Get("battle").debug("camera work action {} has no content to play",
                                              static_cast<int>(action.actionType));
            break;
    }
}

}  // namespace CameraWork
