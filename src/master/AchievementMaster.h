#pragma once
// AchievementMaster: one achievement; key id.
#include <string>

#include "master/MasterTable.h"

namespace Velmora::Master {

// clang-format off
#define VELMORA_ACHIEVEMENT_MASTER_FIELDS(X) \
    X(int, id, Id) \
    X(int, triggerId, TriggerId) \
    X(std::string, name, Name) \
    X(std::string, description, Description) \
    X(int, conditionId, ConditionId) \
    X(int, conditionValue, ConditionValue) \
    X(int, subConditionValue, SubConditionValue) \
    X(int, rewardType, RewardType) \
    X(int, rewardId, RewardId) \
    X(int, rewardQuantity, RewardQuantity) \
    X(int, orderNo, OrderNo)
// clang-format on

VELMORA_MASTER_TABLE(AchievementMaster, VELMORA_ACHIEVEMENT_MASTER_FIELDS);

}  // namespace Velmora::Master
