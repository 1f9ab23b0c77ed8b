#pragma once
// The battle camera rig: an idle orbit behind the pair while nothing else drives it, or the two
// targets a skill's camera sequence moves. Its state is what the field view draws with.
#include "battle/CameraWork.h"
#include "platform/Math.h"
#include "platform/Owner.h"
#include "platform/RenderFrame.h"

namespace CameraWork {

enum class CameraStatus { AutoMoving = 1, SkillCamera = 2 };

class BattleCameraController : public Velmora::Owner {
public:
    // The players' and the enemies' centres; the direction between them is taken once here.
    BattleCameraController(Vec3 players, Vec3 enemies);

    // Each frame (game time) in the idle orbit; both modes then place the camera.
    void Update(double gameDelta);
    void ChangeStatusToSkill();
    void ChangeStatusToNormal();
    void Set3DCameraEnabled(bool enabled) { is3DCameraEnabled_ = enabled; }
    bool IsCameraNormalMode() const { return cameraStatus_ == CameraStatus::AutoMoving; }
    bool Is3DCameraEnabled() const { return is3DCameraEnabled_; }

    // The targets a sequence moves, and the camera's own settings.
    Vec3& CameraPosition() { return cameraPosition_; }
    Vec3& CameraAim() { return cameraAim_; }
    float& FieldOfView() { return fieldOfView_; }
    float& LocalRoll() { return localRoll_; }
    Vec3& LocalShake() { return localShake_; }
    Color& FilterColor() { return filterColor_; }
    bool& FilterVisible() { return filterVisible_; }
    Color FilterColorValue() const { return filterColor_; }
    bool FilterVisibleValue() const { return filterVisible_; }
    Velmora::Render::Camera MainCamera() const;

    // The rig's shape; the portrait screen wants the orbit farther back than a landscape one.
    float autoMovingAimHeight = 1.0f;
    float autoMovingAimPosRateStart = 0.4f;
    float autoMovingAimPosWidth = 0.2f;
    float autoMovingCenterBack = 2.5f;
    float autoMovingCenterHeight = 1.3f;
    float autoMovingWidth = 3.0f;
    float autoMovingHeight = 1.0f;
    float autoMovingZAngle = 3.0f;
    float autoMovingSpeed = 2.0f;

private:
    Vec3 players_;
    Vec3 enemies_;
    Vec3 direction_;
    CameraStatus cameraStatus_ = CameraStatus::AutoMoving;
    double angle_ = 0;
    float currentZAngle_ = 0;
    bool is3DCameraEnabled_ = true;
    Vec3 cameraPosition_;
    Vec3 cameraAim_;
    float fieldOfView_ = 60;
    float localRoll_ = 0;
    Vec3 localShake_;
    Color filterColor_{0, 0, 0, 0};
    bool filterVisible_ = false;
};

}  // namespace CameraWork
