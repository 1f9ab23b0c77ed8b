/*
 * Keeps a tree of transforms in which a parent owns its children and world matrices are built by
 * multiplying local ones up to the root. Removal has two steps: Destroy marks a node and stops its
 * subtree's frame work, and a later SweepDestroyed from an ancestor frees it, so pointers into the
 * subtree stay valid in between. World-space setters convert through the inverse of the parent's
 * matrix and mark the cached local matrix stale.
 */
#include "platform/scene3d/Node3D.h"

#include <algorithm>
#include <numbers>

#include "platform/scene3d/Ray.h"

namespace Velmora::Spatial {
namespace {
constexpr float kDegrees = 180.0f / std::numbers::pi_v<float>;
}

Node3D::Node3D(std::string name) : name_(std::move(name)) {}

Node3D::~Node3D() = default;

Node3D& Node3D::AddChild(std::unique_ptr<Node3D> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    return *children_.back();
}

void Node3D::Destroy() {
    if (destroyed_) return;
    destroyed_ = true;
    ++destroyedCount_;
    visible_ = false;
    // Descendants have their work cancelled but are not marked themselves; the mark here is
    // enough, since the sweep frees the whole subtree with this node.
    std::vector<Node3D*> stack{this};
    while (!stack.empty()) {
        Node3D* n = stack.back();
        stack.pop_back();
        n->CancelAll();
        for (auto& c : n->children_) stack.push_back(c.get());
    }
}

void Node3D::SweepDestroyed() {
    std::erase_if(children_, [](const auto& c) { return c->destroyed_; });
    for (auto& c : children_) c->SweepDestroyed();
}

// Depth first means a grandchild under the first child wins over a later direct child of the same
// name.
Node3D* Node3D::Find(std::string_view name) {
    for (auto& c : children_) {
        if (c->destroyed_) continue;
        if (c->name_ == name) return c.get();
        if (Node3D* found = c->Find(name)) return found;
    }
    return nullptr;
}

Mat4 Node3D::LocalMatrix() const {
    if (localDirty_) {
        local_ = Mat4::Translation(position_) * Mat4::RotationEuler(euler_) * Mat4::Scale(scale_);
        localDirty_ = false;
    }
    return local_;
}

Mat4 Node3D::WorldMatrix() const { return parent_ != nullptr ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix(); }

Vec3 Node3D::WorldPosition() const { return WorldMatrix().TransformPoint({0, 0, 0}); }

void Node3D::SetWorldPosition(Vec3 p) {
    localDirty_ = true;
    if (parent_ == nullptr) {
        position_ = p;
        return;
    }
    // With a parent merely moved to (5, 0, 0), a world point (7, 0, 0) is stored as (2, 0, 0).
    position_ = Inverse(parent_->WorldMatrix()).TransformPoint(p);
}

Vec3 Node3D::Forward() const { return WorldMatrix().TransformDirection({0, 0, 1}).Normalized(); }
Vec3 Node3D::Up() const { return WorldMatrix().TransformDirection({0, 1, 0}).Normalized(); }
Vec3 Node3D::Right() const { return WorldMatrix().TransformDirection({1, 0, 0}).Normalized(); }

Vec3 Node3D::LookRotation(Vec3 forward, float rollDegrees) {
    const Vec3 f = forward.Normalized();
    if (f.Length() == 0) return {0, 0, rollDegrees};
    // Rounding can push a unit vector's y just past 1, where asin would give NaN, hence the clamp.
    // Forward (1, 0, 0) gives pitch 0 and yaw 90.
    const float pitch = std::asin(std::clamp(-f.y, -1.0f, 1.0f)) * kDegrees;
    const float yaw = std::atan2(f.x, f.z) * kDegrees;
    return {pitch, yaw, rollDegrees};
}

void Node3D::LookAt(Vec3 target, float rollDegrees) {
    const Vec3 worldEuler = LookRotation(target - WorldPosition(), rollDegrees);
    localDirty_ = true;
    if (parent_ == nullptr) {
        euler_ = worldEuler;
        return;
    }
    // Express the world rotation in the parent's frame: the parent's rotation is removed from the
    // wanted forward and up directions.
    const Mat4 wanted = Mat4::RotationEuler(worldEuler);
    const Mat4 toLocal = Inverse(parent_->WorldMatrix());
    const Vec3 f = toLocal.TransformDirection(wanted.TransformDirection({0, 0, 1})).Normalized();
    const Vec3 u = toLocal.TransformDirection(wanted.TransformDirection({0, 1, 0})).Normalized();
    Vec3 e = LookRotation(f);
    // The roll that brings the level up vector onto u.
    const Mat4 level = Mat4::RotationEuler(e);
    const Vec3 levelUp = level.TransformDirection({0, 1, 0});
    const Vec3 levelRight = level.TransformDirection({1, 0, 0});
    // A roll of r moves the level up vector to -sin r along levelRight and cos r along levelUp,
    // hence the minus sign: u equal to -levelRight gives 90 degrees.
    e.z = std::atan2(-u.Dot(levelRight), u.Dot(levelUp)) * kDegrees;
    euler_ = e;
}

bool Node3D::VisibleInHierarchy() const {
    for (const Node3D* n = this; n != nullptr; n = n->parent_) {
        if (!n->visible_) return false;
    }
    return true;
}

}  // namespace Velmora::Spatial
