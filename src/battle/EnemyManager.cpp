/*
 * Runs the fight from choosing an enemy to what follows its death. Initialize takes either the
 * ladder or a suppression boss, stores its numbers in BattleModel and then requests its model;
 * when the model arrives, a watch on the hit points starts the death. On the ladder, Die pays the
 * rewards and AfterDeath steps on and loads again, so the cycle repeats. A suppression fight ends
 * once, guarded by suppressionFightOver_, and goes back to the normal battle scene.
 */
#include "battle/EnemyManager.h"

#include "battle/BattleLogicProcessor.h"
#include "battle/BattleModel.h"
#include "battle/BattleUIManager.h"
#include "content/ResourceLoader.h"
#include "core/GameManager.h"
#include "core/StatisticsRecorder.h"
#include "master/MasterDataManager.h"
#include "meta/AchievementManager.h"
#include "meta/BgmManager.h"
#include "meta/TutorialManager.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "presentation/HeaderManager.h"
#include "presentation/PopupManager.h"
#include "presentation/TransitionManager.h"
#include "presentation/sound/SoundEffectManager.h"
#include "suppression/SuppressionBattleModel.h"
#include "suppression/SuppressionHeaderManager.h"
#include "suppression/SuppressionResultItemListPopupController.h"

namespace Velmora {

using CommonLibrary::Define;
using CommonLibrary::GameManager;

// In both branches the data comes before the model, because the loaders return early when
// BattleModel holds no enemy.
void EnemyManager::Initialize() {
    if (SuppressionBattleModel::Instance().IsSuppressionBattle()) {
        SetSuppressionEnemyData();
        LoadSuppressionEnemy();
        return;
    }
    SetCurrentEnemyData(false);
    LoadEnemy();
}

// Chooses between a fresh enemy, a resumed one and a step forward. With isNext false, a saved 120
// resumes the enemy at 120, while a saved 0 means it had fallen and the ladder moves on. With
// isNext true the caller has already moved the player record, and the enemy starts full.
void EnemyManager::SetCurrentEnemyData(bool isNext) {
    auto& player = GameManager::Instance().PlayerInfo();
    const auto& master = Master::MasterDataManager::Instance();
    const int position = player.BattlingEnemyEncountId();
    const int savedHp = player.BattlingEnemyHp();
    const int level = player.EnemyLv();
    const auto* lvRow = master.GetEnemyLvMasterByEnemyLv(level);

    const Master::EnemyEncountMaster::Param* encount = nullptr;
    int hp = 0;  // 0: full
    bool movedOn = isNext;
    // The first position of the first lap starts at full hit points whatever is saved, so a 0 in a
    // new record is not taken for a fallen enemy.
    if (position == 1 && player.EnemyLapCount() == 0) {
        encount = master.GetEnemyEncountMasterById(1);
    } else if (savedHp != 0 || isNext) {
        encount = master.GetEnemyEncountMasterById(position);
        hp = isNext ? 0 : savedHp;
    } else {
        // The saved enemy had already fallen: the next one comes on, with the band of the level read above.
        // Its rewards were paid as it fell, so its defeat counts now.
        const auto* fallen = master.GetEnemyEncountMasterById(position);
        CommonLibrary::StatisticsRecorder::Instance().EnemyDefeated(level, fallen != nullptr && fallen->IsBoss());
        player.GoOnToNextEnemy();
        movedOn = true;
        encount = master.GetEnemyEncountMasterById(player.BattlingEnemyEncountId());
    }
    // Both rows are checked before either is stored, so a failed lookup leaves the two pointers
    // and the enemy in BattleModel as they were.
    if (encount == nullptr || lvRow == nullptr) {
        Log::Get("battle").error("no enemy for ladder position {} at level {}", position, level);
        return;
    }
    currentEnemyEncountMaster_ = encount;
    currentEnemyLvMaster_ = lvRow;
    const CurrentEnemyData enemy =
        hp == 0 ? CurrentEnemyData(*encount, *lvRow) : CurrentEnemyData(*encount, *lvRow, hp);
    BattleModel::Instance().SetCurrentEnemyData(enemy);
    // Once the ladder has moved on, the record stops holding the fallen enemy's 0: a save from here on
    // (before the next pause stores the fight) must not make the next start step past this enemy too.
    if (movedOn) player.SetBattlingEnemyHp(enemy.Mhp());
}

// Drops the old model at once and requests the new one, so enemyController_ is null until the
// callback runs. Code that uses it has to allow for that gap, as Die does.
void EnemyManager::LoadEnemy() {
    enemyController_.reset();
    // Numbers each request so that only the latest may deliver. If load 2 starts before load 1 has
    // arrived, the callback of load 1 finds 1 against 2 and returns.
    const int thisLoad = ++loadGeneration_;
    CurrentEnemyData* enemy = BattleModel::Instance().GetCurrentEnemyData();
    if (enemy == nullptr || currentEnemyEncountMaster_ == nullptr) return;
    const auto* enemyRow = Master::MasterDataManager::Instance().GetEnemyMasterById(enemy->EnemyId());
    const int species = enemyRow != nullptr ? enemyRow->Species() : 0;
    std::string resource = enemyRow != nullptr ? enemyRow->ResourceName() : std::string();
    const float scale = currentEnemyEncountMaster_->Scale();
    const bool isBoss = currentEnemyEncountMaster_->IsBoss();
    const int enemyId = enemy->EnemyId();

    // Models arrive asynchronously from the content loader, on a later frame.
    ResourceLoader::LoadEnemyController(resource, [this, alive = Token(), thisLoad, enemyId, species, resource, scale,
                                                   isBoss](const EnemyTemplate& loaded) {
        // The token has to be tested first: loadGeneration_ is a member and may not be read once
        // the manager is gone.
        if (alive.expired() || thisLoad != loadGeneration_) return;
        enemyController_ = std::make_shared<EnemyController>(enemyId, species, resource, scale, isBoss);
        // The callback is only handed a reference, so the controller gets a copy of its own to
        // keep.
        enemyController_->SetLoaded(std::make_shared<const EnemyTemplate>(loaded));
        PresentLoadedEnemy(GameManager::Instance().PlayerInfo().EnemyLv(), [this] { Die(); });
    });
}

// Needs enemyController_ to be set already. The delay and the watch are tied to the model and not
// to the manager, so the reset in the next load ends them together with the enemy they served.
void EnemyManager::PresentLoadedEnemy(int shownLv, std::function<void()> onDead) {
    EnemyController& model = *enemyController_;
    if (CurrentEnemyData* current = BattleModel::Instance().GetCurrentEnemyData()) {
        if (overlay_ != nullptr) overlay_->CreateEnemyInfo(shownLv, *current);
    }
    auto& frames = Runtime::Current().Frames();
    frames.Delay(model, DURATION_TO_READY, [] {
        if (CurrentEnemyData* current = BattleModel::Instance().GetCurrentEnemyData()) current->SetReady();
    });
    // The probe looks the enemy up on each call and keeps no pointer, because AfterDeath puts the
    // next enemy into BattleModel while the old model and this watch still exist.
    frames.Watch<int>(
        model,
        [] {
            const CurrentEnemyData* current = BattleModel::Instance().GetCurrentEnemyData();
            return current != nullptr ? current->Hp() : 0;
        },
        [this, onDead = std::move(onDead)](const int& hp) {
            const CurrentEnemyData* current = BattleModel::Instance().GetCurrentEnemyData();
            if (overlay_ != nullptr && current != nullptr) overlay_->UpdateEnemyInfoGauge(current->HpRate(), hp <= 0);
            if (hp <= 0 && onDead) onDead();
        });
}

// Adds up the buffs of both characters and applies them to exp alone, then applies the
// experience-up rate to exp and gold. Exp 1000 with buffs of 10 and 20 gives 1300 before the rate.
// Nothing is paid here; with no current enemy the reward is all zeros.
EnemyManager::Reward EnemyManager::ComputeReward() const {
    Reward reward;
    BattleModel& model = BattleModel::Instance();
    const CurrentEnemyData* enemy = model.GetCurrentEnemyData();
    if (enemy == nullptr) return reward;
    int exp = enemy->Exp();
    int gold = enemy->Gold();
    int buff = 0;
    for (int number : {1, 2}) {
        if (const BattleCharaData* view = model.GetCurrentBattleCharaData(number)) buff += view->GetCharaExpUpBuff();
    }
    // Wide: large rewards with large buffs must not wrap before the cap.
    if (buff > 0) exp = static_cast<int>(std::min<int64_t>(exp + static_cast<int64_t>(buff) * exp / 100, INT32_MAX));
    const auto& player = GameManager::Instance().PlayerInfo();
    reward.isExpUp = player.IsWithInExpUpTime();
    if (reward.isExpUp) {
        // Widened again, since a value already at the cap would overflow when multiplied.
        exp = static_cast<int>(
            std::min<int64_t>(static_cast<int64_t>(exp) * Define::PRESENTBOX_BONUS_EFFECT_RATE, INT32_MAX));
        gold = static_cast<int>(
            std::min<int64_t>(static_cast<int64_t>(gold) * Define::PRESENTBOX_BONUS_EFFECT_RATE, INT32_MAX));
    }
    reward.exp = exp;
    reward.gold = gold;
    // The row must still be that of the fallen enemy, so the reward has to be computed before
    // AfterDeath replaces it. It is null in a suppression fight, which then gives no crystals.
    if (currentEnemyEncountMaster_ != nullptr && currentEnemyEncountMaster_->IsBoss()) {
        reward.crystal =
            Define::BOSS_DEFEAT_CRYSTAL_COUNT * (reward.isExpUp ? Define::PRESENTBOX_BONUS_EFFECT_RATE : 1);
    }
    return reward;
}

void EnemyManager::Die() {
    // Rewards first, before any presentation: a pause during the death loses nothing.
    const Reward reward = ComputeReward();
    auto& player = GameManager::Instance().PlayerInfo();
    player.IncreaseExp(reward.exp);
    player.IncreaseGold(reward.gold);
    player.IncreaseCrystal(reward.crystal);
    ++defeatedCount_;
    // Crystals come from bosses alone in ComputeReward, so they serve as the boss test here.
    if (reward.crystal > 0) ++defeatedBossCount_;
    HeaderManager::Instance().Refresh();

    // With no model there is no animation to wait for, and the ladder moves on at once.
    if (enemyController_ == nullptr) {
        AfterDeath();
        return;
    }
    // The sound comes with the drop label, once the death has played.
    enemyController_->PlayDeath([this, reward] {
        SoundEffectManager::Instance().PlayEnemyDefeatedSound();
        if (overlay_ != nullptr) overlay_->ShowDrop(reward.exp, reward.gold, reward.crystal, reward.isExpUp);
        // Tied to the manager, as the step must not depend on the model. The 2.5 seconds start
        // with the fade and outlast its 0.6 seconds.
        Runtime::Current().Frames().Delay(*this, NEXT_ENEMY_DELAY, [this] { AfterDeath(); });
    });
}

void EnemyManager::SetSuppressionEnemyData() {
    const SuppressionEnemyData* boss = SuppressionBattleModel::Instance().GetSuppressionEnemyData();
    if (boss == nullptr || !boss->IsDataValid()) {
        Log::Get("battle").error("no suppression enemy {}", SuppressionBattleModel::Instance().SuppressionEnemyId());
        return;
    }
    // Null rows mark a fight off the ladder; LoadEnemy, ComputeReward and AfterDeath test for
    // them.
    currentEnemyEncountMaster_ = nullptr;
    currentEnemyLvMaster_ = nullptr;
    BattleModel::Instance().SetCurrentEnemyData(CurrentEnemyData(boss->Master()->EnemyId(), boss->Master()->Hp()));
    if (boss->HasInvalidElement()) {
        const int bossId = boss->Id();
        // The filter is held by the processor, so it captures the id and looks the boss up on each
        // call. Once that boss is no longer current, it lets every effect through.
        BattleLogicProcessor::Instance().SetValidEffectFilter([bossId](CommonLibrary::AttackEffectType effect) {
            const SuppressionEnemyData* current = SuppressionBattleModel::Instance().GetSuppressionEnemyData();
            return current == nullptr || current->Id() != bossId || current->IsValidElement(effect);
        });
    } else {
        // A filter set for an earlier boss would otherwise go on applying to this one.
        BattleLogicProcessor::Instance().ClearValidEffectFilter();
    }
}

void EnemyManager::LoadSuppressionEnemy() {
    enemyController_.reset();
    const int thisLoad = ++loadGeneration_;
    const SuppressionEnemyData* boss = SuppressionBattleModel::Instance().GetSuppressionEnemyData();
    if (boss == nullptr || !boss->IsDataValid() || BattleModel::Instance().GetCurrentEnemyData() == nullptr) return;
    // Copied out now because the callback runs on a later frame and should not rely on the boss
    // record still being there.
    const int enemyId = boss->EnemyMaster()->Id();
    const int species = boss->EnemyMaster()->Species();
    const std::string resource = boss->EnemyMaster()->ResourceName();
    const float scale = boss->Master()->Scale();
    const int recommendLv = boss->Master()->RecommendLv();

    ResourceLoader::LoadEnemyController(resource, [this, alive = Token(), thisLoad, enemyId, species, resource, scale,
                                                   recommendLv](const EnemyTemplate& loaded) {
        if (alive.expired() || thisLoad != loadGeneration_) return;
        enemyController_ = std::make_shared<EnemyController>(enemyId, species, resource, scale, true);
        enemyController_->SetLoaded(std::make_shared<const EnemyTemplate>(loaded));
        PresentLoadedEnemy(recommendLv, [this] {
            // Hit points that reach 0 after the limit do not count as a win, and the fight is not
            // marked as over here.
            if (SuppressionBattleModel::Instance().IsWithInTimeLimit()) SetSuppressionEnemyDie();
        });
    });
}

// One of three endings, with SetSuppressionTimeOver and LeaveSuppression, that test and set the
// same flag. The first one wins: time running out during the death animation changes nothing, and
// the reward is not granted twice.
void EnemyManager::SetSuppressionEnemyDie() {
    if (suppressionFightOver_) return;
    suppressionFightOver_ = true;
    auto finish = [this] {
        SoundEffectManager::Instance().PlayEnemyDefeatedSound();
        auto after = [this] {
            // The win is counted before the reward step because that step saves at once, so the
            // count and the items go into the same save.
            CommonLibrary::GameManager::Instance().IncrementSuppressionBeatCount(
                SuppressionBattleModel::Instance().SuppressionEnemyId());
            CommonLibrary::StatisticsRecorder::Instance().SuppressionWon();
            GetSuppressionRewardItemAndReturn(true);
        };
        if (overlay_ != nullptr) {
            overlay_->ShowSuppressionEnemyDied(after);
        } else {
            after();
        }
    };
    if (enemyController_ == nullptr) {
        finish();
        return;
    }
    enemyController_->PlayDeath(finish);
}

void EnemyManager::SetSuppressionTimeOver() {
    if (suppressionFightOver_) return;
    suppressionFightOver_ = true;
    GetSuppressionRewardItemAndReturn(false);
}

void EnemyManager::LeaveSuppression() {
    if (suppressionFightOver_) return;
    // Set before the fade begins, so a kill or a time-over during it cannot start the reward
    // sequence.
    suppressionFightOver_ = true;
    MoveToNormalBattle();
}

void EnemyManager::GetSuppressionRewardItemAndReturn(bool beated) {
    auto& popups = PopupManager::Instance();
    if (popups.HasActivePopup()) popups.HideAll();
    const CurrentEnemyData* boss = BattleModel::Instance().GetCurrentEnemyData();
    // A win always pays. A loss pays only when less than half of the hit points remain: a rate of
    // 0.49 pays, exactly 0.5 does not. GetRewardItemList is told which case it was.
    const bool paid = beated || (boss != nullptr && boss->HpRate() < 0.5f);
    std::vector<CommonLibrary::GottenItemData> rewards;
    if (paid) rewards = SuppressionBattleModel::Instance().GetRewardItemList(beated);
    auto& game = CommonLibrary::GameManager::Instance();
    for (const auto& item : rewards) game.AddItemOwnData(item.ItemId(), item.Quantity());
    // The win and its items reach the file now: the fight is over, whatever happens to the game next.
    game.SaveDataImmediately();
    HeaderManager::Instance().Refresh();

    Runtime::Current().Frames().Delay(*this, NEXT_ENEMY_DELAY, [this, beated, rewards] {
        // Captures the rewards but not this, and MoveToNormalBattle is static, so closing the
        // pop-up does not need the manager.
        auto showResult = [rewards] {
            PopupManager::Instance().SuppressionResultItemListPopupController().SetUp(rewards,
                                                                                      [] { MoveToNormalBattle(); });
        };
        if (overlay_ != nullptr) {
            overlay_->ShowSuppressionResult(beated, showResult);
        } else {
            showResult();
        }
    });
}

void EnemyManager::MoveToNormalBattle() {
    auto& transition = TransitionManager::Instance();
    // A second call during a fade does nothing, so the scene is not loaded twice.
    if (transition.IsFading()) return;
    transition.FadeOut([] {
        // The suppression state is cleared before the scene loads, because Initialize asks that
        // model which kind of fight to set up.
        SuppressionBattleModel::Instance().Release();
        SuppressionHeaderManager::Instance().Remove();
        BattleLogicProcessor::Instance().ClearValidEffectFilter();
        PopupManager::Instance().ClearAll();
        Scene::SceneManager::Instance().LoadScene(
            std::string(CommonLibrary::Define::SCENE_NAME_BATTLE), Scene::LoadMode::Single,
            [] { CommonLibrary::GameManager::Instance().PlayerInfo().RestoreNormalBattleChara(); });
    });
}

// Called after the step to the next enemy, so enemyLv belongs to the enemy coming on. That is why
// level 11 reports the boss as beaten.
void EnemyManager::SendTutorialEvent(int enemyLv) {
    // Null when there is no overlay or it is another kind; the buttons are then left alone, but
    // the events are still sent.
    auto* ui = dynamic_cast<BattleUIManager*>(overlay_);
    switch (enemyLv) {
        case 2:
            if (ui != nullptr) ui->EnableFooterButtons(true, false, false, false, false);
            TutorialManager::SendEvent("SecondBattle");
            break;
        case 6:
            TutorialManager::SendEvent("SixthBattle");
            break;
        case 7:
            if (ui != nullptr) ui->EnableSkillButtons(true, false);
            TutorialManager::SendEvent("SeventhBattle");
            break;
        case 10:
            if (ui != nullptr) ui->EnableSkillButtons(false, true);
            TutorialManager::SendEvent("TenthBattle");
            break;
        case 11:
            if (ui != nullptr) ui->EnableFooterButtons(true, true, true, true, true);
            HeaderManager::Instance().SetAsTutorialEnd();
            TutorialManager::SendEvent("BossBeated");
            break;
        default:
            break;
    }
}

// The order matters: the achievement check and the statistics read the level and row of the fallen
// enemy, so they come before GoOnToNextEnemy. SetCurrentEnemyData then reads the new position and
// refills the recorded hit points, so the save further down already holds the next enemy.
void EnemyManager::AfterDeath() {
    auto& game = GameManager::Instance();
    CommonLibrary::AchievementManager::Instance().CheckEnemyDefeatCount(game.PlayerInfo().EnemyLv());
    CommonLibrary::StatisticsRecorder::Instance().EnemyDefeated(
        game.PlayerInfo().EnemyLv(), currentEnemyEncountMaster_ != nullptr && currentEnemyEncountMaster_->IsBoss());
    game.PlayerInfo().GoOnToNextEnemy();
    SetCurrentEnemyData(true);
    if (TutorialManager::IsValid()) SendTutorialEvent(game.PlayerInfo().EnemyLv());
    // Random music changes every fifty levels.
    const auto& player = game.PlayerInfo();
    if (player.EnemyLv() % CommonLibrary::Define::RANDOM_BGM_CHANGE_ENEMY_LV == 0 && player.IsPlayingBgmRandom()) {
        CommonLibrary::BgmManager::Instance().PlayBgm(0);
    }
    // Not while a pop-up is open: the player may be in the middle of a choice it saves itself.
    // The tutorial saves after its own steps.
    if (!TutorialManager::IsValid() && !PopupManager::Instance().HasActivePopup()) game.SaveData();
    // The row now describes the enemy coming on. For a boss, loading waits until the overlay has
    // finished its appearance; without an overlay it loads directly.
    if (currentEnemyEncountMaster_ != nullptr && currentEnemyEncountMaster_->IsBoss() && overlay_ != nullptr) {
        SoundEffectManager::Instance().PlayBossAppearedSound();
        overlay_->ShowBossAppearance([this] { LoadEnemy(); });
        return;
    }
    LoadEnemy();
}

}  // namespace Velmora
