#pragma once
// Fits the 750-unit-wide layout into a window of any size. A window wider than the design's 750 × 1334
// is matched by height and gets bars left and right; a taller one is matched by width and the layout
// itself grows taller (UI::CanvasScaleAdjuster), so it fills the window from the top edge to the bottom.
#include "platform/Math.h"

namespace Velmora::Sdl {

// Pixel rectangles here have their origin at the top left of the window, y down.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(PixelRect, PixelRect) = default;
};

class LetterBox {
public:
    LetterBox() = default;
    LetterBox(int windowWidth, int windowHeight);

    int WindowWidth() const { return windowWidth_; }
    int WindowHeight() const { return windowHeight_; }
    // Pixels per design unit.
    float Scale() const { return scale_; }
    // The layout's size in design units: 750 × 1334, or 750 wide and taller on a taller window.
    Vec2 LayoutSize() const { return layoutSize_; }
    // Where the layout lands in the window; it is also what is drawn (outside it, on a wide window, the
    // bars stay black).
    PixelRect VisibleArea() const { return visible_; }
    bool MatchesHeight() const { return matchesHeight_; }

    Vec2 ToPixels(Vec2 design) const;
    Vec2 ToDesign(Vec2 pixels) const;

private:
    int windowWidth_ = 0;
    int windowHeight_ = 0;
    float scale_ = 1;
    bool matchesHeight_ = false;
    float originX_ = 0;  // the bar on the left of a wide window; the layout always starts at the top
    Vec2 layoutSize_{750, 1334};
    PixelRect visible_;
};

}  // namespace Velmora::Sdl
