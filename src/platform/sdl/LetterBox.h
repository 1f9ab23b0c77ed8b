#pragma once
// Fits the 750 × 1334 design area into a window of any size. A window wider than the design is
// matched by height and gets bars left and right; a taller one is matched by width and the layout
// gains height (the design area sits in the middle, the bands above and below stay drawable).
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
    // Where the 750 × 1334 design area lands in the window.
    PixelRect DesignArea() const { return design_; }
    // What is drawn: the design area when bars are shown, the whole window when the layout gains height.
    PixelRect VisibleArea() const { return visible_; }
    bool MatchesHeight() const { return matchesHeight_; }

    Vec2 ToPixels(Vec2 design) const;
    Vec2 ToDesign(Vec2 pixels) const;

private:
    int windowWidth_ = 0;
    int windowHeight_ = 0;
    float scale_ = 1;
    bool matchesHeight_ = false;
    float originX_ = 0;
    float originY_ = 0;
    PixelRect design_;
    PixelRect visible_;
};

}  // namespace Velmora::Sdl
