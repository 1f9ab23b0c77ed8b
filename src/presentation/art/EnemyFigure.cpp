/*
 * Turns an enemy's id, species, element and flying flag into a posed figure made of primitive
 * shapes, then animates it from the game clock. BuildEnemyFigure clamps the inputs and asks a
 * per-runtime cache for the finished Shape. On a miss, one seeded random stream picks the colours
 * and then drives the species' modelling function, so the order of draws decides how each enemy
 * looks. Nodes are then assembled around the shared meshes, and Attach records their resting
 * materials. After that, Apply rewrites the pose and materials from those records on each call and
 * does nothing until Attach has supplied a model.
 */
#include "presentation/art/EnemyFigure.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <unordered_map>

#include "core/Enumerations.h"
#include "master/MasterDataManager.h"
#include "platform/Runtime.h"
#include "presentation/art/ArtColor.h"
#include "presentation/art/ArtRandom.h"
#include "presentation/art/MeshBuilder.h"
#include "presentation/art/MeshCache.h"

namespace Velmora::Art {
namespace {

using CommonLibrary::EnemyElementType;
using CommonLibrary::EnemySpeciesType;
using Spatial::MeshNode3D;
using Spatial::Node3D;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kInk = Color::Rgb(0x1e1a22);

// The palette handed to the modelling functions. The species rows leave `glow` empty, because
// ColoursOf fills it from the element at the end.
struct Colours {
    Color main, second, belly, glow;
};

// Natural colours of a species, pulled towards the element's colour.
Colours ColoursOf(EnemySpeciesType species, EnemyElementType element, ArtRandom& r) {
    // This is the first user of the enemy's random stream. It draws one number for an elemental
    // enemy and none for element None, so adding a draw here would shift the proportions the
    // modelling functions pick afterwards.
    Colours c;
    switch (species) {
        case EnemySpeciesType::Animal:
            c = {Color::Rgb(0xd8b48a), Color::Rgb(0x8a5a3a), Color::Rgb(0xfff3e0), {}};
            break;
        case EnemySpeciesType::Plant:
            c = {Color::Rgb(0x6fbf5a), Color::Rgb(0xf28bb0), Color::Rgb(0xc8e89a), {}};
            break;
        case EnemySpeciesType::Spirit:
            c = {Color::Rgb(0xcfe8ff), Color::Rgb(0x9ac8ff), Color::Rgb(0xffffff), {}};
            break;
        case EnemySpeciesType::Dragon:
            c = {Color::Rgb(0x5aa08a), Color::Rgb(0x2f6a5a), Color::Rgb(0xf0e0a8), {}};
            break;
        case EnemySpeciesType::Angel:
            c = {Color::Rgb(0xf8f4ea), Color::Rgb(0xd8c8f0), Color::Rgb(0xffe9b0), {}};
            break;
        case EnemySpeciesType::Shadow:
            c = {Color::Rgb(0x3a3150), Color::Rgb(0x241d33), Color::Rgb(0x5a4d7a), {}};
            break;
    }
    Color tint;
    switch (element) {
        case EnemyElementType::Fire:
            tint = Color::Rgb(0xff6a3a);
            break;
        case EnemyElementType::Water:
            tint = Color::Rgb(0x4aa8ff);
            break;
        case EnemyElementType::Light:
            tint = Color::Rgb(0xffe05a);
            break;
        case EnemyElementType::Dark:
            tint = Color::Rgb(0x7a4ac8);
            break;
        case EnemyElementType::None:
            // Without an element the tint is just a lighter version of the body colour, so `glow`
            // still has a usable value for spines, eyes and the boss ring.
            tint = Mix(c.main, Color::Rgb(0xffffff), 0.3f);
            break;
    }
    // The strength varies per enemy so that two of one species and element don't match exactly.
    // With a draw of 0.5, the main colour moves half way to the tint and the second colour 0.4 of
    // the way to a darker tint. The belly keeps its species colour.
    const float k = element == EnemyElementType::None ? 0.0f : r.Range(0.35f, 0.55f);
    c.main = Mix(c.main, tint, k);
    c.second = Mix(c.second, Shade(tint, 0.7f), k * 0.8f);
    c.glow = tint;
    return c;
}

// Two round eyes with a shine, looking forwards from `at`, `apart` from each other.
void Eyes(MeshBuilder& b, Vec3 at, float apart, float size, Color iris = kInk) {
    // The shine is shifted towards -x on both eyes rather than mirrored, so both seem lit from the
    // same side.
    for (float s : {-1.0f, 1.0f}) {
        const Vec3 e = at + Vec3{apart * 0.5f * s, 0, 0};
        b.Sphere(Place(e, {size, size * 1.25f, size * 0.6f}), iris, 5, 8);
        b.Sphere(Place(e + Vec3{-size * 0.18f, size * 0.25f, size * 0.28f}, {size * 0.35f, size * 0.35f, size * 0.2f}),
                 kWhite, 3, 5);
    }
}

// Models a single wing with its root at the origin, which lets the node holding it flap it by
// plain rotation. BuildEnemyFigure uses the same mesh for both sides.
void Wing(MeshBuilder& w, Color colour, bool feathered) {
    // Reaching out along +x from the root; the left wing is its mirror.
    if (feathered) {
        // Each feather starts further out, is shorter and turns further down than the one before:
        // lengths run 0.55, 0.47, 0.39, 0.31 and angles 25, 11, -3, -17 degrees, which makes a
        // fan.
        for (int i = 0; i < 4; ++i) {
            const float f = static_cast<float>(i);
            w.Sphere(Place({0.25f + f * 0.12f, 0.1f - f * 0.1f, -0.02f * f}, {0.55f - f * 0.08f, 0.22f, 0.06f},
                           {0, 0, 25 - f * 14}),
                     Paint(Shade(colour, 0.92f), colour), 4, 8);
        }
    } else {
        // Three thin four-sided cones at 160, 130 and 100 degrees form the membrane, and the
        // capsule after them is the bone along its upper edge.
        for (int i = 0; i < 3; ++i) {
            const float f = static_cast<float>(i);
            w.Cone(Place({0.3f + f * 0.18f, 0, 0}, {0.3f, 0.62f - f * 0.12f, 0.04f}, {0, 0, 160 - f * 30}),
                   Paint(colour, Shade(colour, 0.7f)), 4);
        }
        w.Capsule(Place({0.35f, 0.05f, 0}, {1, 1, 1}, {0, 0, 80}), Shade(colour, 0.6f), 0.03f, 0.6f, 6);
    }
}

// Like the other modelling functions, it adds the body to `b`, puts a wing in `w` only together
// with setting `wings`, and returns the top of the figure in unscaled units. That height later
// places the crown and the wing roots, so it must follow any change to the proportions. With
// `tall` at 1.0 the head sits at 1.25 and the result is 1.65.
float Animal(MeshBuilder& b, MeshBuilder& w, ArtRandom& r, const Colours& c, bool flying, bool& wings) {
    const float wide = r.Range(0.85f, 1.15f), tall = r.Range(0.75f, 1.0f);
    b.Sphere(Place({0, 0.6f, 0}, {1.0f * wide, 0.85f * tall, 1.15f}), Paint(Shade(c.main, 0.85f), c.main), 8, 12);
    b.Sphere(Place({0, 0.52f, 0.18f}, {0.7f * wide, 0.6f * tall, 0.85f}), c.belly, 6, 10);
    const Vec3 head{0, 0.7f + 0.55f * tall, 0.45f};
    b.Sphere(Place(head, {0.72f, 0.66f, 0.66f}), Paint(Shade(c.main, 0.9f), c.main), 8, 12);
    b.Sphere(Place(head + Vec3{0, -0.1f, 0.3f}, {0.3f, 0.22f, 0.2f}), c.belly, 5, 8);
    b.Sphere(Place(head + Vec3{0, -0.04f, 0.4f}, {0.08f, 0.06f, 0.05f}), kInk, 3, 5);
    Eyes(b, head + Vec3{0, 0.08f, 0.3f}, 0.3f, 0.1f);
    // Ears: pointed or round.
    const bool pointed = r.Below(2) == 0;
    // One pass per side, covering the ear and both legs of that side. The legs follow the body's
    // width through `wide`, while the ears stay fixed to the head, which doesn't vary in width.
    for (float s : {-1.0f, 1.0f}) {
        if (pointed) {
            b.Cone(Place(head + Vec3{0.2f * s, 0.24f, -0.05f}, {0.18f, 0.3f, 0.1f}, {0, 0, -15 * s}), c.second, 6);
        } else {
            b.Sphere(Place(head + Vec3{0.3f * s, 0.22f, -0.05f}, {0.2f, 0.24f, 0.08f}), c.second, 5, 8);
        }
        // Stubby legs.
        for (float z : {-0.3f, 0.3f}) b.Cylinder(Place({0.3f * s * wide, 0, z}, {0.18f, 0.3f, 0.18f}), c.second, 8);
    }
    b.Sphere(Place({0, 0.75f, -0.6f}, {0.3f, 0.3f, 0.3f}), c.belly, 5, 8);
    if (flying) {
        wings = true;
        Wing(w, c.main, true);
    }
    return head.y + 0.4f;
}

// The stem length and one of three head kinds are drawn here. Everything above the stem is placed
// relative to `head`, so a longer stem lifts the whole face. Wings appear only on a flying plant
// and take the leaf colour.
float Plant(MeshBuilder& b, MeshBuilder& w, ArtRandom& r, const Colours& c, bool flying, bool& wings) {
    const Color leaf = Mix(Color::Rgb(0x4f9a44), c.main, 0.5f);
    for (int i = 0; i < 5; ++i) {
        // The angle is in degrees because Place takes degrees, and is converted to radians for the
        // sine and cosine. Leaves stand 72 degrees apart, each off by up to 10, and the same angle
        // turns each leaf to point outwards.
        const float a = 360.0f * static_cast<float>(i) / 5 + r.Range(-10, 10);
        b.Sphere(Place({0.3f * std::sin(a * kPi / 180), 0.08f, 0.3f * std::cos(a * kPi / 180)}, {0.28f, 0.08f, 0.6f},
                       {0, a, 0}),
                 Paint(Shade(leaf, 0.8f), leaf), 3, 8);
    }
    const int kind = r.Below(3);
    const float stem = r.Range(0.45f, 0.7f);
    b.Cylinder(Place({0, 0, 0}, {0.3f, stem, 0.3f}), Paint(Shade(leaf, 0.7f), leaf), 8, 0.35f);
    const Vec3 head{0, stem + 0.4f, 0};
    if (kind == 0) {
        // A flower: petals around a round face.
        for (int i = 0; i < 8; ++i) {
            const float a = 2 * kPi * static_cast<float>(i) / 8;
            b.Sphere(Place(head + Vec3{0.42f * std::cos(a), 0.42f * std::sin(a), -0.05f}, {0.32f, 0.32f, 0.1f}),
                     c.second, 4, 6);
        }
        b.Sphere(Place(head, {0.62f, 0.62f, 0.4f}), Paint(Shade(c.belly, 0.9f), Mix(c.belly, c.main, 0.3f)), 6, 10);
    } else if (kind == 1) {
        // A round bulb with a leafy top.
        b.Sphere(Place(head, {0.85f, 0.8f, 0.8f}), Paint(Shade(c.main, 0.9f), c.second), 8, 12);
        for (float s : {-1.0f, 1.0f}) {
            b.Sphere(Place(head + Vec3{0.12f * s, 0.5f, 0}, {0.16f, 0.4f, 0.06f}, {0, 0, -25 * s}), leaf, 3, 6);
        }
    } else {
        // A mushroom cap.
        b.Sphere(Place(head, {0.7f, 0.6f, 0.6f}), c.belly, 6, 10);
        // The predicate cuts away the lower part of the ellipsoid, so the cap is open underneath
        // and the pale face below it stays visible.
        b.Sphere(Place(head + Vec3{0, 0.22f, 0}, {1.1f, 0.55f, 1.1f}), Paint(Shade(c.second, 0.8f), c.second), 6, 12,
                 [](Vec3 u) { return u.y > -0.1f; });
        for (int i = 0; i < 4; ++i) {
            const float a = 2 * kPi * static_cast<float>(i) / 4 + 0.4f;
            b.Sphere(Place(head + Vec3{0.3f * std::cos(a), 0.42f, 0.3f * std::sin(a)}, {0.12f, 0.06f, 0.12f}), kWhite,
                     3, 5);
        }
    }
    // The flower's face is a flat disc only 0.4 deep, so its eyes and mouth sit at 0.19. The other
    // two heads are rounder and need 0.3 for the features to reach the surface.
    Eyes(b, head + Vec3{0, 0.02f, kind == 0 ? 0.19f : 0.3f}, 0.26f, 0.09f);
    b.Sphere(Place(head + Vec3{0, -0.14f, kind == 0 ? 0.19f : 0.3f}, {0.1f, 0.05f, 0.04f}), Color::Rgb(0x7a2a2a), 3, 5);
    if (flying) {
        wings = true;
        Wing(w, leaf, true);
    }
    return head.y + 0.5f;
}

// The wing builder, the flying flag and the wings flag are unnamed because a spirit never gets
// wings. Apply makes it hover whether or not it is marked as flying.
float Spirit(MeshBuilder& b, MeshBuilder&, ArtRandom& r, const Colours& c, bool, bool&) {
    const float size = r.Range(0.8f, 1.0f);
    const Vec3 core{0, 0.9f, 0};
    b.Sphere(Place(core, {size, size, size}), Paint(Shade(c.main, 0.95f), Mix(c.main, kWhite, 0.5f)), 10, 14);
    // A flame-like tail curling down and back.
    b.Cone(Place(core + Vec3{0, -0.1f, -0.15f}, {0.7f * size, 0.9f, 0.7f * size}, {160, 0, 0}), Paint(c.main, c.glow),
           10);
    // Three small flames on top, 120 degrees apart, set slightly back and tilted so that they
    // trail away from the face.
    for (int i = 0; i < 3; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 3;
        b.Cone(Place(core + Vec3{0.25f * std::cos(a), 0.38f * size, 0.25f * std::sin(a) - 0.1f}, {0.2f, 0.35f, 0.2f},
                     {-20, 0, 0}),
               Paint(c.main, Mix(c.glow, kWhite, 0.3f)), 6);
    }
    Eyes(b, core + Vec3{0, 0.05f, 0.42f * size}, 0.28f, 0.1f);
    b.Sphere(Place(core + Vec3{0, -0.14f, 0.44f * size}, {0.12f, 0.06f, 0.04f}), Color::Rgb(0x5a3a6a), 3, 5);
    return core.y + 0.6f;
}

// A dragon has wings even when it isn't marked as flying; Apply then moves them only gently. The
// length draw stretches the body and shifts the tail root, while the head stays fixed, so the
// height is always 2.1 before any crown.
float Dragon(MeshBuilder& b, MeshBuilder& w, ArtRandom& r, const Colours& c, bool, bool& wings) {
    const float len = r.Range(1.0f, 1.25f);
    b.Sphere(Place({0, 0.75f, 0}, {1.0f, 0.95f, 1.3f * len}), Paint(Shade(c.main, 0.8f), c.main), 8, 12);
    b.Sphere(Place({0, 0.65f, 0.25f}, {0.7f, 0.7f, 1.0f}), c.belly, 6, 10);
    // Neck and head.
    b.Capsule(Place({0, 1.25f, 0.5f}, {1, 1, 1}, {30, 0, 0}), c.main, 0.2f, 0.45f, 10);
    const Vec3 head{0, 1.65f, 0.72f};
    b.Sphere(Place(head, {0.62f, 0.52f, 0.66f}), Paint(Shade(c.main, 0.9f), c.main), 8, 12);
    b.Sphere(Place(head + Vec3{0, -0.1f, 0.3f}, {0.4f, 0.28f, 0.38f}), c.belly, 5, 8);
    Eyes(b, head + Vec3{0, 0.1f, 0.27f}, 0.3f, 0.09f);
    // One or two pairs of horns. The second pair sits 0.1 further out and is 0.08 shorter than the
    // first.
    const int horns = 1 + r.Below(2);
    for (float s : {-1.0f, 1.0f}) {
        for (int i = 0; i < horns; ++i) {
            b.Cone(Place(head + Vec3{(0.14f + 0.1f * static_cast<float>(i)) * s, 0.2f, -0.12f},
                         {0.1f, 0.34f - 0.08f * static_cast<float>(i), 0.1f}, {-30, 0, -18 * s}),
                   Paint(Color::Rgb(0xf4ecd6), Color::Rgb(0xd8c8a0)), 6);
        }
        for (float z : {-0.35f, 0.35f}) b.Cylinder(Place({0.33f * s, 0, z}, {0.22f, 0.4f, 0.24f}), c.second, 8, 0.45f);
    }
    // Spines along the back and a tail.
    for (int i = 0; i < 4; ++i) {
        // The spines run from the shoulders backwards, at z 0.35, 0.10, -0.15 and -0.40, each
        // slightly lower than the last to follow the curve of the back.
        const float z = 0.35f - 0.25f * static_cast<float>(i);
        b.Cone(Place({0, 1.15f - 0.05f * static_cast<float>(i), z}, {0.16f, 0.22f, 0.1f}, {-20, 0, 0}), c.glow, 4);
    }
    b.Cone(Place({0, 0.55f, -0.6f * len}, {0.35f, 0.9f, 0.35f}, {-110, 0, 0}), Paint(c.main, c.second), 8);
    wings = true;
    Wing(w, c.second, false);
    return head.y + 0.45f;
}

// Wings are always present here too, of the feathered kind. Only the robe's width is random, so
// the height is always 2.0 before any crown.
float Angel(MeshBuilder& b, MeshBuilder& w, ArtRandom& r, const Colours& c, bool, bool& wings) {
    const float robe = r.Range(0.85f, 1.05f);
    b.Cone(Place({0, 0.1f, 0}, {0.9f * robe, 1.2f, 0.9f * robe}), Paint(c.main, Mix(c.main, kWhite, 0.4f)), 12);
    b.Cylinder(Place({0, 0.1f, 0}, {0.92f * robe, 0.06f, 0.92f * robe}), c.glow, 12);
    const Vec3 head{0, 1.45f, 0};
    b.Sphere(Place(head, {0.56f, 0.54f, 0.54f}), Color::Rgb(0xfbe6d6), 8, 12);
    // The hair is a slightly larger shell around the head. The predicate drops its front below the
    // fringe, which leaves the opening for the face; without it the shell would cover the eyes.
    b.Sphere(Place(head + Vec3{0, 0.08f, -0.04f}, {0.6f, 0.54f, 0.56f}), Paint(Shade(c.belly, 0.9f), c.belly), 8, 12,
             [](Vec3 u) { return u.z < 0.3f || u.y > 0.5f; });
    Eyes(b, head + Vec3{0, -0.02f, 0.24f}, 0.2f, 0.075f);
    // Small arms folded in front.
    for (float s : {-1.0f, 1.0f}) {
        b.Capsule(Place({0.2f * s, 0.9f, 0.2f}, {1, 1, 1}, {-60, 0, 25 * s}), c.main, 0.06f, 0.25f, 6);
    }
    b.Box(Place({0, 0.9f, 0.32f}, {0.2f, 0.26f, 0.04f}), c.second);  // a little book or scroll
    // The ring above the head.
    for (int i = 0; i < 12; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 12;
        b.Sphere(Place(head + Vec3{0.22f * std::cos(a), 0.42f, 0.22f * std::sin(a)}, {0.08f, 0.05f, 0.08f}),
                 Color::Rgb(0xffe27a), 3, 5);
    }
    wings = true;
    Wing(w, Mix(c.main, kWhite, 0.6f), true);
    return head.y + 0.55f;
}

// Wingless even when flying, like the spirit. Body, arms, hood and eyes are all placed from
// `tall`, so they must change together. The returned height runs from 1.6 to 1.855.
float Shadow(MeshBuilder& b, MeshBuilder&, ArtRandom& r, const Colours& c, bool, bool&) {
    const float tall = r.Range(1.0f, 1.3f);
    b.Capsule(Place({0, 0.25f + 0.5f * tall, 0}, {1.2f, 1, 1}), Paint(Shade(c.second, 0.8f), c.main), 0.42f,
              0.6f * tall, 12);
    // A ragged hem of spikes and two wavy arms.
    for (int i = 0; i < 7; ++i) {
        // The angle is in radians for the position, while the tilt is given directly in degrees:
        // 180 turns each spike point-down, and the 25-degree terms lean it according to its place
        // on the ring.
        const float a = 2 * kPi * static_cast<float>(i) / 7;
        b.Cone(Place({0.38f * std::sin(a), 0.3f, 0.38f * std::cos(a)}, {0.22f, 0.4f, 0.22f},
                     {180 + 25 * std::cos(a), 0, 25 * std::sin(a)}),
               c.second, 5);
    }
    for (float s : {-1.0f, 1.0f}) {
        b.Cone(Place({0.5f * s, 0.9f * tall, 0.1f}, {0.2f, 0.6f, 0.2f}, {-30, 0, -110 * s}), c.main, 6);
    }
    // Horns or a pointed hood.
    if (r.Below(2) == 0) {
        b.Cone(Place({0, 0.72f + 0.8f * tall, -0.05f}, {0.45f, 0.5f, 0.45f}, {-15, 0, 0}), c.second, 8);
    } else {
        for (float s : {-1.0f, 1.0f})
            b.Cone(Place({0.2f * s, 0.6f + 0.8f * tall, 0}, {0.12f, 0.35f, 0.12f}, {0, 0, -25 * s}), c.second, 5);
    }
    // Glowing eyes in the element's light.
    const Color eye = Mix(c.glow, kWhite, 0.35f);
    for (float s : {-1.0f, 1.0f})
        b.Sphere(Place({0.14f * s, 0.35f + 0.6f * tall, 0.4f}, {0.14f, 0.09f, 0.05f}), eye, 4, 6);
    return 0.75f + 0.85f * tall;
}

// What an enemy's look comes to: its meshes and the measures the figure needs. Worked out once per
// enemy and runtime, like the meshes themselves, so a new enemy of a known kind builds no geometry.
struct Shape {
    // Mesh ids belong to the runtime's renderer, and `wing` stays 0 when `wings` is false, so
    // check the flag before using it. `height` includes the crown for a boss but not the figure's
    // scale.
    Render::MeshId body = 0;
    Render::MeshId wing = 0;
    float height = 1;
    bool wings = false;
    Color glow;
};

class ShapeCache {
public:
    // Held by the current runtime rather than as a plain static, so cached mesh ids don't outlive
    // the runtime they were made in.
    static ShapeCache& Instance() { return Runtime::Current().Singleton<ShapeCache>(); }
    const Shape& Get(const std::string& key, const std::function<Shape()>& build) {
        // The builder runs only on a miss. Entries are never removed, and an unordered_map keeps
        // references to its elements valid when it grows, so the returned reference can be held
        // while other shapes are added.
        if (auto it = shapes_.find(key); it != shapes_.end()) return it->second;
        return shapes_.emplace(key, build()).first->second;
    }

private:
    std::unordered_map<std::string, Shape> shapes_;
};

}  // namespace

// The phase is drawn from the id over about one full turn, so different enemies don't sway in
// step, while the same id always starts at the same point. It uses its own random stream (3,
// against 11 for the shape), so it can't disturb the look.
EnemyFigure::EnemyFigure(std::string name, int enemyId, int species, int element, bool flying, float scale, bool boss)
    : Spatial::Node3D(std::move(name)),
      enemyId_(enemyId),
      species_(species),
      element_(element),
      flying_(flying),
      scale_(scale),
      boss_(boss),
      phase_(ArtRandom(static_cast<uint64_t>(enemyId), 3).Range(0, 6.28f)) {}

// Call this once, after the parts' materials have been set up: the glow and alpha they have now
// become the resting values that Apply returns to. The part pointers are not owned here; the nodes
// belong to the figure's own tree.
void EnemyFigure::Attach(Node3D* model, std::vector<MeshNode3D*> parts, Node3D* wingL, Node3D* wingR, float height,
                         Color elementColor) {
    model_ = model;
    parts_ = std::move(parts);
    wingL_ = wingL;
    wingR_ = wingR;
    height_ = height;
    elementColor_ = elementColor;
    // Loops over the member, since the parameter has just been moved from. The two base lists
    // share their indices with `parts_`, which Apply relies on.
    for (auto* p : parts_) {
        baseEmissive_.push_back(p->Material().emissive);
        baseAlpha_.push_back(p->Material().color.a);
    }
}

// The pose is worked out afresh from the time and the stored state instead of being added to the
// last frame, so skipped frames do no harm. The steps build on each other: idle motion first, then
// the flinch, then dying, which overrides or fades what came before.
void EnemyFigure::Apply(double now, bool dying, float deathTime, float alpha) {
    if (model_ == nullptr) return;
    const float t = static_cast<float>(now) + phase_;
    Vec3 offset;
    Vec3 euler;
    Vec3 squash{1, 1, 1};
    const auto species = static_cast<EnemySpeciesType>(species_);
    const bool hovering = flying_ || species == EnemySpeciesType::Spirit;
    // Sets the hover height, swinging between 0.23 and 0.47, and must come before the switch,
    // where an animal's hop is added on top.
    if (hovering) offset.y = 0.35f + 0.12f * std::sin(t * 2.0f);
    switch (species) {
        case EnemySpeciesType::Animal:
            offset.y += 0.06f * std::abs(std::sin(t * 3.0f));
            break;
        case EnemySpeciesType::Plant:
            euler.z = 5 * std::sin(t * 1.3f);
            break;
        case EnemySpeciesType::Spirit:
            // Height shrinks as the width grows, and the other way round, so the spirit wobbles
            // like jelly instead of just changing size.
            squash = {1 + 0.04f * std::sin(t * 3), 1 - 0.04f * std::sin(t * 3), 1 + 0.04f * std::sin(t * 3)};
            break;
        case EnemySpeciesType::Dragon:
            squash.y = 1 + 0.02f * std::sin(t * 1.6f);
            break;
        case EnemySpeciesType::Angel:
            euler.y = 6 * std::sin(t * 0.8f);
            break;
        case EnemySpeciesType::Shadow:
            euler.z = 3 * std::sin(t * 2.3f);
            squash.x = 1 + 0.05f * std::sin(t * 4.1f);
            break;
    }
    // Flyers and angels beat their wings through 28 degrees. Other winged figures, such as a
    // grounded dragon, only stir them by 8 degrees and much more slowly.
    const float flap = flying_ || species == EnemySpeciesType::Angel ? 28 * std::sin(t * 6) : 8 * std::sin(t * 1.5f);
    // The two sides take opposite signs because the left wing is mirrored; with equal signs one
    // would rise as the other fell.
    if (wingR_ != nullptr) wingR_->SetLocalEuler({0, -15, flap});
    if (wingL_ != nullptr) wingL_->SetLocalEuler({0, 15, -flap});

    // A hit pushes it back and flashes it white for a moment.
    const float flinch = std::clamp(1 - static_cast<float>(now - flinchAt_) / 0.25f, 0.0f, 1.0f);
    // The push is squared, so it fades faster than the flash. At 0.1 seconds after a hit the
    // flinch is 0.6, which gives a push of 0.09 and a flash of 0.48; from 0.25 seconds on both are
    // zero.
    offset.z -= 0.25f * flinch * flinch;
    float flash = 0.8f * flinch;
    if (dying) {
        // Dying takes 0.8 seconds and then holds its last pose. Half way through, the body is 1.15
        // wide and 0.725 high, has spun 135 degrees and has lost half its hover height. The squash
        // replaces the idle one, while the spin adds to the idle turn.
        const float d = std::clamp(deathTime / 0.8f, 0.0f, 1.0f);
        squash = {1 + 0.3f * d, 1 - 0.55f * d, 1 + 0.3f * d};
        euler.y += 540 * d * d;
        offset.y *= 1 - d;
        // Takes the stronger of the two flashes instead of their sum, so a killing blow fades into
        // the death glow without exceeding 0.8.
        flash = std::max(flash, 0.6f * d);
    }
    model_->SetLocalPosition(offset);
    model_->SetLocalEuler(euler);
    model_->SetLocalScale(squash);
    for (size_t i = 0; i < parts_.size(); ++i) {
        auto& m = parts_[i]->Material();
        // Multiplying by the resting alpha keeps each part's own transparency: a boss ring at 0.8
        // is drawn at 0.4 when the figure is half faded. The glow goes back to its recorded value
        // as soon as there is no flash.
        m.color.a = baseAlpha_[i] * alpha;
        m.emissive = flash > 0 ? Color{1, 1, 1, flash} : baseEmissive_[i];
    }
}

// Looks the enemy up in the tables and passes it on to the overload below. An id without a row
// still gets a figure, with EnemyShape's defaults and a name such as "Enemy12".
std::unique_ptr<EnemyFigure> BuildEnemyFigure(int enemyId, float scale, bool isBoss) {
    const auto* row = Master::MasterDataManager::Instance().GetEnemyMasterById(enemyId);
    EnemyShape shape;
    if (row != nullptr) shape = {row->Species(), row->Element(), row->IsFlying()};
    const std::string name = row != nullptr ? row->ResourceName() : "Enemy" + std::to_string(enemyId);
    return BuildEnemyFigure(enemyId, shape, name, scale, isBoss);
}

std::unique_ptr<EnemyFigure> BuildEnemyFigure(int enemyId, const EnemyShape& look, const std::string& name, float scale,
                                              bool isBoss) {
    // Values outside the range move to the nearest end, so species 9 is built as 6. This happens
    // before the key is made, so both share the same cache entry.
    const int species = std::clamp(look.species, 1, 6);
    const int element = std::clamp(look.element, 0, 4);
    const bool flying = look.flying;
    auto figure = std::make_unique<EnemyFigure>(name, enemyId, species, element, flying, scale, isBoss);

    // Shapes are shared by id and shape, so an enemy whose shape came from elsewhere gets its own.
    const std::string key = "enemy/" + std::to_string(enemyId) + "/" + std::to_string(species) + "/" +
                            std::to_string(element) + (flying ? "/flying" : "") + (isBoss ? "/boss" : "");
    const Shape& shape = ShapeCache::Instance().Get(key, [&] {
        ArtRandom random(static_cast<uint64_t>(enemyId), 11);
        const Colours colours =
            ColoursOf(static_cast<EnemySpeciesType>(species), static_cast<EnemyElementType>(element), random);
        MeshBuilder body, wing;
        Shape s;
        s.glow = colours.glow;
        switch (static_cast<EnemySpeciesType>(species)) {
            case EnemySpeciesType::Animal:
                s.height = Animal(body, wing, random, colours, flying, s.wings);
                break;
            case EnemySpeciesType::Plant:
                s.height = Plant(body, wing, random, colours, flying, s.wings);
                break;
            case EnemySpeciesType::Spirit:
                s.height = Spirit(body, wing, random, colours, flying, s.wings);
                break;
            case EnemySpeciesType::Dragon:
                s.height = Dragon(body, wing, random, colours, flying, s.wings);
                break;
            case EnemySpeciesType::Angel:
                s.height = Angel(body, wing, random, colours, flying, s.wings);
                break;
            case EnemySpeciesType::Shadow:
                s.height = Shadow(body, wing, random, colours, flying, s.wings);
                break;
        }
        // The crown becomes part of the body mesh, so it has to be added before that mesh is
        // built. It is placed from the old height, which is raised afterwards: an animal of 1.65
        // gets its spikes at 1.60 and ends at 1.85.
        if (isBoss) {
            // A small crown marks a boss.
            for (int i = 0; i < 5; ++i) {
                const float a = 2 * kPi * static_cast<float>(i) / 5;
                body.Cone(Place({0.16f * std::cos(a), s.height - 0.05f, 0.16f * std::sin(a)}, {0.12f, 0.22f, 0.12f}),
                          Color::Rgb(0xffd23a), 4);
            }
            body.Cylinder(Place({0, s.height - 0.1f, 0}, {0.42f, 0.08f, 0.42f}), Color::Rgb(0xf2b01e), 10);
            s.height += 0.2f;
        }
        // Build consumes the builder, so nothing can be added to `body` after this. The wing gets
        // a mesh of its own so that it can turn separately from the body.
        s.body = MeshCache::Instance().Mesh(key + "/body", [&] { return std::move(body).Build(); });
        if (s.wings) s.wing = MeshCache::Instance().Mesh(key + "/wing", [&] { return std::move(wing).Build(); });
        return s;
    });
    const Render::MeshId bodyMesh = shape.body;
    const float height = shape.height;
    const bool wings = shape.wings;
    // The enemy's size sits on a node of its own because Apply overwrites the model node's
    // position, rotation and scale each time; a size set on the model itself would be lost.
    auto& scaled = figure->Add<Node3D>("Scaled");
    scaled.SetLocalScale({scale, scale, scale});
    auto& model = scaled.Add<Node3D>("Model");
    std::vector<MeshNode3D*> parts;
    auto& bodyNode = model.Add<MeshNode3D>("Body", bodyMesh);
    parts.push_back(&bodyNode);
    // Gives spirits a constant faint glow in the element's colour. It has to be set before Attach,
    // or it would vanish after the first flash.
    if (static_cast<EnemySpeciesType>(species) == EnemySpeciesType::Spirit) {
        bodyNode.Material().emissive = WithAlpha(shape.glow, 0.35f);
    }
    Node3D* wingL = nullptr;
    Node3D* wingR = nullptr;
    if (wings) {
        const Render::MeshId wingMesh = shape.wing;
        // Wing roots sit a little above half the height but never below 0.8. A plain animal of
        // 1.65 gets 0.9075.
        const float wingY = std::max(0.8f, height * 0.55f);
        for (float s : {-1.0f, 1.0f}) {
            // The root node carries the flap and the mesh node beneath it carries the mirroring,
            // so Apply can set the root's rotation without undoing the mirrored side.
            auto& root = model.Add<Node3D>(s > 0 ? "Wing_R" : "Wing_L");
            root.SetLocalPosition({0.3f * s, wingY, -0.25f});
            auto& mesh = root.Add<MeshNode3D>("WingMesh", wingMesh);
            mesh.SetLocalScale({s, 1, 1});
            parts.push_back(&mesh);
            (s > 0 ? wingR : wingL) = &root;
        }
    }
    if (isBoss) {
        // A glowing ring on the ground under a boss.
        auto& ring = figure->Add<MeshNode3D>("BossRing", MeshCache::Instance().Mesh("enemy/bossring", [] {
            MeshBuilder b;
            for (int i = 0; i < 24; ++i) {
                const float a = 2 * kPi * static_cast<float>(i) / 24;
                // Each slab is turned so that its long side follows the circle: the first, at
                // angle 0, sits on the x axis and is turned 90 degrees to run along z. The mesh is
                // white and shared by all bosses, with the colour coming from the material.
                b.Box(Place({std::cos(a), 0, std::sin(a)}, {0.28f, 0.02f, 0.08f}, {0, -a * 180 / kPi + 90, 0}), kWhite);
            }
            return std::move(b).Build();
        }));
        ring.SetLocalScale({1.1f * scale, 1, 1.1f * scale});
        ring.SetLocalPosition({0, 0.02f, 0});
        ring.Material().color = WithAlpha(shape.glow, 0.8f);
        ring.Material().unlit = true;
        ring.SetCastShadow(false);
        // As one of the parts, the ring flashes and fades along with the body even though it
        // doesn't move with it.
        parts.push_back(&ring);
    }
    // Comes last, once the glow and the ring's colour are set, since Attach records them. The
    // height passed on is the unscaled one.
    figure->Attach(&model, std::move(parts), wingL, wingR, height, shape.glow);
    return figure;
}

}  // namespace Velmora::Art
