/*
 * Finds the first touch that ended near its starting point.
 */
#include "platform/ui/PointerInput.h"

#include "platform/Runtime.h"

namespace Velmora::UI {

PointerInput& PointerInput::Instance() { return Runtime::Current().Singleton<PointerInput>(); }

bool PointerInput::WasTapped(Vec2* position) const {
    for (const Touch& t : touches_) {
        const Vec2 d = t.position - t.pressPosition;
        // Squared distances avoid a root: a move of (15, 18) gives 549, below 576, and counts.
        // Canceled touches do not.
        if (t.phase == TouchPhase::Ended && d.x * d.x + d.y * d.y < 24 * 24) {
            if (position != nullptr) *position = t.position;
            return true;
        }
    }
    return false;
}

}  // namespace Velmora::UI
