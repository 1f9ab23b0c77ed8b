#pragma once
// What a sequence asks of its focus character's animation. The character's model (the first child of
// the focus node) implements it; a focus without one simply ignores the animation actions.
#include <string_view>

namespace CameraWork {

class CharaAnimator {
public:
    virtual ~CharaAnimator() = default;
    // Plays a state of layer 0 from its start.
    virtual void PlayState(std::string_view name) = 0;
    virtual void SetTrigger(std::string_view name) = 0;
    virtual void SetSpeed(float speed) = 0;
};

}  // namespace CameraWork
