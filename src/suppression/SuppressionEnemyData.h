#pragma once
// A suppression boss as the screens and the fight see it, built from its id: its cool-down record,
// its table row, the enemy it is and its reward rows.
#include <vector>

#include "core/Enumerations.h"
#include "core/SuppressionInfo.h"
#include "master/EnemyMaster.h"
#include "master/SuppressionEnemyMaster.h"
#include "master/SuppressionItemMaster.h"

namespace Velmora {

class SuppressionEnemyData {
public:
    // The record is created (not cooling down) on first lookup.
    explicit SuppressionEnemyData(int suppressionEnemyId);

    bool IsDataValid() const { return master_ != nullptr && enemyMaster_ != nullptr; }
    int Id() const { return id_; }
    CommonLibrary::SuppressionInfo& Info() const;
    const Master::SuppressionEnemyMaster::Param* Master() const { return master_; }
    const Master::EnemyMaster::Param* EnemyMaster() const { return enemyMaster_; }
    const std::vector<const Master::SuppressionItemMaster::Param*>& RewardList() const { return rewardList_; }

    CommonLibrary::EnemySpeciesType Species() const;
    CommonLibrary::EnemyElementType Element() const;
    CommonLibrary::SuppressionEnemyGimmickType GimmickType1() const;
    CommonLibrary::SuppressionEnemyGimmickType GimmickType2() const;
    bool HasCantUseItemGimmick() const;
    // Only some attack elements reach it.
    bool HasInvalidElement() const;
    bool IsValidElement(CommonLibrary::AttackEffectType attackEffectType) const;

private:
    int id_;
    const Master::SuppressionEnemyMaster::Param* master_;
    const Master::EnemyMaster::Param* enemyMaster_ = nullptr;
    std::vector<const Master::SuppressionItemMaster::Param*> rewardList_;
};

}  // namespace Velmora
