/*
 * Paints soft-edged shapes and images into a grid of float colours and turns the result into 8-bit
 * RGBA. Positions and sizes are fractions of the canvas, with y = 0 at the first row; only the row
 * fill takes a pixel index. Most shapes pass a bounding box and a distance function to one shared
 * routine, which does the edge smoothing and blending. Images and whole rows run their own loops
 * with the same blend. Calls paint over what is already there, so their order matters, and
 * converting to a texture leaves the canvas as it was.
 */
#include "presentation/art/TextureCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Velmora::Art {

// A size below 1 becomes 1, so there is at least one pixel and later divisions by the size hold.
// The pixel count uses the corrected members, which must therefore be declared before the pixels.
TextureCanvas::TextureCanvas(int width, int height, Color background)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      pixels_(static_cast<size_t>(width_ * height_), background) {}

// Paints the pixels of a box according to their signed distance from a shape's edge, negative
// inside. The distance must be in pixels, because the soft edge is one pixel wide whatever the
// canvas size.
template <class Distance>
void TextureCanvas::Cover(Vec2 min, Vec2 max, Color color, Distance distance) {
    // One pixel is added on each side so the soft edge is not cut off by the box, then the range
    // is held to the canvas. A shape wholly outside leaves an empty range.
    const int x0 = std::max(0, static_cast<int>(std::floor(min.x * static_cast<float>(width_))) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(min.y * static_cast<float>(height_))) - 1);
    const int x1 = std::min(width_ - 1, static_cast<int>(std::ceil(max.x * static_cast<float>(width_))) + 1);
    const int y1 = std::min(height_ - 1, static_cast<int>(std::ceil(max.y * static_cast<float>(height_))) + 1);
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Pixel centres in canvas units; the distance comes back in pixels.
            const Vec2 p{(static_cast<float>(x) + 0.5f) / static_cast<float>(width_),
                         (static_cast<float>(y) + 0.5f) / static_cast<float>(height_)};
            // A pixel centre on the edge (distance 0) gets half the colour, one at -0.5 or deeper
            // all of it, one at 0.5 or beyond none. With alpha 0.5, a centre on the edge gets
            // 0.25.
            const float coverage = std::clamp(0.5f - distance(p), 0.0f, 1.0f) * color.a;
            if (coverage <= 0) continue;
            Color& d = pixels_[static_cast<size_t>(y * width_ + x)];
            // The colour moves towards the new one by the coverage, whatever alpha lies beneath,
            // while alpha moves towards 1. Alpha 0.5 under coverage 0.5 becomes 0.75.
            d = {d.r + (color.r - d.r) * coverage, d.g + (color.g - d.g) * coverage, d.b + (color.b - d.b) * coverage,
                 d.a + (1 - d.a) * coverage};
        }
    }
}

void TextureCanvas::FillEllipse(Vec2 centre, Vec2 radius, Color color) {
    if (radius.x <= 0 || radius.y <= 0) return;
    // The shorter radius in pixels turns the relative distance into pixels. With radii of 16 and 8
    // pixels the scale is 8, so the edge is one pixel wide across the short axis and about two
    // along the long one.
    const float scale = std::min(radius.x * static_cast<float>(width_), radius.y * static_cast<float>(height_));
    Cover(centre - radius, centre + radius, color, [&](Vec2 p) {
        const float dx = (p.x - centre.x) / radius.x, dy = (p.y - centre.y) / radius.y;
        // Approximate distance: good enough at the sizes faces use.
        return (std::sqrt(dx * dx + dy * dy) - 1) * scale;
    });
}

// Here `bite` is the centre of a second ellipse with the same radii, which is cut out of the
// first. The larger of two distances keeps only what lies inside both regions; negating the second
// turns its inside into outside.
void TextureCanvas::FillCrescent(Vec2 centre, Vec2 radius, Vec2 bite, Color color) {
    if (radius.x <= 0 || radius.y <= 0) return;
    const float scale = std::min(radius.x * static_cast<float>(width_), radius.y * static_cast<float>(height_));
    auto distance = [&](Vec2 p, Vec2 c) {
        const float dx = (p.x - c.x) / radius.x, dy = (p.y - c.y) / radius.y;
        return (std::sqrt(dx * dx + dy * dy) - 1) * scale;
    };
    // Inside the first ellipse and outside the second.
    Cover(centre - radius, centre + radius, color,
          [&](Vec2 p) { return std::max(distance(p, centre), -distance(p, bite)); });
}

// Paints an image stretched over the ellipse's bounding box and cut to the ellipse. It has its own
// loop because the colour differs from pixel to pixel. An image whose buffer is shorter than its
// size needs is not drawn, since the texel lookup would read past the end.
void TextureCanvas::FillEllipseWith(Vec2 centre, Vec2 radius, const Render::TextureData& image) {
    if (radius.x <= 0 || radius.y <= 0 || image.width <= 0 || image.height <= 0) return;
    if (image.rgba.size() < static_cast<size_t>(image.width * image.height * 4)) return;
    const float scale = std::min(radius.x * static_cast<float>(width_), radius.y * static_cast<float>(height_));
    const Vec2 min = centre - radius;
    const int x0 = std::max(0, static_cast<int>(std::floor(min.x * static_cast<float>(width_))));
    const int y0 = std::max(0, static_cast<int>(std::floor(min.y * static_cast<float>(height_))));
    const int x1 =
        std::min(width_ - 1, static_cast<int>(std::ceil((centre.x + radius.x) * static_cast<float>(width_))));
    const int y1 =
        std::min(height_ - 1, static_cast<int>(std::ceil((centre.y + radius.y) * static_cast<float>(height_))));
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            const Vec2 p{(static_cast<float>(x) + 0.5f) / static_cast<float>(width_),
                         (static_cast<float>(y) + 0.5f) / static_cast<float>(height_)};
            const float dx = (p.x - centre.x) / radius.x, dy = (p.y - centre.y) / radius.y;
            const float coverage = std::clamp(0.5f - (std::sqrt(dx * dx + dy * dy) - 1) * scale, 0.0f, 1.0f);
            if (coverage <= 0) continue;
            // Nearest texel of the image across the ellipse's box.
            const int u = std::clamp(static_cast<int>((p.x - min.x) / (2 * radius.x) * static_cast<float>(image.width)),
                                     0, image.width - 1);
            const int v =
                std::clamp(static_cast<int>((p.y - min.y) / (2 * radius.y) * static_cast<float>(image.height)), 0,
                           image.height - 1);
            const uint8_t* t = &image.rgba[static_cast<size_t>((v * image.width + u) * 4)];
            // The image's own alpha scales the coverage, so its transparent texels leave the
            // canvas unchanged.
            const float k = coverage * static_cast<float>(t[3]) / 255.0f;
            Color& d = pixels_[static_cast<size_t>(y * width_ + x)];
            d = {d.r + (static_cast<float>(t[0]) / 255.0f - d.r) * k,
                 d.g + (static_cast<float>(t[1]) / 255.0f - d.g) * k,
                 d.b + (static_cast<float>(t[2]) / 255.0f - d.b) * k, d.a + (1 - d.a) * k};
        }
    }
}

void TextureCanvas::FillTriangle(Vec2 a, Vec2 b, Vec2 c, Color color) {
    const Vec2 min{std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y})};
    const Vec2 max{std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})};
    const Vec2 w{static_cast<float>(width_), static_cast<float>(height_)};
    // Either winding: the edges' normals point out of the triangle.
    const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    // The area's sign tells which way round the corners run. It is taken in canvas units, which is
    // enough because scaling by a positive width and height cannot change the sign.
    const float sign = area < 0 ? -1.0f : 1.0f;
    Cover(min, max, color, [&](Vec2 p) {
        // Starts far inside, so the first edge of any length replaces it. The largest of the edge
        // distances counts: a point is inside only when it is inside every edge.
        float inside = -1e9f;
        const Vec2 corners[3] = {a, b, c};
        for (int i = 0; i < 3; ++i) {
            const Vec2 e0{corners[i].x * w.x, corners[i].y * w.y};
            const Vec2 e1{corners[(i + 1) % 3].x * w.x, corners[(i + 1) % 3].y * w.y};
            const Vec2 edge = e1 - e0;
            const float length = std::sqrt(edge.x * edge.x + edge.y * edge.y);
            // Two equal corners make an edge without a direction; skipping it avoids a division by
            // zero.
            if (length <= 0) continue;
            const Vec2 q{p.x * w.x - e0.x, p.y * w.y - e0.y};
            // Distance outside this edge, in pixels (negative inside).
            inside = std::max(inside, -sign * (edge.x * q.y - edge.y * q.x) / length);
        }
        return inside;
    });
}

// The radius is a fraction of the canvas's shorter side: 0.1 on a 100 × 50 canvas is 5 pixels. It
// is limited to half the rectangle's shorter side, where the ends become half circles. An empty or
// reversed rectangle draws nothing.
void TextureCanvas::FillRoundRect(Vec2 min, Vec2 max, float radius, Color color) {
    const Vec2 w{static_cast<float>(width_), static_cast<float>(height_)};
    const Vec2 half{(max.x - min.x) * w.x * 0.5f, (max.y - min.y) * w.y * 0.5f};
    if (half.x <= 0 || half.y <= 0) return;
    const Vec2 centre{(min.x + max.x) * 0.5f * w.x, (min.y + max.y) * 0.5f * w.y};
    const float r = std::clamp(radius * std::min(w.x, w.y), 0.0f, std::min(half.x, half.y));
    Cover(min, max, color, [&](Vec2 p) {
        // The rounded box's distance, in pixels.
        const float qx = std::abs(p.x * w.x - centre.x) - half.x + r;
        // Both values are measured from the box shrunk by the radius. Where both are positive the
        // point lies in a corner and its distance is taken from the corner circle's centre;
        // elsewhere the nearest straight side decides. With half sizes 20 and 10 and radius 4, the
        // centre gives -16 and -6, so the result is -6 - 4 = -10, the depth below the nearest
        // side.
        const float qy = std::abs(p.y * w.y - centre.y) - half.y + r;
        const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
    });
}

// Blends one whole pixel row without edge smoothing. A row outside the canvas is ignored, and
// alpha above 1 is capped so the blend cannot overshoot the colour.
void TextureCanvas::FillRow(int y, Color color) {
    if (y < 0 || y >= height_ || color.a <= 0) return;
    const float k = std::min(color.a, 1.0f);
    for (int x = 0; x < width_; ++x) {
        Color& d = pixels_[static_cast<size_t>(y * width_ + x)];
        d = {d.r + (color.r - d.r) * k, d.g + (color.g - d.g) * k, d.b + (color.b - d.b) * k, d.a + (1 - d.a) * k};
    }
}

// The width is a fraction of the canvas's shorter side. The box grows by half of it in both
// directions, which leaves room for the round ends.
void TextureCanvas::Line(Vec2 a, Vec2 b, float width, Color color) {
    const float half = width * 0.5f;
    const Vec2 min{std::min(a.x, b.x) - half, std::min(a.y, b.y) - half};
    const Vec2 max{std::max(a.x, b.x) + half, std::max(a.y, b.y) + half};
    const Vec2 w{static_cast<float>(width_), static_cast<float>(height_)};
    Cover(min, max, color, [&](Vec2 p) {
        // In pixels, so the stroke keeps its width on a non-square canvas.
        const Vec2 pa{(p.x - a.x) * w.x, (p.y - a.y) * w.y};
        const Vec2 ba{(b.x - a.x) * w.x, (b.y - a.y) * w.y};
        const float len2 = ba.x * ba.x + ba.y * ba.y;
        // The nearest point of the segment, as a fraction from `a` to `b`. Clamping it rounds the
        // ends: for a stroke from (0, 0) to (10, 0) pixels, the point (13, 4) is measured from
        // (10, 0) and lies 5 away. Equal ends give 0, so the stroke becomes a dot.
        const float h = len2 > 0 ? std::clamp((pa.x * ba.x + pa.y * ba.y) / len2, 0.0f, 1.0f) : 0.0f;
        const Vec2 d = pa - ba * h;
        return std::sqrt(d.x * d.x + d.y * d.y) - half * std::min(w.x, w.y);
    });
}

// Draws the arc as `steps` straight strokes between points on the ellipse. Angles are in radians
// and grow from +x towards +y, which is towards later rows. At least one step is needed for the
// division below. The strokes' round ends overlap and close the joints, where a translucent colour
// is therefore laid on twice.
void TextureCanvas::Arc(Vec2 centre, Vec2 radius, float from, float to, float width, Color color, int steps) {
    steps = std::max(steps, 1);
    Vec2 previous{centre.x + radius.x * std::cos(from), centre.y + radius.y * std::sin(from)};
    for (int i = 1; i <= steps; ++i) {
        const float t = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        const Vec2 next{centre.x + radius.x * std::cos(t), centre.y + radius.y * std::sin(t)};
        Line(previous, next, width, color);
        previous = next;
    }
}

// Stretches an image over a rectangle using the nearest texel, with hard edges. An empty
// rectangle, or an image with too few bytes for its size, draws nothing.
void TextureCanvas::DrawImage(Vec2 min, Vec2 max, const Render::TextureData& image) {
    if (max.x <= min.x || max.y <= min.y || image.width <= 0 || image.height <= 0) return;
    if (image.rgba.size() < static_cast<size_t>(image.width * image.height * 4)) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(min.x * static_cast<float>(width_))));
    const int y0 = std::max(0, static_cast<int>(std::floor(min.y * static_cast<float>(height_))));
    const int x1 = std::min(width_, static_cast<int>(std::ceil(max.x * static_cast<float>(width_))));
    const int y1 = std::min(height_, static_cast<int>(std::ceil(max.y * static_cast<float>(height_))));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float u = ((static_cast<float>(x) + 0.5f) / static_cast<float>(width_) - min.x) / (max.x - min.x);
            const float v = ((static_cast<float>(y) + 0.5f) / static_cast<float>(height_) - min.y) / (max.y - min.y);
            // The pixel's centre decides whether it belongs to the rectangle; the first edge
            // counts as inside, the last as outside.
            if (u < 0 || u >= 1 || v < 0 || v >= 1) continue;
            // With 4 texels, u = 0.6 gives 2.4 and so texel 2. The upper limit catches a product
            // that rounds up to the full width when u is just below 1.
            const int tx = std::min(static_cast<int>(u * static_cast<float>(image.width)), image.width - 1);
            const int ty = std::min(static_cast<int>(v * static_cast<float>(image.height)), image.height - 1);
            const uint8_t* t = &image.rgba[static_cast<size_t>((ty * image.width + tx) * 4)];
            const float k = static_cast<float>(t[3]) / 255.0f;
            if (k <= 0) continue;
            Color& d = pixels_[static_cast<size_t>(y * width_ + x)];
            const Color c{static_cast<float>(t[0]) / 255.0f, static_cast<float>(t[1]) / 255.0f,
                          static_cast<float>(t[2]) / 255.0f, 1};
            d = {d.r + (c.r - d.r) * k, d.g + (c.g - d.g) * k, d.b + (c.b - d.b) * k, d.a + (1 - d.a) * k};
        }
    }
}

// Writes four bytes per pixel in the order red, green, blue, alpha, keeping the canvas's row
// order.
Render::TextureData TextureCanvas::ToTexture() const {
    Render::TextureData t;
    t.width = width_;
    t.height = height_;
    t.rgba.resize(pixels_.size() * 4);
    uint8_t* out = t.rgba.data();
    for (const Color& c : pixels_) {
        *out++ = Render::ChannelByte(c.r);
        *out++ = Render::ChannelByte(c.g);
        *out++ = Render::ChannelByte(c.b);
        *out++ = Render::ChannelByte(c.a);
    }
    return t;
}

// Cuts a copy of the picture to a round shape through its alpha alone; the colours outside stay in
// the bytes. The radius is a fraction of each side, so 0.5 reaches the borders and a non-square
// canvas gives an ellipse.
Render::TextureData TextureCanvas::ToRoundTexture(float radius) const {
    Render::TextureData t = ToTexture();
    const float size = static_cast<float>(width_);
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            const float dx = (static_cast<float>(x) + 0.5f) / size - 0.5f,
                        dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(height_) - 0.5f;
            // Pixels beyond the rim, scaled by the width. A centre exactly on the rim keeps half
            // its alpha.
            const float outside = (std::sqrt(dx * dx + dy * dy) - radius) * size;
            // The fourth byte of the pixel is its alpha. It is multiplied rather than replaced, so
            // what was transparent stays so.
            uint8_t& alpha = t.rgba[static_cast<size_t>((y * width_ + x) * 4 + 3)];
            alpha = static_cast<uint8_t>(static_cast<float>(alpha) * std::clamp(0.5f - outside, 0.0f, 1.0f));
        }
    }
    return t;
}

}  // namespace Velmora::Art
