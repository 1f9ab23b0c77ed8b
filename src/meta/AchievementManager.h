#pragma once
// The achievements: one view per table row, the check operations the game's events report to, and
// the listener that hears of each batch of newly reached achievements (the header's toasts).
//
// A check looks only at achievements of its own condition that are open and not yet reached, taken
// before it reaches any: an achievement whose prerequisite is reached by this very check waits for the
// next report.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "core/Enumerations.h"
#include "meta/AchievementData.h"

namespace CommonLibrary {

class AchievementManager {
public:
    using AchievedListener = std::function<void(const std::vector<AchievementData*>& batch)>;

    // Created on first use; builds its views of the achievement table then.
    static AchievementManager& Instance();
    AchievementManager();

    // Valid achievements for the list: claimable first, then open ones, then claimed ones, each group
    // by orderNo.
    std::vector<AchievementData*> AchievementList();
    // Every view, in table order (open to the player or not).
    std::vector<AchievementData>& AllAchievements() { return achievementList_; }
    AchievementData* GetAchievementDataById(int id);
    // Anything reached whose reward waits to be claimed.
    bool HasUnObtainedAchievement() const;
    // Re-reads every view's record (after the saved records were replaced as a whole).
    void RefreshAll();

    // Claims a reached achievement's reward: grants it and marks the achievement obtained. A reward
    // type the game does not know grants nothing, and the achievement is obtained all the same.
    // False (and nothing changes) unless it was reached and not yet claimed.
    bool ObtainReward(AchievementData& data);

    void SetOnAchieved(AchievedListener listener) { onAchieved_ = std::move(listener); }

    void CheckEnemyDefeatCount(int enemyDefeatCount);
    void CheckBattleCharaLv(int charaId, int lv, int reviveCount);
    void CheckBattleCharaSkillLv(int charaId, int skillLv);
    void CheckBattleCharaSpecialSkillLv(int charaId, int specialSkillLv);
    void CheckSupportCharaLv(int charaId, int lv);
    void CheckBattleCharaCount(int battleCharaCount);
    void CheckSupportCharaCount(int supportCharaCount);
    void CheckTakeGacha();
    void CheckToToExpedition();
    void CheckPurchaseItem();
    void CheckSetSupportChara();
    void CheckReleaseSeal();
    void CheckBelongingsLvUp();
    void CheckAwakening();
    void CheckBackUp(int backUpCount);
    void CheckBeatSuppressionEnemy(int suppressionEnemyId, int beatCount);
    void CheckTotalPlayMinutes(int totalPlayMinutes);

private:
    // Reaches every candidate of `type` that `passes` accepts and hands the batch to the listener.
    void Check(AchievementConditionType type, const std::function<bool(const AchievementData&)>& passes);
    // The value rule, and for reports about a character or a boss the sub-condition: `id` must equal
    // subConditionValue when that is not 0.
    void CheckValue(AchievementConditionType type, int value, std::optional<int> id);
    void CheckOnce(AchievementConditionType type);

    std::vector<AchievementData> achievementList_;
    std::vector<int> tableIds_;  // the table's ids, sorted: asked every frame by the header's badge
    // How many reached achievements at the front of the records are known to be claimed, in the
    // records' generation: claimed ones stay claimed until the records are replaced.
    mutable uint64_t claimedGeneration_ = 0;
    mutable size_t claimedPrefix_ = 0;
    AchievedListener onAchieved_;
};

}  // namespace CommonLibrary
