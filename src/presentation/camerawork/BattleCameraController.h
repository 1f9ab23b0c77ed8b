#pragma once
// The battle camera rig. In `AutoMoving` it orbits slowly behind the players on game time, aiming
// between the two sides; in `SkillCamera` a camera-work sequence moves its two targets. Every frame
// the rig moves to the position target and looks at the aim target with its roll; the camera under
// it carries the field of view, the sequence's own roll and the shake.
#include "platform/Math.h"
#include "platform/Owner.h"
#include "platform/RenderFrame.h"
#include "platform/scene3d/CameraNode3D.h"
#include "platform/scene3d/Node3D.h"
#include "platform/scene3d/World3D.h"
#include "presentation/camerawork/CameraWorkExecutor.h"

namespace Velmora {

class BattleCameraController : public Owner {
public:
    enum class CameraStatus { AutoMoving = 1, SkillCamera = 2 };

    struct Settings {
        float autoMovingAimHeight = 1;
        float autoMovingAimPosRateStart = 0.4f;
        float autoMovingAimPosWidth = 0.2f;
        float autoMovingCenterBack = 2.5f;
        float autoMovingCenterHeight = 1.3f;
        float autoMovingWidth = 3;
        float autoMovingHeight = 1;
        float autoMovingZAngle = 3;
        float autoMovingSpeed = 2;  // degrees per second of game time
    };

    // Builds the rig's nodes under `parent`: the players' and enemies' centres at the given points,
    // the two targets, the rig and its camera; `world` (may be null) gets the camera and the filter.
    BattleCameraController(Spatial::Node3D& parent, Vec3 players, Vec3 enemies, Spatial::World3D* world,
                           Settings settings);
    BattleCameraController(Spatial::Node3D& parent, Vec3 players, Vec3 enemies, Spatial::World3D* world = nullptr);

    void ChangeStatusToSkill();
    void ChangeStatusToNormal();
    void Set3DCameraEnabled(bool enabled);

    bool IsCameraNormalMode() const { return cameraStatus_ == CameraStatus::AutoMoving; }
    bool Is3DCameraEnabled() const { return is3DCameraEnabled_; }
    CameraStatus Status() const { return cameraStatus_; }
    // The rig's nodes and figures as they stand at the end of the last frame: while it orbits, the
    // rig is placed when something asks for them (a picture, a label on the screen), not every frame.
    Spatial::CameraNode3D& MainCamera() { return Placed(), *mainCamera_; }
    const Spatial::CameraNode3D& MainCamera() const { return Placed(), *mainCamera_; }
    Spatial::Node3D& CameraPositionTr() { return Placed(), *cameraPositionTr_; }
    Spatial::Node3D& CameraAimTr() { return Placed(), *cameraAimTr_; }
    Spatial::Node3D& Rig() { return Placed(), *rig_; }
    float CurrentZAngle() const { return Placed(), currentZAngle_; }
    // The picture as the rig placed it at the end of the last frame, worked out once per frame for
    // the renderer and for everything placed on the screen from the field.
    const Render::Camera& RenderCamera() const { return Placed(), renderCamera_; }
    float OrbitAngle() const { return angle_; }
    // The sequencer that drives the targets during skills, part of this set-up.
    CameraWork::CameraWorkExecutor& Executor() { return *executor_; }
    const CameraWork::CameraWorkExecutor& Executor() const { return *executor_; }

private:
    void Update();
    // Brings an orbiting rig up to the frame's angle if it has not been placed since.
    void Placed() const {
        if (stale_) const_cast<BattleCameraController*>(this)->Update();
    }
    Render::Camera PictureOf(const Mat4& cameraWorld) const;

    Settings settings_;
    Spatial::Node3D& parent_;
    Spatial::World3D* world_;
    Spatial::Node3D* playersTr_ = nullptr;
    Spatial::Node3D* enemiesTr_ = nullptr;
    Spatial::Node3D* cameraPositionTr_ = nullptr;
    Spatial::Node3D* cameraAimTr_ = nullptr;
    Spatial::Node3D* rig_ = nullptr;
    Spatial::CameraNode3D* mainCamera_ = nullptr;
    std::unique_ptr<CameraWork::CameraWorkExecutor> executor_;
    Vec3 direction_;
    CameraStatus cameraStatus_ = CameraStatus::AutoMoving;
    float angle_ = 0;
    float currentZAngle_ = 0;
    bool is3DCameraEnabled_ = true;
    bool stale_ = false;  // the orbit moved on and the rig has not been placed since
    Render::Camera renderCamera_;
};

}  // namespace Velmora
