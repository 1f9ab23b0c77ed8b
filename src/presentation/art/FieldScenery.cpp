/*
 * Builds the backdrop of a battlefield for one of a handful of numbered looks and relights it as
 * the sky changes. BuildFieldScenery turns a field id into a look, asks the mesh cache for a
 * ground, a props and a lamps mesh under keys made from that look, and hangs them as nodes on a
 * FieldScenery. The look's builder fills the props and lamps meshes side by side, so one run of
 * random draws places both. Attach then hands over the lamps node and the fog tint, which ApplyTo
 * and LightingFor read later, so lighting comes after building.
 */
#include "presentation/art/FieldScenery.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "master/MasterDataManager.h"
#include "presentation/art/ArtColor.h"
#include "presentation/art/ArtRandom.h"
#include "presentation/art/MeshBuilder.h"
#include "presentation/art/MeshCache.h"

namespace Velmora::Art {
namespace {

using Spatial::MeshNode3D;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr Color kWhite{1, 1, 1, 1};
// The middle of the fighting ground (between the characters and the enemy).
constexpr Vec3 kCentre{0, 0, 2.5f};
// The scattered rocks of looks 1, 2 and 4 take their inner radius from this. Stalls, lamp posts,
// hedges and houses use distances of their own, so changing it does not move them.
constexpr float kClear = 8.5f;  // props stay at least this far from the centre

// The ground colours and bumps are baked into the ground mesh, while fogTint ends up in the
// FieldScenery and is blended into the fog at each relight.
struct Look {
    Color ground, groundFar, fogTint;
    float bumps;  // height of the far ground's rolls
};

// The argument is the look number that BuildFieldScenery has already clamped, not the id of a
// table row. Look 1 has no case and takes the default, as it does in the switch that picks the
// props, so a new look needs a case in both.
Look LookOf(int fieldId) {
    switch (fieldId) {
        case 2:
            return {Color::Rgb(0x8fc27a), Color::Rgb(0x6f9f6a), Color::Rgb(0xe8f2f6), 1.5f};
        case 3:
            return {Color::Rgb(0xb8aa96), Color::Rgb(0x9a8c7a), Color::Rgb(0xd6e4ef), 0.4f};
        case 4:
            return {Color::Rgb(0xc9c3b6), Color::Rgb(0x8fa67a), Color::Rgb(0xd9d6e6), 0.8f};
        case 5:
            return {Color::Rgb(0xfaf4fa), Color::Rgb(0xf2e6f4), Color::Rgb(0xf8e8f4), 0.6f};
        default:
            return {Color::Rgb(0x86c46a), Color::Rgb(0x5f9a52), Color::Rgb(0xe6f0e0), 2.5f};
    }
}

// A point on the ring around the fighting ground.
Vec3 Around(float angleDegrees, float radius) {
    // Angle 0 points straight ahead along +z and 90 along +x: Around(0, 10) is (0, 0, 12.5) and
    // Around(180, 10) is (0, 0, -7.5). The point lies at y 0 whatever the ground does there.
    const float a = angleDegrees * kPi / 180;
    return kCentre + Vec3{std::sin(a) * radius, 0, std::cos(a) * radius};
}

// The ground: a wide field of flat-shaded facets, level where the fight is, rolling further out.
Render::MeshData Ground(int fieldId, const Look& look, const std::function<Color(Vec3, Color)>& paint) {
    // The ground has its own generator, separate from the one for the props, so adding or removing
    // a draw here leaves the props where they are.
    MeshBuilder b;
    ArtRandom random(static_cast<uint64_t>(fieldId), 21);
    constexpr int kCells = 36;
    constexpr float kHalf = 90;
    // Rise is 0 up to 14 from the centre and reaches 1 at 44, so props at y 0 within 14 stand on
    // level ground. Further out the bracket runs between -0.3 and 2.7; with bumps at 2.5 the far
    // ground can lie from -0.75 to 6.75. Props do not call this, so a change of bumps moves the
    // ground but not what stands on it.
    auto height = [&](float x, float z) {
        const float d = std::sqrt(x * x + (z - kCentre.z) * (z - kCentre.z));
        const float rise = std::clamp((d - 14) / 30, 0.0f, 1.0f);
        return look.bumps * rise *
               (1.2f + std::sin(x * 0.11f) * std::cos(z * 0.09f) + 0.5f * std::sin(x * 0.05f + z * 0.07f));
    };
    std::vector<Vec3> points;
    std::vector<Color> colours;
    for (int j = 0; j <= kCells; ++j) {
        for (int i = 0; i <= kCells; ++i) {
            // Cells grow with the distance, so the near ground has the finest facets.
            auto spread = [](float t) { return std::copysign(t * t, t); };
            // u and v run from -1 to 1, and squaring them with the sign kept bunches the points
            // round the centre. The first step from the middle is (2/36)² × 90, about 0.28 units,
            // while the last one at the rim is about 9.7. copysign is needed because a plain
            // square would fold the negative half onto the positive one.
            const float u = static_cast<float>(i) / kCells * 2 - 1, v = static_cast<float>(j) / kCells * 2 - 1;
            const float x = spread(u) * kHalf, z = kCentre.z + spread(v) * kHalf;
            const Vec3 p{x, height(x, z), z};
            const float d = std::sqrt(x * x + (z - kCentre.z) * (z - kCentre.z));
            Color c = Mix(look.ground, look.groundFar, std::clamp((d - 10) / 40, 0.0f, 1.0f));
            // One draw per point, taken before paint is asked, so a paint function that replaces
            // the colour does not shift the draws of the points after it.
            c = Shade(c, random.Range(0.94f, 1.05f));
            points.push_back(p);
            colours.push_back(paint ? paint(p, c) : c);
        }
    }
    // There are 37 points to a row for 36 cells, and the step from a point to the one behind it in
    // z is therefore kCells + 1.
    const int row = kCells + 1;
    for (int j = 0; j < kCells; ++j) {
        for (int i = 0; i < kCells; ++i) {
            const int a = j * row + i, bb = a + 1, c = a + row, d = c + 1;
            auto at = [&](int k) { return points[static_cast<size_t>(k)]; };
            auto col = [&](int k) { return colours[static_cast<size_t>(k)]; };
            // Both triangles list their corners so that the cross product of their edges points up
            // (+z × +x = +y). Swapping two corners would turn that facet's face downwards.
            b.Triangle(at(a), at(c), at(bb), col(a), col(c), col(bb));
            b.Triangle(at(bb), at(c), at(d), col(bb), col(c), col(d));
        }
    }
    // Build is called on the moved builder, so b must not be used after this.
    return std::move(b).Build();
}

// Each length is multiplied by size, so the tree keeps its proportions. The trunk ends at 1.4 and
// the big crown reaches down to 1.0, which hides the trunk's top inside the leaves.
void RoundTree(MeshBuilder& b, Vec3 at, float size, Color leaves) {
    b.Cylinder(Place(at, {0.35f * size, 1.4f * size, 0.35f * size}), Color::Rgb(0x7a5233), 6, 0.35f);
    b.Sphere(Place(at + Vec3{0, 1.9f * size, 0}, {2.0f * size, 1.8f * size, 2.0f * size}),
             Paint(Shade(leaves, 0.75f), leaves), 4, 7);
    b.Sphere(Place(at + Vec3{0.5f * size, 2.5f * size, 0.2f * size}, {1.2f * size, 1.1f * size, 1.2f * size}),
             Paint(Shade(leaves, 0.85f), Shade(leaves, 1.1f)), 4, 6);
}

// Three cones of widths 2.2, 1.65 and 1.1 start at heights 0.6, 1.4 and 2.2. Each is 1.5 tall, so
// neighbours overlap by 0.7 and no trunk shows between them; the tip is at 3.7 times size.
void PineTree(MeshBuilder& b, Vec3 at, float size, Color needles) {
    b.Cylinder(Place(at, {0.3f * size, 0.8f * size, 0.3f * size}), Color::Rgb(0x6a4a30), 5);
    for (int i = 0; i < 3; ++i) {
        const float f = static_cast<float>(i);
        b.Cone(Place(at + Vec3{0, (0.6f + f * 0.8f) * size, 0},
                     {(2.2f - f * 0.55f) * size, 1.5f * size, (2.2f - f * 0.55f) * size}),
               Paint(Shade(needles, 0.7f), needles), 7);
    }
}

// The middle sits just 0.15 of size above the ground while half the height is 0.3 to 0.5 of it, so
// the underside is sunk into the earth and the rock does not seem to hover.
void Rock(MeshBuilder& b, Vec3 at, float size, Color stone, ArtRandom& r) {
    b.Sphere(Place(at + Vec3{0, 0.15f * size, 0}, {size * r.Range(1, 1.6f), size * r.Range(0.6f, 1), size},
                   {0, r.Range(0, 180), 0}),
             Paint(Shade(stone, 0.8f), stone), 3, 5);
}

// Stone goes into b and the glowing part into lamps, because the lamps mesh gets a node and
// material of its own. Anything meant to change with the sky has to go into lamps.
void StoneLantern(MeshBuilder& b, MeshBuilder& lamps, Vec3 at) {
    const Color stone = Color::Rgb(0xb4b0a6);
    b.Cylinder(Place(at, {0.7f, 0.2f, 0.7f}), Shade(stone, 0.85f), 6);
    b.Cylinder(Place(at + Vec3{0, 0.2f, 0}, {0.28f, 1.0f, 0.28f}), stone, 6);
    b.Box(Place(at + Vec3{0, 1.25f, 0}, {0.7f, 0.12f, 0.7f}), Shade(stone, 0.9f));
    for (float sx : {-1.0f, 1.0f}) {
        for (float sz : {-1.0f, 1.0f})
            b.Box(Place(at + Vec3{0.24f * sx, 1.52f, 0.24f * sz}, {0.1f, 0.45f, 0.1f}), stone);
    }
    // White on purpose: ApplyTo sets the glow through the material's colour. The cube is 0.38
    // wide, which just fills the gap between the four posts, whose inner faces are 0.19 from the
    // middle.
    lamps.Box(Place(at + Vec3{0, 1.52f, 0}, {0.38f, 0.38f, 0.38f}), kWhite);
    b.Cone(Place(at + Vec3{0, 1.74f, 0}, {1.1f, 0.45f, 1.1f}, {0, 45, 0}), Shade(stone, 0.75f), 4);
    b.Sphere(Place(at + Vec3{0, 2.22f, 0}, {0.18f, 0.18f, 0.18f}), stone, 3, 5);
}

// The globe spans heights 2.51 to 2.89, so it swallows the post's top at 2.6 and tucks under the
// cap that starts at 2.85.
void LampPost(MeshBuilder& b, MeshBuilder& lamps, Vec3 at, Color metal) {
    b.Cylinder(Place(at, {0.3f, 0.15f, 0.3f}), metal, 6);
    b.Cylinder(Place(at, {0.1f, 2.6f, 0.1f}), metal, 6);
    b.Cone(Place(at + Vec3{0, 2.85f, 0}, {0.5f, 0.3f, 0.5f}), metal, 6);
    lamps.Sphere(Place(at + Vec3{0, 2.7f, 0}, {0.32f, 0.38f, 0.32f}), kWhite, 4, 6);
}

// The house is laid out round its own origin with the door on the local +x side, then turned by
// yaw and moved to at. Callers choose the yaw so that +x looks at the street.
void House(MeshBuilder& b, Vec3 at, float yaw, Vec3 size, Color wall, Color roof, ArtRandom& r) {
    const Mat4 base = Mat4::Translation(at) * Mat4::RotationEuler({0, yaw, 0});
    // A box is placed by its middle, hence half the height; cylinders and cones are placed by
    // their foot.
    b.Box(base * Place({0, size.y * 0.5f, 0}, size), Paint(Shade(wall, 0.85f), wall));
    // A pitched roof: a box turned 45° and squashed, along the house's length.
    b.Box(base * Mat4::Translation({0, size.y, 0}) * Mat4::Scale({1, 0.6f, 1}) * Mat4::RotationEuler({0, 0, 45}) *
              Mat4::Scale({size.x * 0.78f, size.x * 0.78f, size.z * 1.08f}),
          Paint(Shade(roof, 0.8f), roof));
    const Color glass = Color::Rgb(0x3a4a6a);
    // Heights of 3.2 to 5.5 give two or three rows of windows. Rows are spaced 1.5 apart but
    // counted per 1.6 of height, so the top row stays under the eaves: three rows need a wall of
    // 4.8, and the third ends at 4.3.
    const int floors = std::max(1, static_cast<int>(size.y / 1.6f));
    for (int f = 0; f < floors; ++f) {
        for (float s : {-0.25f, 0.25f}) {
            b.Box(
                base * Place({size.x * 0.505f, 1.0f + 1.5f * static_cast<float>(f), s * size.z}, {0.05f, 0.6f, 0.45f}),
                glass);
            b.Box(
                base * Place({-size.x * 0.505f, 1.0f + 1.5f * static_cast<float>(f), s * size.z}, {0.05f, 0.6f, 0.45f}),
                glass);
        }
    }
    b.Box(base * Place({size.x * 0.505f, 0.55f, 0}, {0.06f, 1.1f, 0.6f}), Color::Rgb(0x6a4428));
    // The draw is taken for each house, chimney or not, so the houses after it get the same
    // numbers either way.
    if (r.Below(2) == 0)
        b.Box(base * Place({0, size.y + size.x * 0.5f, size.z * 0.25f}, {0.35f, 0.9f, 0.35f}), Color::Rgb(0x8a6a5a));
}

// As with House, the parts are set out round a local origin and share one base matrix, including
// the lantern that goes into the other builder.
void Stall(MeshBuilder& b, MeshBuilder& lamps, Vec3 at, float yaw, Color stripe, Color goods) {
    const Mat4 base = Mat4::Translation(at) * Mat4::RotationEuler({0, yaw, 0});
    const Color wood = Color::Rgb(0xc89a66);
    b.Box(base * Place({0, 0.5f, 0}, {2.4f, 1.0f, 1.0f}), Paint(Shade(wood, 0.8f), wood));
    for (float sx : {-1.1f, 1.1f}) {
        for (float sz : {-0.45f, 0.45f}) b.Box(base * Place({sx, 1.2f, sz}, {0.08f, 2.4f, 0.08f}), wood);
    }
    for (int i = 0; i < 6; ++i) {
        const float x = -1.25f + 0.5f * static_cast<float>(i) + 0.25f;
        b.Box(base * Place({x, 2.45f, 0.1f}, {0.5f, 0.08f, 1.5f}, {-12, 0, 0}), i % 2 == 0 ? stripe : kWhite);
    }
    for (int i = 0; i < 4; ++i) {
        b.Sphere(base * Place({-0.8f + 0.55f * static_cast<float>(i), 1.12f, 0.1f}, {0.3f, 0.26f, 0.3f}),
                 Shade(goods, 0.85f + 0.1f * static_cast<float>(i % 2)), 3, 6);
    }
    lamps.Sphere(base * Place({1.1f, 2.1f, 0.6f}, {0.22f, 0.28f, 0.22f}), kWhite, 4, 6);
}

// Five overlapping balls make one cloud. The tint reaches just the first of the two paint colours;
// the second stays white, so clouds of different tints still match.
void Cloud(MeshBuilder& b, Vec3 at, float size, ArtRandom& r, Color tint) {
    for (int i = 0; i < 5; ++i) {
        const Vec3 off{r.Range(-1.2f, 1.2f) * size, r.Range(0, 0.6f) * size, r.Range(-0.6f, 0.6f) * size};
        const float s = r.Range(1.0f, 1.8f) * size;
        b.Sphere(Place(at + off, {s, s * 0.75f, s}), Paint(Shade(tint, 0.9f), kWhite), 4, 7);
    }
}

void LanternHill(MeshBuilder& b, MeshBuilder& lamps, ArtRandom& r) {
    // Stone lanterns line the way up the hill; round trees and rocks around.
    for (int i = 0; i < 7; ++i) {
        // The two rows drift apart by 0.2 a step on each side, from x 4.2 at z 10 to x 5.4 at z
        // 43.
        const float z = 10 + 5.5f * static_cast<float>(i);
        StoneLantern(b, lamps, {-4.2f - 0.2f * static_cast<float>(i), 0, z});
        StoneLantern(b, lamps, {4.2f + 0.2f * static_cast<float>(i), 0, z});
    }
    for (int i = 0; i < 18; ++i) {
        const float a = static_cast<float>(i) * 20 + r.Range(-6, 6);
        // This drops trees within about 14.5° of straight ahead, since sin 14.5° is about 0.25;
        // the cosine test keeps the ones directly behind. A dropped tree makes none of its later
        // draws, so widening the gap also rearranges the trees, rocks and flowers that follow.
        if (std::abs(std::sin(a * kPi / 180)) < 0.25f && std::cos(a * kPi / 180) > 0) continue;  // keep the way clear
        RoundTree(b, Around(a, r.Range(13, 22)), r.Range(0.9f, 1.4f),
                  Mix(Color::Rgb(0x4f9a44), Color::Rgb(0x8cc45a), r.Unit()));
    }
    for (int i = 0; i < 10; ++i)
        Rock(b, Around(r.Range(0, 360), r.Range(kClear + 1, 16)), r.Range(0.3f, 0.7f), Color::Rgb(0xa8a69a), r);
    for (int i = 0; i < 30; ++i) {
        // Little flowers in the grass.
        const Vec3 p = Around(r.Range(0, 360), r.Range(4, 14));
        // Leaves a strip 5 wide down the middle without flowers, as they may grow much nearer to
        // the fighters than the rocks do.
        if (std::abs(p.x) < 2.5f) continue;
        const Color petal = r.Below(2) == 0 ? Color::Rgb(0xffe36a) : Color::Rgb(0xffffff);
        b.Sphere(Place(p + Vec3{0, 0.08f, 0}, {0.16f, 0.08f, 0.16f}), petal, 2, 5);
    }
    // The hill's top far ahead, with a big lantern tower.
    b.Sphere(Place({0, -8, 60}, {60, 20, 30}), Paint(Color::Rgb(0x5f9a52), Color::Rgb(0x79b25e)), 6, 12);
    StoneLantern(b, lamps, {0, 1.6f, 52});
}

void LakeShore(MeshBuilder& b, MeshBuilder& lamps, ArtRandom& r) {
    // The lake ahead: shallow rim, deep water, reeds at the edge, a small jetty.
    b.Cylinder(Place({0, 0.02f, 30}, {40, 0.02f, 26}), Color::Rgb(0xd8cfa8), 24);
    // The water is smaller than the sand and starts at 0.05, above the sand's top at 0.04, so the
    // two share no plane that would flicker.
    b.Cylinder(Place({0, 0.05f, 31}, {36, 0.02f, 23}), Paint(Color::Rgb(0x4f8fc0), Color::Rgb(0x7ab8e0)), 24);
    for (int i = 0; i < 40; ++i) {
        const float a = r.Range(-70, 70) * kPi / 180;
        // An ellipse a little larger than the water's 18 by 11.5, so the reeds follow the near
        // bank just outside it: an angle of 0 gives (0, 0, 19.2).
        const Vec3 p{std::sin(a) * 18.5f, 0, 31 - std::cos(a) * 11.8f};
        if (p.z < 17 && std::abs(p.x) < 2) continue;
        b.Cone(Place(p, {0.1f, r.Range(0.8f, 1.6f), 0.1f}, {r.Range(-8, 8), 0, r.Range(-8, 8)}), Color::Rgb(0x6a8a3a),
               4);
    }
    for (int i = 0; i < 6; ++i)
        b.Box(Place({-5, 0.2f, 19.5f + 1.1f * static_cast<float>(i)}, {1.6f, 0.1f, 1.0f}), Color::Rgb(0x9a7048));
    for (int i = 0; i < 4; ++i)
        b.Cylinder(Place({-5.7f + 1.4f * static_cast<float>(i % 2), -0.5f, 20 + 2.5f * static_cast<float>(i / 2)},
                         {0.14f, 0.8f, 0.14f}),
                   Color::Rgb(0x7a5a3a), 5);
    // The planks' tops are at 0.25 and the last one covers z 24.5 to 25.5, so the post stands on
    // the jetty's end. Move it along with the planks.
    LampPost(b, lamps, {-5.8f, 0.25f, 25.2f}, Color::Rgb(0x4a4a52));
    for (int i = 0; i < 26; ++i) {
        const float a = static_cast<float>(i) * (360.0f / 26) + r.Range(-5, 5);
        // A cosine above 0.5 means within 60° of straight ahead, which leaves a gap of 120° in the
        // ring of pines.
        if (std::cos(a * kPi / 180) > 0.5f) continue;  // the lake side stays open
        PineTree(b, Around(a, r.Range(12, 20)), r.Range(0.9f, 1.5f), Color::Rgb(0x3f7a4a));
    }
    for (int i = 0; i < 14; ++i)
        Rock(b, Around(r.Range(0, 360), r.Range(kClear, 15)), r.Range(0.3f, 0.9f), Color::Rgb(0x9aa0a8), r);
    // Hills beyond the water.
    for (int i = 0; i < 4; ++i) {
        b.Sphere(Place({-45 + 30.0f * static_cast<float>(i), -4, 70 + r.Range(-5, 5)}, {35, r.Range(14, 22), 18}),
                 Paint(Color::Rgb(0x6f8fa0), Color::Rgb(0x8fb0bf)), 5, 10);
    }
}

void HarborTown(MeshBuilder& b, MeshBuilder& lamps, ArtRandom& r) {
    const Color walls[] = {Color::Rgb(0xf4e3c4), Color::Rgb(0xf6c8b0), Color::Rgb(0xd6e8f0), Color::Rgb(0xf8f0e0),
                           Color::Rgb(0xe8d0f0)};
    const Color roofs[] = {Color::Rgb(0xc8503a), Color::Rgb(0x3a6aa8), Color::Rgb(0xd0883a), Color::Rgb(0x5a8a5a)};
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 7; ++i) {
            const float z = -2 + 5.2f * static_cast<float>(i);
            // The size is drawn before the house is placed because the position needs it: adding
            // half the width keeps the street wall at 8.5 to 9.1 from the middle, however wide the
            // house. The longest roof is 4.8 × 1.08 = 5.18, just under the 5.2 between houses, so
            // raising the length would make roofs meet.
            const Vec3 size{r.Range(3.2f, 4.0f), r.Range(3.2f, 5.5f), r.Range(4.0f, 4.8f)};
            // On the right side the house is turned by 180° so that its door faces the street too.
            // The bounds given to Below must match the lengths of walls and roofs.
            House(b, {side * (8.5f + size.x * 0.5f + r.Range(0, 0.6f)), 0, z}, side > 0 ? 180.0f : 0.0f, size,
                  walls[r.Below(5)], roofs[r.Below(4)], r);
        }
        for (int i = 0; i < 4; ++i)
            LampPost(b, lamps, {side * 6.2f, 0, 6.0f + 7.5f * static_cast<float>(i)}, Color::Rgb(0x2f3a4a));
        for (int i = 0; i < 3; ++i) {
            const Vec3 p{side * r.Range(5.8f, 7.2f), 0, r.Range(9, 30)};
            b.Box(Place(p + Vec3{0, 0.35f, 0}, {0.7f, 0.7f, 0.7f}, {0, r.Range(0, 90), 0}), Color::Rgb(0xb08a5a));
            b.Cylinder(Place(p + Vec3{0, 0, 1.0f}, {0.6f, 0.9f, 0.6f}),
                       Paint(Color::Rgb(0x7a5030), Color::Rgb(0x9a6a40)), 8);
        }
    }
    // The quay and the sea at the end of the street, with a lighthouse.
    b.Box(Place({0, -0.2f, 42}, {60, 0.4f, 4}), Color::Rgb(0x9a9088));
    // The sea runs from z 44 to 156 and so begins right at the quay's far edge. Its top is at
    // -0.25, a little below the quay's at 0.
    b.Box(Place({0, -0.3f, 100}, {300, 0.1f, 112}), Paint(Color::Rgb(0x3a7ab0), Color::Rgb(0x5a9ad0)));
    b.Cylinder(Place({18, 0, 70}, {3, 12, 3}), Paint(Color::Rgb(0xf4f0ea), Color::Rgb(0xd84a3a)), 10, 0.38f);
    // The tower is 12 high, the lamp room 1.4 and the roof starts at 13.4; a change to one height
    // has to be carried up to the parts above.
    lamps.Cylinder(Place({18, 12, 70}, {1.6f, 1.4f, 1.6f}), kWhite, 8);
    b.Cone(Place({18, 13.4f, 70}, {2.2f, 1.6f, 2.2f}), Color::Rgb(0xc83a2a), 8);
    for (int i = 0; i < 3; ++i) {
        // Boats at the quay.
        const float x = -10 + 9.0f * static_cast<float>(i);
        b.Box(Place({x, -0.1f, 46}, {3, 0.7f, 1.3f}), Color::Rgb(0xf0e6d6));
        b.Cylinder(Place({x, 0.2f, 46}, {0.1f, 3.2f, 0.1f}), Color::Rgb(0x7a5a3a), 5);
        b.Cone(Place({x + 0.1f, 0.8f, 46}, {1.2f, 2.2f, 0.05f}, {0, 0, -8}), Color::Rgb(0xffffff), 3);
    }
}

void ClockYard(MeshBuilder& b, MeshBuilder& lamps, ArtRandom& r) {
    const Color stone = Color::Rgb(0xd8cfc0), hedge = Color::Rgb(0x4f8a4a);
    // Hedges around the courtyard.
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 5; ++i) {
            b.Box(Place({side * 8.5f, 0.6f, -2 + 4.2f * static_cast<float>(i)}, {1.2f, 1.2f, 3.6f}),
                  Paint(Shade(hedge, 0.8f), hedge));
        }
        for (int i = 0; i < 3; ++i)
            LampPost(b, lamps, {side * 6.5f, 0, 3 + 6.0f * static_cast<float>(i)}, Color::Rgb(0x3a3430));
        RoundTree(b, {side * 11, 0, 12}, 1.2f, Color::Rgb(0x6aa85a));
        RoundTree(b, {side * 12.5f, 0, 2}, 1.0f, Color::Rgb(0x5a9a4a));
    }
    // The sleeping clock tower at the end of the yard.
    const Vec3 tower{0, 0, 24};
    b.Box(Place(tower + Vec3{0, 0.5f, 0}, {7, 1, 7}), Shade(stone, 0.85f));
    b.Box(Place(tower + Vec3{0, 8, 0}, {5, 15, 5}), Paint(Shade(stone, 0.85f), stone));
    b.Box(Place(tower + Vec3{0, 16.2f, 0}, {5.6f, 0.6f, 5.6f}), Shade(stone, 0.8f));
    b.Cone(Place(tower + Vec3{0, 16.5f, 0}, {6.5f, 5, 6.5f}, {0, 45, 0}),
           Paint(Color::Rgb(0x3a5a8a), Color::Rgb(0x5a7aaa)), 4);
    b.Cylinder(Place(tower + Vec3{0, 12, -2.52f}, {3.4f, 0.1f, 3.4f}, {90, 0, 0}), Color::Rgb(0xfaf6ea), 20);
    b.Cylinder(Place(tower + Vec3{0, 12, -2.6f}, {3.6f, 0.06f, 3.6f}, {90, 0, 0}), Color::Rgb(0xc8a048), 20);
    for (int h = 0; h < 12; ++h) {
        // Marks go round from the top, and each is turned by the same angle in degrees so that its
        // long side points at the middle. For h = 3 the angle is 90°, the mark sits at x 1.4 level
        // with the centre, and it lies flat.
        const float a = 2 * kPi * static_cast<float>(h) / 12;
        b.Box(Place(tower + Vec3{1.4f * std::sin(a), 12 + 1.4f * std::cos(a), -2.68f}, {0.12f, 0.3f, 0.04f},
                    {0, 0, -a * 180 / kPi}),
              Color::Rgb(0x2a2a30));
    }
    // Hands stopped at ten to two: the tower sleeps.
    b.Box(Place(tower + Vec3{-0.45f, 12.35f, -2.72f}, {0.14f, 1.2f, 0.04f}, {0, 0, 60}), Color::Rgb(0x2a2a30));
    b.Box(Place(tower + Vec3{0.5f, 12.5f, -2.72f}, {0.1f, 1.6f, 0.04f}, {0, 0, -40}), Color::Rgb(0x2a2a30));
    // The tower's front is at -2.5 from its middle, so this thin slab shows just ahead of the
    // wall. Being in lamps, it changes with the sky like the lanterns.
    lamps.Box(Place(tower + Vec3{0, 5, -2.52f}, {1.2f, 2.2f, 0.05f}), kWhite);
    // A fountain to one side.
    const Vec3 f{7, 0, 14};
    b.Cylinder(Place(f, {4, 0.6f, 4}), stone, 14);
    b.Cylinder(Place(f + Vec3{0, 0.05f, 0}, {3.5f, 0.6f, 3.5f}), Color::Rgb(0x6aa8d8), 14);
    b.Cylinder(Place(f, {0.5f, 2.0f, 0.5f}), stone, 8);
    b.Sphere(Place(f + Vec3{0, 2.1f, 0}, {1.4f, 0.5f, 1.4f}), stone, 4, 10);
    // Angles 100 to 260 are the half behind the fight, so no rock lands on the way to the tower.
    for (int i = 0; i < 8; ++i)
        Rock(b, Around(r.Range(100, 260), r.Range(kClear + 2, 16)), r.Range(0.3f, 0.6f), stone, r);
}

void CloudMarket(MeshBuilder& b, MeshBuilder& lamps, ArtRandom& r) {
    const Color stripes[] = {Color::Rgb(0xf07a9a), Color::Rgb(0x6ab8f0), Color::Rgb(0xf0c04a), Color::Rgb(0x8ad08a)};
    const Color goods[] = {Color::Rgb(0xff8a5a), Color::Rgb(0xffd05a), Color::Rgb(0xb08af0), Color::Rgb(0x8ae0c0)};
    for (float side : {-1.0f, 1.0f}) {
        for (int i = 0; i < 4; ++i) {
            // Opposite yaws turn the same side of both rows towards the lane.
            Stall(b, lamps, {side * 7.0f, 0, 2 + 6.5f * static_cast<float>(i)}, side > 0 ? -90.0f : 90.0f,
                  stripes[r.Below(4)], goods[r.Below(4)]);
        }
    }
    // Puffs of cloud at the edge of the market and below it.
    for (int i = 0; i < 22; ++i) {
        // One cloud for about each 16.4° with 6° of play either way, so the ring stays evenly
        // filled and no wide gap opens.
        Cloud(b,
              Around(static_cast<float>(i) * (360.0f / 22) + r.Range(-6, 6), r.Range(15, 24)) +
                  Vec3{0, r.Range(-1.5f, 0.5f), 0},
              r.Range(1.2f, 2.2f), r, Color::Rgb(0xf4e6f8));
    }
    for (int i = 0; i < 8; ++i) {
        Cloud(b, {r.Range(-50, 50), r.Range(4, 14), r.Range(45, 80)}, r.Range(3, 6), r, Color::Rgb(0xf8e0ee));
    }
    // Balloons tied above the stalls, lanterns strung across.
    for (int i = 0; i < 10; ++i) {
        const Vec3 p{r.Range(-9, 9), r.Range(4.5f, 7), r.Range(8, 28)};
        // Tested after the three draws of the position, so unlike a dropped tree on the hill, a
        // dropped balloon does not disturb the ones after it.
        if (std::abs(p.x) < 3) continue;
        b.Sphere(Place(p, {0.8f, 1.0f, 0.8f}), Paint(Shade(goods[i % 4], 0.85f), goods[i % 4]), 5, 8);
        // The string's top is 0.4 under the balloon's middle while the balloon reaches down 0.5,
        // so the two join without a gap.
        b.Cylinder(Place(p - Vec3{0, 2.5f, 0}, {0.02f, 2.1f, 0.02f}), kWhite, 3);
    }
    for (int i = 0; i < 9; ++i) {
        // Half a sine wave gives the sag: the end lanterns hang at 4.6 and the middle one, i = 4,
        // at 4.0.
        lamps.Sphere(
            Place({-6 + 1.5f * static_cast<float>(i), 4.6f - 0.6f * std::sin(kPi * static_cast<float>(i) / 8), 30},
                  {0.4f, 0.5f, 0.4f}),
            kWhite, 4, 6);
    }
    b.Cylinder(Place({-6.5f, 0, 30}, {0.15f, 5, 0.15f}), Color::Rgb(0xc89a66), 5);
    b.Cylinder(Place({6.5f, 0, 30}, {0.15f, 5, 0.15f}), Color::Rgb(0xc89a66), 5);
}

// Asked once per ground point, with the look number as fieldId. Returning c keeps the blended and
// varied colour; returning another colour discards both.
Color PaintGround(int fieldId, Vec3 p, Color c) {
    switch (fieldId) {
        case 3:
            // Cobbles between the houses; the pattern of the facets shows the stones.
            if (std::abs(p.x) < 9)
                return Shade(Color::Rgb(0xb4a894), 0.9f + 0.12f * std::fmod(std::abs(p.x * 1.7f + p.z * 2.3f), 1.0f));
            return c;
        case 4:
            if (std::abs(p.x) < 8 && p.z > -6 && p.z < 22) {
                // Two-unit tiles, light where the tile numbers add up to an even sum: (-1, 3)
                // gives -1 + 1 = 0, light, and (1, 3) gives 0 + 1 = 1, dark. floor is needed
                // because a plain cast rounds towards zero and would make the tiles around 0 twice
                // as wide. Comparing with 0 also holds for negative sums, where an odd one leaves
                // -1.
                const bool light =
                    (static_cast<int>(std::floor(p.x / 2)) + static_cast<int>(std::floor(p.z / 2))) % 2 == 0;
                return light ? Color::Rgb(0xe4dccc) : Color::Rgb(0xcfc6b4);
            }
            return c;
        default:
            return c;
    }
}

}  // namespace

// Skies without a case get the default light. The share of the field's tint falls from 0.4 and
// 0.35 by day to 0.2 in the evening and 0.08 at night, so that the pale tints do not wash out the
// dark.
FieldScenery::Lighting FieldScenery::LightingFor(Render::Sky sky) const {
    Lighting l;
    switch (sky) {
        case Render::Sky::Noon:
            l.light = {{-0.55f, -1, 0.1f}, Color::Rgb(0xfff4e0), 0.8f, {0.42f, 0.45f, 0.52f, 1}, true};
            l.fog = {true, Mix(Color::Rgb(0xc4e6ff), fogTint_, 0.35f), 28, 110};
            break;
        case Render::Sky::Evening:
            l.light = {{0.55f, -0.45f, -0.7f}, Color::Rgb(0xffb27a), 0.9f, {0.4f, 0.33f, 0.44f, 1}, true};
            l.fog = {true, Mix(Color::Rgb(0xf09a6a), fogTint_, 0.2f), 22, 95};
            break;
        case Render::Sky::Night:
            l.light = {{-0.35f, -0.7f, -0.6f}, Color::Rgb(0xa8b8ff), 1.0f, {0.2f, 0.23f, 0.36f, 1}, true};
            l.fog = {true, Mix(Color::Rgb(0x1a2a52), fogTint_, 0.08f), 18, 80};
            break;
        default:
            l.light = {{-0.4f, -1, 0.3f}, Color{1, 0.97f, 0.9f, 1}, 0.8f, {0.4f, 0.43f, 0.5f, 1}, true};
            l.fog = {true, Mix(Color::Rgb(0xdff0ff), fogTint_, 0.4f), 15, 80};
            break;
    }
    return l;
}

void FieldScenery::ApplyTo(Render::Scene3D& scene, Render::Sky sky) {
    const Lighting l = LightingFor(sky);
    // Read before the light is replaced, since the assignment would overwrite it. Shadows stay on
    // just where the scene already had them, so a scene with shadows switched off keeps them off
    // through each change of sky.
    const bool shadows = scene.light.shadows;
    scene.light = l.light;
    scene.light.shadows = shadows && l.light.shadows;
    scene.fog = l.fog;
    if (lamps_ != nullptr) {
        // Lamps glow at night and in the evening; by day they are pale glass.
        lamps_->Material().color = sky == Render::Sky::Night     ? Color::Rgb(0xffe8a0)
                                   : sky == Render::Sky::Evening ? Color::Rgb(0xffd890)
                                                                 : Color::Rgb(0xf4ecd8);
    }
}

int SceneryLookOf(int fieldId) {
    const auto* row = Master::MasterDataManager::Instance().GetFieldMasterById(fieldId);
    // An id without a table row, or one outside 1 to kSceneryLooks, gets look 1.
    return row != nullptr && fieldId >= 1 && fieldId <= kSceneryLooks ? fieldId : 1;
}

std::unique_ptr<FieldScenery> BuildFieldScenery(int fieldId) {
    const auto* row = Master::MasterDataManager::Instance().GetFieldMasterById(fieldId);
    return BuildFieldScenery(fieldId, SceneryLookOf(fieldId),
                             row != nullptr ? row->ResourceName() : "Field" + std::to_string(fieldId));
}

std::unique_ptr<FieldScenery> BuildFieldScenery(int fieldId, int sceneryLook, const std::string& name) {
    // Out-of-range looks go to the nearest end here, so 0 becomes 1 but a number that is too high
    // becomes the last look, not the first.
    const int look = std::clamp(sceneryLook, 1, kSceneryLooks);
    auto scenery = std::make_unique<FieldScenery>(name, fieldId);
    const Look colours = LookOf(look);
    // The key holds the look and not the field id, so fields with the same look share meshes.
    // Whatever the builders bake in must therefore depend on the look alone.
    const std::string key = "field/" + std::to_string(look) + "/";
    auto& cache = MeshCache::Instance();
    auto& ground = scenery->Add<MeshNode3D>("Ground", cache.Mesh(key + "ground", [&] {
        return Ground(look, colours, [look](Vec3 p, Color c) { return PaintGround(look, p, c); });
    }));
    ground.SetCastShadow(false);
    // Props and lamps are built together: one pass of the seeded draws makes both meshes.
    Render::MeshData lampsMesh;
    // This lookup has to come before the one for the lamps, because its builder is what fills
    // lampsMesh. The builders hold locals by reference, so they must run during the call.
    const Render::MeshId props = cache.Mesh(key + "props", [&] {
        MeshBuilder b, lamps;
        ArtRandom random(static_cast<uint64_t>(look), 31);
        switch (look) {
            case 2:
                LakeShore(b, lamps, random);
                break;
            case 3:
                HarborTown(b, lamps, random);
                break;
            case 4:
                ClockYard(b, lamps, random);
                break;
            case 5:
                CloudMarket(b, lamps, random);
                break;
            default:
                LanternHill(b, lamps, random);
                break;
        }
        lampsMesh = std::move(lamps).Build();
        return std::move(b).Build();
    });
    scenery->Add<MeshNode3D>("Props", props);
    // Moves out what the props builder left behind. If the props come from the cache without
    // building, lampsMesh is empty, so the two entries must be stored and dropped together.
    auto& lamps = scenery->Add<MeshNode3D>("Lamps", cache.Mesh(key + "lamps", [&] { return std::move(lampsMesh); }));
    // Unlit, so the lamps show the colour ApplyTo gives them even under the dim night light.
    lamps.Material().unlit = true;
    lamps.SetCastShadow(false);
    scenery->Attach(&lamps, colours.fogTint);
    return scenery;
}

}  // namespace Velmora::Art
