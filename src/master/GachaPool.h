#pragma once
// The summoning pool's two rules, apart from the player's records so the data report can use them:
// which rows are in the pool, and which row a draw r picks from the pool's running sum of weights.
#include <cstdint>
#include <vector>

#include "master/GachaMaster.h"

namespace Velmora::Master {

class GachaPool {
public:
    static constexpr int kAlways = 1;     // GachaAppearanceType::Always
    static constexpr int kIfYouHave = 2;  // GachaAppearanceType::IfYouHave

    // A row is in the pool when it has weight, is not barred (an evolved support character) and
    // appears always, or only once the player owns that character.
    static bool Admits(const GachaMaster::Param& row, bool isOwned, bool isInvalid);
    static int64_t TotalWeight(const std::vector<const GachaMaster::Param*>& pool);
    // The first row whose running sum of weights exceeds r (0 <= r < total); nullptr when r is out
    // of that range.
    static const GachaMaster::Param* Pick(const std::vector<const GachaMaster::Param*>& pool, int64_t r);
};

}  // namespace Velmora::Master
