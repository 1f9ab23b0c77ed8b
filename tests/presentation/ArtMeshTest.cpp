// The mesh kit: indices stay inside the vertex list, normals point out of the surface even under
// squashing, faces wind the way their normals point, paint runs bottom to top; and the cache builds
// each shape once per runtime.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "presentation/art/MeshBuilder.h"
#include "presentation/art/MeshCache.h"
#include "support/HeadlessTest.h"

namespace Velmora::Art {
namespace {

struct Case {
    const char* what;
    std::function<void(MeshBuilder&, const Mat4&)> add;
    // The outward direction of the unit shape at a point of it (before placing); none for the box,
    // whose corners belong to three faces.
    std::function<Vec3(Vec3)> outward;
    bool checkWinding;
};

TEST(ArtMeshTest, PrimitivesHaveOutwardNormalsAndValidIndicesWhenPlacedAndSquashed) {
    const Case cases[] = {
        {"box", [](MeshBuilder& b, const Mat4& at) { b.Box(at, Color{}); }, nullptr, true},
        {"sphere", [](MeshBuilder& b, const Mat4& at) { b.Sphere(at, Color{}); }, [](Vec3 p) { return p; }, false},
        {"capsule", [](MeshBuilder& b, const Mat4& at) { b.Capsule(at, Color{}, 0.2f, 0.6f); },
         [](Vec3 p) {
             return Vec3{p.x, std::abs(p.y) > 0.3f ? p.y - std::copysign(0.3f, p.y) : 0.0f, p.z};
         },
         false},
        {"cylinder side and caps", [](MeshBuilder& b, const Mat4& at) { b.Cylinder(at, Color{}, 8); },
         [](Vec3 p) {
             // The rim belongs to the side and a cap alike: no single outward direction there.
             const bool rim = std::abs(Vec3{p.x, 0, p.z}.Length() - 0.5f) < 1e-4f;
             if (rim && (p.y < 1e-4f || p.y > 1 - 1e-4f)) return Vec3{};
             if (p.y < 1e-4f) return Vec3{0, -1, 0};
             if (p.y > 1 - 1e-4f) return Vec3{0, 1, 0};
             return Vec3{p.x, 0, p.z};
         },
         false},
    };
    // Placed off-centre, turned and squashed: normals must follow the squashed surface.
    const Vec3 scale{2.0f, 0.5f, 1.2f};
    const Mat4 at = Place({1, 2, 3}, scale, {20, 35, -10});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MeshBuilder unit;
        c.add(unit, Mat4::Identity());
        MeshBuilder placed;
        c.add(placed, at);
        const auto& u = unit.Peek();
        const auto& m = placed.Peek();
        ASSERT_GT(m.indices.size(), 0u);
        ASSERT_EQ(m.indices.size() % 3, 0u);
        ASSERT_EQ(u.vertices.size(), m.vertices.size());
        for (uint32_t i : m.indices) ASSERT_LT(i, m.vertices.size());
        const Mat4 rotation = Mat4::RotationEuler({20, 35, -10});
        for (size_t i = 0; i < m.vertices.size(); ++i) {
            const Vec3 n = m.vertices[i].normal;
            ASSERT_NEAR(n.Length(), 1.0f, 1e-3f);
            const Vec3 o = u.vertices[i].normal;
            if (c.outward) {
                const Vec3 out = c.outward(u.vertices[i].position).Normalized();
                if (out.Length() > 0) {
                    ASSERT_GT(o.Dot(out), 0.99f) << "unit vertex " << i << " does not face out";
                }
            }
            // The surface normal of the squashed shape: the unit normal divided by the scale, turned.
            const Vec3 expected =
                rotation.TransformDirection(Vec3{o.x / scale.x, o.y / scale.y, o.z / scale.z}).Normalized();
            ASSERT_GT(n.Dot(expected), 0.999f) << "vertex " << i;
        }
        if (c.checkWinding) {
            for (size_t t = 0; t < m.indices.size(); t += 3) {
                const auto& a = m.vertices[m.indices[t]];
                const auto& b = m.vertices[m.indices[t + 1]];
                const auto& d = m.vertices[m.indices[t + 2]];
                const Vec3 face = (b.position - a.position).Cross(d.position - a.position);
                ASSERT_GT(face.Dot(a.normal), 0) << "triangle " << t / 3 << " winds against its normal";
            }
        }
    }
}

TEST(ArtMeshTest, PaintRunsFromBottomToTopAndMergeTintsAndOffsetsIndices) {
    const Color bottom = Color::Rgb(0xff0000), top = Color::Rgb(0x0000ff);
    MeshBuilder box;
    box.Box(Place({0, 5, 0}, {1, 2, 1}), Paint(bottom, top));
    for (const auto& v : box.Peek().vertices) {
        EXPECT_EQ(v.color, v.position.y < 5 ? bottom : top) << v.position.y;
    }
    MeshBuilder merged;
    merged.Quad(Mat4::Identity(), Color{});
    merged.Merge(box.Peek(), Mat4::Translation({0, 1, 0}), Color{0.5f, 1, 1, 1});
    const auto& m = merged.Peek();
    ASSERT_EQ(m.vertices.size(), 4 + box.VertexCount());
    EXPECT_FLOAT_EQ(m.vertices[4].position.y, box.Peek().vertices[0].position.y + 1);
    EXPECT_FLOAT_EQ(m.vertices[4].color.r, box.Peek().vertices[0].color.r * 0.5f);
    for (size_t i = 6; i < m.indices.size(); ++i) EXPECT_GE(m.indices[i], 4u) << "merged indices point past the quad";
}

TEST(ArtMeshTest, ASphereFilterKeepsOnlyItsPartAndFrontUvsMapAcrossTheFace) {
    MeshBuilder front, back;
    auto isFront = [](Vec3 u) { return u.z > 0.5f; };
    front.Sphere(Mat4::Identity(), Color{}, 8, 12, isFront, true);
    back.Sphere(Mat4::Identity(), Color{}, 8, 12, [&](Vec3 u) { return !isFront(u); });
    MeshBuilder whole;
    whole.Sphere(Mat4::Identity(), Color{}, 8, 12);
    EXPECT_EQ(front.TriangleCount() + back.TriangleCount(), whole.TriangleCount());
    EXPECT_GT(front.TriangleCount(), 0u);
    const auto& f = front.Peek();
    for (size_t t = 0; t < f.indices.size(); ++t) {
        const auto& v = f.vertices[f.indices[t]];
        EXPECT_NEAR(v.uv.x, 0.5f + v.position.x, 1e-5f);
        EXPECT_NEAR(v.uv.y, 0.5f - v.position.y, 1e-5f);
    }
}

class ArtMeshCacheTest : public Testing::HeadlessTest {};

TEST_F(ArtMeshCacheTest, EachShapeIsBuiltAndRegisteredOncePerRuntime) {
    int builds = 0;
    auto build = [&] {
        ++builds;
        MeshBuilder b;
        b.Box(Mat4::Identity(), Color{});
        return std::move(b).Build();
    };
    auto& cache = MeshCache::Instance();
    const Render::MeshId a = cache.Mesh("a", build);
    EXPECT_EQ(cache.Mesh("a", build), a);
    const Render::MeshId b = cache.Mesh("b", build);
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(cache.MeshesBuilt(), 2);
    // A new runtime has a new renderer: its meshes are registered anew.
    StartRuntime();
    MeshCache::Instance().Mesh("a", build);
    EXPECT_EQ(builds, 3);
}

}  // namespace
}  // namespace Velmora::Art
