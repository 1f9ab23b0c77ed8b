#pragma once
// Fitting the 750 × 1334 layout to the screen. A screen wider than the design (a smaller height /
// width ratio) letter-boxes the design area and scales it by height; a taller one keeps the width and
// gives the interface canvases the extra height.
#include "platform/Math.h"

namespace Velmora::UI {

class LetterBoxManager {
public:
    static constexpr float kBasicWidth = 750;
    static constexpr float kBasicHeight = 1334;

    // At start-up: whether the letter-box canvas scales by height (match factor 1) rather than by width.
    static bool MatchesHeight(float screenWidth, float screenHeight);
    static float MatchFactor(float screenWidth, float screenHeight) {
        return MatchesHeight(screenWidth, screenHeight) ? 1.0f : 0.0f;
    }
};

class CanvasScaleAdjuster {
public:
    // The reference resolution an interface canvas lays out in on this screen.
    static Vec2 ReferenceResolution(float screenWidth, float screenHeight);
};

}  // namespace Velmora::UI
