#pragma once
// The touches of the current frame, for game code that reacts to touches outside the controls
// (tapping a bonus pickup in the 3D battle): count, phase, position and how long each has been held.
// The engine fills it from the platform's pointer events once per frame.
#include <cstdint>
#include <vector>

#include "platform/Math.h"

namespace Velmora::UI {

enum class TouchPhase : uint8_t { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int pointerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;       // design units
    Vec2 pressPosition;  // where it went down
    double heldSeconds = 0;
    bool overUI = false;  // it went down on a control or a blocking panel
};

class PointerInput {
public:
    static PointerInput& Instance();

    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int index) const { return touches_.at(static_cast<size_t>(index)); }
    const std::vector<Touch>& Touches() const { return touches_; }
    // A touch that went up this frame without having moved far: a tap.
    bool WasTapped(Vec2* position = nullptr) const;

    // The engine's side.
    std::vector<Touch>& Mutable() { return touches_; }

private:
    std::vector<Touch> touches_;
};

}  // namespace Velmora::UI
