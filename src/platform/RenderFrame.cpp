/*
 * Computes the vertical field of view that fits a view's shape, and the fixed character advances
 * used for layout.
 */
#include "platform/RenderFrame.h"

#include <cmath>
#include <numbers>

namespace Velmora::Render {

float FieldOfViewForView(float designDegrees, Vec2 viewSize) {
    if (viewSize.x <= 0 || viewSize.y <= 0) return designDegrees;
    const float designAspect = kDesignWidth / kDesignHeight;
    const float aspect = viewSize.x / viewSize.y;
    if (aspect >= designAspect) return designDegrees;
    constexpr float toRadians = std::numbers::pi_v<float> / 180;
    // Half the width seen is tan(half angle) × aspect, so the tangent grows as the aspect shrinks:
    // 40° in a 375 × 1334 view becomes about 72°.
    const float halfTan = std::tan(designDegrees * toRadians / 2) * designAspect / aspect;
    return 2 * std::atan(halfTan) / toRadians;
}

float FixedFontMetrics::Advance(char32_t cp, float size) {
    // Half-width: ASCII and half-width katakana; everything else (kana, kanji, full-width forms) is 1 em.
    const bool half = cp < 0x0100 || (cp >= 0xFF61 && cp <= 0xFF9F);
    return half ? size * 0.5f : size;
}

}  // namespace Velmora::Render
