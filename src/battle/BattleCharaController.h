#pragma once
// A battle character's model on the field: its presentation values (attack timing, skill sequences),
// and the state a renderer draws (animation, face, opacity, projectile). Destroying it stops all of
// its pending work, which ends the attack loop of a replaced character.
#include <functional>
#include <memory>
#include <string>

#include "content/ContentRecords.h"
#include "core/Enumerations.h"
#include "master/BattleCharaMaster.h"
#include "platform/Owner.h"
#include "presentation/camerawork/CameraWorkObject.h"

namespace Velmora {

class BattleCharaController : public Owner {
public:
    // The loaded template brings the figure and the skill sequences.
    BattleCharaController(int number, const Master::BattleCharaMaster::Param& master,
                          std::shared_ptr<const BattleCharaTemplate> loaded);

    int Number() const { return number_; }
    int CharaId() const { return charaId_; }
    // The character's loaded template (its figure and records).
    const BattleCharaTemplate* Loaded() const { return loaded_.get(); }
    const std::string& ResourceName() const { return resourceName_; }

    // Attack face, "Atk1", the projectile after the shot delay, and onHit when the projectile's
    // flight ("Show") has ended.
    void PlayNormalAttack(std::function<void()> onHit);
    // The character's camera sequence of its shot or spell card, from its loaded template.
    const CameraWork::CameraWorkObject& Sequence(CommonLibrary::BattleAttackType attackType) const {
        return *SharedSequence(attackType);
    }
    std::shared_ptr<const CameraWork::CameraWorkObject> SharedSequence(
        CommonLibrary::BattleAttackType attackType) const;

    float ShotDelay() const { return shotDelay_; }
    float ProjectileFlight() const { return projectileFlight_; }

    // Presentation state.
    const std::string& Animation() const { return animation_; }
    const std::string& Face() const { return face_; }
    float Alpha() const { return alpha_; }
    bool IsSeeThrough() const { return seeThrough_; }
    bool IsProjectileFlying() const { return projectileStart_ >= 0; }
    // 0..1 along the projectile's flight.
    float ProjectileProgress() const;
    void SetFace(std::string face) { face_ = std::move(face); }
    void SetAnimation(std::string animation) { animation_ = std::move(animation); }
    void SetSeeThrough(bool on) { seeThrough_ = on; }
    void SetAlpha(float alpha) { alpha_ = alpha; }

private:
    int number_;
    int charaId_;
    std::string resourceName_;
    float shotDelay_;
    float projectileFlight_;
    std::shared_ptr<const CameraWork::CameraWorkObject> shot_;
    std::shared_ptr<const CameraWork::CameraWorkObject> spellCard_;
    std::shared_ptr<const BattleCharaTemplate> loaded_;

    std::string animation_ = "Idle";
    std::string face_ = "Normal";
    float alpha_ = 1;
    bool seeThrough_ = false;
    double projectileStart_ = -1;
};

}  // namespace Velmora
