#pragma once
// A small RGBA canvas for the drawn textures (faces, emblems): filled ellipses and rounded strokes,
// with soft edges from the distance to the shape. Coordinates are in 0..1 across the canvas, y down.
#include <vector>

#include "platform/Math.h"
#include "platform/RenderFrame.h"

namespace Velmora::Art {

class TextureCanvas {
public:
    TextureCanvas(int width, int height, Color background);

    void FillEllipse(Vec2 centre, Vec2 radius, Color color);
    // The ellipse filled with `image` stretched over its bounding box (a face on a head).
    void FillEllipseWith(Vec2 centre, Vec2 radius, const Render::TextureData& image);
    void FillTriangle(Vec2 a, Vec2 b, Vec2 c, Color color);
    // The box from `min` to `max` with corners rounded by `radius` (in canvas heights, as a stroke's width).
    void FillRoundRect(Vec2 min, Vec2 max, float radius, Color color);
    // The ellipse (centre, radius) less the same ellipse moved to `bite`: a crescent, with whatever was
    // painted before showing through the bite.
    void FillCrescent(Vec2 centre, Vec2 radius, Vec2 bite, Color color);
    // `image` stretched over the box from `min` to `max`, blended by its own alpha (a painted figure
    // stamped on a backdrop).
    void DrawImage(Vec2 min, Vec2 max, const Render::TextureData& image);
    // The whole pixel row y blended with `color` (gradients are painted row by row).
    void FillRow(int y, Color color);
    // A stroke of `width` along the segment a–b, round at both ends.
    void Line(Vec2 a, Vec2 b, float width, Color color);
    // An arc of the ellipse (centre, radius) from angle `from` to `to` (radians, 0 = +x, counter-clockwise
    // seen on screen with y down meaning angles grow towards +y), drawn as a stroke of `width`.
    void Arc(Vec2 centre, Vec2 radius, float from, float to, float width, Color color, int steps = 12);

    Color Pixel(int x, int y) const { return pixels_[static_cast<size_t>(y * width_ + x)]; }
    int Width() const { return width_; }
    int Height() const { return height_; }
    Render::TextureData ToTexture() const;
    // The picture cut round: clear outside the circle of `radius` (in canvas widths) about the centre,
    // with a soft edge (shoulders and hills painted past a disc's rim).
    Render::TextureData ToRoundTexture(float radius) const;

private:
    // Blends `color` with coverage from a signed distance (negative inside) in pixels.
    template <class Distance>
    void Cover(Vec2 min, Vec2 max, Color color, Distance distance);

    int width_;
    int height_;
    std::vector<Color> pixels_;
};

}  // namespace Velmora::Art
