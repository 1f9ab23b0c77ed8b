#include "battle/BattleCharaController.h"

#include <algorithm>

#include "battle/BattleSkillCameraWorks.h"
#include "platform/Runtime.h"

namespace Velmora {

using CommonLibrary::BattleAttackType;

BattleCharaController::BattleCharaController(int number, const Master::BattleCharaMaster::Param& master)
    : number_(number),
      charaId_(master.Id()),
      resourceName_(master.ResourceName()),
      shotDelay_(0.25f + static_cast<float>(master.Id() % 3) * 0.05f),
      projectileFlight_(0.4f),
      shot_(BattleSkillCameraWorks::Shot(master.Id())),
      spellCard_(BattleSkillCameraWorks::SpellCard(master.Id())) {}

const CameraWork::CameraWorkObject& BattleCharaController::Sequence(BattleAttackType attackType) const {
    return attackType == BattleAttackType::SpecialSkill ? spellCard_ : shot_;
}

float BattleCharaController::ProjectileProgress() const {
    if (projectileStart_ < 0) return 0;
    const double t = (Runtime::Current().Frames().GameTime() - projectileStart_) / projectileFlight_;
    return static_cast<float>(std::clamp(t, 0.0, 1.0));
}

void BattleCharaController::PlayNormalAttack(std::function<void()> onHit) {
    auto& frames = Runtime::Current().Frames();
    face_ = "Attack";
    animation_ = "Atk1";
    frames.Delay(*this, shotDelay_, [this, onHit = std::move(onHit)]() mutable {
        auto& f = Runtime::Current().Frames();
        projectileStart_ = f.GameTime();
        f.Delay(*this, projectileFlight_, [this, onHit = std::move(onHit)] {
            projectileStart_ = -1;
            face_ = "Normal";
            animation_ = "Idle";
            onHit();
        });
    });
}

}  // namespace Velmora
