/*
 * Picks the battle's master tables at each call: those handed to Use(), or the shared
 * MasterDataManager when none were.
 */
#include "battle/BattleMasterData.h"

#include "platform/Runtime.h"

namespace Velmora {

BattleMasterData& BattleMasterData::Instance() { return Runtime::Current().Singleton<BattleMasterData>(); }

const Master::MasterDataManager& BattleMasterData::Tables() const {
    return tables_ != nullptr ? *tables_ : Master::MasterDataManager::Instance();
}

}  // namespace Velmora
