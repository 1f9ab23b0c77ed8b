/*
 * Turns a scene's sky setting into the colours and light that the renderers draw with. LightingOf
 * asks IsTimeOfDay which source applies: for noon, evening and night it takes the sun and ambient
 * colours from LookOf, otherwise it passes on the scene's own light. Inverse stands apart as a
 * matrix helper. These are plain functions without shared state, so they can be called in any
 * order.
 */
#include "platform/SceneLook.h"

#include <array>

namespace Velmora::Render {

// Our own palettes for the four times of day; legacy is the simple painted sky without a sun. The battle
// camera looks along +z, so the suns stand behind it or to the side and light the figures' faces.
SkyLook LookOf(Sky sky) {
    // The initialisers below go by position and must follow the field order of SkyLook. Swapping
    // two colours or the two flags would still compile and merely look wrong.
    switch (sky) {
        // The sun size is a margin on the cosine between the view ray and the sun: 0.004 accepts
        // cosines above 0.996, a disc of about 5 degrees radius.
        case Sky::Noon:
            return {Color::Rgb(0x2f74d0),
                    Color::Rgb(0xc4e6ff),
                    Color::Rgb(0x7d8f6e),
                    Vec3{0.3f, 0.8f, -0.5f},
                    Color::Rgb(0xfff6dc),
                    0.004f,
                    false,
                    true,
                    Color{1.0f, 0.97f, 0.9f, 1},
                    Color{0.42f, 0.46f, 0.55f, 1}};
        case Sky::Evening:
            // A low sun from the side: its direction rises 0.3 over a horizontal length of about
            // 0.82, roughly 20 degrees above the horizon.
            return {Color::Rgb(0x2b2d6e),
                    Color::Rgb(0xff9552),
                    Color::Rgb(0x4a3434),
                    Vec3{-0.8f, 0.3f, -0.2f},
                    Color::Rgb(0xffb060),
                    0.006f,
                    false,
                    false,
                    Color{0.95f, 0.6f, 0.36f, 1},
                    Color{0.36f, 0.29f, 0.36f, 1}};
        case Sky::Night:
            // Here sunDirection and the sun colour describe the moon, and the light it gives is
            // dim and bluish. This is the one look with stars.
            return {Color::Rgb(0x040818),
                    Color::Rgb(0x1a2a52),
                    Color::Rgb(0x0a0c12),
                    Vec3{0.4f, 0.6f, -0.5f},
                    Color::Rgb(0xb8c8ff),
                    0.002f,
                    true,
                    false,
                    Color{0.33f, 0.38f, 0.52f, 1},
                    Color{0.18f, 0.21f, 0.32f, 1}};
        // Both leave the switch for the shared return below, as would a value that matches no
        // case.
        case Sky::Legacy:
        case Sky::None:
            break;
    }
    // Sun size 0 means no disc, so the direction and sun colour are mere fillers. The two light
    // colours stay at their defaults because LightingOf does not read them for these skies.
    return {Color::Rgb(0x6aa6e6),
            Color::Rgb(0xdff0ff),
            Color::Rgb(0x9aa58a),
            Vec3{0, 1, 0},
            Color::Rgb(0xffffff),
            0,
            false,
            true,
            Color{},
            Color{}};
}

bool IsTimeOfDay(Sky sky) { return sky == Sky::Noon || sky == Sky::Evening || sky == Sky::Night; }

// Intensity scales the direct light but not the ambient, so a scene with intensity 0 still shows
// its ambient colour.
Lighting LightingOf(const Scene3D& scene) {
    const float k = scene.light.intensity;
    if (!IsTimeOfDay(scene.sky)) {
        const Color c = scene.light.color;
        // The scene's direction already says which way the light travels, so it is normalised
        // without being turned round.
        return {
            scene.light.direction.Normalized(), {c.r * k, c.g * k, c.b * k, 1}, scene.light.ambient, scene.fog.color};
    }
    const SkyLook look = LookOf(scene.sky);
    const Color c = look.sunlight;
    // sunDirection points towards the sun, hence the sign change: noon's (0.3, 0.8, -0.5) becomes
    // about (-0.30, -0.81, 0.51). Fog takes the horizon colour so that distant surfaces fade into
    // the sky behind them.
    return {(look.sunDirection * -1.0f).Normalized(), {c.r * k, c.g * k, c.b * k, 1}, look.ambient, look.horizon};
}

// The general 4×4 inverse by cofactors: the sky turns screen corners back into view rays.
Mat4 Inverse(const Mat4& a) {
    const auto& m = a.m;
    std::array<float, 16> inv{};
    // Each entry is the signed determinant of the 3×3 matrix left when one row and one column are
    // struck out, stored already transposed. The signs alternate like a chessboard, so a sign or
    // index changed in one term spoils the whole inverse.
    inv[0] = m[5] * m[10] * m[15] - m[5] * m[11] * m[14] - m[9] * m[6] * m[15] + m[9] * m[7] * m[14] +
             m[13] * m[6] * m[11] - m[13] * m[7] * m[10];
    inv[4] = -m[4] * m[10] * m[15] + m[4] * m[11] * m[14] + m[8] * m[6] * m[15] - m[8] * m[7] * m[14] -
             m[12] * m[6] * m[11] + m[12] * m[7] * m[10];
    inv[8] = m[4] * m[9] * m[15] - m[4] * m[11] * m[13] - m[8] * m[5] * m[15] + m[8] * m[7] * m[13] +
             m[12] * m[5] * m[11] - m[12] * m[7] * m[9];
    inv[12] = -m[4] * m[9] * m[14] + m[4] * m[10] * m[13] + m[8] * m[5] * m[14] - m[8] * m[6] * m[13] -
              m[12] * m[5] * m[10] + m[12] * m[6] * m[9];
    inv[1] = -m[1] * m[10] * m[15] + m[1] * m[11] * m[14] + m[9] * m[2] * m[15] - m[9] * m[3] * m[14] -
             m[13] * m[2] * m[11] + m[13] * m[3] * m[10];
    inv[5] = m[0] * m[10] * m[15] - m[0] * m[11] * m[14] - m[8] * m[2] * m[15] + m[8] * m[3] * m[14] +
             m[12] * m[2] * m[11] - m[12] * m[3] * m[10];
    inv[9] = -m[0] * m[9] * m[15] + m[0] * m[11] * m[13] + m[8] * m[1] * m[15] - m[8] * m[3] * m[13] -
             m[12] * m[1] * m[11] + m[12] * m[3] * m[9];
    inv[13] = m[0] * m[9] * m[14] - m[0] * m[10] * m[13] - m[8] * m[1] * m[14] + m[8] * m[2] * m[13] +
              m[12] * m[1] * m[10] - m[12] * m[2] * m[9];
    inv[2] = m[1] * m[6] * m[15] - m[1] * m[7] * m[14] - m[5] * m[2] * m[15] + m[5] * m[3] * m[14] +
             m[13] * m[2] * m[7] - m[13] * m[3] * m[6];
    inv[6] = -m[0] * m[6] * m[15] + m[0] * m[7] * m[14] + m[4] * m[2] * m[15] - m[4] * m[3] * m[14] -
             m[12] * m[2] * m[7] + m[12] * m[3] * m[6];
    inv[10] = m[0] * m[5] * m[15] - m[0] * m[7] * m[13] - m[4] * m[1] * m[15] + m[4] * m[3] * m[13] +
              m[12] * m[1] * m[7] - m[12] * m[3] * m[5];
    inv[14] = -m[0] * m[5] * m[14] + m[0] * m[6] * m[13] + m[4] * m[1] * m[14] - m[4] * m[2] * m[13] -
              m[12] * m[1] * m[6] + m[12] * m[2] * m[5];
    inv[3] = -m[1] * m[6] * m[11] + m[1] * m[7] * m[10] + m[5] * m[2] * m[11] - m[5] * m[3] * m[10] -
             m[9] * m[2] * m[7] + m[9] * m[3] * m[6];
    inv[7] = m[0] * m[6] * m[11] - m[0] * m[7] * m[10] - m[4] * m[2] * m[11] + m[4] * m[3] * m[10] +
             m[8] * m[2] * m[7] - m[8] * m[3] * m[6];
    inv[11] = -m[0] * m[5] * m[11] + m[0] * m[7] * m[9] + m[4] * m[1] * m[11] - m[4] * m[3] * m[9] -
              m[8] * m[1] * m[7] + m[8] * m[3] * m[5];
    inv[15] = m[0] * m[5] * m[10] - m[0] * m[6] * m[9] - m[4] * m[1] * m[10] + m[4] * m[2] * m[9] + m[8] * m[1] * m[6] -
              m[8] * m[2] * m[5];
    // Expands along the first four elements with the cofactors computed above, so no further
    // minors are needed.
    const float det = m[0] * inv[0] + m[1] * inv[4] + m[2] * inv[8] + m[3] * inv[12];
    Mat4 r;
    // Only a determinant of exactly 0 gives the zero matrix; a tiny one still divides and gives
    // very large entries. For a diagonal of 2, 2, 2, 1 the determinant is 8 and inv[0] is 4,
    // giving 0.5.
    const float k = det != 0 ? 1.0f / det : 0.0f;
    for (size_t i = 0; i < 16; ++i) r.m[i] = inv[i] * k;
    return r;
}

}  // namespace Velmora::Render
