#pragma once
// The master tables the battle reads. In the game these are always the built-in tables; a test can
// put small tables of its own in their place for the life of its runtime.
#include "master/MasterDataManager.h"

namespace Velmora {

class BattleMasterData {
public:
    static BattleMasterData& Instance();
    static const Master::MasterDataManager& Get() { return Instance().Tables(); }

    const Master::MasterDataManager& Tables() const;
    // The tables must outlive the runtime.
    void Use(const Master::MasterDataManager& tables) { tables_ = &tables; }

private:
    const Master::MasterDataManager* tables_ = nullptr;
};

}  // namespace Velmora
