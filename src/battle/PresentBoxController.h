#pragma once
// A bonus pickup on the battle field: its body (a present box, a crystal, a coin or a potion), the
// collider a tap hits, a looping sparkle of glints around it, and the burst it opens with.
#include <string>

#include "platform/scene3d/ColliderNode3D.h"
#include "platform/scene3d/MeshNode3D.h"
#include "platform/scene3d/Node3D.h"

namespace Velmora {
namespace Art {
class BurstEffect;
}

class PresentBoxController : public Spatial::Node3D {
public:
    static constexpr int kGlints = 5;
    static constexpr double kGlintPeriod = 1.1;

    // `tag` names the kind: "PresentBox", "Crystal", "Coin" or "SkillPotion".
    PresentBoxController(std::string name, std::string tag, double now);

    const std::string& Tag() const { return tag_; }
    Spatial::ColliderNode3D& Collider() { return *collider_; }
    bool IsOpened() const { return opened_; }

    // Hides the body and takes the collider away, lets the sparkle's glints finish their round
    // without starting another, and lets the opening burst fly.
    void Open(double now);
    // Turns, bobs and sparkles for game time `now`.
    void Update(double now);

private:
    std::string tag_;
    Spatial::MeshNode3D* renderer_ = nullptr;
    Spatial::ColliderNode3D* collider_ = nullptr;
    Spatial::Node3D* starEffect_ = nullptr;
    Art::BurstEffect* impactEffect_ = nullptr;  // made at the opening
    double createdAt_;
    double openedAt_ = 0;
    bool opened_ = false;
};

}  // namespace Velmora
