/*
 * Computes how the design area is scaled and centred in a window, and converts points both ways.
 * The constructor derives everything once; a new window size needs a new object.
 */
#include "platform/sdl/LetterBox.h"

#include <algorithm>
#include <cmath>

#include "platform/RenderFrame.h"
#include "platform/ui/LetterBoxManager.h"

namespace Velmora::Sdl {

LetterBox::LetterBox(int windowWidth, int windowHeight)
    : windowWidth_(std::max(windowWidth, 1)), windowHeight_(std::max(windowHeight, 1)) {
    const float w = static_cast<float>(windowWidth_);
    const float h = static_cast<float>(windowHeight_);
    // The game's own aspect rule decides, so the window and the interface canvases always agree.
    matchesHeight_ = UI::LetterBoxManager::MatchesHeight(w, h);
    // A 1500×1334 window matched by height has scale 1, originX_ 375 and bars at both sides. A
    // 750×1624 one matched by width has originY_ 145, and all of it is visible.
    scale_ = matchesHeight_ ? h / Render::kDesignHeight : w / Render::kDesignWidth;
    // Whole-pixel origins keep design_ and ToPixels in step.
    originX_ = std::round((w - Render::kDesignWidth * scale_) / 2);
    originY_ = std::round((h - Render::kDesignHeight * scale_) / 2);
    design_ = {static_cast<int>(originX_), static_cast<int>(originY_),
               static_cast<int>(std::lround(Render::kDesignWidth * scale_)),
               static_cast<int>(std::lround(Render::kDesignHeight * scale_))};
    visible_ = matchesHeight_ ? design_ : PixelRect{0, 0, windowWidth_, windowHeight_};
}

Vec2 LetterBox::ToPixels(Vec2 design) const { return {originX_ + design.x * scale_, originY_ + design.y * scale_}; }

Vec2 LetterBox::ToDesign(Vec2 pixels) const { return {(pixels.x - originX_) / scale_, (pixels.y - originY_) / scale_}; }

}  // namespace Velmora::Sdl
