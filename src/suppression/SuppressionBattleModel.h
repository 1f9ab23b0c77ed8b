#pragma once
// The suppression fight in progress, kept across the screen loads of one fight: which boss, its
// remaining seconds and whether the countdown stands still for a skill. Never saved: a fight the game
// quits in the middle of counts as left.
#include <optional>
#include <string>
#include <vector>

#include "battle/GottenItemData.h"
#include "platform/Random.h"
#include "suppression/SuppressionEnemyData.h"

namespace Velmora {

class SuppressionBattleModel {
public:
    static SuppressionBattleModel& Instance();

    int SuppressionEnemyId() const { return suppressionEnemyId_; }
    bool IsSuppressionBattle() const { return suppressionEnemyId_ > 0; }
    const SuppressionEnemyData* GetSuppressionEnemyData() const {
        return suppressionEnemyData_ ? &*suppressionEnemyData_ : nullptr;
    }
    int RestTime() const { return restTime_; }
    bool IsWithInTimeLimit() const { return restTime_ > 0; }
    bool IsRestTimeCountDownStopped() const { return isRestTimeCountDownStopped_; }
    void SetRestTimeCountDownStopped(bool stopped) { isRestTimeCountDownStopped_ = stopped; }
    // The boss's name; empty outside a suppression battle.
    std::string EnemyName() const;

    // Starts the mode against this boss with its whole time limit.
    void SetSuppressionEnemyData(int suppressionEnemyId);
    void DecreaseRestTimeSecond();
    // The reward rows that pay out: rare ones (rarity 4 and above) only for a beaten boss, each with
    // its percent when beaten and half of it (integer) otherwise, a draw r of 0..99 paying when
    // r ≤ that threshold.
    std::vector<CommonLibrary::GottenItemData> GetRewardItemList(bool beated) const;
    std::vector<CommonLibrary::GottenItemData> GetRewardItemList(bool beated, RandomSource& random) const;
    void Release();

private:
    int suppressionEnemyId_ = 0;
    std::optional<SuppressionEnemyData> suppressionEnemyData_;
    int restTime_ = 0;
    bool isRestTimeCountDownStopped_ = false;
};

}  // namespace Velmora
