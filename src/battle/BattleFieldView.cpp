#include "battle/BattleFieldView.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "battle/BattleCharaManager.h"
#include "platform/Runtime.h"
#include "platform/ui/Node.h"

namespace Velmora {

namespace {

using Render::MeshData;
using Render::Vertex;

constexpr Color kWhite{1, 1, 1, 1};

MeshData Cube() {
    MeshData m;
    const Vec3 n[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& normal : n) {
        // Two axes across the face.
        const Vec3 a = std::abs(normal.y) > 0.5f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
        const Vec3 b = normal.Cross(a);
        const auto base = static_cast<uint32_t>(m.vertices.size());
        for (int i = 0; i < 4; ++i) {
            const float sa = (i == 1 || i == 2) ? 0.5f : -0.5f;
            const float sb = (i >= 2) ? 0.5f : -0.5f;
            m.vertices.push_back({normal * 0.5f + a * sa + b * sb, normal, kWhite, {sa + 0.5f, sb + 0.5f}});
        }
        m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return m;
}

MeshData Sphere(int rings, int segments) {
    MeshData m;
    const float pi = std::numbers::pi_v<float>;
    for (int r = 0; r <= rings; ++r) {
        const float phi = pi * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= segments; ++s) {
            const float theta = 2 * pi * static_cast<float>(s) / static_cast<float>(segments);
            const Vec3 p{std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)};
            m.vertices.push_back({p * 0.5f,
                                  p,
                                  kWhite,
                                  {static_cast<float>(s) / static_cast<float>(segments),
                                   static_cast<float>(r) / static_cast<float>(rings)}});
        }
    }
    const auto row = static_cast<uint32_t>(segments + 1);
    for (uint32_t r = 0; r < static_cast<uint32_t>(rings); ++r) {
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            const uint32_t i = r * row + s;
            m.indices.insert(m.indices.end(), {i, i + row, i + 1, i + 1, i + row, i + row + 1});
        }
    }
    return m;
}

// A cone with its base at y = 0 and its tip at y = 1, radius 0.5.
MeshData Cone(int segments) {
    MeshData m;
    const float pi = std::numbers::pi_v<float>;
    m.vertices.push_back({{0, 1, 0}, {0, 1, 0}, kWhite, {0.5f, 0}});
    m.vertices.push_back({{0, 0, 0}, {0, -1, 0}, kWhite, {0.5f, 1}});
    for (int s = 0; s <= segments; ++s) {
        const float theta = 2 * pi * static_cast<float>(s) / static_cast<float>(segments);
        const Vec3 p{0.5f * std::cos(theta), 0, 0.5f * std::sin(theta)};
        const Vec3 normal = Vec3{std::cos(theta), 0.5f, std::sin(theta)}.Normalized();
        m.vertices.push_back({p, normal, kWhite, {static_cast<float>(s) / static_cast<float>(segments), 1}});
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
        m.indices.insert(m.indices.end(), {0, s + 3, s + 2, 1, s + 2, s + 3});
    }
    return m;
}

MeshData Ground() {
    MeshData m;
    const Vec3 up{0, 1, 0};
    m.vertices = {{{-0.5f, 0, -0.5f}, up, kWhite, {0, 0}},
                  {{0.5f, 0, -0.5f}, up, kWhite, {1, 0}},
                  {{0.5f, 0, 0.5f}, up, kWhite, {1, 1}},
                  {{-0.5f, 0, 0.5f}, up, kWhite, {0, 1}}};
    m.indices = {0, 2, 1, 0, 3, 2};
    return m;
}

Mat4 At(Vec3 position, Vec3 scale, Vec3 rotation = {}) {
    return Mat4::Translation(position) * Mat4::RotationEuler(rotation) * Mat4::Scale(scale);
}

// Each character's palette, from its id.
struct Palette {
    Color dress, hair, skin, accent;
};
Palette PaletteOf(int charaId) {
    static constexpr Palette kPalettes[] = {
        {Color::Rgb(0xd9464f), Color::Rgb(0x2b2233), Color::Rgb(0xf6dcc8), Color::Rgb(0xffffff)},
        {Color::Rgb(0x3c6fd1), Color::Rgb(0xf2d36b), Color::Rgb(0xf8e2d0), Color::Rgb(0x22304f)},
        {Color::Rgb(0x5aa86a), Color::Rgb(0x7a4a2a), Color::Rgb(0xf3d6c0), Color::Rgb(0xf7e9a6)},
        {Color::Rgb(0x8d5bc4), Color::Rgb(0xe9e9f2), Color::Rgb(0xf4dccb), Color::Rgb(0x3a2150)},
        {Color::Rgb(0xe58a2e), Color::Rgb(0x4a2f1f), Color::Rgb(0xf2d1b5), Color::Rgb(0x2d6b5d)},
        {Color::Rgb(0x2a2a38), Color::Rgb(0xc8283c), Color::Rgb(0xefd3c2), Color::Rgb(0xd9b55a)},
    };
    return kPalettes[static_cast<size_t>(charaId) % std::size(kPalettes)];
}

// Field scenery colours by field id: ground, far ground, fog.
struct Scenery {
    Color ground, rim, fog;
};
Scenery SceneryOf(int fieldId) {
    static constexpr Scenery kScenery[] = {
        {Color::Rgb(0x6da35a), Color::Rgb(0x4f7f44), Color::Rgb(0xcfe6f2)},  // meadow
        {Color::Rgb(0xc9b27a), Color::Rgb(0xa08a57), Color::Rgb(0xf0e2c0)},  // dunes
        {Color::Rgb(0x6f7f95), Color::Rgb(0x4d5a6e), Color::Rgb(0xb9c6d8)},  // rocky shore
        {Color::Rgb(0x4a5e3b), Color::Rgb(0x2f3d27), Color::Rgb(0x9fb39a)},  // deep wood
    };
    return kScenery[static_cast<size_t>(fieldId > 0 ? fieldId - 1 : 0) % std::size(kScenery)];
}

}  // namespace

BattleFieldView::BattleFieldView() {
    auto& renderer = Runtime::Current().Platform().Renderer();
    cube_ = renderer.RegisterMesh(Cube());
    sphere_ = renderer.RegisterMesh(Sphere(8, 12));
    cone_ = renderer.RegisterMesh(Cone(12));
    ground_ = renderer.RegisterMesh(Ground());
}

Render::Camera BattleFieldView::CurrentCamera() const {
    if (camera_ != nullptr) return camera_->MainCamera();
    Render::Camera camera;
    camera.position = {3.0f, 4.6f, -7.8f};
    camera.target = {0, 1.2f, 2.4f};
    camera.fieldOfViewDegrees = 50;
    return camera;
}

std::optional<Vec2> BattleFieldView::WorldToScreen(Vec3 world) const {
    const Render::Camera camera = CurrentCamera();
    const Vec3 view = Mat4::LookAt(camera.position, camera.target, {0, 1, 0}).TransformPoint(world);
    if (view.z >= -camera.nearZ) return std::nullopt;
    const Vec2 size = UI::Node::RootSize();
    const float aspect = size.x / size.y;
    const float f = 1.0f / std::tan(camera.fieldOfViewDegrees * std::numbers::pi_v<float> / 360.0f);
    const float ndcX = (f / aspect) * view.x / -view.z;
    const float ndcY = f * view.y / -view.z;
    return Vec2{(ndcX * 0.5f + 0.5f) * size.x, (0.5f - ndcY * 0.5f) * size.y};
}

void BattleFieldView::AddMesh(Render::Scene3D& scene, Render::MeshId mesh, const Mat4& transform, Color color,
                              bool seeThrough, bool unlit) const {
    Render::MeshInstance instance;
    instance.mesh = mesh;
    instance.transform = transform;
    instance.material.color = color;
    instance.material.seeThrough = seeThrough;
    instance.material.unlit = unlit;
    instance.castShadow = !unlit;
    scene.meshes.push_back(instance);
}

void BattleFieldView::AddFigure(Render::Scene3D& scene, const BattleCharaController& chara, Vec3 at) const {
    const Palette p = PaletteOf(chara.CharaId());
    const bool see = chara.IsSeeThrough();
    Color dress = p.dress;
    dress.a = chara.Alpha();
    // "Atk1" leans into the throw; a skill raises the arms.
    const bool attacking = chara.Animation() == "Atk1";
    const bool casting = chara.Animation() == "Shot" || chara.Animation() == "SpellCard";
    const float lean = attacking ? 12.0f : 0.0f;
    AddMesh(scene, cone_, At(at, {0.9f, 1.1f, 0.9f}, {lean, 0, 0}), dress, see);
    AddMesh(scene, sphere_, At(at + Vec3{0, 1.35f, 0.05f * lean / 12}, {0.55f, 0.55f, 0.55f}), p.skin, see);
    AddMesh(scene, sphere_, At(at + Vec3{0, 1.5f, -0.06f}, {0.62f, 0.5f, 0.62f}), p.hair, see);
    const float armUp = casting ? -120.0f : attacking ? -70.0f : -10.0f;
    for (float side : {-1.0f, 1.0f}) {
        AddMesh(scene, cube_, At(at + Vec3{0.3f * side, 0.95f, 0}, {0.12f, 0.5f, 0.12f}, {armUp, 0, 8 * side}),
                p.accent, see);
    }
    // The face: a small plate whose colour shows the expression.
    Color face = chara.Face() == "Attack"   ? Color::Rgb(0xffb199)
                 : chara.Face() == "Normal" ? p.skin
                                            : Color::Rgb(0xfff0a0);
    AddMesh(scene, cube_, At(at + Vec3{0, 1.33f, 0.26f}, {0.22f, 0.12f, 0.02f}), face, see);
    if (chara.IsProjectileFlying()) {
        const float t = chara.ProjectileProgress();
        const Vec3 from = at + Vec3{0, 1.1f, 0.4f};
        const Vec3 to = BattleCharaManager::kEnemyPosition + Vec3{0, 1.0f, 0};
        const Vec3 pos = from + (to - from) * t + Vec3{0, std::sin(t * 3.14159f) * 0.8f, 0};
        AddMesh(scene, sphere_, At(pos, {0.28f, 0.28f, 0.28f}), p.accent, false, true);
    }
}

void BattleFieldView::AddEnemy(Render::Scene3D& scene, const EnemyController& enemy) const {
    const float s = enemy.Scale();
    const Vec3 at = BattleCharaManager::kEnemyPosition;
    const float alpha = enemy.Alpha();
    // The death: the enemy sinks and tips over before it fades.
    const float dying = enemy.IsDying() ? std::min(1.0f, enemy.DeathTime() / 0.8f) : 0.0f;
    const Mat4 root = Mat4::Translation(at + Vec3{0, -0.4f * dying, 0}) * Mat4::RotationEuler({-25 * dying, 180, 0}) *
                      Mat4::Scale({s, s, s});
    const bool see = alpha < 1;
    auto part = [&](Render::MeshId mesh, Vec3 pos, Vec3 scale, Color color, Vec3 rot = {}) {
        color.a *= alpha;
        AddMesh(scene, mesh, root * At(pos, scale, rot), color, see);
    };
    switch (enemy.Species()) {
        case 1: {  // animal: a body on four legs
            const Color fur = Color::Rgb(0x9a6b3f);
            part(cube_, {0, 0.8f, 0}, {1.2f, 0.7f, 1.8f}, fur);
            part(cube_, {0, 1.3f, 1.0f}, {0.7f, 0.6f, 0.6f}, fur);
            for (float x : {-0.45f, 0.45f}) {
                for (float z : {-0.6f, 0.6f}) part(cube_, {x, 0.25f, z}, {0.25f, 0.5f, 0.25f}, Color::Rgb(0x6b4a2b));
            }
            break;
        }
        case 2: {  // plant: stacked leaves and a flower
            part(cone_, {0, 0, 0}, {1.4f, 1.2f, 1.4f}, Color::Rgb(0x3f8f3a));
            part(cone_, {0, 0.8f, 0}, {1.0f, 1.0f, 1.0f}, Color::Rgb(0x54a84a));
            part(sphere_, {0, 1.9f, 0}, {0.6f, 0.6f, 0.6f}, Color::Rgb(0xe86fa8));
            break;
        }
        case 3: {  // spirit: a pale floating orb with a trailing tail
            part(sphere_, {0, 1.5f, 0}, {1.2f, 1.2f, 1.2f}, Color{0.8f, 0.9f, 1.0f, 0.75f});
            part(cone_, {0, 1.0f, -0.2f}, {0.6f, 0.8f, 0.6f}, Color{0.7f, 0.8f, 1.0f, 0.6f}, {180, 0, 0});
            break;
        }
        case 4: {  // dragon: a long body, a neck and two wings
            const Color scale = Color::Rgb(0x3e7f6e);
            part(cube_, {0, 1.0f, 0}, {1.0f, 0.9f, 2.2f}, scale);
            part(cube_, {0, 1.8f, 1.1f}, {0.5f, 1.0f, 0.5f}, scale);
            part(cube_, {0, 2.3f, 1.4f}, {0.6f, 0.5f, 0.8f}, scale);
            for (float side : {-1.0f, 1.0f}) {
                part(cube_, {1.0f * side, 1.6f, 0}, {1.4f, 0.08f, 1.0f}, Color::Rgb(0x8fc2a8), {0, 0, 25 * side});
            }
            break;
        }
        case 5: {  // angel: a bright body, wings and a ring above
            part(cone_, {0, 0, 0}, {0.9f, 1.4f, 0.9f}, Color::Rgb(0xf4f1e6));
            part(sphere_, {0, 1.6f, 0}, {0.5f, 0.5f, 0.5f}, Color::Rgb(0xf8e6d4));
            for (float side : {-1.0f, 1.0f}) {
                part(cube_, {0.6f * side, 1.2f, -0.2f}, {0.9f, 0.6f, 0.06f}, Color::Rgb(0xffffff), {0, 20 * side, 0});
            }
            part(sphere_, {0, 2.05f, 0}, {0.5f, 0.06f, 0.5f}, Color::Rgb(0xffe27a));
            break;
        }
        default: {  // shadow: a dark, spiky column
            part(cone_, {0, 0, 0}, {1.2f, 2.4f, 1.2f}, Color::Rgb(0x2a2140));
            part(cone_, {0.4f, 0.6f, 0}, {0.5f, 1.2f, 0.5f}, Color::Rgb(0x3c2f5c), {0, 0, -25});
            part(cone_, {-0.4f, 0.6f, 0}, {0.5f, 1.2f, 0.5f}, Color::Rgb(0x3c2f5c), {0, 0, 25});
            part(sphere_, {0, 1.6f, 0.5f}, {0.25f, 0.12f, 0.05f}, Color::Rgb(0xff4a6a));
            break;
        }
    }
    if (enemy.IsBoss()) part(sphere_, {0, 0.02f, 0}, {2.6f, 0.02f, 2.6f}, Color{0.9f, 0.2f, 0.3f, 0.6f});
    // The death effect: a burst of light that swells and fades as the model fades; a boss's is larger
    // and red.
    const float fade = enemy.IsDying() ? std::clamp((enemy.DeathTime() - 0.8f) / 0.9f, 0.0f, 1.0f) : 0.0f;
    if (fade > 0 && fade < 1) {
        const float size = (enemy.IsBoss() ? 5.0f : 3.0f) * s * (0.4f + fade);
        const Color burst =
            enemy.IsBoss() ? Color{1.0f, 0.35f, 0.3f, 0.6f * (1 - fade)} : Color{1.0f, 0.95f, 0.7f, 0.55f * (1 - fade)};
        AddMesh(scene, sphere_, At(at + Vec3{0, 1.0f * s, 0}, {size, size, size}), burst, true, true);
    }
}

void BattleFieldView::Fill(Render::Scene3D& scene) const {
    scene.enabled = true;
    scene.camera = CurrentCamera();
    scene.sky = sky_;
    scene.light.shadows = shadows_;
    scene.light.intensity = lightsOn_ ? 1.0f : 0.0f;
    const Scenery scenery = SceneryOf(fieldId_);
    scene.fog = {true, scenery.fog, 18, 60};
    scene.meshes.clear();
    AddMesh(scene, ground_, At({0, 0, 10}, {60, 1, 60}), scenery.ground);
    // A ring of low hills and a few trees or rocks give the field its depth.
    for (int i = 0; i < 10; ++i) {
        const float x = -14.0f + static_cast<float>(i) * 3.1f;
        const float z = 16.0f + static_cast<float>((i * 7) % 5);
        AddMesh(scene, sphere_, At({x, -0.5f, z}, {5.0f, 3.0f + static_cast<float>(i % 3), 4.0f}), scenery.rim);
        AddMesh(scene, cone_, At({x + 1.2f, 0, z - 4.0f}, {0.9f, 2.2f + static_cast<float>(i % 2), 0.9f}),
                Color::Rgb(0x2f6a3a));
    }
    if (chara1_ != nullptr) AddFigure(scene, *chara1_, BattleCharaManager::CharaPosition(1));
    if (chara2_ != nullptr) AddFigure(scene, *chara2_, BattleCharaManager::CharaPosition(2));
    if (enemy_ != nullptr) AddEnemy(scene, *enemy_);
    if (camera_ != nullptr && camera_->FilterVisibleValue()) scene.screenFilter = camera_->FilterColorValue();
}

}  // namespace Velmora
