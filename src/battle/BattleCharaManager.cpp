/*
 * Runs the two player characters on the battle field: loading their models, looping their normal
 * attacks, and queueing and playing their skills. A changed character id starts a load, and the
 * finished load fills the slot, refreshes the battle model and starts that character's attack
 * loop. Each frame counts the cooldowns down and may start the first queued skill. Normal attacks
 * and skills keep apart through shared flags: a skill waits until neither character is attacking,
 * and while its sequence plays no attack begins and no cooldown runs.
 */
#include "battle/BattleCharaManager.h"

#include <algorithm>

#include "battle/BattleCharaAnimator.h"
#include "battle/BattleLogicProcessor.h"
#include "battle/BattleModel.h"
#include "battle/BattleUIManager.h"
#include "content/ResourceLoader.h"
#include "core/GameManager.h"
#include "core/StatisticsRecorder.h"
#include "master/MasterDataManager.h"
#include "meta/AchievementManager.h"
#include "meta/TutorialManager.h"
#include "platform/Runtime.h"
#include "platform/tween/Tween.h"
#include "presentation/sound/CharaVoiceManager.h"
#include "presentation/sound/SoundEffectManager.h"
#include "presentation/sound/SoundManager.h"
#include "suppression/SuppressionBattleModel.h"

namespace Velmora {

using CommonLibrary::BattleAttackType;
using CommonLibrary::GameManager;

namespace {
// Added after a sequence ends, in real time; until it has passed the skill still counts as
// playing, which holds back attacks, cooldowns and the queue.
constexpr double kSkillEndGrace = 0.75;

// Replaces one occurrence only, and returns the text unchanged when the token is absent: "{0}
// Copy" with "Star" gives "Star Copy".
std::string ReplaceFirst(std::string format, std::string_view token, const std::string& with) {
    const size_t at = format.find(token);
    if (at != std::string::npos) format.replace(at, token.size(), with);
    return format;
}
}  // namespace

BattleCharaManager::BattleCharaManager(BattleOverlay* overlay)
    : overlay_(overlay), field_(std::make_unique<Spatial::Node3D>("BattleField")) {
    // Each character's node faces the enemy; the camera work animates its first child, the model.
    for (int number : {1, 2}) {
        auto& chara = field_->Add(number == 1 ? "Chara1" : "Chara2");
        chara.SetLocalPosition(CharaPosition(number));
        chara.SetLocalEuler(Spatial::Node3D::LookRotation(kEnemyPosition - CharaPosition(number)));
        // The animator asks for the slot's controller at each use instead of keeping a pointer,
        // since the node stays while models are replaced.
        chara.Add<BattleCharaAnimator>("Model", [this, number] { return Controller(number); });
        stands_[number - 1] = &chara;
    }
    // The portrait screen wants the orbit farther back and higher than the rig's own shape.
    BattleCameraController::Settings settings;
    settings.autoMovingCenterBack = 6.4f;
    settings.autoMovingCenterHeight = 3.4f;
    settings.autoMovingWidth = 2.4f;
    settings.autoMovingHeight = 0.5f;
    settings.autoMovingAimHeight = 1.2f;
    camera_ = std::make_unique<BattleCameraController>(*field_, (CharaPosition(1) + CharaPosition(2)) * 0.5f,
                                                       kEnemyPosition, nullptr, settings);
}

void BattleCharaManager::Initialize() {
    auto& frames = Runtime::Current().Frames();
    // Effects that have run their time leave the field.
    // Walking the field is only worth it after something was destroyed.
    frames.EveryFrame(*this, [this, swept = Spatial::Node3D::DestroyedCount()]() mutable {
        if (Spatial::Node3D::DestroyedCount() == swept) return;
        // The count is stored before the sweep, so a destruction counted during the sweep leads to
        // another one on the next frame.
        swept = Spatial::Node3D::DestroyedCount();
        field_->SweepDestroyed();
    });
    frames.Watch<int>(
        *this, [] { return GameManager::Instance().PlayerInfo().BattleCharaId1(); },
        [this](const int&) { LoadPlayer1(); });
    frames.Watch<int>(
        *this, [] { return GameManager::Instance().PlayerInfo().BattleCharaId2(); },
        [this](const int&) { LoadPlayer2(); });
    frames.EveryFrame(*this, [this] { CountDownAndPlayQueue(); });
    for (int number : {1, 2}) {
        // The skill buttons follow the model's presence, so they go inactive while a replacement
        // loads and return when it has arrived.
        frames.Watch<bool>(
            *this, [this, number] { return Controller(number) != nullptr; },
            [this, number](const bool& loaded) {
                if (overlay_ != nullptr) overlay_->SetSkillButtonActive(number, loaded);
            });
    }
}

// Empties the slot at once and fills it when the content loader answers. In between
// Controller(number) is null, while the battle model may still hold the previous character's view,
// so callers have to check both.
void BattleCharaManager::LoadPlayer(int number) {
    Slot(number).reset();
    // Dropping the model cancels its pending hit callback, which would have cleared this flag.
    // Left set, it would block the skill queue.
    SetNormalAttackPlaying(number, false);
    int& generation = number == 1 ? loadGeneration1_ : loadGeneration2_;
    // Counted up before the check for an empty slot, so that emptying a slot also voids a load
    // under way. Example: load 4 is running when the character changes and load 5 begins; the
    // answer to 4 then finds 5 and is dropped.
    const int thisLoad = ++generation;

    const auto& player = GameManager::Instance().PlayerInfo();
    const int charaId = number == 1 ? player.BattleCharaId1() : player.BattleCharaId2();
    const auto* master = Master::MasterDataManager::Instance().GetBattleCharaMasterById(charaId);
    if (master == nullptr) {
        // An emptied slot also loses its view, so that the partner no longer fights with its skills.
        BattleModel::Instance().ClearCurrentBattleCharaData(number);
        BattleModel::Instance().ResetBothCharaBuffList();
        return;
    }
    // Models arrive asynchronously from the content loader, on a later frame; a load overtaken by a
    // newer one is dropped.
    ResourceLoader::LoadBattleCharaController(master->ResourceName(), [this, alive = Token(), number, thisLoad, charaId,
                                                                       master](const BattleCharaTemplate& loaded) {
        // The token is tested first, because the generation counters are members and may not be
        // read once the manager is gone.
        if (alive.expired() || thisLoad != (number == 1 ? loadGeneration1_ : loadGeneration2_)) return;
        Slot(number) = std::make_shared<BattleCharaController>(number, *master,
                                                               std::make_shared<const BattleCharaTemplate>(loaded));
        BattleModel& model = BattleModel::Instance();
        // The view has to be set before the steps below: the overlay call dereferences it, and
        // Attack returns without starting a loop if it is missing.
        model.SetCurrentBattleCharaData(number, charaId);
        model.ResetBothCharaBuffList();
        model.SetCharaInitialCooltime(number, GameManager::Instance().PlayerInfo());
        if (overlay_ != nullptr) overlay_->SetUpCharaUI(*model.GetCurrentBattleCharaData(number), number);
        SetNormalAttackPlaying(number, false);
        Attack(number);
    });
}

bool BattleCharaManager::IsEnemyAttackable() const {
    // A suppression fight whose time has run out: no more attacks and no skill starts.
    const auto& suppression = SuppressionBattleModel::Instance();
    if (suppression.IsSuppressionBattle() && !suppression.IsWithInTimeLimit()) return false;
    const CurrentEnemyData* enemy = BattleModel::Instance().GetCurrentEnemyData();
    return enemy != nullptr && enemy->IsAlive() && enemy->IsReady();
}

void BattleCharaManager::Attack(int number) {
    std::shared_ptr<BattleCharaController>& model = Slot(number);
    if (model == nullptr || BattleModel::Instance().GetCurrentBattleCharaData(number) == nullptr) return;
    AttackStep(number, model);
}

// One round of the attack loop: wait, attack if allowed, then schedule the next round. The loop
// holds the model weakly, so its own callbacks don't keep a replaced character alive.
void BattleCharaManager::AttackStep(int number, std::weak_ptr<BattleCharaController> weakModel) {
    auto model = weakModel.lock();
    const BattleCharaData* view = BattleModel::Instance().GetCurrentBattleCharaData(number);
    if (model == nullptr || view == nullptr) return;
    // Asked for anew in each round, so a change in the character's speed or buffs takes effect
    // from the next wait, not the current one.
    const double wait = view->AttackDuration();
    // Owned by the model: replacing the character ends its loop.
    Runtime::Current().Frames().Delay(*model, wait, [this, number, weakModel] {
        auto current = weakModel.lock();
        // Compares with the slot as well, since a model can be kept alive by another owner after
        // it has left the slot.
        if (current == nullptr || current != Slot(number)) return;
        const BattleModel& battle = BattleModel::Instance();
        if (!IsEnemyAttackable() || isSkillCameraWorkPlaying_ || !battle.IsBattleViewActive() ||
            TutorialManager::IsShowing()) {
            // A blocked attack isn't made up for as soon as the block ends; the character waits
            // out another full attack duration and tries again.
            AttackStep(number, weakModel);
            return;
        }
        SetNormalAttackPlaying(number, true);
        current->PlayNormalAttack([this, number, weakModel] {
            // Cleared when the projectile lands, before the damage is worked out, so a queued
            // skill can start from the next check of the queue. The following round is scheduled
            // only after the hit, so one character's attacks don't overlap.
            SetNormalAttackPlaying(number, false);
            const BattleDamageData damage =
                BattleLogicProcessor::Instance().ProcessEnemyDamage(number, BattleAttackType::Normal);
            ++hitCount_;
            if (overlay_ != nullptr) overlay_->ShowDamage(damage);
            AttackStep(number, weakModel);
        });
    });
}

// Cooldowns stand still during a skill and for a slot without a model. The queue is looked at
// after the countdown, and at most one skill starts per frame because starting it sets the playing
// flag.
void BattleCharaManager::CountDownAndPlayQueue() {
    BattleModel& model = BattleModel::Instance();
    if (!isSkillCameraWorkPlaying_) {
        for (int number : {1, 2}) {
            if (Controller(number) == nullptr) continue;
            model.CountDownSkillCoolTime(number, BattleAttackType::Skill);
            model.CountDownSkillCoolTime(number, BattleAttackType::SpecialSkill);
        }
    }
    if (!skillPlayQueueList_.empty() && !isPlayer1NormalAttackPlaying_ && !isPlayer2NormalAttackPlaying_ &&
        !isSkillCameraWorkPlaying_ && IsEnemyAttackable()) {
        PlayFirstSkillOfQueue();
    }
}

// Works as a toggle: with shot 1 and spell card 2 queued, asking for shot 1 again leaves only
// spell card 2. The same character and attack type therefore never stand in the queue twice, and
// the order is that of the requests.
void BattleCharaManager::AddOrDeleteSkillPlayQueue(int number, BattleAttackType attackType) {
    const SkillPlayQueueElement element{number, attackType};
    auto found = std::find(skillPlayQueueList_.begin(), skillPlayQueueList_.end(), element);
    if (found != skillPlayQueueList_.end()) {
        skillPlayQueueList_.erase(found);
    } else {
        skillPlayQueueList_.push_back(element);
    }
    if (overlay_ != nullptr) overlay_->UpdateCharaSkillReservationText(skillPlayQueueList_);
}

void BattleCharaManager::ClearSkillPlayQueue() {
    skillPlayQueueList_.clear();
    if (overlay_ != nullptr) overlay_->UpdateCharaSkillReservationText(skillPlayQueueList_);
}

void BattleCharaManager::PlayFirstSkillOfQueue() {
    if (skillPlayQueueList_.empty()) return;
    const SkillPlayQueueElement first = skillPlayQueueList_.front();
    // Removed before it is played, so a skill that PlaySkillAnimation turns down is dropped rather
    // than tried again on every frame.
    skillPlayQueueList_.erase(skillPlayQueueList_.begin());
    if (overlay_ != nullptr) overlay_->UpdateCharaSkillReservationText(skillPlayQueueList_);
    PlaySkillAnimation(first.Number, first.AttackType);
}

void BattleCharaManager::ReportSkillLv(int charaId, BattleAttackType attackType) {
    const CommonLibrary::BattleCharaOwnData* own = GameManager::Instance().GetBattleCharaOwnDataById(charaId);
    if (own == nullptr) return;
    auto& achievements = CommonLibrary::AchievementManager::Instance();
    if (attackType == BattleAttackType::SpecialSkill) {
        achievements.CheckBattleCharaSpecialSkillLv(charaId, own->Attack3Lv());
    } else {
        achievements.CheckBattleCharaSkillLv(charaId, own->Attack2Lv());
    }
}

void BattleCharaManager::TellTutorialSkillEnded(BattleAttackType attackType) {
    if (attackType != BattleAttackType::SpecialSkill) {
        TutorialManager::SendEvent("ShotDone");
        return;
    }
    // After the spell card every skill button is the player's.
    if (auto* ui = dynamic_cast<BattleUIManager*>(overlay_)) ui->EnableSkillButtons(true, true);
    TutorialManager::SendEvent("SpellCardDone");
}

// Plays one skill from cooldown reset to the return of the idle camera. All checks that can turn
// the skill down come before the first change of state, so a refused skill costs no cooldown and
// isn't counted as used.
void BattleCharaManager::PlaySkillAnimation(int number, BattleAttackType attackType) {
    BattleModel& model = BattleModel::Instance();
    BattleCharaData* view = model.GetCurrentBattleCharaData(number);
    BattleCharaController* own = Controller(number);
    if (view == nullptr || !view->IsDataValid() || own == nullptr) return;
    const int other = number == 1 ? 2 : 1;
    // The copy character borrows its partner's sequence and plays it on itself.
    BattleCharaController* sequenceOwner = own;
    const BattleCharaData* partner = model.GetTheOtherBattleCharaData(number);
    if (view->IsCopyShotSpellcardChara()) {
        // The partner's view can be present while its model is still loading, and both are needed:
        // the view for the name, the model for the sequence.
        if (partner == nullptr || !partner->IsDataValid() || Controller(other) == nullptr) return;
        sequenceOwner = Controller(other);
    }

    model.ResetCoolTime(number, attackType);
    // The result is kept until the sequence is over, as the level achievement is reported only
    // then.
    const bool levelUp = view->OwnData()->IncreaseSkillUsedCount(attackType);
    CommonLibrary::StatisticsRecorder::Instance().SkillUsed();
    if (overlay_ != nullptr) {
        overlay_->UpdateCharaSkillUI(*view, number, attackType, levelUp);
        overlay_->ShowOrHideMenuUI(false);
    }

    const bool isSpell = attackType == BattleAttackType::SpecialSkill;
    std::string skillName = isSpell ? view->Master()->Attack3Name() : view->Master()->Attack2Name();
    if (view->IsCopyShotSpellcardChara()) {
        skillName = ReplaceFirst(skillName, "{0}",
                                 isSpell ? partner->Master()->Attack3Name() : partner->Master()->Attack2Name());
    }

    // From here until the end of the grace time, this flag stops new attacks, cooldowns and
    // further skills. Both characters turn see-through, not only the attacker.
    isSkillCameraWorkPlaying_ = true;
    for (int n : {1, 2}) {
        if (BattleCharaController* c = Controller(n)) c->SetSeeThrough(true);
    }
    camera_->ChangeStatusToSkill();
    own->SetFace(isSpell ? "SpellCard" : "Skill");

    // The hooks are set before Execute and run after this method has returned, so they capture
    // what they need by value.
    CameraWork::CameraWorkExecutor& cameraWork = camera_->Executor();
    cameraWork.ShowSkillNameUI = [this, skillName] {
        if (overlay_ != nullptr) overlay_->ShowSkillName(skillName);
    };
    const int charaId = view->Id();
    cameraWork.ShowSkillCutInUI = [this, charaId] {
        if (overlay_ != nullptr) overlay_->ShowCutin(charaId);
    };
    cameraWork.ShowDamageUI = [this, number, attackType] {
        // Damage is worked out when the cue comes, not when the skill starts, and for the
        // attacker's number even if the sequence is the partner's.
        const BattleDamageData damage = BattleLogicProcessor::Instance().ProcessEnemyDamage(number, attackType);
        ++hitCount_;
        if (overlay_ != nullptr) overlay_->ShowDamage(damage);
    };
    // The model may be replaced during the sequence: the hooks look it up each time.
    cameraWork.ChangeCharaFaceAction = [this, number](const std::string& face) {
        if (BattleCharaController* c = Controller(number)) c->SetFace(face);
    };
    cameraWork.SetCharaTransparentAction = [this, number](float alpha, float duration, bool isRealtime) {
        BattleCharaController* c = Controller(number);
        if (c == nullptr) return;
        // A linear ramp from the current opacity, on the character's own frame work.
        Tweening::Tween::Float(
            *c, c->Alpha(), alpha, duration, Tweening::EaseType::Linear, isRealtime ? TimeKind::Real : TimeKind::Game,
            [c](float a) { c->SetAlpha(a); }, [c, alpha] { c->SetAlpha(alpha); });
    };
    // The voice is the attacker's own, also when she borrows her partner's sequence.
    cameraWork.PlayCharaVoice = [resource = view->Master()->ResourceName()](CameraWork::VoiceType type) {
        auto& voices = CharaVoiceManager::Instance();
        voices.PlayCharaVoice(voices.VoiceOf(resource), type);
    };
    cameraWork.PlaySound = [](const CameraWork::SoundData& sound) {
        SoundManager::Instance().PlaySe(
            SoundEffectManager::Instance().SkillSound(sound.clip, sound.isLoop, sound.localVolume, sound.localPitch));
    };
    // The attacker's own node is animated, also with a borrowed sequence. The sequence is passed
    // as a shared pointer, so it can outlive the model it came from.
    cameraWork.Execute(*stands_[number - 1], sequenceOwner->SharedSequence(attackType),
                       [this, charaId, attackType, levelUp] {
                           // Looks both slots up again, since a model may have been replaced
                           // during the sequence, and undoes what the cues may have left behind,
                           // such as a faded figure or a skill face.
                           for (int n : {1, 2}) {
                               if (BattleCharaController* c = Controller(n)) {
                                   c->SetSeeThrough(false);
                                   c->SetAlpha(1);
                                   c->SetFace("Normal");
                                   c->SetAnimation("Idle");
                               }
                           }
                           camera_->ChangeStatusToNormal();
                           if (overlay_ != nullptr) overlay_->ShowOrHideMenuUI(true);
                           if (TutorialManager::IsValid()) TellTutorialSkillEnded(attackType);
                           // Owned by the manager rather than a model, so replacing the attacker
                           // in this time can't leave the flag set. The character id was captured
                           // at the start, so the achievement goes to the one who used the skill.
                           Runtime::Current().Frames().Delay(
                               *this, kSkillEndGrace,
                               [this, charaId, attackType, levelUp] {
                                   isSkillCameraWorkPlaying_ = false;
                                   if (levelUp) ReportSkillLv(charaId, attackType);
                               },
                               TimeKind::Real);
                       });
}

}  // namespace Velmora
