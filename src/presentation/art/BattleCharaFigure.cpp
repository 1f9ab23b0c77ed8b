/*
 * Assembles a battle character out of meshes built in code and changes its face and opacity
 * afterwards. The builder turns an id into a look, then hangs mesh nodes on a tree of joints: neck
 * and shoulders under the hips, legs beside the hips under the model. Meshes come from the shared
 * cache under keys made of the id and a digest of the look. The joints go to the model and the
 * collected mesh nodes to the figure, which must happen last, once the tree is complete. From then
 * on ShowFace and SetOpacity alter materials, not meshes.
 */
#include "presentation/art/BattleCharaFigure.h"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <numbers>

#include "core/Enumerations.h"
#include "master/MasterDataManager.h"
#include "presentation/art/ArtColor.h"
#include "presentation/art/CharaFaces.h"
#include "presentation/art/MeshBuilder.h"
#include "presentation/art/MeshCache.h"

namespace Velmora::Art {
namespace {

using CommonLibrary::SpeciesType;
using Spatial::MeshNode3D;
using Spatial::Node3D;

constexpr float kPi = std::numbers::pi_v<float>;
constexpr Color kWhite{1, 1, 1, 1};

// Dimensions of the figure (model units; about 1.5 tall, facing +z).
constexpr float kHipY = 0.52f;
constexpr float kNeckY = 0.44f;      // above the hips
constexpr float kShoulderY = 0.38f;  // above the hips
constexpr float kShoulderX = 0.19f;
constexpr float kLegX = 0.075f;
// Shared by the head and the face patch, so the two surfaces lie on the same ellipsoid. Moving or
// scaling one without the other would open a seam.
const Mat4 kHead = Place({0, 0.25f, 0}, {0.5f, 0.48f, 0.46f});

// How much of her skin colour the head gives off on its own: enough to lift a face in shade, little
// enough that a face lit from the front shows about the portrait's skin rather than white.
constexpr float kFaceGlow = 0.08f;

bool InFace(Vec3 unit) { return unit.z > 0.42f && unit.y < 0.5f && unit.y > -0.8f; }

SpeciesType SpeciesOf(const CharaLook& look) { return static_cast<SpeciesType>(look.species); }

// Heights here count from the hips joint, which the builder places at kHipY, so negative values
// hang below the hips.
Render::MeshData BodyMesh(const CharaLook& look) {
    MeshBuilder b;
    const Color outfit = look.outfit;
    const bool ghost = SpeciesOf(look) == SpeciesType::Ghost;
    // Skirt, torso, belt, collar ribbon and neck.
    b.Cylinder(Place({0, -0.2f, 0}, {0.58f, 0.32f, 0.52f}), Paint(Shade(outfit, 0.8f), outfit), 12, 0.24f);
    b.Cylinder(Place({0, -0.2f, 0}, {0.6f, 0.03f, 0.54f}), look.accent, 12);
    b.Cylinder(Place({0, 0.08f, 0}, {0.3f, 0.34f, 0.24f}), Paint(outfit, Shade(outfit, 1.1f)), 10, 0.44f);
    b.Cylinder(Place({0, 0.1f, 0}, {0.31f, 0.05f, 0.25f}), look.accent, 10);
    b.Box(Place({0, 0.36f, 0.1f}, {0.12f, 0.07f, 0.04f}, {0, 0, 0}), look.accent);
    b.Sphere(Place({0.05f, 0.36f, 0.11f}, {0.07f, 0.05f, 0.04f}), look.accent, 4, 6);
    b.Sphere(Place({-0.05f, 0.36f, 0.11f}, {0.07f, 0.05f, 0.04f}), look.accent, 4, 6);
    b.Cylinder(Place({0, 0.4f, 0}, {0.09f, 0.08f, 0.09f}), look.skin, 8);
    switch (SpeciesOf(look)) {
        case SpeciesType::Vampire:
            // A cape hanging from the shoulders, dark outside, lined in the accent colour.
            b.Box(Place({0, 0.05f, -0.17f}, {0.46f, 0.66f, 0.025f}, {-8, 0, 0}), Paint(Shade(outfit, 0.55f), outfit));
            b.Box(Place({0, 0.05f, -0.15f}, {0.42f, 0.62f, 0.01f}, {-8, 0, 0}), look.accent);
            b.Box(Place({0, 0.38f, -0.12f}, {0.4f, 0.06f, 0.12f}), Shade(outfit, 0.6f));
            break;
        case SpeciesType::Monster:
            // A soft tail.
            b.Capsule(Place({0, -0.08f, -0.24f}, {1, 1, 1}, {-55, 0, 0}), Paint(look.hair, Shade(look.hair, 1.3f)),
                      0.07f, 0.22f, 8);
            break;
        case SpeciesType::God:
            // A sash over the shoulder.
            b.Box(Place({0, 0.22f, 0.0f}, {0.05f, 0.46f, 0.27f}, {0, 90, 35}), look.accent);
            break;
        default:
            break;
    }
    // The builder leaves out the legs for this same species. The two tests must agree, or a figure
    // ends up with both wisp and legs, or with neither.
    if (ghost) {
        // A wisp instead of legs.
        b.Cone(Place({0, -0.18f, 0}, {0.5f, 0.46f, 0.46f}, {180, 0, 0}), Paint(Shade(outfit, 1.25f), outfit), 12);
    }
    return std::move(b).Build();
}

Render::MeshData HeadMesh(const CharaLook& look) {
    MeshBuilder b;
    // Keeps just what InFace rejects. FaceMesh fills the hole with the same transform and the same
    // 10 by 14 division, so the edges meet; change these values in both places.
    b.Sphere(kHead, look.skin, 10, 14, [](Vec3 u) { return !InFace(u); });
    // The hair cap covers the back and the top, with a fringe over the forehead.
    const Paint hair(Shade(look.hair, 0.85f), look.hair);
    // Slightly larger than the head (0.545 wide against 0.5), so it sits outside the skin. The
    // front opens only up to y = 0.42, while the face patch runs to 0.5, which lets the fringe
    // overlap the top of the face.
    b.Sphere(Place({0, 0.275f, -0.012f}, {0.545f, 0.53f, 0.5f}), hair, 10, 14,
             [](Vec3 u) { return u.z < 0.25f || u.y > 0.42f; });
    switch (look.hairStyle) {
        case HairStyle::Bob:
            for (float s : {-1.0f, 1.0f}) b.Capsule(Place({0.22f * s, 0.17f, 0.03f}), hair, 0.07f, 0.14f, 8);
            break;
        case HairStyle::Long:
            b.Capsule(Place({0, 0.02f, -0.16f}, {1.35f, 1, 0.6f}), hair, 0.17f, 0.32f, 10);
            for (float s : {-1.0f, 1.0f}) b.Capsule(Place({0.22f * s, 0.1f, 0.04f}), hair, 0.06f, 0.26f, 8);
            break;
        case HairStyle::TwinTails:
            // The factor s mirrors a piece: x and the tilt about z both change sign, so the tails
            // sit at -0.3 and 0.3, turned by -18 and 18 degrees.
            for (float s : {-1.0f, 1.0f}) {
                b.Capsule(Place({0.3f * s, 0.14f, -0.06f}, {1, 1, 1}, {0, 0, 18 * s}), hair, 0.075f, 0.34f, 8);
                b.Sphere(Place({0.25f * s, 0.38f, -0.06f}, {0.08f, 0.08f, 0.08f}), look.accent, 4, 6);
            }
            break;
        case HairStyle::Ponytail:
            b.Capsule(Place({0, 0.2f, -0.3f}, {1, 1, 1}, {-40, 0, 0}), hair, 0.075f, 0.3f, 8);
            b.Sphere(Place({0, 0.36f, -0.24f}, {0.08f, 0.08f, 0.08f}), look.accent, 4, 6);
            break;
        case HairStyle::Short:
            for (float s : {-1.0f, 1.0f}) b.Capsule(Place({0.22f * s, 0.22f, 0.04f}), hair, 0.055f, 0.06f, 8);
            break;
        case HairStyle::Buns:
            for (float s : {-1.0f, 1.0f}) {
                b.Sphere(Place({0.17f * s, 0.5f, -0.06f}, {0.18f, 0.18f, 0.18f}), hair, 6, 8);
                b.Cylinder(Place({0.17f * s, 0.43f, -0.06f}, {0.12f, 0.03f, 0.12f}, {0, 0, 20 * s}), look.accent, 8);
            }
            for (float s : {-1.0f, 1.0f}) b.Capsule(Place({0.22f * s, 0.17f, 0.03f}), hair, 0.055f, 0.12f, 8);
            break;
    }
    switch (SpeciesOf(look)) {
        case SpeciesType::Human:
            // A ribbon at the side of the head.
            b.Box(Place({0.2f, 0.46f, -0.02f}, {0.04f, 0.09f, 0.12f}, {0, 0, -30}), look.accent);
            b.Box(Place({0.26f, 0.41f, -0.02f}, {0.04f, 0.09f, 0.12f}, {0, 0, 30}), look.accent);
            break;
        case SpeciesType::Monster:
            for (float s : {-1.0f, 1.0f}) {
                b.Cone(Place({0.15f * s, 0.44f, 0}, {0.14f, 0.2f, 0.08f}, {0, 0, -18 * s}), look.hair, 6);
                b.Cone(Place({0.15f * s, 0.455f, 0.02f}, {0.08f, 0.14f, 0.05f}, {0, 0, -18 * s}), look.accent, 6);
            }
            break;
        case SpeciesType::Vampire:
            for (float s : {-1.0f, 1.0f}) {
                b.Box(Place({0.18f * s, 0.47f, 0}, {0.1f, 0.05f, 0.02f}, {0, 0, 25 * s}), Shade(look.outfit, 0.6f));
            }
            break;
        case SpeciesType::Ghost:
            b.Cone(Place({0, 0.5f, 0.14f}, {0.12f, 0.1f, 0.03f}, {-20, 0, 0}), kWhite, 3);
            break;
        case SpeciesType::Magician:
            // A pointed hat with a band.
            b.Cylinder(Place({0, 0.47f, 0}, {0.8f, 0.03f, 0.8f}), Shade(look.outfit, 0.8f), 14);
            b.Cone(Place({0, 0.49f, 0}, {0.44f, 0.5f, 0.44f}, {-10, 0, 0}),
                   Paint(look.outfit, Shade(look.outfit, 0.7f)), 12);
            b.Cylinder(Place({0, 0.5f, 0}, {0.45f, 0.06f, 0.45f}), look.accent, 12, 0.47f);
            break;
        // Nothing is added to the head mesh: the halo is a node of its own, because it needs an
        // unlit material and must cast no shadow.
        case SpeciesType::God:
            break;
    }
    return std::move(b).Build();
}

// Twelve beads on a circle of radius 0.2, 30 degrees apart; bead 3, for example, lies at (0, 0,
// 0.2). They are white because the colour is set on the node's material, and no look is involved,
// so one mesh serves every figure that has a halo.
Render::MeshData HaloMesh() {
    MeshBuilder b;
    for (int i = 0; i < 12; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / 12;
        b.Sphere(Place({0.2f * std::cos(a), 0, 0.2f * std::sin(a)}, {0.07f, 0.04f, 0.07f}), kWhite, 3, 5);
    }
    return std::move(b).Build();
}

// Takes no look: the vertices are white and the character's features come from the texture
// ShowFace sets, so all figures share this mesh.
Render::MeshData FaceMesh() {
    MeshBuilder b;
    b.Sphere(kHead, kWhite, 10, 14, InFace, true);
    return std::move(b).Build();
}

// The origin is the shoulder joint, so turning that joint swings the whole arm. The ball at y =
// -0.3 is the hand, and the builder puts the hand joint at the same offset; keep the two equal or
// a held staff drifts off the hand.
Render::MeshData ArmMesh(const CharaLook& look) {
    MeshBuilder b;
    b.Capsule(Place({0, -0.15f, 0}), Paint(look.skin, look.outfit), 0.05f, 0.2f, 8);
    b.Cylinder(Place({0, -0.1f, 0}, {0.13f, 0.1f, 0.13f}), Shade(look.outfit, 0.95f), 8, 0.4f);
    b.Sphere(Place({0, -0.3f, 0}, {0.1f, 0.1f, 0.1f}), look.skin, 5, 8);
    return std::move(b).Build();
}

// The origin is the top of the leg. The shoe sits 0.49 below it and the joint is at kHipY = 0.52,
// so the shoe ends up about 0.03 above the model's origin, close to the ground.
Render::MeshData LegMesh(const CharaLook& look) {
    MeshBuilder b;
    b.Capsule(Place({0, -0.25f, 0}), look.legs, 0.062f, 0.34f, 8);
    b.Box(Place({0, -0.49f, 0.025f}, {0.12f, 0.07f, 0.18f}), Shade(look.legs, 0.45f));
    return std::move(b).Build();
}

// The origin is the hand, so the shaft begins 0.4 below the grip and the knob sits 0.6 above it.
Render::MeshData StaffMesh(const CharaLook& look) {
    MeshBuilder b;
    b.Cylinder(Place({0, -0.4f, 0}, {0.04f, 0.95f, 0.04f}), Color::Rgb(0x8a5a32), 6);
    b.Sphere(Place({0, 0.6f, 0}, {0.12f, 0.12f, 0.12f}), look.accent, 5, 8);
    return std::move(b).Build();
}

// Folds the look into 32 bits for the mesh keys. Each value is mixed into the result so far, so
// the order matters as well as the values. A new field that changes a mesh has to be mixed in here
// too, otherwise two different looks of one id would share a key.
uint32_t LookDigest(const CharaLook& look) {
    uint32_t digest = 2166136261u;
    auto mix = [&digest](float value) {
        // Rounds to thousandths, which still separates neighbouring 8-bit colour steps: 128/255
        // becomes 502 and 129/255 becomes 506. Finer differences can fall together.
        digest = (digest ^ static_cast<uint32_t>(std::lround(value * 1000.0f))) * 16777619u;
    };
    for (const Color& c : {look.skin, look.hair, look.eyes, look.outfit, look.accent, look.legs}) {
        mix(c.r), mix(c.g), mix(c.b), mix(c.a);
    }
    mix(static_cast<float>(look.hairStyle)), mix(static_cast<float>(look.species)),
        mix(static_cast<float>(look.attackEffect));
    return digest;
}

// Adds a mesh node and records it in parts, the list SetOpacity walks. A mesh node added to the
// figure without this function would stay opaque while the rest fades.
MeshNode3D& Part(Node3D& parent, std::string name, const std::string& key,
                 const std::function<Render::MeshData()>& build, std::vector<MeshNode3D*>& parts, Vec3 at = {}) {
    auto& node = parent.Add<MeshNode3D>(std::move(name), MeshCache::Instance().Mesh(key, build));
    node.SetLocalPosition(at);
    parts.push_back(&node);
    return node;
}

}  // namespace

BattleCharaFigure::BattleCharaFigure(std::string name, int charaId, CharaLook look)
    : Spatial::Node3D(std::move(name)), charaId_(charaId), look_(look) {}

// Takes plain pointers into the figure's own tree, so those nodes must stay in it as long as the
// figure is used. The face node has to be stored before ShowFace, which does nothing without one.
void BattleCharaFigure::Attach(CharaModel* model, MeshNode3D* face, std::vector<MeshNode3D*> parts) {
    model_ = model;
    faceNode_ = face;
    parts_ = std::move(parts);
    ShowFace(CharaFaces::kNormal);
}

void BattleCharaFigure::ShowFace(std::string_view name) {
    // The same name is skipped only when a texture is already set, so a face still at texture 0 is
    // looked up again even if its name has not changed.
    if (faceNode_ == nullptr || (name == face_ && faceNode_->Material().texture != 0)) return;
    face_ = std::string(name);
    faceNode_->Material().texture = CharaFaces::Texture(charaId_, look_, name);
}

Render::TextureId BattleCharaFigure::FaceTexture() const {
    return faceNode_ != nullptr ? faceNode_->Material().texture : 0;
}

void BattleCharaFigure::SetOpacity(float alpha, bool seeThrough) {
    if (alpha == alpha_ && seeThrough == seeThrough_) return;
    alpha_ = alpha;
    seeThrough_ = seeThrough;
    // Only alpha and the see-through flag are written, so tints such as the halo's gold are kept.
    for (MeshNode3D* part : parts_) {
        part->Material().color.a = alpha;
        part->Material().seeThrough = seeThrough;
    }
}

Vec3 BattleCharaFigure::HandPosition() const {
    // The cast serves the lookup by name; this method itself just reads a position.
    auto* self = const_cast<BattleCharaFigure*>(this);
    if (Node3D* hand = self->Find("Hand_R")) return hand->WorldPosition();
    // Without a right hand joint, a point one unit above the figure's origin stands in, measured
    // along the world's axes whatever the figure's turn or scale.
    return WorldPosition() + Vec3{0, 1, 0};
}

// An id without a master row still yields a figure: species 1, attack effect 0 and a name made
// from the id, such as "BattleChara7" for 7.
std::unique_ptr<BattleCharaFigure> BuildBattleCharaFigure(int charaId) {
    const auto* row = Master::MasterDataManager::Instance().GetBattleCharaMasterById(charaId);
    const CharaLook look =
        CharaLook::Of(charaId, row != nullptr ? row->Species() : 1, row != nullptr ? row->Attack1Effect() : 0);
    const std::string name = row != nullptr ? row->ResourceName() : "BattleChara" + std::to_string(charaId);
    return BuildBattleCharaFigure(charaId, look, name);
}

std::unique_ptr<BattleCharaFigure> BuildBattleCharaFigure(int charaId, const CharaLook& look, const std::string& name) {
    auto figure = std::make_unique<BattleCharaFigure>(name, charaId, look);
    // Meshes are shared by id and look, so a character whose look came from elsewhere gets its own.
    const std::string key = fmt::format("chara/{}/{:08x}/", charaId, LookDigest(look));
    std::vector<MeshNode3D*> parts;

    auto& model = figure->Add<CharaModel>("Model");
    CharaModel::Joints joints;
    auto& hips = model.Add<Node3D>("Hips");
    hips.SetLocalPosition({0, kHipY, 0});
    joints.hips = &hips;
    Part(
        hips, "Body", key + "body", [&] { return BodyMesh(look); }, parts);
    // The neck and shoulders are children of the hips, so moving the hips carries the head and
    // arms along. The neck ends up at 0.52 + 0.44 = 0.96 above the model's origin.
    auto& neck = hips.Add<Node3D>("Neck");
    neck.SetLocalPosition({0, kNeckY, 0});
    joints.neck = &neck;
    MeshNode3D& head = Part(
        neck, "Head", key + "head", [&] { return HeadMesh(look); }, parts);
    MeshNode3D& face = Part(neck, "face", "chara/face", FaceMesh, parts);
    // A little light of their own keeps faces readable when the sun is behind them. Only a little: it is
    // added on top of the light, over the eyes and mouth as much as the skin, so more of it pales the
    // features and, with the sun in front, washes the face out past the portrait's skin.
    head.Material().emissive = face.Material().emissive = WithAlpha(look.skin, kFaceGlow);
    if (SpeciesOf(look) == SpeciesType::God) {
        MeshNode3D& halo = Part(neck, "Halo", "chara/halo", HaloMesh, parts, {0, 0.62f, -0.04f});
        halo.SetLocalEuler({-12, 0, 0});
        halo.Material().color = Color::Rgb(0xffe27a);
        halo.Material().unlit = true;
        halo.SetCastShadow(false);
    }
    // Side -1 is left and +1 is right, so the right side lies at positive x.
    for (float side : {-1.0f, 1.0f}) {
        const bool right = side > 0;
        auto& shoulder = hips.Add<Node3D>(right ? "Shoulder_R" : "Shoulder_L");
        shoulder.SetLocalPosition({kShoulderX * side, kShoulderY, 0});
        (right ? joints.shoulderR : joints.shoulderL) = &shoulder;
        // Both arms use one key, since the mesh is centred on its joint and needs no mirroring;
        // the legs below do the same.
        Part(
            shoulder, right ? "Arm_R" : "Arm_L", key + "arm", [&] { return ArmMesh(look); }, parts);
        // HandPosition finds the right hand by this name; after a rename it would quietly return
        // its fallback point.
        auto& hand = shoulder.Add<Node3D>(right ? "Hand_R" : "Hand_L");
        hand.SetLocalPosition({0, -0.3f, 0});
        if (right && SpeciesOf(look) == SpeciesType::Magician) {
            Part(
                hand, "Staff", key + "staff", [&] { return StaffMesh(look); }, parts);
        }
    }
    const bool floating = SpeciesOf(look) == SpeciesType::Ghost;
    if (!floating) {
        // Legs hang from the model rather than the hips, at the same height, so a movement of the
        // hips leaves the feet where they are.
        for (float side : {-1.0f, 1.0f}) {
            const bool right = side > 0;
            auto& leg = model.Add<Node3D>(right ? "Leg_R" : "Leg_L");
            leg.SetLocalPosition({kLegX * side, kHipY, 0});
            (right ? joints.legR : joints.legL) = &leg;
            Part(
                leg, right ? "LegMesh_R" : "LegMesh_L", key + "leg", [&] { return LegMesh(look); }, parts);
        }
    }
    // For a floating figure no leg joints were filled in above, and the flag tells the model so.
    model.SetJoints(joints, floating);
    // This comes after the last Part call because it moves the list away. It also puts on the
    // normal face, so the figure is returned with its face chosen.
    figure->Attach(&model, &face, std::move(parts));
    return figure;
}

}  // namespace Velmora::Art
