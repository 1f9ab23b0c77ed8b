/*
 * Builds a pickup from a body, a collider and a ring of glints, and animates them purely from the
 * times passed in. The owner must go on calling Update after Open, because Update also drives the
 * burst and the last glint rounds.
 */
#include "battle/PresentBoxController.h"

#include <cmath>
#include <numbers>

#include "presentation/art/BonusPickupArt.h"
#include "presentation/art/BurstEffect.h"

namespace Velmora {

PresentBoxController::PresentBoxController(std::string name, std::string tag, double now)
    : Spatial::Node3D(std::move(name)), tag_(std::move(tag)), createdAt_(now) {
    // Reads tag_, since the parameter has been moved from by now.
    renderer_ = &Add<Spatial::MeshNode3D>("Renderer", Art::BonusPickupArt::Mesh(tag_));
    renderer_->Material().color = {1, 1, 1, 1};
    renderer_->Material().emissive = Color{0.18f, 0.16f, 0.1f, 1};  // a pickup stands out from the field
    collider_ = &Add<Spatial::ColliderNode3D>("Collider", Spatial::ColliderNode3D::Shape::Sphere,
                                              Vec3{0.55f, 0, 0});
    starEffect_ = &Add("StarEffect");
    const Color sparkle = Art::BonusPickupArt::SparkleColor(tag_);
    for (int i = 0; i < kGlints; ++i) {
        auto& glint = starEffect_->Add<Spatial::MeshNode3D>("Glint", Art::BonusPickupArt::GlintMesh());
        glint.Material().color = sparkle;
        glint.Material().unlit = true;
        glint.SetCastShadow(false);
    }
    // Poses the parts before the first frame and hides the glints whose first round has not begun.
    Update(now);
}

void PresentBoxController::Open(double now) {
    if (opened_) return;
    opened_ = true;
    openedAt_ = now;
    renderer_->SetVisible(false);
    collider_->SetVisible(false);  // hidden colliders are not hit: nothing to collect twice
    impactEffect_ = &Add<Art::BurstEffect>("ImpactEffect", Art::BurstEffect::Style{
                                                               Art::BonusPickupArt::SparkleColor(tag_), 14, 2.2f,
                                                               0.1f, 0.9f, 0.8f},
                                           static_cast<uint64_t>(now * 1000) + 7, now);
}

void PresentBoxController::Update(double now) {
    // Subtracted in double and only then narrowed, so the motion stays smooth at large game times.
    const float age = static_cast<float>(now - createdAt_);
    renderer_->SetLocalEuler({0, age * 70, std::sin(age * 2.1f) * 8});
    renderer_->SetLocalPosition({0, std::sin(age * 2.6f) * 0.08f, 0});
    // Each glint swells and fades once a period at its own place around the pickup; after the
    // opening no glint starts a new round.
    const auto& glints = starEffect_->Children();
    for (size_t i = 0; i < glints.size(); ++i) {
        auto& glint = *glints[i];
        // Spreads the starts evenly over one period: five glints at 1.1 s begin 0.22 s apart.
        const double offset = kGlintPeriod * static_cast<double>(i) / static_cast<double>(glints.size());
        const double local = now - createdAt_ - offset;
        const double round = std::floor(local / kGlintPeriod);
        const double roundStart = createdAt_ + offset + round * kGlintPeriod;
        // For example, glint 2 has offset 0.44. At age 2.0 it is in round 1, which began at 1.54;
        // if the pickup opens then, that round plays on to 2.64, and the next one stays hidden
        // because it would start after the opening.
        const bool started = local >= 0 && (!opened_ || roundStart < openedAt_);
        glint.SetVisible(started);
        if (!started) continue;
        const double phase = (local - round * kGlintPeriod) / kGlintPeriod;
        // The size is zero at both ends of a round, which hides the jump to a new angle between
        // rounds.
        const float size = 0.16f * static_cast<float>(std::sin(std::numbers::pi * phase));
        const float angle = static_cast<float>(i) * 2.4f + static_cast<float>(round) * 1.3f;
        glint.SetLocalPosition({std::cos(angle) * 0.48f, 0.05f + std::sin(angle * 1.7f) * 0.3f, std::sin(angle) * 0.2f});
        glint.SetLocalScale({size, size, size});
        glint.SetLocalEuler({0, 0, static_cast<float>(phase) * 90});
    }
    if (impactEffect_ != nullptr) impactEffect_->Update(now);
}

}  // namespace Velmora
