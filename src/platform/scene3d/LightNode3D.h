#pragma once
// A directional light; it shines along the node's forward axis.
#include "platform/RenderFrame.h"
#include "platform/scene3d/Node3D.h"

namespace Velmora::Spatial {

class LightNode3D : public Node3D {
public:
    explicit LightNode3D(std::string name) : Node3D(std::move(name)) {}

    Color color{1, 0.97f, 0.9f, 1};
    float intensity = 1;
    Color ambient{0.35f, 0.38f, 0.45f, 1};
    bool shadows = true;

    Render::DirectionalLight ToRender() const {
        return {Forward(), color, VisibleInHierarchy() ? intensity : 0.0f, ambient, shadows};
    }
};

}  // namespace Velmora::Spatial
