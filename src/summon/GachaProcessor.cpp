/*
 * Filters the summoning table by what the player owns, draws one row by weight and describes the
 * character as it stood before the summon. DoGacha runs the chain of pool, total weight, random
 * number, pick and result, while a character chosen by the player enters directly at
 * GetGachaResultByCharaInfo. Nothing is kept between calls, so each draw sees the records of that
 * moment.
 */
#include "summon/GachaProcessor.h"

#include <limits>

#include "core/GameManager.h"
#include "master/GachaPool.h"
#include "master/MasterDataManager.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace Velmora {

using CommonLibrary::CharaType;
using CommonLibrary::GameManager;

std::vector<const Master::GachaMaster::Param*> GachaProcessor::GetValidCharaList() {
    auto& game = GameManager::Instance();
    std::vector<const Master::GachaMaster::Param*> pool;
    // row has to stay a reference: its address goes into the pool, and a copy would be gone after
    // the iteration.
    for (const auto& row : Master::MasterDataManager::Instance().GachaMaster().param) {
        const auto type = static_cast<CharaType>(row.CharaType());
        if (Master::GachaPool::Admits(row, game.HasChara(type, row.CharaId()),
                                      game.IsInvalidForGacha(type, row.CharaId()))) {
            pool.push_back(&row);
        }
    }
    return pool;
}

GachaResult GachaProcessor::DoGacha() {
    if (!GameManager::Instance().HasChara(CharaType::BattleChara, kFirstDrawBattleCharaId)) {
        return {CharaType::BattleChara, kFirstDrawBattleCharaId, false, 0};
    }
    const auto pool = GetValidCharaList();
    const int64_t total = Master::GachaPool::TotalWeight(pool);
    // A total of zero or less leaves nothing to draw, and one above the int range would not
    // survive the cast below. Both return the default result with CharaId 0.
    if (total <= 0 || total > std::numeric_limits<int>::max()) {
        Log::Get("summon").error("the summoning pool cannot be drawn from (total weight {})", total);
        return {};
    }
    const int r = Runtime::Current().Random().Range(0, static_cast<int>(total));
    const auto* row = Master::GachaPool::Pick(pool, r);
    if (row == nullptr) return {};
    return GetGachaResultByCharaInfo(row->CharaId(), static_cast<CharaType>(row->CharaType()));
}

// Must run before the summoned character is added to the records, or a new one would come back as
// owned. Without a record the result keeps IsOwned false and count 0.
GachaResult GachaProcessor::GetGachaResultByCharaInfo(int charaId, CharaType charaType) {
    auto& game = GameManager::Instance();
    GachaResult result{charaType, charaId, false, 0};
    if (charaType == CharaType::SupportChara) {
        if (const auto* owned = game.GetSupportCharaOwnDataById(charaId)) {
            result.IsOwned = true;
            result.BeforeLimitBreakCount = owned->LimitBreakCount();
        }
    } else if (const auto* owned = game.GetBattleCharaOwnDataById(charaId)) {
        result.IsOwned = true;
        result.BeforeLimitBreakCount = owned->LimitBreakCount();
    }
    return result;
}

}  // namespace Velmora
