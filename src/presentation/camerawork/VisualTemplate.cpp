#include "presentation/camerawork/VisualTemplate.h"

#include "platform/Runtime.h"
#include "platform/scene3d/MeshNode3D.h"
#include "presentation/camerawork/EffectMeshes.h"

namespace CameraWork {

using Velmora::Vec3;
using Velmora::Spatial::MeshNode3D;
using Velmora::Spatial::Node3D;

Node3D& VisualTemplate::Instantiate(Node3D& parent) const {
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
    for (const VisualTemplate& child : children) child.Instantiate(*node);

    auto& frames = Velmora::Runtime::Current().Frames();
    // Only moving nodes take a frame entry: most effect parts stand still relative to their parent.
    if (!(velocity == Vec3{} && spin == Vec3{} && grow == Vec3{})) {
        frames.EveryFrame(*node, [node, v = velocity, s = spin, g = grow, &frames] {
            const auto dt = static_cast<float>(frames.DeltaTime());
            node->SetLocalPosition(node->LocalPosition() + v * dt);
            node->SetLocalEuler(node->LocalEuler() + s * dt);
            node->SetLocalScale(node->LocalScale() + g * dt);
        });
    }
    if (lifetime > 0) frames.Delay(*node, lifetime, [node] { node->Destroy(); });
    return *node;
}

int VisualTemplate::NodeCount() const {
    int count = 1;
    for (const VisualTemplate& child : children) count += child.NodeCount();
    return count;
}

}  // namespace CameraWork
