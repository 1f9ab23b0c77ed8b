#pragma once
// The model node of a character's place on the field, as the camera work sees it: the first child
// of the character's node, passing the sequence's animation actions on to the slot's controller.
#include <functional>
#include <string_view>

#include "battle/BattleCharaController.h"
#include "platform/scene3d/Node3D.h"
#include "presentation/camerawork/CharaAnimator.h"

namespace Velmora {

class BattleCharaAnimator : public Spatial::Node3D, public CameraWork::CharaAnimator {
public:
    // `controller` finds the slot's current model (none while it loads).
    BattleCharaAnimator(std::string name, std::function<BattleCharaController*()> controller)
        : Node3D(std::move(name)), controller_(std::move(controller)) {}

    void PlayState(std::string_view name) override;
    // The figures know states only: a trigger plays the state of that name.
    void SetTrigger(std::string_view name) override { PlayState(name); }
    void SetSpeed(float speed) override { speed_ = speed; }
    float Speed() const { return speed_; }

private:
    std::function<BattleCharaController*()> controller_;
    float speed_ = 1;
};

}  // namespace Velmora
