#pragma once
// A 3D scene: its node tree, the camera and light it is seen with, sky, fog and the full-screen filter.
// While attached it is the 3D part of every frame the stage builds. Taps pick the nearest collider
// along the camera's ray.
#include <memory>
#include <optional>

#include "platform/Owner.h"
#include "platform/RenderFrame.h"
#include "platform/scene3d/CameraNode3D.h"
#include "platform/scene3d/ColliderNode3D.h"
#include "platform/scene3d/LightNode3D.h"
#include "platform/scene3d/Node3D.h"

namespace Velmora::Spatial {

struct RayHit {
    ColliderNode3D* collider = nullptr;
    float distance = 0;
    Vec3 point;
};

class World3D {
public:
    World3D();
    ~World3D();
    World3D(const World3D&) = delete;
    World3D& operator=(const World3D&) = delete;

    Node3D& Root() { return *root_; }
    void SetCamera(CameraNode3D* camera) { camera_ = camera; }
    CameraNode3D* Camera() const { return camera_; }
    void SetLight(LightNode3D* light) { light_ = light; }
    LightNode3D* Light() const { return light_; }

    // Whether the scene is drawn (the menus switch the battle view off).
    bool enabled = true;
    Render::Sky sky = Render::Sky::Legacy;
    Render::Fog fog;
    Color screenFilter{0, 0, 0, 0};

    // Makes this the scene the stage draws under the 2D canvases (one at a time).
    void Attach();
    void Detach();
    void BuildScene(Render::Scene3D& scene) const;

    // The nearest collider the ray meets, or nothing. Hidden colliders are skipped.
    std::optional<RayHit> Raycast(const Ray& ray) const;
    // Picks through the camera at a point of the design area.
    std::optional<RayHit> Pick(Vec2 designPoint) const;

private:
    std::unique_ptr<Node3D> root_;
    CameraNode3D* camera_ = nullptr;
    LightNode3D* light_ = nullptr;
    bool attached_ = false;
    Owner owner_;
    uint64_t sweptAt_ = 0;  // Node3D::DestroyedCount() at the last sweep
};

}  // namespace Velmora::Spatial
