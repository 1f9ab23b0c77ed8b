#pragma once
// The enemy ladder on the battle screen: builds the current enemy from the player record, loads its
// model, watches its hit points and runs its death with the rewards and the step to the next enemy.
#include <functional>
#include <memory>

#include "battle/BattleOverlay.h"
#include "battle/EnemyController.h"
#include "master/EnemyEncountMaster.h"
#include "master/EnemyLvMaster.h"
#include "platform/Owner.h"

namespace Velmora {

class EnemyManager : public Owner {
public:
    static constexpr double DURATION_TO_READY = 1.0;
    static constexpr double NEXT_ENEMY_DELAY = 2.5;

    explicit EnemyManager(BattleOverlay* overlay = nullptr) : overlay_(overlay) {}

    void Initialize();
    void SetCurrentEnemyData(bool isNext);
    void LoadEnemy();
    void Die();

    // A suppression fight: the boss of the suppression model instead of the ladder.
    void SetSuppressionEnemyData();
    void LoadSuppressionEnemy();
    void SetSuppressionEnemyDie();
    void SetSuppressionTimeOver();
    // The player left: no reward, straight back to the normal battle.
    void LeaveSuppression();
    // Grants the rewards at once, plays the success or failure effect, then shows the result pop-up
    // whose close button returns to the normal battle.
    void GetSuppressionRewardItemAndReturn(bool beated);
    // Back to the ladder with the normal pair and the enemy's stored hit points.
    static void MoveToNormalBattle();
    bool IsSuppressionFightOver() const { return suppressionFightOver_; }

    EnemyController* Controller() const { return enemyController_.get(); }
    const Master::EnemyEncountMaster::Param* CurrentEnemyEncountMaster() const { return currentEnemyEncountMaster_; }
    const Master::EnemyLvMaster::Param* CurrentEnemyLvMaster() const { return currentEnemyLvMaster_; }
    int DefeatedCount() const { return defeatedCount_; }
    int DefeatedBossCount() const { return defeatedBossCount_; }

    // The rewards of a defeat before any cap: exp raised by the support buffs, then doubled with gold
    // during the experience-up time; crystals for a boss.
    struct Reward {
        int exp = 0;
        int gold = 0;
        int crystal = 0;
        bool isExpUp = false;
    };
    Reward ComputeReward() const;

private:
    void AfterDeath();
    // The loaded model's information bar (showing `shownLv`), its ready delay and the watch of its
    // hit points, which updates the bar and calls onDead at 0.
    void PresentLoadedEnemy(int shownLv, std::function<void()> onDead);
    // The tutorial's events of the ladder's first levels, with the buttons each one hands out.
    void SendTutorialEvent(int enemyLv);

    BattleOverlay* overlay_;
    std::shared_ptr<EnemyController> enemyController_;
    const Master::EnemyEncountMaster::Param* currentEnemyEncountMaster_ = nullptr;
    const Master::EnemyLvMaster::Param* currentEnemyLvMaster_ = nullptr;
    int loadGeneration_ = 0;
    int defeatedCount_ = 0;
    int defeatedBossCount_ = 0;
    bool suppressionFightOver_ = false;
};

}  // namespace Velmora
