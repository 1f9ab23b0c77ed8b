/*
 * Plays a camera-work sequence against unscaled time and turns each due action into a direct
 * change, a tween or a call to a hook. Execute resets the camera, queues the active actions in a
 * Run and registers a frame callback; that callback ends the run at its length and hands due
 * actions to Perform. Moves act on the position and aim targets, while roll, field of view and
 * shake act on the camera node itself. A generation number tells the newest run from older ones,
 * whose end must not reset a camera they no longer own. A spawned animation object can also lead
 * the targets, through FollowAnimationCamera.
 */
#include "presentation/camerawork/CameraWorkExecutor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/tween/Tween.h"

namespace CameraWork {

using Velmora::Color;
using Velmora::Mat4;
using Velmora::Runtime;
using Velmora::TimeKind;
using Velmora::Vec3;
using Velmora::Spatial::Node3D;
using Velmora::Tweening::Tween;

namespace {

// As the frame timer counts it: 1/30 s steps do not add up to whole seconds exactly.
constexpr double kDueEpsilon = 1e-7;
constexpr float kDefaultFieldOfView = 60;
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;

// Affects only how a tween advances; the delay before an action is always measured in unscaled
// time.
TimeKind ClockOf(const CameraWork& action) { return action.isRealTime ? TimeKind::Real : TimeKind::Game; }

Mat4 LookRotation(Vec3 forward) { return Mat4::RotationEuler(Node3D::LookRotation(forward)); }

// The first node named exactly `name`: the node itself, then its descendants depth first.
Node3D* FindInRig(Node3D& rig, const std::string& name) {
    // An action that leaves a name unset finds nothing, rather than matching a node that happens
    // to be unnamed.
    if (name.empty()) return nullptr;
    if (rig.Name() == name) return &rig;
    return rig.Find(name);
}

}  // namespace

// One run's schedule: the active actions still to fire, in list order, and the run's real-time clock.
struct CameraWorkExecutor::Run {
    // Shared ownership keeps the action list alive for as long as the frame callback holds the
    // run, even if the caller drops its own pointer.
    std::shared_ptr<const CameraWorkObject> object;
    // Indices into the object's cameraWorkList; an index leaves when its action falls due, so no
    // action fires twice in a run.
    std::vector<size_t> pending;
    double elapsed = 0;
    double nextDue = 0;  // the smallest delay among `pending`
    bool ended = false;
    int generation = 0;
    std::function<void()> onCompleted;

    // Must be called after each change to `pending`. The 0 for an empty list is no due time, so
    // callers test for emptiness first.
    void UpdateNextDue() {
        nextDue = pending.empty() ? 0 : object->cameraWorkList[pending.front()].delayBeforeStart;
        for (size_t i : pending) nextDue = std::min(nextDue, double{object->cameraWorkList[i].delayBeforeStart});
    }
};

// The targets and the camera are used in place and must outlive the executor. A null filterWorld
// is allowed: filter changes are then only recorded here.
CameraWorkExecutor::CameraWorkExecutor(Node3D& cameraPosTr, Node3D& cameraAimTr,
                                       Velmora::Spatial::CameraNode3D& cameraTr, Velmora::Spatial::World3D* filterWorld)
    : cameraPosTr_(cameraPosTr), cameraAimTr_(cameraAimTr), cameraTr_(cameraTr), filterWorld_(filterWorld) {}

// The time scale is shared by the whole runtime, so an executor destroyed in mid-run must not
// leave the game slowed. The HasCurrent test covers teardown after the runtime has gone.
CameraWorkExecutor::~CameraWorkExecutor() {
    if (playing_ && Runtime::HasCurrent()) Runtime::Current().Frames().SetTimeScale(1);
}

Node3D* CameraWorkExecutor::AnimationObject() const { return animationObjectTr_.Get(); }
Node3D* CameraWorkExecutor::AnimationCameraPos() const { return animationCameraPosTr_.Get(); }
Node3D* CameraWorkExecutor::AnimationCameraAim() const { return animationCameraAimTr_.Get(); }

// Starts a run and returns before any action has fired. Calling it during another run takes over
// the camera: the older run still calls its onCompleted, but no longer resets anything.
void CameraWorkExecutor::Execute(Node3D& focusTr, std::shared_ptr<const CameraWorkObject> cameraWorkObject,
                                 std::function<void()> onCompleted) {
    focusTr_.Set(&focusTr);
    // The animator is looked for on the first child of the focus only; Animator() later checks
    // that this node really is one.
    focusAnimatorNode_.Set(focusTr.Children().empty() ? nullptr : focusTr.Children().front().get());
    // The filter is cleared here because Reset leaves it alone, which also means a filter still
    // showing when a run ends stays until something changes it.
    SetFilter({0, 0, 0, 0}, false);
    Reset();
    playing_ = true;

    auto run = std::make_shared<Run>();
    lastObject_ = cameraWorkObject;
    run->object = std::move(cameraWorkObject);
    // Taking a new number is what makes older runs and older waits for an animation object see
    // that they have been replaced.
    run->generation = ++runGeneration_;
    run->onCompleted = std::move(onCompleted);
    const auto& list = run->object->cameraWorkList;
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].isActive) run->pending.push_back(i);
    }
    run->UpdateNextDue();

    auto& frames = Runtime::Current().Frames();
    // The first check is on the next frame, never inside this call: a delay of 0 fires then.
    frames.EveryFrameWhile(*this, [this, run, &frames] {
        // Unscaled time keeps the schedule moving when a TimeScale action slows or stops the game;
        // otherwise a scale of 0 could never be lifted by a later action.
        run->elapsed += frames.UnscaledDeltaTime();
        // The end is handled before this frame's due actions, so an action whose delay equals the
        // length fires after the reset and after onCompleted.
        if (!run->ended && run->elapsed + kDueEpsilon >= run->object->cameraWorkLength) {
            run->ended = true;
            // A later run owns the camera now; this one only calls its own end.
            if (run->generation == runGeneration_) {
                Reset();
                playing_ = false;
            }
            // By now the reset is done and playing_ is false, so the callback may call Execute
            // without this run undoing the new one. Moving it out lets go of its captures as soon
            // as it returns.
            if (auto done = std::move(run->onCompleted)) done();
        }
        if (!run->pending.empty() && run->elapsed + kDueEpsilon >= run->nextDue) {
            // Due actions are taken out of `pending` before any is performed, and keep their list
            // order. With delays 0, 0.5 and 0.5 at 1/30 s a frame, the first fires on frame 1 and
            // the other two on frame 15, in the order listed.
            std::vector<size_t> due;
            std::erase_if(run->pending, [&](size_t i) {
                if (run->elapsed + kDueEpsilon < run->object->cameraWorkList[i].delayBeforeStart) return false;
                due.push_back(i);
                return true;
            });
            run->UpdateNextDue();
            for (size_t i : due) Perform(run->object->cameraWorkList[i]);
        }
        // Stays registered until the run has both ended and emptied its list, so delays beyond the
        // length are still served.
        return !(run->ended && run->pending.empty());
    });
}

// Used at both ends of a run. It restores field of view, roll and time scale and drops the
// animation anchors, but leaves the filter and the positions of camera and targets as they are.
void CameraWorkExecutor::Reset() {
    cameraTr_.fieldOfView = kDefaultFieldOfView;
    cameraTr_.SetLocalEuler({});
    Runtime::Current().Frames().SetTimeScale(1);
    animationObjectTr_.Set(nullptr);
    animationCameraPosTr_.Set(nullptr);
    animationCameraAimTr_.Set(nullptr);
}

void CameraWorkExecutor::SetFilter(Color color, bool visible) {
    // The colour is remembered even while hidden, because the next fade starts from it; the world
    // gets full transparency instead.
    filterColor_ = color;
    filterVisible_ = visible;
    if (filterWorld_ != nullptr) filterWorld_->screenFilter = visible ? color : Color{0, 0, 0, 0};
}

// Null when the focus has no child or its first child is not a CharaAnimator; the animation
// actions then do nothing.
CharaAnimator* CameraWorkExecutor::Animator() const { return dynamic_cast<CharaAnimator*>(focusAnimatorNode_.Get()); }

// Reads v in the focus's facing frame: with the focus at (2, 0, 0) facing +z, (0, 1, 3) becomes
// (2, 1, 3). Only position and facing count, not scale. Without a focus v is taken as a world
// position.
Vec3 CameraWorkExecutor::RelativeToFocus(Vec3 v) const {
    const Node3D* focus = focusTr_.Get();
    if (focus == nullptr) return v;
    return focus->WorldPosition() + LookRotation(focus->Forward()).TransformDirection(v);
}

// Performs one action at its due time. Actions that need the focus are skipped if it is gone, and
// an unset hook is passed over silently, so a sequence can run without UI or sound attached.
void CameraWorkExecutor::Perform(const CameraWork& action) {
    using T = CameraWorkActionType;
    auto& frames = Runtime::Current().Frames();
    Node3D* focus = focusTr_.Get();
    switch (action.actionType) {
        case T::None:
            return;
        case T::CameraMove:
            if (focus != nullptr) Move(action, cameraPosTr_);
            return;
        case T::CameraAimMove:
            if (focus != nullptr) Move(action, cameraAimTr_);
            return;
        case T::CameraZRotate: {
            const float to = action.cameraZAngle;
            if (action.HasNoDuration()) {
                cameraTr_.SetLocalEuler({0, 0, to});
                return;
            }
            // Starts from the roll the camera has now, and the closing callback sets the exact end
            // value whatever the last eased step gave.
            Tween::Float(
                *this, cameraTr_.LocalEuler().z, to, action.duration, action.easeType, ClockOf(action),
                [this](float roll) {
                    cameraTr_.SetLocalEuler({0, 0, roll});
                },
                [this, to] {
                    cameraTr_.SetLocalEuler({0, 0, to});
                });
            return;
        }
        case T::CameraShake:
            Shake(action);
            return;
        case T::CameraFov: {
            const float to = action.fieldOfView;
            if (action.HasNoDuration()) {
                cameraTr_.fieldOfView = to;
                return;
            }
            Tween::Float(
                *this, cameraTr_.fieldOfView, to, action.duration, action.easeType, ClockOf(action),
                [this](float fov) { cameraTr_.fieldOfView = fov; }, [this, to] { cameraTr_.fieldOfView = to; });
            return;
        }
        case T::SetCameraPosAndAim:
            if (focus == nullptr) return;
            cameraPosTr_.SetWorldPosition(RelativeToFocus(action.cameraPos));
            cameraAimTr_.SetWorldPosition(RelativeToFocus(action.cameraAimPos));
            return;
        case T::Animation:
            if (CharaAnimator* animator = Animator()) {
                if (action.animationCallType == AnimationCallType::AnimationName) {
                    animator->PlayState(action.animationName);
                } else {
                    animator->SetTrigger(action.animationName);
                }
            }
            return;
        case T::AnimationSpeed:
            if (CharaAnimator* animator = Animator()) animator->SetSpeed(action.animationSpeed);
            return;
        case T::TimeScale:
            frames.SetTimeScale(action.timeScale);
            return;
        case T::CameraFilterColor:
            FadeFilter(action);
            return;
        case T::SkillNameUI:
            if (ShowSkillNameUI) ShowSkillNameUI();
            return;
        case T::SkillCutInUI:
            if (ShowSkillCutInUI) ShowSkillCutInUI();
            return;
        case T::DamageUI:
            if (ShowDamageUI) ShowDamageUI();
            return;
        case T::Voice:
            if (PlayCharaVoice) PlayCharaVoice(action.voiceType);
            return;
        case T::Sound:
            if (PlaySound && action.soundData) PlaySound(*action.soundData);
            return;
        case T::Instantiate:
            if (focus == nullptr || !action.spawnTemplate) return;
            {
                Node3D& spawned = action.spawnTemplate->Instantiate(*focus);
                spawned.SetLocalPosition(action.instantiatePos);
                spawned.SetLocalEuler(action.instantiateAngle);
            }
            return;
        case T::CharaTransparent:
            if (SetCharaTransparentAction)
                SetCharaTransparentAction(action.actionValue, action.duration, action.isRealTime);
            return;
        case T::ChangeCharaFace:
            if (ChangeCharaFaceAction) ChangeCharaFaceAction(action.textureName);
            return;
        case T::AnimationObject:
            if (focus == nullptr || !action.spawnTemplate) return;
            {
                Node3D& rig = action.spawnTemplate->Instantiate(*focus);
                rig.SetLocalPosition({});
                rig.SetLocalEuler({});
                animationObjectTr_.Set(&rig);
            }
            // When a rig drives the following it calls FollowAnimationCamera itself, so no frame
            // entry is needed. Otherwise the flag keeps this to one entry, which serves a
            // replacement object too and stops once there is none.
            if (!followDrivenByRig_ && !followEntryRunning_) {
                followEntryRunning_ = true;
                frames.EveryFrameWhile(*this, [this] {
                    FollowAnimationCamera();
                    followEntryRunning_ = animationObjectTr_.Get() != nullptr;
                    return followEntryRunning_;
                });
            }
            return;
        case T::SwitchAnimationCamera:
            // The names are copied because the lookup may happen on a later frame. A name that is
            // not found leaves the previous anchor in place.
            WhenAnimationObjectExists(
                [this, posName = action.cameraPosName, aimName = action.cameraAimName](Node3D& rig) {
                    if (Node3D* pos = FindInRig(rig, posName)) animationCameraPosTr_.Set(pos);
                    if (Node3D* aim = FindInRig(rig, aimName)) animationCameraAimTr_.Set(aim);
                });
            return;
        case T::InstantiateOnAnimation:
            if (!action.spawnTemplate) return;
            WhenAnimationObjectExists([spawn = action.spawnTemplate, nullName = action.nullName](Node3D& rig) {
                if (Node3D* anchor = FindInRig(rig, nullName)) spawn->Instantiate(*anchor);
            });
            return;
    }
    // Each case above returns, so only a value without a case gets here; it is logged and
    // otherwise ignored.
    Velmora::Log::Get("presentation")
        .debug("camera work: action type {} is not known", static_cast<int>(action.actionType));
}

// Needs a live focus, which Perform checks before calling. The end points are worked out once, so
// a focus that moves during the tween does not drag the path along.
void CameraWorkExecutor::Move(const CameraWork& action, Node3D& target) {
    const Node3D& focus = *focusTr_.Get();
    const Vec3 to = RelativeToFocus(action.cameraToPos);
    if (action.HasNoDuration()) {
        target.SetWorldPosition(to);
        return;
    }
    const Vec3 from = action.cameraFromPos == Vec3{} ? target.WorldPosition() : RelativeToFocus(action.cameraFromPos);
    Node3D* targetPtr = &target;
    // Shared by both paths as the closing step, so the target lands exactly on `to` despite easing
    // or trigonometric rounding.
    auto place = [targetPtr, to] { targetPtr->SetWorldPosition(to); };
    if (action.cameraMoveType == CameraMoveType::Linear) {
        Tween::Float(
            *this, 0, 1, action.duration, action.easeType, ClockOf(action),
            [targetPtr, from, to](float f) { targetPtr->SetWorldPosition(from + (to - from) * f); }, place);
        return;
    }

    // The arc around the focus: height over the focus, horizontal radius and angle from the focus's
    // right axis towards its front, of both points, interpolated together.
    const Vec3 centre = focus.WorldPosition();
    const Mat4 rotation = LookRotation(focus.Forward());
    const Vec3 right = rotation.TransformDirection({1, 0, 0});
    const Vec3 front = rotation.TransformDirection({0, 0, 1});
    struct Polar {
        float y, r, angle;
    };
    // acos only covers 0 to 180 degrees, so points not in front are mirrored to the other half:
    // straight ahead gives 90, left 180, straight behind 270. A point exactly to the right, or on
    // the centre, gives 360. The clamp keeps rounding from pushing acos out of its domain.
    auto polar = [&](Vec3 p) {
        const Vec3 flat{p.x - centre.x, 0, p.z - centre.z};
        const float r = flat.Length();
        float angle = 0;
        if (r > 0) angle = std::acos(std::clamp(right.Dot(flat * (1.0f / r)), -1.0f, 1.0f)) * kDegrees;
        if (flat.Dot(front) <= 0) angle = 360 - angle;
        return Polar{p.y - centre.y, r, angle};
    };
    Polar a = polar(from);
    Polar b = polar(to);
    // Adding a turn fixes the direction of travel: angles grow when counter-clockwise and fall
    // when clockwise. From 300 to 60 counter-clockwise, b becomes 420 and the sweep is 120
    // degrees; clockwise, it runs from 300 down to 60, which is 240.
    if (!action.isClockwise && a.angle > b.angle) b.angle += 360;
    if (action.isClockwise && b.angle > a.angle) a.angle += 360;
    // kDegrees is degrees per radian, so dividing converts to the radians that cos and sin expect.
    a.angle /= kDegrees;
    b.angle /= kDegrees;
    Tween::Float(
        *this, 0, 1, action.duration, action.easeType, ClockOf(action),
        [targetPtr, centre, rotation, a, b](float f) {
            // An eased value outside 0 to 1 is held at the end points here, whereas the linear
            // path lets it through.
            const float t = std::clamp(f, 0.0f, 1.0f);
            const float y = a.y + (b.y - a.y) * t;
            const float r = a.r + (b.r - a.r) * t;
            const float angle = a.angle + (b.angle - a.angle) * t;
            targetPtr->SetWorldPosition(centre +
                                        rotation.TransformDirection({r * std::cos(angle), y, r * std::sin(angle)}));
        },
        place);
}

void CameraWorkExecutor::Shake(const CameraWork& action) {
    // Each offset is added to this resting position rather than to the last shaken one, so the
    // camera does not drift, and the end puts it back exactly.
    const Vec3 rest = cameraTr_.LocalPosition();
    // At least 1, since the interval is used as a divisor below.
    const int interval = std::max(1, action.cameraShakeCountInterval);
    // Offsets on a grid of a thousandth of the strength, from the game's one random source.
    constexpr int kSteps = 1000;
    // With a strength of 0.02 the step is 0.00002, so a draw of 500 shifts an axis by 0.01.
    const float step = action.cameraShakeStrength / kSteps;
    Tween::Float(
        *this, 0, 1, action.duration, Velmora::Tweening::EaseType::Linear, ClockOf(action),
        [this, rest, interval, step, counter = 0](float) mutable {
            // The interval counts tween callbacks, not seconds: with 3, a new offset comes on
            // callbacks 0, 3 and 6 and is held in between.
            if (counter % interval == 0) {
                auto& random = Runtime::Current().Random();
                auto offset = [&] { return static_cast<float>(random.Range(-kSteps, kSteps + 1)) * step; };
                // Separate statements fix the draw order as x, y, z. The source is shared, so
                // changing the number or order of draws changes what its other users receive.
                const float x = offset();
                const float y = offset();
                const float z = offset();
                cameraTr_.SetLocalPosition(rest + Vec3{x, y, z});
            }
            ++counter;
        },
        [this, rest] { cameraTr_.SetLocalPosition(rest); });
}

// Fading in has to show the filter before the first step, while fading out keeps it showing until
// the end and only then hides it. Going to alpha 0.5 therefore turns it on at once, and going to
// alpha 0 turns it off in `finish`.
void CameraWorkExecutor::FadeFilter(const CameraWork& action) {
    const Color from = filterColor_;
    const Color to = action.filterToColor;
    if (to.a > 0) SetFilter(from, true);
    auto finish = [this, to] { SetFilter(to, to.a == 0 ? false : filterVisible_); };
    if (action.HasNoDuration()) {
        finish();
        return;
    }
    Tween::Colour(
        *this, from, to, action.duration, action.easeType, ClockOf(action),
        [this](Color c) { SetFilter(c, filterVisible_); }, finish);
}

// Calls fn at once if the object exists, otherwise on the first later frame that has one, so an
// action may come before the one that spawns the object. fn runs at most once and must own what it
// captures.
void CameraWorkExecutor::WhenAnimationObjectExists(std::function<void(Node3D&)> fn) {
    if (Node3D* rig = animationObjectTr_.Get()) {
        fn(*rig);
        return;
    }
    // The wait ends with its run: a later run starts without a rig object and its own actions.
    Runtime::Current().Frames().EveryFrameWhile(*this, [this, generation = runGeneration_, fn = std::move(fn)] {
        // Checked before the object is looked up, so that a stale wait cannot act on an object
        // spawned by a newer run.
        if (generation != runGeneration_) return false;
        Node3D* rig = animationObjectTr_.Get();
        if (rig == nullptr) return true;
        fn(*rig);
        return false;
    });
}

// Position and aim are followed independently, and a target without an anchor stays where moves
// have put it. With an anchor set, this overwrites the target's position on each call.
void CameraWorkExecutor::FollowAnimationCamera() {
    if (Node3D* pos = animationCameraPosTr_.Get()) cameraPosTr_.SetWorldPosition(pos->WorldPosition());
    if (Node3D* aim = animationCameraAimTr_.Get()) cameraAimTr_.SetWorldPosition(aim->WorldPosition());
}

}  // namespace CameraWork
