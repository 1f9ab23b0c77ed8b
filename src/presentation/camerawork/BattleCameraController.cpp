#include "presentation/camerawork/BattleCameraController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/Runtime.h"

namespace Velmora {

namespace {
constexpr float kSkillAndNormalFieldOfView = 60;
constexpr float kRadians = std::numbers::pi_v<float> / 180.0f;
}  // namespace

BattleCameraController::BattleCameraController(Spatial::Node3D& parent, Vec3 players, Vec3 enemies,
                                               Spatial::World3D* world, Settings settings)
    : settings_(settings), world_(world) {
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
            angle_ += static_cast<float>(Runtime::Current().Frames().DeltaTime()) * settings_.autoMovingSpeed;
        }
        Update();
    });
}

BattleCameraController::BattleCameraController(Spatial::Node3D& parent, Vec3 players, Vec3 enemies,
                                               Spatial::World3D* world)
    : BattleCameraController(parent, players, enemies, world, Settings{}) {}

void BattleCameraController::Update() {
    if (cameraStatus_ == CameraStatus::AutoMoving) {
        const Vec3 players = playersTr_->WorldPosition();
        const Vec3 enemies = enemiesTr_->WorldPosition();
        const Vec3 up{0, 1, 0};
        const Mat4 look = Mat4::RotationEuler(Spatial::Node3D::LookRotation(direction_));
        const float a = angle_ * kRadians;
        const Vec3 orbit{std::cos(a) * settings_.autoMovingWidth, std::sin(a) * settings_.autoMovingHeight, 0};
        cameraPositionTr_->SetWorldPosition(players - direction_ * settings_.autoMovingCenterBack +
                                            up * settings_.autoMovingCenterHeight + look.TransformDirection(orbit));
        const float k = std::clamp(
            settings_.autoMovingAimPosRateStart - std::fabs(std::cos(a)) * settings_.autoMovingAimPosWidth, 0.0f, 1.0f);
        cameraAimTr_->SetWorldPosition(players + (enemies - players) * k + up * settings_.autoMovingAimHeight);
        currentZAngle_ = std::cos(a) * settings_.autoMovingZAngle;
    } else {
        executor_->FollowAnimationCamera();
    }
    rig_->SetWorldPosition(cameraPositionTr_->WorldPosition());
    rig_->LookAt(cameraAimTr_->WorldPosition(), currentZAngle_);
}

void BattleCameraController::ChangeStatusToSkill() {
    cameraStatus_ = CameraStatus::SkillCamera;
    mainCamera_->fieldOfView = kSkillAndNormalFieldOfView;
}

void BattleCameraController::ChangeStatusToNormal() {
    cameraStatus_ = CameraStatus::AutoMoving;
    mainCamera_->fieldOfView = kSkillAndNormalFieldOfView;
}

void BattleCameraController::Set3DCameraEnabled(bool enabled) {
    is3DCameraEnabled_ = enabled;
    if (world_ != nullptr) world_->enabled = enabled;
}

}  // namespace Velmora
