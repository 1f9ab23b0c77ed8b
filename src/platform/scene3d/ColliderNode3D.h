#pragma once
// What a ray from the camera can hit: a sphere, or a box in the node's own axes, centred on the node.
#include <optional>

#include "platform/scene3d/Node3D.h"
#include "platform/scene3d/Ray.h"

namespace Velmora::Spatial {

class ColliderNode3D : public Node3D {
public:
    enum class Shape : uint8_t { Sphere, Box };

    // A sphere of `radius`, or a box of `size` (edge lengths), both scaled with the node.
    static constexpr Vec3 kUnit{1, 1, 1};
    ColliderNode3D(std::string name, Shape shape, Vec3 size = kUnit)
        : Node3D(std::move(name)), shape_(shape), size_(size) {}

    Shape GetShape() const { return shape_; }
    Vec3 Size() const { return size_; }
    // Distance along the world ray to this collider, or nothing.
    std::optional<float> Hit(const Ray& ray) const;

private:
    Shape shape_;
    Vec3 size_;  // sphere: x is the radius
};

}  // namespace Velmora::Spatial
