#pragma once
// A burst of glowing sparks: the hit of a projectile, the fall of an enemy. The sparks fly out from
// the centre, slow, drop and fade; the burst is over after its lifetime. Driven by the time it is
// drawn at, so nothing runs for it between drawn frames.
#include <memory>
#include <vector>

#include "platform/scene3d/MeshNode3D.h"
#include "platform/scene3d/Node3D.h"

namespace Velmora::Art {

class BurstEffect : public Spatial::Node3D {
public:
    struct Style {
        Color color;
        int sparks = 10;
        float speed = 2.5f;  // units per second at the start
        float size = 0.12f;
        float lifetime = 0.5f;  // seconds
        float rise = 0;         // upward drift (death bursts float up)
    };

    BurstEffect(std::string name, const Style& style, uint64_t seed, double startTime);

    // Places the sparks for game time `now`; false once the burst is over (the caller removes it).
    bool Update(double now);
    double StartTime() const { return start_; }

private:
    struct Spark {
        Spatial::MeshNode3D* node;
        Vec3 direction;
        float speed;
    };
    Style style_;
    double start_;
    std::vector<Spark> sparks_;
};

}  // namespace Velmora::Art
