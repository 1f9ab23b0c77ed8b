#include "platform/sdl/LetterBox.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/LetterBoxManager.h"

namespace Velmora::Sdl {

LetterBox::LetterBox(int windowWidth, int windowHeight)
    : windowWidth_(std::max(windowWidth, 1)), windowHeight_(std::max(windowHeight, 1)) {
    const float w = static_cast<float>(windowWidth_);
    const float h = static_cast<float>(windowHeight_);
    // The game's own aspect rules decide, so the window and the interface's root always agree.
    matchesHeight_ = UI::LetterBoxManager::MatchesHeight(w, h);
    layoutSize_ = UI::CanvasScaleAdjuster::ReferenceResolution(w, h);
    scale_ = matchesHeight_ ? h / layoutSize_.y : w / layoutSize_.x;
    if (matchesHeight_) {
        originX_ = std::round((w - layoutSize_.x * scale_) / 2);
        visible_ = {static_cast<int>(originX_), 0, static_cast<int>(std::lround(layoutSize_.x * scale_)), windowHeight_};
    } else {
        // The layout's height follows the window's shape, so it covers the whole window.
        visible_ = {0, 0, windowWidth_, windowHeight_};
    }
}

Vec2 LetterBox::ToPixels(Vec2 design) const { return {originX_ + design.x * scale_, design.y * scale_}; }

Vec2 LetterBox::ToDesign(Vec2 pixels) const { return {(pixels.x - originX_) / scale_, pixels.y / scale_}; }

}  // namespace Velmora::Sdl
