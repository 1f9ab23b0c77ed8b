#pragma once
// A camera: it looks along its forward axis with a vertical field of view; its roll is whatever its
// world rotation turns the picture by (the rig's roll and its own local roll together).
#include "platform/RenderFrame.h"
#include "platform/scene3d/Node3D.h"
#include "platform/scene3d/Ray.h"

namespace Velmora::Spatial {

class CameraNode3D : public Node3D {
public:
    explicit CameraNode3D(std::string name) : Node3D(std::move(name)) {}

    float fieldOfView = 60;
    float nearZ = 0.1f;
    float farZ = 200;

    // The roll of the picture in degrees (0 when the camera's up is level).
    float RollDegrees() const;
    Render::Camera ToRender() const;
    // The ray through a point of the view, in design units of a view of `viewSize` (the design area).
    Ray ScreenPointToRay(Vec2 point, Vec2 viewSize) const;
};

}  // namespace Velmora::Spatial
