/*
 * Turns a template tree into live scene nodes by recursion. Build adds one node under the parent,
 * places it, builds the children beneath it, and then registers the node's own motion and removal
 * with the frame scheduler. A shape of None gives a plain node that only groups or moves its
 * children.
 */
#include "presentation/camerawork/VisualTemplate.h"

#include <algorithm>

#include "platform/Runtime.h"
#include "platform/scene3d/MeshNode3D.h"
#include "presentation/camerawork/EffectMeshes.h"

namespace CameraWork {

using Velmora::Vec3;
using Velmora::Spatial::MeshNode3D;
using Velmora::Spatial::Node3D;

Node3D& VisualTemplate::Instantiate(Node3D& parent) const { return Build(parent, realTime); }

Node3D& VisualTemplate::Build(Node3D& parent, bool onRealTime) const {
    Node3D* node = nullptr;
    if (shape == VisualShape::None) {
        node = &parent.Add<Node3D>(name);
    } else {
        Velmora::Render::Material material;
        material.color = color;
        material.emissive = emissive;
        material.unlit = unlit;
        auto& mesh = parent.Add<MeshNode3D>(name, EffectMeshes::Instance().Mesh(shape), material);
        mesh.SetCastShadow(false);
        node = &mesh;
    }
    node->SetLocalPosition(position);
    node->SetLocalEuler(rotation);
    node->SetLocalScale(scale);
    // Real time is inherited downwards: a child runs on it if an ancestor or the child itself asks
    // for it, and cannot switch back to game time.
    for (const VisualTemplate& child : children) child.Build(*node, onRealTime || child.realTime);

    auto& frames = Velmora::Runtime::Current().Frames();
    // Only moving nodes take a frame entry: most effect parts stand still relative to their parent.
    if (!(velocity == Vec3{} && spin == Vec3{} && grow == Vec3{})) {
        // The rates are captured by value, so the callback does not depend on the template
        // outliving the node. A spin of 90 adds 45 degrees in half a second.
        frames.EveryFrame(*node, [node, v = velocity, s = spin, g = grow, onRealTime, &frames] {
            const auto dt = static_cast<float>(onRealTime ? frames.UnscaledDeltaTime() : frames.DeltaTime());
            node->SetLocalPosition(node->LocalPosition() + v * dt);
            node->SetLocalEuler(node->LocalEuler() + s * dt);
            // Shrinking pieces stop at nothing rather than turn inside out.
            const Vec3 grown = node->LocalScale() + g * dt;
            node->SetLocalScale({std::max(grown.x, 0.0f), std::max(grown.y, 0.0f), std::max(grown.z, 0.0f)});
        });
    }
    if (lifetime > 0) {
        frames.Delay(
            *node, lifetime, [node] { node->Destroy(); },
            onRealTime ? Velmora::TimeKind::Real : Velmora::TimeKind::Game);
    }
    return *node;
}

// Counts this template as one, so a template with two childless children gives 3.
int VisualTemplate::NodeCount() const {
    int count = 1;
    for (const VisualTemplate& child : children) count += child.NodeCount();
    return count;
}

}  // namespace CameraWork
