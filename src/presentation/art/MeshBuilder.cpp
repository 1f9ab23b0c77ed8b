/*
 * Turns simple shapes into positions, normals, colours, texture coordinates and triangle indices,
 * all appended to the one mesh a builder holds. Apart from the ground triangle, which is already
 * in mesh space, a shape is generated at unit or given size, and AddVertex moves its points by the
 * caller's matrix and its normals by the matching normal matrix. Indices are absolute, so a shape
 * notes the vertex count, or the indices AddVertex returns, before it joins corners. Calls chain
 * in any order and only append; Build moves the mesh out and so comes last.
 */
#include "presentation/art/MeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene3d/Ray.h"

namespace Velmora::Art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Mixes alpha along with the colour and doesn't limit t; Paint::At does that.
Color Lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Normals follow the inverse transpose, so squashed spheres still shade as squashed spheres.
Mat4 NormalMatrix(const Mat4& at) {
    // Scaling x by 2 must halve the x part of a normal: (0.71, 0.71, 0) becomes (0.35, 0.71, 0),
    // which is (0.45, 0.89, 0) at unit length. Using the placing matrix itself would tilt it the
    // wrong way.
    const Mat4 inverse = Spatial::Inverse(at);
    Mat4 n;
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 3; ++c) n.m[static_cast<size_t>(c * 4 + r)] = inverse.m[static_cast<size_t>(r * 4 + c)];
    }
    n.m[12] = n.m[13] = n.m[14] = 0;
    return n;
}

}  // namespace

// A t slightly outside 0..1, as rounding at a pole can give, takes the end colour instead of
// overshooting it.
Color Paint::At(float t) const { return Lerp(bottom, top, std::clamp(t, 0.0f, 1.0f)); }

// Read from right to left: a point is scaled along the shape's own axes, then rotated, then moved.
// Scaling after the rotation would shear a turned shape.
Mat4 Place(Vec3 position, Vec3 scale, Vec3 eulerDegrees) {
    return Mat4::Translation(position) * Mat4::RotationEuler(eulerDegrees) * Mat4::Scale(scale);
}

// Normals are brought back to length 1 here because the normal matrix changes their length under
// scaling. The returned index is valid for the whole mesh, not just for the current shape.
uint32_t MeshBuilder::AddVertex(const Mat4& at, const Mat4& normalMatrix, Vec3 p, Vec3 n, Color c, Vec2 uv) {
    mesh_.vertices.push_back({at.TransformPoint(p), normalMatrix.TransformDirection(n).Normalized(), c, uv});
    return static_cast<uint32_t>(mesh_.vertices.size() - 1);
}

// The order of the corners is kept as given; the solid shapes pass them counter-clockwise as seen
// from outside, which holds after placing as long as the matrix doesn't mirror.
void MeshBuilder::AddTriangle(uint32_t a, uint32_t b, uint32_t c) {
    mesh_.indices.insert(mesh_.indices.end(), {a, b, c});
}

// Each face gets four corners of its own, 24 in all, since a shared corner could carry only one
// normal and would round off the edges.
MeshBuilder& MeshBuilder::Box(const Mat4& at, Paint paint) {
    const Mat4 nm = NormalMatrix(at);
    const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& n : normals) {
        // Two axes across the face with a × b = n, so the corners wind counter-clockwise seen from outside.
        const Vec3 a = std::abs(n.y) > 0.5f ? Vec3{0, 0, 1} : Vec3{0, 1, 0};
        // For n = +x, a is +y and b = a × n is -z; then u × v = -z × +y = +x, the face's normal
        // again.
        const Vec3 b = a.Cross(n);
        const Vec3 u = b, v = a;  // u × v = n
        const Vec3 centre = n * 0.5f;
        const Vec3 corners[4] = {centre - u * 0.5f - v * 0.5f, centre + u * 0.5f - v * 0.5f,
                                 centre + u * 0.5f + v * 0.5f, centre - u * 0.5f + v * 0.5f};
        const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        uint32_t idx[4];
        for (int i = 0; i < 4; ++i) idx[i] = AddVertex(at, nm, corners[i], n, paint.At(corners[i].y + 0.5f), uvs[i]);
        AddTriangle(idx[0], idx[1], idx[2]);
        AddTriangle(idx[0], idx[2], idx[3]);
    }
    return *this;
}

// Lays a grid of (rings + 1) rows by (segments + 1) columns, 9 by 13 for the defaults. The last
// column repeats the first one's positions but has u = 1, so a wrapped texture doesn't run
// backwards across the last strip. The poles are whole rows of coinciding points, which leaves
// some triangles there with no area.
MeshBuilder& MeshBuilder::Sphere(const Mat4& at, Paint paint, int rings, int segments,
                                 const std::function<bool(Vec3)>& keep, bool frontUv) {
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    const Mat4 nm = NormalMatrix(at);
    const auto first = static_cast<uint32_t>(mesh_.vertices.size());
    for (int r = 0; r <= rings; ++r) {
        const float phi = kPi * static_cast<float>(r) / static_cast<float>(rings);
        for (int s = 0; s <= segments; ++s) {
            const float theta = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
            // theta 0 faces +z, so the seam is at the back.
            const Vec3 n{std::sin(phi) * std::sin(theta), std::cos(phi), std::sin(phi) * std::cos(theta)};
            const Vec3 p = n * 0.5f;
            // The front projection drops z, so the back half shows the same picture as the front:
            // the points at z = 0.5 and z = -0.5 both map to (0.5, 0.5).
            const Vec2 uv = frontUv ? Vec2{0.5f + p.x, 0.5f - p.y}
                                    : Vec2{static_cast<float>(s) / static_cast<float>(segments),
                                           static_cast<float>(r) / static_cast<float>(rings)};
            AddVertex(at, nm, p, n, paint.At(p.y + 0.5f), uv);
        }
    }
    const auto row = static_cast<uint32_t>(segments + 1);
    auto unit = [&](uint32_t i) {
        // Back to the unit sphere: the stored position is transformed, so recompute from the grid.
        const uint32_t r = (i - first) / row, s = (i - first) % row;
        const float phi = kPi * static_cast<float>(r) / static_cast<float>(rings);
        const float theta = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
        return Vec3{std::sin(phi) * std::sin(theta), std::cos(phi), std::sin(phi) * std::cos(theta)};
    };
    for (uint32_t r = 0; r < static_cast<uint32_t>(rings); ++r) {
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            const uint32_t i = first + r * row + s;
            const uint32_t tris[2][3] = {{i, i + row, i + 1}, {i + 1, i + row, i + row + 1}};
            for (const auto& t : tris) {
                // The test sees a direction of length 1, free of placement and scale, so one rule
                // cuts a squashed sphere like a round one. Only triangles are dropped; the
                // vertices stay and still count in VertexCount.
                if (keep && !keep((unit(t[0]) + unit(t[1]) + unit(t[2])).Normalized())) continue;
                AddTriangle(t[0], t[1], t[2]);
            }
        }
    }
    return *this;
}

// Side and caps have separate vertices along the same rim, because the side needs normals pointing
// outwards and the caps need them straight up or down.
MeshBuilder& MeshBuilder::Cylinder(const Mat4& at, Paint paint, int segments, float topRadius) {
    segments = std::max(segments, 3);
    const Mat4 nm = NormalMatrix(at);
    const float bottomRadius = 0.5f;
    // The side leans by the difference of the radii; its normal leans the other way.
    const float slope = bottomRadius - topRadius;
    const auto side = static_cast<uint32_t>(mesh_.vertices.size());
    for (int s = 0; s <= segments; ++s) {
        const float theta = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
        const float x = std::sin(theta), z = std::cos(theta);
        // The height is 1, so the difference of the radii is directly the normal's y part. A cone
        // has slope 0.5 and a normal y of 0.5 / 1.118 = 0.45; a straight cylinder has 0.
        const Vec3 n = Vec3{x, slope, z}.Normalized();
        const float u = static_cast<float>(s) / static_cast<float>(segments);
        AddVertex(at, nm, {x * bottomRadius, 0, z * bottomRadius}, n, paint.At(0), {u, 1});
        AddVertex(at, nm, {x * topRadius, 1, z * topRadius}, n, paint.At(1), {u, 0});
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
        const uint32_t b0 = side + 2 * s, t0 = b0 + 1, b1 = b0 + 2, t1 = b0 + 3;
        AddTriangle(b0, b1, t0);
        // With a top radius of 0, t0 and t1 are the same point and this triangle would have no
        // area. The tip still has one vertex per column, each with the normal of its own side.
        if (topRadius > 0) AddTriangle(t0, b1, t1);
    }
    // Caps: a fan around the centre of each end.
    auto cap = [&](float y, float radius, Vec3 n) {
        // A cone has no top cap, only its tip.
        if (radius <= 0) return;
        const uint32_t centre = AddVertex(at, nm, {0, y, 0}, n, paint.At(y), {0.5f, 0.5f});
        const auto ring = static_cast<uint32_t>(mesh_.vertices.size());
        for (int s = 0; s <= segments; ++s) {
            const float theta = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
            AddVertex(at, nm, {std::sin(theta) * radius, y, std::cos(theta) * radius}, n, paint.At(y),
                      {0.5f + std::sin(theta) * 0.5f, 0.5f - std::cos(theta) * 0.5f});
        }
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            // Going round the ring by growing theta is counter-clockwise from above, so the bottom
            // cap swaps two corners to face down.
            if (n.y > 0) {
                AddTriangle(centre, ring + s, ring + s + 1);
            } else {
                AddTriangle(centre, ring + s + 1, ring + s);
            }
        }
    };
    cap(0, bottomRadius, {0, -1, 0});
    cap(1, topRadius, {0, 1, 0});
    return *this;
}

// Ten segments give two steps per half sphere, so six rings and five bands of triangles.
MeshBuilder& MeshBuilder::Capsule(const Mat4& at, Paint paint, float radius, float length, int segments) {
    segments = std::max(segments, 3);
    const int halfRings = std::max(segments / 4, 2);
    const Mat4 nm = NormalMatrix(at);
    // The whole height, which divides both the gradient and v, so it must be above 0.
    const float total = length + 2 * radius;
    const auto first = static_cast<uint32_t>(mesh_.vertices.size());
    // Rings from the top pole to the bottom pole; the two middle rings bound the straight part.
    int rows = 0;
    for (int half = 0; half < 2; ++half) {
        for (int r = 0; r <= halfRings; ++r) {
            // The first half runs from 0 to 90 degrees and the second from 90 to 180. The ring at
            // 90 degrees thus occurs twice, at +length / 2 and -length / 2, and the band between
            // the two is the straight part.
            const float phi =
                kPi * 0.5f * (static_cast<float>(r) / static_cast<float>(halfRings) + static_cast<float>(half));
            const float centreY = half == 0 ? length * 0.5f : -length * 0.5f;
            for (int s = 0; s <= segments; ++s) {
                const float theta = 2 * kPi * static_cast<float>(s) / static_cast<float>(segments);
                const Vec3 n{std::sin(phi) * std::sin(theta), std::cos(phi), std::sin(phi) * std::cos(theta)};
                const Vec3 p = Vec3{0, centreY, 0} + n * radius;
                // With radius 0.1 and length 0.3 the total is 0.5; the upper middle ring at y =
                // 0.15 gets paint at 0.8 and v = 0.2.
                AddVertex(at, nm, p, n, paint.At((p.y + total * 0.5f) / total),
                          {static_cast<float>(s) / static_cast<float>(segments), 0.5f - p.y / total});
            }
            ++rows;
        }
    }
    const auto row = static_cast<uint32_t>(segments + 1);
    for (uint32_t r = 0; r + 1 < static_cast<uint32_t>(rows); ++r) {
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            const uint32_t i = first + r * row + s;
            AddTriangle(i, i + row, i + 1);
            AddTriangle(i + 1, i + row, i + row + 1);
        }
    }
    return *this;
}

MeshBuilder& MeshBuilder::Quad(const Mat4& at, Paint paint) {
    const Mat4 nm = NormalMatrix(at);
    const Vec3 n{0, 0, 1};
    const uint32_t a = AddVertex(at, nm, {-0.5f, -0.5f, 0}, n, paint.At(0), {0, 1});
    const uint32_t b = AddVertex(at, nm, {0.5f, -0.5f, 0}, n, paint.At(0), {1, 1});
    const uint32_t c = AddVertex(at, nm, {0.5f, 0.5f, 0}, n, paint.At(1), {1, 0});
    const uint32_t d = AddVertex(at, nm, {-0.5f, 0.5f, 0}, n, paint.At(1), {0, 0});
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
    return *this;
}

// Turning the normal affects the shading only; the corners keep the caller's order.
MeshBuilder& MeshBuilder::Triangle(Vec3 a, Vec3 b, Vec3 c, Color ca, Color cb, Color cc) {
    Vec3 n = (b - a).Cross(c - a).Normalized();
    if (n.y < 0) n = n * -1.0f;  // facets face up (or sideways), never into the ground
    const auto first = static_cast<uint32_t>(mesh_.vertices.size());
    // The facet has its own three vertices to stay flat. Texture coordinates are the ground
    // position, so neighbouring facets meet without a jump in the texture.
    mesh_.vertices.push_back({a, n, ca, {a.x, a.z}});
    mesh_.vertices.push_back({b, n, cb, {b.x, b.z}});
    mesh_.vertices.push_back({c, n, cc, {c.x, c.z}});
    AddTriangle(first, first + 1, first + 2);
    return *this;
}

// `other` must not be this builder's own mesh, as Peek returns it: the loop appends to the
// vertices it would be reading.
MeshBuilder& MeshBuilder::Merge(const Render::MeshData& other, const Mat4& at, Color tint) {
    const Mat4 nm = NormalMatrix(at);
    const auto base = static_cast<uint32_t>(mesh_.vertices.size());
    for (const auto& v : other.vertices) {
        const Color c{v.color.r * tint.r, v.color.g * tint.g, v.color.b * tint.b, v.color.a * tint.a};
        AddVertex(at, nm, v.position, v.normal, c, v.uv);
    }
    // Shifts the indices past what is already here: with 24 vertices present, index 5 becomes 29.
    for (uint32_t i : other.indices) mesh_.indices.push_back(base + i);
    return *this;
}

}  // namespace Velmora::Art
