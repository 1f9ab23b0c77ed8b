#pragma once
// A template of a visual object that a sequence spawns: an effect or an animated camera rig. Each
// node may draw a primitive, keeps its own local placement, may drift, spin and grow, and removes
// itself after its lifetime (0: lives as long as its parent). Motion and lifetime run on game time,
// so effects slow down with the battle, unless the template is on real time: camera rigs are, so that
// they keep step with the sequence that follows them. Children share their template's clock.
#include <memory>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/scene3d/Node3D.h"

namespace CameraWork {

enum class VisualShape { None, Cube, Sphere, Cone };

struct VisualTemplate {
    std::string name;
    VisualShape shape = VisualShape::None;
    Velmora::Color color;
    Velmora::Color emissive{0, 0, 0, 0};
    bool unlit = false;
    Velmora::Vec3 position;
    Velmora::Vec3 rotation;  // Euler degrees
    Velmora::Vec3 scale{1, 1, 1};
    Velmora::Vec3 velocity;  // units per second
    Velmora::Vec3 spin;      // degrees per second
    Velmora::Vec3 grow;      // scale per second
    float lifetime = 0;      // seconds
    bool realTime = false;
    std::vector<VisualTemplate> children;

    // Builds the object as the last child of `parent`, at the template's own local placement.
    Velmora::Spatial::Node3D& Instantiate(Velmora::Spatial::Node3D& parent) const;
    // The node count of the template and all of its children.
    int NodeCount() const;

private:
    Velmora::Spatial::Node3D& Build(Velmora::Spatial::Node3D& parent, bool onRealTime) const;
};

}  // namespace CameraWork
