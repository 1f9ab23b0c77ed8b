/*
 * Builds a projectile as a node with one child that carries the mesh, and moves that node along
 * its flight. The attack effect picks two colours, then a shape made from them, and MeshCache
 * keeps the registered mesh so that later figures with the same key share it. Fly places and turns
 * the parent, so the child's scale is left alone. It computes everything from its arguments and
 * keeps no state between calls.
 */
#include "presentation/art/ProjectileFigure.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/Enumerations.h"
#include "platform/scene3d/MeshNode3D.h"
#include "presentation/art/ArtColor.h"
#include "presentation/art/MeshBuilder.h"
#include "presentation/art/MeshCache.h"

namespace Velmora::Art {
namespace {

using CommonLibrary::AttackEffectType;
constexpr float kPi = std::numbers::pi_v<float>;

// The two colours that a mesh is painted with; glow is also passed to the figure for its sparks.
struct Shape {
    Color core;
    Color glow;
};

// Effects not listed, including numbers outside the enumeration, fall to the character's accent,
// with a core derived from it by Shade.
Shape ColoursOf(AttackEffectType effect, const CharaLook& look) {
    switch (effect) {
        case AttackEffectType::Exorcism:
            return {Color::Rgb(0xfffdf0), Color::Rgb(0xff5a5a)};
        case AttackEffectType::Light:
            return {Color::Rgb(0xfff6b0), Color::Rgb(0xffd84a)};
        case AttackEffectType::Slash:
            return {Color::Rgb(0xf4f8ff), Color::Rgb(0x9fc4ff)};
        case AttackEffectType::Earth:
            return {Color::Rgb(0xb58a5a), Color::Rgb(0xe2c28a)};
        case AttackEffectType::Water:
            return {Color::Rgb(0x7fd4ff), Color::Rgb(0x3a9cff)};
        case AttackEffectType::Fire:
            return {Color::Rgb(0xffd25a), Color::Rgb(0xff6a2a)};
        case AttackEffectType::Dark:
            return {Color::Rgb(0x6a3ab0), Color::Rgb(0xc08aff)};
        case AttackEffectType::Spirit:
            return {Color::Rgb(0xe6f4ff), Color::Rgb(0x9fe8ff)};
        case AttackEffectType::Boundary:
            return {Color::Rgb(0xa8fff0), Color::Rgb(0x4ae0c8)};
        case AttackEffectType::Wind:
            return {Color::Rgb(0xc8ffb0), Color::Rgb(0x6adf7a)};
        case AttackEffectType::MoonLight:
            return {Color::Rgb(0xf0f0ff), Color::Rgb(0xb8c0ff)};
        default:
            return {Shade(look.accent, 1.3f), look.accent};
    }
}

// Builds around the origin at a size of a few tenths, since the figure turns about that point.
// Angles for sine and cosine are in radians while Place takes degrees, hence the factors of 180 /
// kPi.
Render::MeshData Mesh(AttackEffectType effect, Shape s) {
    MeshBuilder b;
    switch (effect) {
        case AttackEffectType::Exorcism:
            // A paper slip with a red seal.
            b.Box(Place({0, 0, 0}, {0.14f, 0.34f, 0.015f}), s.core);
            // The slip's front lies at z = 0.0075 and the seal reaches z = 0.015, so it stands out
            // in front instead of flickering within the same plane.
            b.Box(Place({0, 0.05f, 0.01f}, {0.08f, 0.08f, 0.01f}, {0, 0, 45}), s.glow);
            break;
        case AttackEffectType::Light:
            // A five-pointed star of cones.
            for (int i = 0; i < 5; ++i) {
                // Each cone starts at the origin and points outwards, turned by 0, 72, 144, 216
                // and 288 degrees. Four segments make it a pyramid, and the ball added afterwards
                // covers the bases: its radius is 0.08, theirs 0.06.
                b.Cone(Place({0, 0, 0}, {0.12f, 0.24f, 0.06f}, {0, 0, 72.0f * static_cast<float>(i)}),
                       Paint(s.glow, s.core), 4);
            }
            b.Sphere(Place({0, 0, 0}, {0.16f, 0.16f, 0.08f}), s.core, 4, 6);
            break;
        case AttackEffectType::Slash:
        case AttackEffectType::MoonLight:
            // A crescent of thin wedges.
            for (int i = 0; i < 7; ++i) {
                // Runs from 27 to 153 degrees. With the shift of -0.1 the ends lie at about y = 0
                // and the middle at y = 0.12, which keeps the crescent near the turning point.
                const float a = kPi * (0.15f + 0.7f * static_cast<float>(i) / 6);
                // 0 at both ends and 1 at i = 3, so the boxes' second side grows from 0.02 to 0.08
                // and shrinks again, which tapers the crescent.
                const float w = std::sin(kPi * static_cast<float>(i) / 6);
                b.Box(Place({0.22f * std::cos(a), 0.22f * std::sin(a) - 0.1f, 0}, {0.08f, 0.02f + 0.06f * w, 0.02f},
                            {0, 0, a * 180 / kPi}),
                      Paint(s.glow, s.core));
            }
            break;
        case AttackEffectType::Earth:
            b.Sphere(Place({0, 0, 0}, {0.26f, 0.22f, 0.24f}), Paint(Shade(s.core, 0.7f), s.core), 3, 5);
            b.Sphere(Place({0.1f, 0.08f, 0.05f}, {0.12f, 0.1f, 0.1f}), s.glow, 3, 4);
            break;
        case AttackEffectType::Water:
            b.Sphere(Place({0, 0, 0}, {0.22f, 0.22f, 0.22f}), Paint(s.glow, s.core), 6, 8);
            // The cone's tip reaches y = 0.27, drawing the ball out into a drop.
            b.Cone(Place({0, 0.07f, 0}, {0.19f, 0.2f, 0.19f}), Paint(s.glow, s.core), 8);
            break;
        case AttackEffectType::Fire:
            b.Sphere(Place({0, 0, 0}, {0.22f, 0.22f, 0.22f}), s.core, 5, 8);
            for (int i = 0; i < 5; ++i) {
                const float a = 2 * kPi * static_cast<float>(i) / 5;
                // The five flames stand in a ring in the xz plane. Their tilt about z follows the
                // cosine, from 20 degrees at i = 0 to about -16 at i = 2 and 3, so they don't all
                // lean the same way.
                b.Cone(Place({0.07f * std::cos(a), 0.02f, 0.07f * std::sin(a)}, {0.1f, 0.3f, 0.1f},
                             {0, 0, 20 * std::cos(a)}),
                       Paint(s.core, s.glow), 5);
            }
            break;
        case AttackEffectType::Dark:
            b.Sphere(Place({0, 0, 0}, {0.26f, 0.26f, 0.26f}), s.glow, 5, 8);
            b.Sphere(Place({0, 0, 0}, {0.16f, 0.16f, 0.16f}), Shade(s.core, 0.4f), 4, 6);
            break;
        case AttackEffectType::Spirit:
            b.Sphere(Place({0, 0, 0}, {0.2f, 0.2f, 0.2f}), s.core, 5, 8);
            // Turned by -90 degrees about x, the cone points along -z and forms a tail behind the
            // ball.
            b.Cone(Place({0, 0, -0.05f}, {0.16f, 0.34f, 0.16f}, {-90, 0, 0}), Paint(s.core, s.glow), 6);
            break;
        case AttackEffectType::Boundary:
            for (int i = 0; i < 8; ++i) {
                const float a = 2 * kPi * static_cast<float>(i) / 8;
                // The extra 90 degrees lay the long side along the ring: the box at (0.18, 0)
                // stands upright.
                b.Box(Place({0.18f * std::cos(a), 0.18f * std::sin(a), 0}, {0.09f, 0.05f, 0.02f},
                            {0, 0, a * 180 / kPi + 90}),
                      s.glow);
            }
            b.Sphere(Place({0, 0, 0}, {0.08f, 0.08f, 0.08f}), s.core, 3, 5);
            break;
        case AttackEffectType::Wind:
            for (int i = 0; i < 3; ++i) {
                const float a = 2 * kPi * static_cast<float>(i) / 3;
                // Three flat blades 120 degrees apart, each turned 30 degrees past its own
                // direction from the centre, which gives a pinwheel.
                b.Sphere(Place({0.1f * std::cos(a), 0.1f * std::sin(a), 0}, {0.22f, 0.07f, 0.03f},
                               {0, 0, a * 180 / kPi + 30}),
                         Paint(s.glow, s.core), 3, 6);
            }
            break;
        default:
            b.Sphere(Place({0, 0, 0}, {0.24f, 0.24f, 0.24f}), Paint(s.glow, s.core), 5, 8);
            break;
    }
    return std::move(b).Build();
}

}  // namespace

void ProjectileFigure::Fly(Vec3 from, Vec3 to, float progress, double now) {
    const float t = std::clamp(progress, 0.0f, 1.0f);
    // The arc adds nothing at either end and 0.7 halfway. From (0, 1, 0) to (4, 1, 0) at progress
    // 0.25 the figure is at x = 1 and y = 1 + 0.7 * 0.71 = 1.5. Both points must be in the space
    // of the figure's parent.
    SetLocalPosition(from + (to - from) * t + Vec3{0, std::sin(t * kPi) * 0.7f, 0});
    // One and a half turns per unit of `now`: 1.0 gives 180 degrees. The remainder is taken in
    // double, because a large clock value in float would make the turn jerky.
    const float turn = static_cast<float>(std::fmod(now * 540.0, 360.0));
    SetLocalEuler({0, 0, turn});
    // Every call shows the figure, even after it was hidden; hiding it at the end of the flight is
    // up to the caller.
    SetVisible(true);
}

std::unique_ptr<ProjectileFigure> BuildProjectileFigure(int charaId, const CharaLook& look) {
    const auto effect = static_cast<AttackEffectType>(look.attackEffect);
    const Shape s = ColoursOf(effect, look);
    auto figure = std::make_unique<ProjectileFigure>("Projectile", s.glow);
    // Effects without a colour of their own take the character's accent, so the key carries the id.
    const bool own = effect == AttackEffectType::None || effect == AttackEffectType::Unknown || look.attackEffect > 12;
    // Appended piece by piece: `"/" + number` trips GCC 12's false -Wrestrict warning under -O3.
    std::string key = "projectile/";
    // Effect 13 of character 7 gives "projectile/13/7", while an effect with fixed colours gives
    // only its number and is shared by all characters who use it.
    key += std::to_string(look.attackEffect);
    if (own) {
        key += '/';
        key += std::to_string(charaId);
    }
    // The lambda may capture locals by reference because the cache runs it before returning, or
    // not at all.
    auto& mesh =
        figure->Add<Spatial::MeshNode3D>("Shape", MeshCache::Instance().Mesh(key, [&] { return Mesh(effect, s); }));
    // Unlit, so the painted colours show at full strength wherever it flies.
    mesh.Material().unlit = true;
    mesh.SetCastShadow(false);
    mesh.SetLocalScale({1.4f, 1.4f, 1.4f});
    return figure;
}

}  // namespace Velmora::Art
