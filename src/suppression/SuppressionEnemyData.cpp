/*
 * Gathers what the tables and the player's records hold about one suppression boss. The
 * constructor looks up the boss row and from it the enemy row, and either may be missing; the
 * accessors then fall back to 0 instead of following a null pointer. The cool-down record stays
 * with GameManager and is fetched by id on each request.
 */
#include "suppression/SuppressionEnemyData.h"

#include <algorithm>

#include "core/GameManager.h"
#include "master/MasterDataManager.h"

namespace Velmora {

using namespace CommonLibrary;

SuppressionEnemyData::SuppressionEnemyData(int suppressionEnemyId)
    : id_(suppressionEnemyId),
      master_(Master::MasterDataManager::Instance().GetSuppressionEnemyMasterById(suppressionEnemyId)) {
    const auto& tables = Master::MasterDataManager::Instance();
    if (master_ != nullptr) enemyMaster_ = tables.GetEnemyMasterById(master_->EnemyId());
    rewardList_ = tables.GetSuppressionItemMasterListById(suppressionEnemyId);
    // Called only for its effect; the returned record is not needed here.
    GameManager::Instance().GetSuppressionInfoById(suppressionEnemyId);
}

// Hands out a changeable record from a const method, because the record belongs to GameManager and
// not to this object.
SuppressionInfo& SuppressionEnemyData::Info() const { return GameManager::Instance().GetSuppressionInfoById(id_); }

EnemySpeciesType SuppressionEnemyData::Species() const {
    return static_cast<EnemySpeciesType>(enemyMaster_ != nullptr ? enemyMaster_->Species() : 0);
}

EnemyElementType SuppressionEnemyData::Element() const {
    return static_cast<EnemyElementType>(enemyMaster_ != nullptr ? enemyMaster_->Element() : 0);
}

SuppressionEnemyGimmickType SuppressionEnemyData::GimmickType1() const {
    return static_cast<SuppressionEnemyGimmickType>(master_ != nullptr ? master_->GimmickId1() : 0);
}

SuppressionEnemyGimmickType SuppressionEnemyData::GimmickType2() const {
    return static_cast<SuppressionEnemyGimmickType>(master_ != nullptr ? master_->GimmickId2() : 0);
}

bool SuppressionEnemyData::HasCantUseItemGimmick() const {
    return GimmickType1() == SuppressionEnemyGimmickType::CantUseItem ||
           GimmickType2() == SuppressionEnemyGimmickType::CantUseItem;
}

// True means the boss is limited to the listed elements. The first entry decides: an empty list or
// {0} gives false, {2, 3} gives true.
bool SuppressionEnemyData::HasInvalidElement() const {
    return master_ != nullptr && !master_->ValidElements().empty() && master_->ValidElements().front() > 0;
}

// With {2, 3}, element 3 passes and 1 does not; without a limit everything passes. The early
// return also covers a missing boss row, so master_ can be used below.
bool SuppressionEnemyData::IsValidElement(AttackEffectType attackEffectType) const {
    if (!HasInvalidElement()) return true;
    const auto& valid = master_->ValidElements();
    return std::find(valid.begin(), valid.end(), static_cast<int>(attackEffectType)) != valid.end();
}

}  // namespace Velmora
