#pragma once
// The draw of the summoning screen: the pool as the player's records make it, and one weighted draw
// from it. Reads the records, never changes them; the caller spends and adds.
#include <vector>

#include "core/Enumerations.h"
#include "master/GachaMaster.h"

namespace Velmora {

struct GachaResult {
    CommonLibrary::CharaType CharaType = CommonLibrary::CharaType::BattleChara;
    int CharaId = 0;  // 0: nothing could be drawn (an empty pool)
    bool IsOwned = false;
    int BeforeLimitBreakCount = 0;
};

class GachaProcessor {
public:
    // The character every game draws first.
    static constexpr int kFirstDrawBattleCharaId = 3;

    // The rows of the pool, in table order; computed afresh on every call.
    static std::vector<const Master::GachaMaster::Param*> GetValidCharaList();
    // One draw. A game that does not own battle character 3 yet draws it, without a random number.
    static GachaResult DoGacha();
    // The result for a chosen character, from its current record.
    static GachaResult GetGachaResultByCharaInfo(int charaId, CommonLibrary::CharaType charaType);
};

}  // namespace Velmora
