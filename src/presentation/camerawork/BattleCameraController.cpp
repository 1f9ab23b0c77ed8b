#include "presentation/camerawork/BattleCameraController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Runtime.h"
#include "platform/scene3d/Ray.h"

namespace Velmora {

namespace {
constexpr float kSkillAndNormalFieldOfView = 60;
constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;
}  // namespace

BattleCameraController::BattleCameraController(Spatial::Node3D& parent, Vec3 players, Vec3 enemies,
                                               Spatial::World3D* world, Settings settings)
    : settings_(settings), parent_(parent), world_(world) {
    playersTr_ = &parent.Add("Players");
    playersTr_->SetLocalPosition(players);
    enemiesTr_ = &parent.Add("Enemies");
    enemiesTr_->SetLocalPosition(enemies);
    cameraPositionTr_ = &parent.Add("CameraPosition");
    cameraAimTr_ = &parent.Add("CameraAim");
    rig_ = &parent.Add("BattleCameraRig");
    mainCamera_ = &rig_->Add<Spatial::CameraNode3D>("MainCamera");
    mainCamera_->fieldOfView = kSkillAndNormalFieldOfView;
    if (world_ != nullptr) world_->SetCamera(mainCamera_);
    executor_ =
        std::make_unique<CameraWork::CameraWorkExecutor>(*cameraPositionTr_, *cameraAimTr_, *mainCamera_, world_);
    executor_->SetFollowDrivenByRig(true);

    // The direction between the sides is taken once, at the start of the battle.
    direction_ = (enemiesTr_->WorldPosition() - playersTr_->WorldPosition()).Normalized();
    Update();
    // After every other update of the frame, so that the camera shows where this frame's moves left
    // the targets.
    Runtime::Current().Frames().LateEveryFrame(*this, [this] {
        if (cameraStatus_ == CameraStatus::AutoMoving) {
            // The orbit is a matter of its angle alone: the rig is placed when it is next looked at.
            angle_ += static_cast<float>(Runtime::Current().Frames().DeltaTime()) * settings_.autoMovingSpeed;
            stale_ = true;
            return;
        }
        // A skill's sequence moves the targets frame by frame.
        Update();
    });
}

BattleCameraController::BattleCameraController(Spatial::Node3D& parent, Vec3 players, Vec3 enemies,
                                               Spatial::World3D* world)
    : BattleCameraController(parent, players, enemies, world, Settings{}) {}

void BattleCameraController::Update() {
    stale_ = false;
    // The rig's points are all children of one parent: the sums are done in its space, with its world
    // transform worked out once (this runs every frame, in the simulator too).
    const Mat4 parentWorld = parent_.WorldMatrix();
    const bool level = parentWorld.m == Mat4::Identity().m;
    const Mat4 toParent = level ? Mat4::Identity() : Spatial::Inverse(parentWorld);
    auto world = [&](const Spatial::Node3D& n) {
        return level ? n.LocalPosition() : parentWorld.TransformPoint(n.LocalPosition());
    };
    auto place = [&](Spatial::Node3D& n, Vec3 p) { n.SetLocalPosition(level ? p : toParent.TransformPoint(p)); };

    if (cameraStatus_ == CameraStatus::AutoMoving) {
        const Vec3 players = world(*playersTr_);
        const Vec3 enemies = world(*enemiesTr_);
        const Vec3 up{0, 1, 0};
        const Mat4 look = Mat4::RotationEuler(Spatial::Node3D::LookRotation(direction_));
        const float a = angle_ * kRadians;
        const Vec3 orbit{std::cos(a) * settings_.autoMovingWidth, std::sin(a) * settings_.autoMovingHeight, 0};
        place(*cameraPositionTr_, players - direction_ * settings_.autoMovingCenterBack +
                                      up * settings_.autoMovingCenterHeight + look.TransformDirection(orbit));
        const float k = std::clamp(
            settings_.autoMovingAimPosRateStart - std::fabs(std::cos(a)) * settings_.autoMovingAimPosWidth, 0.0f, 1.0f);
        place(*cameraAimTr_, players + (enemies - players) * k + up * settings_.autoMovingAimHeight);
        currentZAngle_ = std::cos(a) * settings_.autoMovingZAngle;
    } else {
        executor_->FollowAnimationCamera();
    }
    rig_->SetLocalPosition(cameraPositionTr_->LocalPosition());
    if (level) {
        rig_->SetLocalEuler(
            Spatial::Node3D::LookRotation(cameraAimTr_->LocalPosition() - rig_->LocalPosition(), currentZAngle_));
    } else {
        rig_->LookAt(world(*cameraAimTr_), currentZAngle_);
    }
    renderCamera_ = PictureOf(parentWorld * rig_->LocalMatrix() * mainCamera_->LocalMatrix());
}

Render::Camera BattleCameraController::PictureOf(const Mat4& cameraWorld) const {
    // As CameraNode3D::ToRender() sees it, from the one matrix: the roll is the turn that brings the
    // camera's up onto the picture's level up.
    Render::Camera c;
    c.position = cameraWorld.TransformPoint({0, 0, 0});
    const Vec3 forward = cameraWorld.TransformDirection({0, 0, 1}).Normalized();
    const Vec3 up = cameraWorld.TransformDirection({0, 1, 0}).Normalized();
    c.target = c.position + forward;
    c.fieldOfViewDegrees = mainCamera_->fieldOfView;
    c.nearZ = mainCamera_->nearZ;
    c.farZ = mainCamera_->farZ;
    const Vec3 side = forward.Cross({0, 1, 0}).Normalized();
    if (side.Length() > 0) {
        const Vec3 levelUp = side.Cross(forward);
        float roll = 90.0f - std::atan2(up.Dot(levelUp), up.Dot(side)) / kRadians;
        if (roll > 180) roll -= 360;
        c.rollDegrees = roll;
    }
    return c;
}

void BattleCameraController::ChangeStatusToSkill() {
    Placed();  // the sequence starts from where the orbit has the camera
    cameraStatus_ = CameraStatus::SkillCamera;
    mainCamera_->fieldOfView = kSkillAndNormalFieldOfView;
    renderCamera_.fieldOfViewDegrees = kSkillAndNormalFieldOfView;
}

void BattleCameraController::ChangeStatusToNormal() {
    Placed();
    cameraStatus_ = CameraStatus::AutoMoving;
    mainCamera_->fieldOfView = kSkillAndNormalFieldOfView;
    renderCamera_.fieldOfViewDegrees = kSkillAndNormalFieldOfView;
}

void BattleCameraController::Set3DCameraEnabled(bool enabled) {
    is3DCameraEnabled_ = enabled;
    if (world_ != nullptr) world_->enabled = enabled;
}

}  // namespace Velmora
