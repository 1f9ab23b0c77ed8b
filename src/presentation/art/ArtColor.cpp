/*
 * Arithmetic on single colour channels, each between 0 and 1.
 */
#include "presentation/art/ArtColor.h"

#include <algorithm>

namespace Velmora::Art {

// With k = 1.3 a channel of 0.5 moves 0.3 of the way to white, giving 0.65.
Color Shade(Color c, float k) {
    auto f = [k](float v) { return std::clamp(k <= 1 ? v * k : v + (1 - v) * (k - 1), 0.0f, 1.0f); };
    return {f(c.r), f(c.g), f(c.b), c.a};
}

Color Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color WithAlpha(Color c, float alpha) { return {c.r, c.g, c.b, alpha}; }

}  // namespace Velmora::Art
