#include "battle/BattleCharaController.h"

#include <algorithm>

#include "platform/Runtime.h"

namespace Velmora {

using CommonLibrary::BattleAttackType;

namespace {

// Each character's own timing, varied by its id so that no two fight alike.
SkillSequence MakeSequence(int charaId, bool spellCard) {
    SkillSequence s;
    const float v = static_cast<float>(charaId % 5) * 0.1f;
    if (!spellCard) {
        s.cameraWorkLength = 2.6f + v;
        s.cues = {{0.0f, SkillCueType::ChangeCharaFace, 0, "Skill"},
                  {0.2f, SkillCueType::SkillNameUI, 0, {}},
                  {0.4f, SkillCueType::Voice, 0, {}},
                  {1.2f + v, SkillCueType::DamageUI, 0, {}},
                  {2.2f + v, SkillCueType::ChangeCharaFace, 0, "Normal"}};
    } else {
        s.cameraWorkLength = 5.0f + v;
        s.cues = {{0.0f, SkillCueType::ChangeCharaFace, 0, "SpellCard"},
                  {0.3f, SkillCueType::SkillCutInUI, 0, {}},
                  {1.5f, SkillCueType::SkillNameUI, 0, {}},
                  {1.6f, SkillCueType::Voice, 0, {}},
                  {2.6f + v, SkillCueType::DamageUI, 0, {}},
                  {3.2f + v, SkillCueType::DamageUI, 0, {}},
                  {3.8f + v, SkillCueType::DamageUI, 0, {}},
                  {4.4f + v, SkillCueType::CharaTransparent, 1.0f, {}},
                  {4.6f + v, SkillCueType::ChangeCharaFace, 0, "Normal"}};
    }
    return s;
}

}  // namespace

BattleCharaController::BattleCharaController(int number, const Master::BattleCharaMaster::Param& master)
    : number_(number),
      charaId_(master.Id()),
      resourceName_(master.ResourceName()),
      shotDelay_(0.25f + static_cast<float>(master.Id() % 3) * 0.05f),
      projectileFlight_(0.4f),
      shot_(MakeSequence(master.Id(), false)),
      spellCard_(MakeSequence(master.Id(), true)) {}

const SkillSequence& BattleCharaController::Sequence(BattleAttackType attackType) const {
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

float BattleCharaController::PlaySkill(BattleAttackType attackType, SkillHooks hooks) {
    auto& frames = Runtime::Current().Frames();
    const SkillSequence& sequence = Sequence(attackType);
    animation_ = attackType == BattleAttackType::SpecialSkill ? "SpellCard" : "Shot";
    auto shared = std::make_shared<SkillHooks>(std::move(hooks));
    // Sequences run on real time, like the camera work they stand with.
    for (const SkillCue& cue : sequence.cues) {
        frames.Delay(
            *this, cue.delayBeforeStart,
            [this, shared, cue] {
                switch (cue.actionType) {
                    case SkillCueType::SkillNameUI:
                        if (shared->showSkillName) shared->showSkillName();
                        break;
                    case SkillCueType::SkillCutInUI:
                        if (shared->showCutin) shared->showCutin();
                        break;
                    case SkillCueType::DamageUI:
                        if (shared->showDamage) shared->showDamage();
                        break;
                    case SkillCueType::ChangeCharaFace:
                        face_ = cue.textureName;
                        break;
                    case SkillCueType::CharaTransparent:
                        alpha_ = cue.actionValue;
                        break;
                    case SkillCueType::Voice:
                        break;
                }
            },
            TimeKind::Real);
    }
    frames.Delay(
        *this, sequence.cameraWorkLength, [this] { animation_ = "Idle"; }, TimeKind::Real);
    return sequence.cameraWorkLength;
}

}  // namespace Velmora
