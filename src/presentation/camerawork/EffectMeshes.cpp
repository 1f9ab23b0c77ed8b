/*
 * Generates a cube, a sphere and a cone in code and hands out their renderer ids. A shape is built
 * and registered when Mesh is first asked for it; its id is then kept, so later calls cost only a
 * comparison. The generators fill indexed triangle lists with normals and texture coordinates from
 * 0 to 1, and their shapes are one unit in size, so a node's scale reads directly as its size.
 */
#include "presentation/camerawork/EffectMeshes.h"

#include <cmath>
#include <numbers>

#include "platform/Runtime.h"

namespace CameraWork {

using Velmora::Color;
using Velmora::Vec2;
using Velmora::Vec3;
using Velmora::Render::MeshData;
using Velmora::Render::Vertex;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// A unit cube centred on the origin, one flat normal per face.
MeshData Cube() {
    MeshData m;
    const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& n : normals) {
        // The helper axis must not be parallel to n, or the cross products would be zero and the
        // face would shrink to a point. For the top and bottom faces the x axis is taken, for the
        // other four y. Then u cross v equals n, so both triangles wind in agreement with the
        // normal.
        const Vec3 a = std::fabs(n.y) > 0.5f ? Vec3{1, 0, 0} : Vec3{0, 1, 0};
        const Vec3 u = n.Cross(a);
        const Vec3 v = n.Cross(u);
        const auto base = static_cast<uint32_t>(m.vertices.size());
        const float corners[4][2] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
        for (const auto& c : corners) {
            m.vertices.push_back({(n + u * c[0] + v * c[1]) * 0.5f, n, Color{}, Vec2{(c[0] + 1) / 2, (c[1] + 1) / 2}});
        }
        m.indices.insert(m.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    return m;
}

// A unit-diameter sphere of latitude rings.
MeshData Sphere(int rings, int segments) {
    MeshData m;
    for (int r = 0; r <= rings; ++r) {
        const float phi = kPi * static_cast<float>(r) / static_cast<float>(rings);
        // Runs up to and including segments: the last column repeats the positions of the first
        // but carries texture u = 1 instead of 0, which keeps the texture whole across the seam.
        // Sphere(8, 12) has 9 rows of 13 vertices, 117 in all.
        for (int s = 0; s <= segments; ++s) {
            const float theta = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
            const Vec3 n{std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)};
            m.vertices.push_back({n * 0.5f, n, Color{},
                                  Vec2{static_cast<float>(s) / static_cast<float>(segments),
                                       static_cast<float>(r) / static_cast<float>(rings)}});
        }
    }
    const auto row = static_cast<uint32_t>(segments + 1);
    for (uint32_t r = 0; r < static_cast<uint32_t>(rings); ++r) {
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            // b lies directly below a, one row further on: with row = 13, r = 1 and s = 2, a is 15
            // and b is 28.
            const uint32_t a = r * row + s;
            const uint32_t b = a + row;
            m.indices.insert(m.indices.end(), {a, b, a + 1, a + 1, b, b + 1});
        }
    }
    return m;
}

// A cone of height 1 standing on a unit-diameter base at the origin.
MeshData Cone(int segments) {
    MeshData m;
    const Vec3 tip{0, 1, 0};
    // Segments share no vertices: the side and the base need different normals at the same points,
    // so each segment adds six of its own.
    for (int s = 0; s < segments; ++s) {
        const float t0 = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
        const float t1 = 2 * kPi * static_cast<float>(s + 1) / static_cast<float>(segments);
        const Vec3 p0{0.5f * std::cos(t0), 0, 0.5f * std::sin(t0)};
        const Vec3 p1{0.5f * std::cos(t1), 0, 0.5f * std::sin(t1)};
        const Vec3 n = (p1 - tip).Cross(p0 - tip).Normalized();
        const auto base = static_cast<uint32_t>(m.vertices.size());
        m.vertices.push_back({p0, n, Color{}, Vec2{0, 1}});
        m.vertices.push_back({p1, n, Color{}, Vec2{1, 1}});
        m.vertices.push_back({tip, n, Color{}, Vec2{0.5f, 0}});
        m.vertices.push_back({p0, {0, -1, 0}, Color{}, Vec2{0, 1}});
        m.vertices.push_back({p1, {0, -1, 0}, Color{}, Vec2{1, 1}});
        m.vertices.push_back({Vec3{}, {0, -1, 0}, Color{}, Vec2{0.5f, 0.5f}});
        m.indices.insert(m.indices.end(), {base, base + 2, base + 1, base + 3, base + 4, base + 5});
    }
    return m;
}

}  // namespace

EffectMeshes& EffectMeshes::Instance() { return Velmora::Runtime::Current().Singleton<EffectMeshes>(); }

Velmora::Render::MeshId EffectMeshes::Mesh(VisualShape shape) {
    auto& renderer = Velmora::Runtime::Current().Platform().Renderer();
    switch (shape) {
        case VisualShape::None:
            return 0;
        case VisualShape::Cube:
            // 0 marks a mesh that is not registered yet, so a real id must never be 0.
            if (cube_ == 0) cube_ = renderer.RegisterMesh(Cube());
            return cube_;
        case VisualShape::Sphere:
            if (sphere_ == 0) sphere_ = renderer.RegisterMesh(Sphere(8, 12));
            return sphere_;
        case VisualShape::Cone:
            if (cone_ == 0) cone_ = renderer.RegisterMesh(Cone(12));
            return cone_;
    }
    return 0;
}

}  // namespace CameraWork
