#pragma once
// What an expedition brings back: the tier roll from the character's advantage, luck and buffs, two
// fixed finds from the place's common items, and bonus rolls up to the tier's rarity. Computed when
// the player collects it; changes no record.
#include <array>
#include <string>
#include <vector>

#include "battle/BattleCharaData.h"
#include "battle/GottenItemData.h"
#include "core/Enumerations.h"
#include "platform/Random.h"

namespace Velmora {

struct ExpeditionResultData {
    CommonLibrary::ExpeditionResultType ResultType = CommonLibrary::ExpeditionResultType::Normal;
    // In the order obtained; the same item may appear more than once.
    std::vector<CommonLibrary::GottenItemData> GottenItemList;
    std::string DebugString;
};

class ExpeditionProcessor {
public:
    // Items of this rarity and above never come from the fixed slots.
    static constexpr int kRareRarity = 4;

    // Adds the character's own buffs to `battleChara` first; draws from the game's random source.
    static ExpeditionResultData GetExpeditionResult(int expeditionPlaceId, BattleCharaData& battleChara);
    static ExpeditionResultData GetExpeditionResult(int expeditionPlaceId, BattleCharaData& battleChara,
                                                    RandomSource& random);

    // The three tier chances of a character whose buffs are already in its view.
    static std::array<int, 3> GetTierPercents(int expeditionPlaceId, const BattleCharaData& battleChara);
    // Every entry is rolled; a success at entry k makes the tier k + 1, a later success overrides it.
    static CommonLibrary::ExpeditionResultType RollTier(const std::array<int, 3>& percents, RandomSource& random);
    static int MaxRarity(CommonLibrary::ExpeditionResultType resultType);

    // Expeditions whose time ran out while the game was closed wait for the player as finished.
    static void FinishEndedExpeditions();
};

}  // namespace Velmora
