#pragma once
// The built-in tables with a small achievement table of the test's own, so a test can name every row.
#include <vector>

#include "master/MasterDataLoader.h"
#include "master/MasterDataManager.h"
#include "support/HeadlessTest.h"

namespace Velmora::Testing {

struct AchievementRow {
    int id, triggerId, condition, value, sub;
    int rewardType = 1, rewardId = 1, rewardQuantity = 100, orderNo = 0;
};

inline Master::AchievementMaster::Param MakeAchievement(const AchievementRow& r) {
    Master::AchievementMaster::Param p;
    p.SetId(r.id);
    p.SetTriggerId(r.triggerId);
    p.SetName(r.value ? "到達{0}" : "達成");
    p.SetDescription("説明");
    p.SetConditionId(r.condition);
    p.SetConditionValue(r.value);
    p.SetSubConditionValue(r.sub);
    p.SetRewardType(r.rewardType);
    p.SetRewardId(r.rewardId);
    p.SetRewardQuantity(r.rewardQuantity);
    p.SetOrderNo(r.orderNo ? r.orderNo : r.id);
    return p;
}

// Must run before anything asks for the achievements.
inline void UseAchievementTable(const std::vector<AchievementRow>& rows) {
    Master::MasterTables tables = Master::MasterDataLoader::Builtin();
    tables.achievementMaster.param.clear();
    for (const auto& r : rows) tables.achievementMaster.param.push_back(MakeAchievement(r));
    Master::MasterDataManager::ReplaceForTesting(std::move(tables));
}

}  // namespace Velmora::Testing
