#include "battle/BattleCharaController.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/Runtime.h"

namespace Velmora {

using CommonLibrary::BattleAttackType;

namespace {

// The character's sequence as its loaded template carries it; a template without one (its record was
// missing or broken) is logged and the skill plays a plain stand-in that still names the skill and
// lands its damage, so the battle never waits on it.
std::shared_ptr<const CameraWork::CameraWorkObject> SequenceOf(const BattleCharaTemplate& loaded,
                                                               BattleAttackType attackType) {
    const bool spell = attackType == BattleAttackType::SpecialSkill;
    const auto& carried =
        spell ? loaded.battleCharaInfo.specialSkillCameraWork : loaded.battleCharaInfo.skillCameraWork;
    if (carried != nullptr) return carried;
    Log::Get("battle").error("camera work: {} has no {} sequence", loaded.battleCharaInfo.name,
                             spell ? "spell-card" : "shot");
    using CameraWork::CameraWorkActionType;
    auto standIn = std::make_shared<CameraWork::CameraWorkObject>();
    standIn->cameraWorkLength = spell ? 3.0f : 2.0f;
    auto cue = [&](CameraWorkActionType type, float at) {
        CameraWork::CameraWork action;
        action.actionType = type;
        action.delayBeforeStart = at;
        standIn->cameraWorkList.push_back(action);
    };
    // For a spell card the cues fall at 0.2 (cut-in), 1.0 (name) and 2.0 (damage) of 3.0; for a
    // shot at 0.2 (name) and 1.0 (damage) of 2.0, with no cut-in.
    if (spell) cue(CameraWorkActionType::SkillCutInUI, 0.2f);
    cue(CameraWorkActionType::SkillNameUI, spell ? 1.0f : 0.2f);
    cue(CameraWorkActionType::DamageUI, spell ? 2.0f : 1.0f);
    return standIn;
}

}  // namespace

// `loaded` must not be null, and it is moved from only in the last initializer, after both
// sequences were read through it. The shot delay varies with the id: id 7 gives 7 % 3 = 1, so
// 0.30; the range is 0.25 to 0.35.
BattleCharaController::BattleCharaController(int number, const Master::BattleCharaMaster::Param& master,
                                             std::shared_ptr<const BattleCharaTemplate> loaded)
    : number_(number),
      charaId_(master.Id()),
      resourceName_(master.ResourceName()),
      shotDelay_(0.25f + static_cast<float>(master.Id() % 3) * 0.05f),
      projectileFlight_(0.4f),
      shot_(SequenceOf(*loaded, BattleAttackType::Skill)),
      spellCard_(SequenceOf(*loaded, BattleAttackType::SpecialSkill)),
      loaded_(std::move(loaded)) {}

std::shared_ptr<const CameraWork::CameraWorkObject> BattleCharaController::SharedSequence(
    BattleAttackType attackType) const {
    return attackType == BattleAttackType::SpecialSkill ? spellCard_ : shot_;
}

float BattleCharaController::ProjectileProgress() const {
    // A negative start time means that no projectile is in flight.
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
        // The second delay also belongs to the model, so destroying it at either stage means onHit
        // is never called.
        f.Delay(*this, projectileFlight_, [this, onHit = std::move(onHit)] {
            // The state returns to idle before onHit runs, so whatever the callback starts is not
            // overwritten here.
            projectileStart_ = -1;
            face_ = "Normal";
            animation_ = "Idle";
            onHit();
        });
    });
}

}  // namespace Velmora
