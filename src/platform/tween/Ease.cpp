/*
 * Clamps progress to 0..1 and maps it through a polynomial that keeps both ends fixed; a type
 * outside the four behaves as linear.
 */
#include "platform/tween/Ease.h"

#include <algorithm>

namespace Velmora::Tweening {

float Ease(EaseType type, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (type) {
        case EaseType::Linear:
            return t;
        case EaseType::EaseIn:
            return t * t;
        case EaseType::EaseOut:
            return t * (2 - t);
        case EaseType::EaseInOut:
            return t * t * (3 - 2 * t);
    }
    return t;
}

}  // namespace Velmora::Tweening
