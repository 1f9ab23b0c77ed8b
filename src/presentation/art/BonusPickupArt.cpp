/*
 * Models the bonus pickups out of boxes, spheres, cones and cylinders, and picks the colour of
 * their sparkle. Mesh hands MeshCache a key made from the tag together with a builder that chooses
 * the shape, and GlintMesh does the same under a fixed key. Tags are compared exactly, and one
 * that matches no shape falls back to a grey orb and a white sparkle.
 */
#include "presentation/art/BonusPickupArt.h"

#include <string>

#include "presentation/art/MeshBuilder.h"
#include "presentation/art/MeshCache.h"

namespace Velmora::Art {
namespace {

// Parts overlap on purpose, since each is a closed shape of its own and nothing is cut or joined.
Render::MeshData PresentBox() {
    MeshBuilder b;
    const Color paper = Color::Rgb(0xd9435a);
    const Color ribbon = Color::Rgb(0xf6d36b);
    b.Box(Place({0, -0.08f, 0}, {0.62f, 0.5f, 0.62f}), Paint(Color::Rgb(0xb02f48), paper));
    b.Box(Place({0, 0.2f, 0}, {0.7f, 0.12f, 0.7f}), paper);  // the lid
    // The two bands cross at right angles. At 0.72 they are slightly wider than the 0.7 lid, so
    // the ribbon stands out from the paper instead of sharing a surface with it, which would
    // flicker.
    b.Box(Place({0, 0.02f, 0}, {0.72f, 0.66f, 0.12f}), ribbon);
    b.Box(Place({0, 0.02f, 0}, {0.12f, 0.66f, 0.72f}), ribbon);
    // The bow: two loops leaning apart.
    b.Sphere(Place({0.12f, 0.34f, 0}, {0.22f, 0.14f, 0.1f}, {0, 0, 25}), ribbon, 4, 8);
    b.Sphere(Place({-0.12f, 0.34f, 0}, {0.22f, 0.14f, 0.1f}, {0, 0, -25}), ribbon, 4, 8);
    return std::move(b).Build();
}

Render::MeshData Crystal() {
    MeshBuilder b;
    const Color deep = Color::Rgb(0x5b3fd1);
    const Color light = Color::Rgb(0xbfe8ff);
    // Two six-sided cones of the same 0.42 width, the lower one turned 180 degrees about x, meet
    // at the waist to make one gem.
    b.Cone(Place({0, 0.18f, 0}, {0.42f, 0.5f, 0.42f}), Paint(deep, light), 6);
    b.Cone(Place({0, -0.2f, 0}, {0.42f, 0.34f, 0.42f}, {180, 0, 0}), Paint(deep, Color::Rgb(0x8d7bff)), 6);
    // Two small shards at its foot.
    b.Cone(Place({0.24f, -0.18f, 0.05f}, {0.12f, 0.26f, 0.12f}, {0, 0, -30}), Paint(deep, light), 5);
    b.Cone(Place({-0.22f, -0.2f, -0.04f}, {0.1f, 0.22f, 0.1f}, {0, 0, 28}), Paint(deep, light), 5);
    return std::move(b).Build();
}

Render::MeshData Coin() {
    MeshBuilder b;
    const Color gold = Color::Rgb(0xf2c14e);
    const Color rim = Color::Rgb(0xc08a22);
    // Standing on its edge, facing the camera (the node turns it about y).
    b.Cylinder(Place({0, 0, 0}, {0.66f, 0.12f, 0.66f}, {90, 0, 0}), rim, 18);
    // The gold disc is narrower than the rim but thicker, 0.14 against 0.12, so it rises 0.01 out
    // of each face and leaves the rim showing as a ring around it.
    b.Cylinder(Place({0, 0, 0}, {0.56f, 0.14f, 0.56f}, {90, 0, 0}), gold, 18);
    // A four-pointed star raised on both faces.
    for (const float z : {0.075f, -0.075f}) {
        // Centred at 0.075 and 0.03 deep, each bar reaches from 0.06 to 0.09, so it is sunk into
        // the gold face at 0.07 and stands 0.02 above it.
        b.Box(Place({0, 0, z}, {0.09f, 0.36f, 0.03f}), Color::Rgb(0xfff1b8));
        b.Box(Place({0, 0, z}, {0.36f, 0.09f, 0.03f}), Color::Rgb(0xfff1b8));
        b.Box(Place({0, 0, z}, {0.16f, 0.16f, 0.03f}, {0, 0, 45}), Color::Rgb(0xfff1b8));
    }
    return std::move(b).Build();
}

Render::MeshData SkillPotion() {
    MeshBuilder b;
    const Color glass = Color::Rgb(0x38c9a6);
    b.Sphere(Place({0, -0.1f, 0}, {0.5f, 0.5f, 0.5f}), Paint(Color::Rgb(0x177a69), glass), 8, 12);
    b.Cylinder(Place({0, 0.22f, 0}, {0.18f, 0.2f, 0.18f}), Color::Rgb(0x9fe8d6), 10);
    b.Cylinder(Place({0, 0.36f, 0}, {0.2f, 0.1f, 0.2f}), Color::Rgb(0x9b6a3c), 10);  // the cork
    // Set on the +z side alone, so the label goes out of sight as the flask turns.
    b.Box(Place({0, -0.08f, 0.22f}, {0.24f, 0.14f, 0.06f}), Color::Rgb(0xf3ead2));  // the label
    return std::move(b).Build();
}

}  // namespace

// The tag is part of the key, so unknown tags get an entry each, though their orbs look the same.
// A new kind needs a branch here and one in SparkleColor; without the second it sparkles white.
Render::MeshId BonusPickupArt::Mesh(std::string_view tag) {
    const std::string key = "bonus/" + std::string(tag);
    return MeshCache::Instance().Mesh(key, [tag] {
        if (tag == "PresentBox") return PresentBox();
        if (tag == "Crystal") return Crystal();
        if (tag == "Coin") return Coin();
        if (tag == "SkillPotion") return SkillPotion();
        MeshBuilder b;
        b.Sphere(Mat4::Identity(), Color::Rgb(0xdddddd));
        return std::move(b).Build();
    });
}

Color BonusPickupArt::SparkleColor(std::string_view tag) {
    if (tag == "PresentBox") return Color::Rgb(0xffd6e0);
    if (tag == "Crystal") return Color::Rgb(0xcdb8ff);
    if (tag == "Coin") return Color::Rgb(0xfff0a0);
    if (tag == "SkillPotion") return Color::Rgb(0xb8ffe9);
    return Color::Rgb(0xffffff);
}

Render::MeshId BonusPickupArt::GlintMesh() {
    return MeshCache::Instance().Mesh("bonus/glint", [] {
        MeshBuilder b;
        // A thin four-pointed star: two crossed diamonds.
        b.Box(Place({0, 0, 0}, {0.18f, 1, 0.18f}, {0, 0, 0}), Color{1, 1, 1, 1});
        b.Box(Place({0, 0, 0}, {1, 0.18f, 0.18f}, {0, 0, 0}), Color{1, 1, 1, 1});
        return std::move(b).Build();
    });
}

}  // namespace Velmora::Art
