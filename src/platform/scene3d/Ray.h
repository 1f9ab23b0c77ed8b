#pragma once
// Rays for picking in the 3D scene, and the geometry they need.
#include <optional>

#include "platform/Math.h"

namespace Velmora::Spatial {

struct Ray {
    Vec3 origin;
    Vec3 direction;  // unit length
    Vec3 At(float distance) const { return origin + direction * distance; }
};

// The inverse of an affine or projective 4×4 matrix (identity when it has none).
Mat4 Inverse(const Mat4& m);
// Distance along the ray to the first crossing of a sphere (0 when the origin is inside).
std::optional<float> IntersectSphere(const Ray& ray, Vec3 centre, float radius);
// Distance along the ray to an axis-aligned box given by its corners.
std::optional<float> IntersectBox(const Ray& ray, Vec3 min, Vec3 max);

}  // namespace Velmora::Spatial
