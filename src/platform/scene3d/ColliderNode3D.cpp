#include "platform/scene3d/ColliderNode3D.h"

#include <algorithm>

namespace Velmora::Spatial {

std::optional<float> ColliderNode3D::Hit(const Ray& ray) const {
    const Mat4 world = WorldMatrix();
    if (shape_ == Shape::Sphere) {
        // The sphere grows with the largest scale of its axes.
        const float sx = world.TransformDirection({1, 0, 0}).Length();
        const float sy = world.TransformDirection({0, 1, 0}).Length();
        const float sz = world.TransformDirection({0, 0, 1}).Length();
        return IntersectSphere(ray, WorldPosition(), size_.x * std::max({sx, sy, sz}));
    }
    // The box is tested in its own space, where it is axis-aligned; distances map back to the world.
    const Mat4 toLocal = Inverse(world);
    const Vec3 o = toLocal.TransformPoint(ray.origin);
    const Vec3 far = toLocal.TransformPoint(ray.At(1));
    const Vec3 d = far - o;
    const float scale = d.Length();
    if (scale == 0) return std::nullopt;
    const Ray local{o, d * (1.0f / scale)};
    const auto t = IntersectBox(local, size_ * -0.5f, size_ * 0.5f);
    if (!t) return std::nullopt;
    return *t / scale;
}

}  // namespace Velmora::Spatial
