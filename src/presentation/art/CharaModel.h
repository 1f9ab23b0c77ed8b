#pragma once
// The animated model of a battle character: the first child of its figure, holding the joints the
// poses turn and the animator. Camera-work sequences reach the animator through this node.
#include <string_view>

#include "platform/scene3d/Node3D.h"
#include "presentation/art/FigureAnimator.h"
#include "presentation/camerawork/CharaAnimator.h"

namespace Velmora::Art {

class CharaModel : public Spatial::Node3D, public CameraWork::CharaAnimator {
public:
    explicit CharaModel(std::string name) : Spatial::Node3D(std::move(name)) {}

    // What a sequence asks of the focus character's animation (on game time).
    void PlayState(std::string_view name) override;
    void SetTrigger(std::string_view name) override;
    void SetSpeed(float speed) override;

    FigureAnimator& Animator() { return animator_; }
    const std::string& CurrentState();
    // Poses the joints for game time `now`; called for drawn frames only.
    void Apply(double now);

    // Joints, set by the builder.
    struct Joints {
        Spatial::Node3D* hips = nullptr;
        Spatial::Node3D* neck = nullptr;
        Spatial::Node3D* shoulderL = nullptr;
        Spatial::Node3D* shoulderR = nullptr;
        Spatial::Node3D* legL = nullptr;
        Spatial::Node3D* legR = nullptr;
    };
    void SetJoints(Joints joints, bool floating) {
        joints_ = joints;
        floating_ = floating;
    }

private:
    FigureAnimator animator_;
    Joints joints_;
    bool floating_ = false;
};

}  // namespace Velmora::Art
