#pragma once
// The four ease curves of timed changes; the numbering is the one the sequence data stores.
#include <cstdint>

namespace Velmora::Tweening {

enum class EaseType : int32_t { Linear = 0, EaseIn = 1, EaseOut = 2, EaseInOut = 3 };

// e(t) for t in 0..1 (clamped).
float Ease(EaseType type, float t);

}  // namespace Velmora::Tweening
