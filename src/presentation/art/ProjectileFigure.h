#pragma once
// The normal attack's projectile of a battle character, shaped and coloured by the attack's effect
// (a talisman, a star, a blade of wind, a stone, a droplet, a flame …). It flies on an arc from the
// hand to the enemy, turning as it goes.
#include <memory>

#include "platform/scene3d/Node3D.h"
#include "presentation/art/CharaLook.h"

namespace Velmora::Art {

class ProjectileFigure : public Spatial::Node3D {
public:
    ProjectileFigure(std::string name, Color glow) : Spatial::Node3D(std::move(name)), glow_(glow) {}

    // Places it at `progress` (0..1) of the flight from `from` to `to`; `now` turns it.
    void Fly(Vec3 from, Vec3 to, float progress, double now);
    // The colour of its hit sparks.
    Color Glow() const { return glow_; }

private:
    Color glow_;
};

std::unique_ptr<ProjectileFigure> BuildProjectileFigure(int charaId, const CharaLook& look);

}  // namespace Velmora::Art
