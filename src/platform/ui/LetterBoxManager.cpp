/*
 * Compares the screen's height-to-width ratio with the design's to choose the scaling axis and the
 * canvas size.
 */
#include "platform/ui/LetterBoxManager.h"

namespace Velmora::UI {

bool LetterBoxManager::MatchesHeight(float screenWidth, float screenHeight) {
    if (screenWidth <= 0 || screenHeight <= 0) return false;
    return kBasicHeight / kBasicWidth > screenHeight / screenWidth;
}

Vec2 CanvasScaleAdjuster::ReferenceResolution(float screenWidth, float screenHeight) {
    constexpr float w = LetterBoxManager::kBasicWidth;
    constexpr float h = LetterBoxManager::kBasicHeight;
    // A 1080 × 2400 screen has ratio 2.22 against the design's 1.78 and gets 750 × 1667; a wider
    // or empty screen keeps 750 × 1334.
    if (screenWidth > 0 && screenHeight > 0 && h / w < screenHeight / screenWidth) {
        return {w, w * screenHeight / screenWidth};
    }
    return {w, h};
}

}  // namespace Velmora::UI
