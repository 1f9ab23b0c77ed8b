/*
 * Holds the mesh id, material and shadow flag that World3D copies into a mesh instance whenever it
 * builds the scene, so a change made through the setters shows up with the next build.
 */
#pragma once
// A node that draws a registered mesh with a material.
#include "platform/RenderFrame.h"
#include "platform/scene3d/Node3D.h"

namespace Velmora::Spatial {

class MeshNode3D : public Node3D {
public:
    explicit MeshNode3D(std::string name, Render::MeshId mesh = 0, Render::Material material = {})
        : Node3D(std::move(name)), mesh_(mesh), material_(material) {}

    void SetMesh(Render::MeshId mesh) { mesh_ = mesh; }
    Render::MeshId Mesh() const { return mesh_; }
    Render::Material& Material() { return material_; }
    const Render::Material& Material() const { return material_; }
    void SetMaterial(const Render::Material& material) { material_ = material; }
    void SetCastShadow(bool cast) { castShadow_ = cast; }
    bool CastShadow() const { return castShadow_; }

private:
    // With id 0 the collector emits no instance for this node but still visits its children.
    Render::MeshId mesh_;
    Render::Material material_;
    bool castShadow_ = true;
};

}  // namespace Velmora::Spatial
