#include "battle/BattleCharaManager.h"

#include <algorithm>

#include "battle/BattleLogicProcessor.h"
#include "battle/BattleModel.h"
#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "platform/Runtime.h"

namespace Velmora {

using CommonLibrary::BattleAttackType;
using CommonLibrary::GameManager;

namespace {
constexpr double kSkillEndGrace = 0.75;

std::string ReplaceFirst(std::string format, std::string_view token, const std::string& with) {
    const size_t at = format.find(token);
    if (at != std::string::npos) format.replace(at, token.size(), with);
    return format;
}
}  // namespace

BattleCharaManager::BattleCharaManager(BattleOverlay* overlay)
    : overlay_(overlay), camera_((CharaPosition(1) + CharaPosition(2)) * 0.5f, kEnemyPosition) {
    // The portrait screen wants the orbit farther back and higher than the rig's own shape.
    camera_.autoMovingCenterBack = 6.4f;
    camera_.autoMovingCenterHeight = 3.4f;
    camera_.autoMovingWidth = 2.4f;
    camera_.autoMovingHeight = 0.5f;
    camera_.autoMovingAimHeight = 1.2f;
    camera_.Update(0);
}

void BattleCharaManager::Initialize() {
    auto& frames = Runtime::Current().Frames();
    frames.EveryFrame(*this, [this] { camera_.Update(Runtime::Current().Frames().DeltaTime()); });
    frames.Watch<int>(
        *this, [] { return GameManager::Instance().PlayerInfo().BattleCharaId1(); },
        [this](const int&) { LoadPlayer1(); });
    frames.Watch<int>(
        *this, [] { return GameManager::Instance().PlayerInfo().BattleCharaId2(); },
        [this](const int&) { LoadPlayer2(); });
    frames.EveryFrame(*this, [this] { CountDownAndPlayQueue(); });
    for (int number : {1, 2}) {
        frames.Watch<bool>(
            *this, [this, number] { return Controller(number) != nullptr; },
            [this, number](const bool& loaded) {
                if (overlay_ != nullptr) overlay_->SetSkillButtonActive(number, loaded);
            });
    }
}

void BattleCharaManager::LoadPlayer(int number) {
    Slot(number).reset();
    SetNormalAttackPlaying(number, false);
    int& generation = number == 1 ? loadGeneration1_ : loadGeneration2_;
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
    // Models arrive asynchronously, on a later frame; a load overtaken by a newer one is dropped.
    Runtime::Current().Frames().NextFrame(*this, [this, number, thisLoad, charaId, master] {
        if (thisLoad != (number == 1 ? loadGeneration1_ : loadGeneration2_)) return;
        Slot(number) = std::make_shared<BattleCharaController>(number, *master);
        BattleModel& model = BattleModel::Instance();
        model.SetCurrentBattleCharaData(number, charaId);
        model.ResetBothCharaBuffList();
        model.SetCharaInitialCooltime(number, GameManager::Instance().PlayerInfo());
        if (overlay_ != nullptr) overlay_->SetUpCharaUI(*model.GetCurrentBattleCharaData(number), number);
        SetNormalAttackPlaying(number, false);
        Attack(number);
    });
}

bool BattleCharaManager::IsEnemyAttackable() const {
    const CurrentEnemyData* enemy = BattleModel::Instance().GetCurrentEnemyData();
    return enemy != nullptr && enemy->IsAlive() && enemy->IsReady();
}

void BattleCharaManager::Attack(int number) {
    std::shared_ptr<BattleCharaController>& model = Slot(number);
    if (model == nullptr || BattleModel::Instance().GetCurrentBattleCharaData(number) == nullptr) return;
    AttackStep(number, model);
}

void BattleCharaManager::AttackStep(int number, std::weak_ptr<BattleCharaController> weakModel) {
    auto model = weakModel.lock();
    const BattleCharaData* view = BattleModel::Instance().GetCurrentBattleCharaData(number);
    if (model == nullptr || view == nullptr) return;
    const double wait = view->AttackDuration();
    // Owned by the model: replacing the character ends its loop.
    Runtime::Current().Frames().Delay(*model, wait, [this, number, weakModel] {
        auto current = weakModel.lock();
        if (current == nullptr || current != Slot(number)) return;
        const BattleModel& battle = BattleModel::Instance();
        if (!IsEnemyAttackable() || isSkillCameraWorkPlaying_ || !battle.IsBattleViewActive()) {
            AttackStep(number, weakModel);
            return;
        }
        SetNormalAttackPlaying(number, true);
        current->PlayNormalAttack([this, number, weakModel] {
            SetNormalAttackPlaying(number, false);
            const BattleDamageData damage =
                BattleLogicProcessor::Instance().ProcessEnemyDamage(number, BattleAttackType::Normal);
            ++hitCount_;
            if (overlay_ != nullptr) overlay_->ShowDamage(damage);
            AttackStep(number, weakModel);
        });
    });
}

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
    skillPlayQueueList_.erase(skillPlayQueueList_.begin());
    if (overlay_ != nullptr) overlay_->UpdateCharaSkillReservationText(skillPlayQueueList_);
    PlaySkillAnimation(first.Number, first.AttackType);
}

void BattleCharaManager::PlaySkillAnimation(int number, BattleAttackType attackType) {
    BattleModel& model = BattleModel::Instance();
    BattleCharaData* view = model.GetCurrentBattleCharaData(number);
    BattleCharaController* own = Controller(number);
    if (view == nullptr || !view->IsDataValid() || own == nullptr) return;
    const int other = number == 1 ? 2 : 1;
    BattleCharaController* focus = own;
    const BattleCharaData* partner = model.GetTheOtherBattleCharaData(number);
    if (view->IsCopyShotSpellcardChara()) {
        if (partner == nullptr || !partner->IsDataValid() || Controller(other) == nullptr) return;
        focus = Controller(other);
    }

    model.ResetCoolTime(number, attackType);
    const bool levelUp = view->OwnData()->IncreaseSkillUsedCount(attackType);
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

    isSkillCameraWorkPlaying_ = true;
    for (int n : {1, 2}) {
        if (BattleCharaController* c = Controller(n)) c->SetSeeThrough(true);
    }
    camera_.ChangeStatusToSkill();
    own->SetFace(isSpell ? "SpellCard" : "Skill");

    cameraWork_.ShowSkillNameUI = [this, skillName] {
        if (overlay_ != nullptr) overlay_->ShowSkillName(skillName);
    };
    const int charaId = view->Id();
    cameraWork_.ShowSkillCutInUI = [this, charaId] {
        if (overlay_ != nullptr) overlay_->ShowCutin(charaId);
    };
    cameraWork_.ShowDamageUI = [this, number, attackType] {
        const BattleDamageData damage = BattleLogicProcessor::Instance().ProcessEnemyDamage(number, attackType);
        ++hitCount_;
        if (overlay_ != nullptr) overlay_->ShowDamage(damage);
    };
    // The model may be replaced during the sequence: the hooks look it up each time.
    const int focusNumber = focus == own ? number : other;
    cameraWork_.ChangeCharaFaceAction = [this, focusNumber](const std::string& face) {
        if (BattleCharaController* c = Controller(focusNumber)) c->SetFace(face);
    };
    cameraWork_.SetCharaTransparentAction = [this, focusNumber](float alpha, float, bool) {
        if (BattleCharaController* c = Controller(focusNumber)) c->SetAlpha(alpha);
    };
    cameraWork_.PlayFocusAnimation = [this, focusNumber](const std::string& state, CameraWork::AnimationCallType) {
        if (BattleCharaController* c = Controller(focusNumber)) c->SetAnimation(state);
    };
    cameraWork_.Execute({CharaPosition(focusNumber), (kEnemyPosition - CharaPosition(focusNumber)).Normalized()},
                        focus->Sequence(attackType), [this] {
                            for (int n : {1, 2}) {
                                if (BattleCharaController* c = Controller(n)) {
                                    c->SetSeeThrough(false);
                                    c->SetAlpha(1);
                                    c->SetFace("Normal");
                                    c->SetAnimation("Idle");
                                }
                            }
                            camera_.ChangeStatusToNormal();
                            if (overlay_ != nullptr) overlay_->ShowOrHideMenuUI(true);
                            Runtime::Current().Frames().Delay(
                                *this, kSkillEndGrace, [this] { isSkillCameraWorkPlaying_ = false; }, TimeKind::Real);
                        });
}

}  // namespace Velmora
