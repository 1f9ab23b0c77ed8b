/*
 * Places the battle camera on a slow ellipse behind the players, aimed at a point between the two
 * sides, for as long as the status is AutoMoving. In SkillCamera, Update does nothing, and the
 * position and aim stay under the control of whoever writes through the header's references.
 * MainCamera combines either result with shake and roll.
 */
#include "battle/BattleCameraController.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace CameraWork {

namespace {
// The rotation that looks along `forward` with world up, applied to v.
Vec3 LookRotate(Vec3 forward, Vec3 v) {
    // `forward` must have length 1 and must not be vertical, or the cross product gives no usable
    // right axis.
    const Vec3 up{0, 1, 0};
    const Vec3 right = up.Cross(forward).Normalized();
    const Vec3 trueUp = forward.Cross(right);
    return right * v.x + trueUp * v.y + forward * v.z;
}
}  // namespace

BattleCameraController::BattleCameraController(Vec3 players, Vec3 enemies)
    : players_(players), enemies_(enemies), direction_((enemies - players).Normalized()) {
    // Places the camera at angle 0, so it is valid before the first frame.
    Update(0);
}

void BattleCameraController::Update(double gameDelta) {
    // The angle also stands still during a skill, so the orbit later resumes where it stopped.
    if (cameraStatus_ != CameraStatus::AutoMoving) return;
    angle_ += gameDelta * autoMovingSpeed;
    const float a = static_cast<float>(angle_ * std::numbers::pi / 180.0);
    const Vec3 up{0, 1, 0};
    cameraPosition_ = players_ - direction_ * autoMovingCenterBack + up * autoMovingCenterHeight +
                      LookRotate(direction_, {std::cos(a) * autoMovingWidth, std::sin(a) * autoMovingHeight, 0});
    // The aim moves toward the enemies by 0.4 of the distance when cos is 0 and by 0.2 at either
    // side of the ellipse.
    const float k = std::clamp(autoMovingAimPosRateStart - std::abs(std::cos(a)) * autoMovingAimPosWidth, 0.0f, 1.0f);
    cameraAim_ = players_ + (enemies_ - players_) * k + up * autoMovingAimHeight;
    currentZAngle_ = std::cos(a) * autoMovingZAngle;
}

void BattleCameraController::ChangeStatusToSkill() {
    cameraStatus_ = CameraStatus::SkillCamera;
    fieldOfView_ = 60;
}

void BattleCameraController::ChangeStatusToNormal() {
    cameraStatus_ = CameraStatus::AutoMoving;
    fieldOfView_ = 60;
}

Velmora::Render::Camera BattleCameraController::MainCamera() const {
    Velmora::Render::Camera camera;
    // Shake shifts position and target alike, so the view slides without turning.
    camera.position = cameraPosition_ + localShake_;
    camera.target = cameraAim_ + localShake_;
    camera.fieldOfViewDegrees = fieldOfView_;
    camera.rollDegrees = currentZAngle_ + localRoll_;
    return camera;
}

}  // namespace CameraWork
