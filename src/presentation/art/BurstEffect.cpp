/*
 * Animates a burst of sparks as a function of time. The constructor creates one child node per
 * spark and fixes its direction and speed from the seed; Update then works out position, size,
 * spin and opacity from the age alone, so skipped frames do not change the path.
 */
#include "presentation/art/BurstEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "presentation/art/ArtRandom.h"
#include "presentation/art/MeshBuilder.h"
#include "presentation/art/MeshCache.h"

namespace Velmora::Art {

BurstEffect::BurstEffect(std::string name, const Style& style, uint64_t seed, double startTime)
    : Spatial::Node3D(std::move(name)), style_(style), start_(startTime) {
    const Render::MeshId mesh = MeshCache::Instance().Mesh("fx/spark", [] {
        MeshBuilder b;
        b.Sphere(Mat4::Identity(), Color{1, 1, 1, 1}, 2, 4);  // an octahedron-like chip
        return std::move(b).Build();
    });
    ArtRandom random(seed, 7);
    // Nine sparks are 40 degrees apart, each shifted by up to 0.6 of a step, 24 degrees, so
    // neighbours cannot cross.
    for (int i = 0; i < style.sparks; ++i) {
        auto& node = Add<Spatial::MeshNode3D>("Spark", mesh);
        node.Material().color = style.color;
        node.Material().unlit = true;
        node.SetCastShadow(false);
        // Evenly around, a little random in height and speed.
        const float a = 2 * std::numbers::pi_v<float> * (static_cast<float>(i) + random.Unit() * 0.6f) /
                        static_cast<float>(std::max(style.sparks, 1));
        const float up = random.Range(-0.3f, 0.9f);
        const Vec3 dir = Vec3{std::cos(a), up, std::sin(a)}.Normalized();
        sparks_.push_back({&node, dir, style.speed * random.Range(0.6f, 1.2f)});
    }
    Update(startTime);
}

bool BurstEffect::Update(double now) {
    const float age = static_cast<float>(now - start_);
    // The lifetime must be above zero, as the age is divided by it.
    const float t = age / style_.lifetime;
    if (t >= 1) {
        SetVisible(false);
        return false;
    }
    SetVisible(true);
    // Fast out, slowing down; gravity unless the burst rises.
    const float travel = (1 - std::exp(-4 * t)) / 4 * style_.lifetime;
    for (const Spark& s : sparks_) {
        Vec3 p = s.direction * (s.speed * travel);
        // A burst with rise 0 falls by 2.5 * age squared, about 0.5 units after 0.45 seconds; one
        // with a positive rise drifts up steadily instead.
        p.y += style_.rise * age - (style_.rise > 0 ? 0 : 2.5f * age * age);
        s.node->SetLocalPosition(p);
        const float k = style_.size * (1 - t * 0.7f);
        s.node->SetLocalScale({k, k, k});
        s.node->SetLocalEuler({age * 400, age * 300, 0});
        s.node->Material().color.a = style_.color.a * (1 - t * t);
    }
    return true;
}

}  // namespace Velmora::Art
