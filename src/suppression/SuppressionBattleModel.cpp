/*
 * Holds the state of the current suppression fight and works out its rewards.
 * SetSuppressionEnemyData opens the fight, the battle controller counts the time down, and Release
 * closes it. A suppression id above zero is what marks the mode as active.
 */
#include "suppression/SuppressionBattleModel.h"

#include "master/MasterDataManager.h"
#include "platform/Runtime.h"

namespace Velmora {

namespace {
constexpr int kRareRarity = 4;
}

SuppressionBattleModel& SuppressionBattleModel::Instance() {
    return Runtime::Current().Singleton<SuppressionBattleModel>();
}

std::string SuppressionBattleModel::EnemyName() const {
    if (!IsSuppressionBattle() || !suppressionEnemyData_ || suppressionEnemyData_->EnemyMaster() == nullptr) return {};
    return suppressionEnemyData_->EnemyMaster()->Name();
}

void SuppressionBattleModel::SetSuppressionEnemyData(int suppressionEnemyId) {
    suppressionEnemyId_ = suppressionEnemyId;
    suppressionEnemyData_.emplace(suppressionEnemyId);
    // A boss without a table row gets 0 seconds, which counts as outside the time limit, so the
    // countdown never starts.
    restTime_ = suppressionEnemyData_->Master() != nullptr ? suppressionEnemyData_->Master()->TimeLimit() : 0;
    isRestTimeCountDownStopped_ = false;
}

// There is no lower bound here; the countdown checks that time is left before it calls.
void SuppressionBattleModel::DecreaseRestTimeSecond() { --restTime_; }

std::vector<CommonLibrary::GottenItemData> SuppressionBattleModel::GetRewardItemList(bool beated) const {
    return GetRewardItemList(beated, Runtime::Current().Random());
}

// Takes the random source as a parameter, so a caller can supply its own sequence.
std::vector<CommonLibrary::GottenItemData> SuppressionBattleModel::GetRewardItemList(bool beated,
                                                                                    RandomSource& random) const {
    std::vector<CommonLibrary::GottenItemData> list;
    if (!suppressionEnemyData_) return list;
    const auto& tables = Master::MasterDataManager::Instance();
    for (const auto* row : suppressionEnemyData_->RewardList()) {
        const auto* item = tables.GetItemMasterById(row->ItemId());
        // Rare rows are skipped before the draw and so use up no random number. An item missing
        // from the item table is not treated as rare.
        if (!beated && item != nullptr && item->Rarity() >= kRareRarity) continue;
        const int r = random.Range(0, 100);
        // Integer division rounds down: 25 percent becomes 12 for a boss that was not beaten.
        const int threshold = beated ? row->Percent() : row->Percent() / 2;
        if (r <= threshold) list.emplace_back(row->ItemId(), row->Quantity());
    }
    return list;
}

void SuppressionBattleModel::Release() {
    suppressionEnemyId_ = 0;
    suppressionEnemyData_.reset();
    restTime_ = 0;
    isRestTimeCountDownStopped_ = false;
}

}  // namespace Velmora
