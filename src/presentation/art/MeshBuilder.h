#pragma once
// Builds the low-poly geometry of the battle's figures and scenery: unit primitives placed by a matrix,
// painted per vertex (flat or a gradient along the primitive's own height) and merged into one mesh.
// Boxes and cylinder caps keep hard edges; spheres and capsules are smooth.
#include <cstdint>
#include <functional>

#include "platform/Math.h"
#include "platform/RenderFrame.h"

namespace Velmora::Art {

// The colour of a primitive: `bottom` at its lowest local y, `top` at its highest.
struct Paint {
    Color bottom;
    Color top;
    Paint(Color flat) : bottom(flat), top(flat) {}  // NOLINT(google-explicit-constructor): a colour is a paint
    Paint(Color from, Color to) : bottom(from), top(to) {}
    Color At(float t) const;  // t in 0..1 from bottom to top
};

// Translation, Euler rotation (degrees, as the scene nodes take them) and scale in one matrix.
Mat4 Place(Vec3 position, Vec3 scale = {1, 1, 1}, Vec3 eulerDegrees = {});

class MeshBuilder {
public:
    // A cube of edge 1 centred on the origin.
    MeshBuilder& Box(const Mat4& at, Paint paint);
    // A sphere of diameter 1 centred on the origin. `keep` (optional) decides per triangle, from the
    // triangle's centre on the unit sphere, whether it belongs to this mesh; `frontUv` maps the texture
    // flat from the front (+z), the way a face is painted on.
    MeshBuilder& Sphere(const Mat4& at, Paint paint, int rings = 8, int segments = 12,
                        const std::function<bool(Vec3)>& keep = {}, bool frontUv = false);
    // A cylinder from y = 0 to y = 1, radius 0.5 at the bottom and `topRadius` at the top, capped.
    MeshBuilder& Cylinder(const Mat4& at, Paint paint, int segments = 10, float topRadius = 0.5f);
    // A cone from a base of radius 0.5 at y = 0 to its tip at y = 1.
    MeshBuilder& Cone(const Mat4& at, Paint paint, int segments = 10) { return Cylinder(at, paint, segments, 0); }
    // A capsule along y: a cylinder of `length` between two half spheres of `radius`, centred on the origin.
    MeshBuilder& Capsule(const Mat4& at, Paint paint, float radius, float length, int segments = 10);
    // A flat square of edge 1 in the xy plane facing +z, with the texture's top at +y.
    MeshBuilder& Quad(const Mat4& at, Paint paint);
    // One flat-shaded triangle in mesh space (the ground's facets), a colour per corner.
    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c, Color ca, Color cb, Color cc);
    // Another mesh, placed and tinted (multiplied) into this one.
    MeshBuilder& Merge(const Render::MeshData& other, const Mat4& at, Color tint = {1, 1, 1, 1});

    size_t VertexCount() const { return mesh_.vertices.size(); }
    size_t TriangleCount() const { return mesh_.indices.size() / 3; }
    Render::MeshData Build() && { return std::move(mesh_); }
    const Render::MeshData& Peek() const { return mesh_; }

private:
    uint32_t AddVertex(const Mat4& at, const Mat4& normalMatrix, Vec3 p, Vec3 n, Color c, Vec2 uv);
    void AddTriangle(uint32_t a, uint32_t b, uint32_t c);

    Render::MeshData mesh_;
};

}  // namespace Velmora::Art
