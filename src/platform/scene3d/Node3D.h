#pragma once
// A node of the 3D scene: a transform (position, Euler rotation in degrees applied Z, X, Y, scale)
// relative to its parent, a name, children. Forward is local +z, up local +y.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/Owner.h"

namespace Velmora::Spatial {

class Node3D : public Owner {
public:
    explicit Node3D(std::string name = {});
    virtual ~Node3D();
    Node3D(const Node3D&) = delete;
    Node3D& operator=(const Node3D&) = delete;

    const std::string& Name() const { return name_; }
    Node3D* Parent() const { return parent_; }
    const std::vector<std::unique_ptr<Node3D>>& Children() const { return children_; }

    template <class T = Node3D, class... Args>
    T& Add(std::string name, Args&&... args) {
        auto child = std::make_unique<T>(std::move(name), std::forward<Args>(args)...);
        T& ref = *child;
        AddChild(std::move(child));
        return ref;
    }
    Node3D& AddChild(std::unique_ptr<Node3D> child);
    // Marks the node gone at once (hidden, its frame work stopped); it leaves the tree at the next sweep.
    void Destroy();
    bool IsDestroyed() const { return destroyed_; }
    void SweepDestroyed();
    static uint64_t DestroyedCount() { return destroyedCount_; }

    // The first descendant (not this node) named exactly `name`, depth first.
    Node3D* Find(std::string_view name);

    void SetLocalPosition(Vec3 p) {
        position_ = p;
        localDirty_ = true;
    }
    void SetLocalEuler(Vec3 degrees) {
        euler_ = degrees;
        localDirty_ = true;
    }
    void SetLocalScale(Vec3 s) {
        scale_ = s;
        localDirty_ = true;
    }
    Vec3 LocalPosition() const { return position_; }
    Vec3 LocalEuler() const { return euler_; }
    Vec3 LocalScale() const { return scale_; }
    Mat4 LocalMatrix() const;
    Mat4 WorldMatrix() const;
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 p);
    Vec3 Forward() const;
    Vec3 Up() const;
    Vec3 Right() const;
    // Turns the node to look at a world point (world up), then sets its roll about the view axis.
    void LookAt(Vec3 target, float rollDegrees = 0);

    void SetVisible(bool visible) { visible_ = visible; }
    bool Visible() const { return visible_; }
    bool VisibleInHierarchy() const;

    // Euler angles (degrees, Z then X then Y) that turn +z to `forward` with world up kept level.
    static Vec3 LookRotation(Vec3 forward, float rollDegrees = 0);

private:
    std::string name_;
    Node3D* parent_ = nullptr;
    std::vector<std::unique_ptr<Node3D>> children_;
    Vec3 position_;
    Vec3 euler_;
    Vec3 scale_{1, 1, 1};
    // The local transform, worked out again only once the position, turn or scale changed: most nodes
    // stay put, and every world matrix below them multiplies through theirs.
    mutable Mat4 local_;
    mutable bool localDirty_ = true;
    bool visible_ = true;
    bool destroyed_ = false;
    static inline uint64_t destroyedCount_ = 0;
};

}  // namespace Velmora::Spatial
