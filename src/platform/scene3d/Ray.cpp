/*
 * Supplies the matrix inverse and the two ray tests that picking is built on. Both tests return a
 * distance in units of the ray direction's length, 0 when the origin is already inside, and
 * nothing on a miss or when the shape lies behind the origin.
 */
#include "platform/scene3d/Ray.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velmora::Spatial {

Mat4 Inverse(const Mat4& mat) {
    // Gauss-Jordan elimination with partial pivoting on [m | I], row-major scratch.
    float a[4][8];
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            // The matrix stores its elements column by column, so row r of column c sits at c * 4
            // + r; the copy back at the end uses the same layout.
            a[r][c] = mat.m[static_cast<size_t>(c * 4 + r)];
            a[r][c + 4] = r == c ? 1.0f : 0.0f;
        }
    }
    for (int col = 0; col < 4; ++col) {
        int pivot = col;
        for (int r = col + 1; r < 4; ++r) {
            if (std::fabs(a[r][col]) > std::fabs(a[pivot][col])) pivot = r;
        }
        // No usable pivot means the matrix is singular, for example when a node has scale 0 on one
        // axis.
        if (std::fabs(a[pivot][col]) < 1e-12f) return Mat4::Identity();
        if (pivot != col) {
            for (int c = 0; c < 8; ++c) std::swap(a[pivot][c], a[col][c]);
        }
        const float inv = 1.0f / a[col][col];
        for (int c = 0; c < 8; ++c) a[col][c] *= inv;
        for (int r = 0; r < 4; ++r) {
            if (r == col) continue;
            const float k = a[r][col];
            if (k == 0) continue;
            for (int c = 0; c < 8; ++c) a[r][c] -= k * a[col][c];
        }
    }
    Mat4 out;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) out.m[static_cast<size_t>(c * 4 + r)] = a[r][c + 4];
    }
    return out;
}

// The direction must have unit length, because the quadratic is solved with a leading coefficient
// of 1. From (0, 0, -5) along +z at a unit sphere in the centre: b = -5, c = 24, disc = 1, so t =
// 4.
std::optional<float> IntersectSphere(const Ray& ray, Vec3 centre, float radius) {
    const Vec3 oc = ray.origin - centre;
    const float b = oc.Dot(ray.direction);
    const float c = oc.Dot(oc) - radius * radius;
    if (c <= 0) return 0.0f;  // inside
    const float disc = b * b - c;
    if (disc < 0) return std::nullopt;
    const float t = -b - std::sqrt(disc);
    if (t < 0) return std::nullopt;
    return t;
}

std::optional<float> IntersectBox(const Ray& ray, Vec3 min, Vec3 max) {
    // Starting at 0 rules out a box behind the origin, whose tMax turns negative.
    float tMin = 0;
    float tMax = std::numeric_limits<float>::max();
    const float o[3] = {ray.origin.x, ray.origin.y, ray.origin.z};
    const float d[3] = {ray.direction.x, ray.direction.y, ray.direction.z};
    const float lo[3] = {min.x, min.y, min.z};
    const float hi[3] = {max.x, max.y, max.z};
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces cannot cross them, so it misses unless the origin
        // already lies between them; this also avoids dividing by zero.
        if (std::fabs(d[i]) < 1e-9f) {
            if (o[i] < lo[i] || o[i] > hi[i]) return std::nullopt;
            continue;
        }
        float t0 = (lo[i] - o[i]) / d[i];
        float t1 = (hi[i] - o[i]) / d[i];
        // A negative direction meets the high face first. With o = 3, d = -1 and faces at -0.5 and
        // 0.5, the distances 3.5 and 2.5 swap to 2.5 and 3.5.
        if (t0 > t1) std::swap(t0, t1);
        tMin = std::max(tMin, t0);
        tMax = std::min(tMax, t1);
        if (tMin > tMax) return std::nullopt;
    }
    return tMin;
}

}  // namespace Velmora::Spatial
