/*
 * Filters rows for a weighted draw and maps a number to a row. A draw for Pick lies below
 * TotalWeight of the same pool.
 */
#include "master/GachaPool.h"

namespace Velmora::Master {

bool GachaPool::Admits(const GachaMaster::Param& row, bool isOwned, bool isInvalid) {
    if (row.Weight() <= 0 || isInvalid) return false;
    if (row.AppearanceType() == kAlways) return true;
    return row.AppearanceType() == kIfYouHave && isOwned;
}

int64_t GachaPool::TotalWeight(const std::vector<const GachaMaster::Param*>& pool) {
    int64_t total = 0;
    for (const auto* row : pool) total += row->Weight();
    return total;
}

const GachaMaster::Param* GachaPool::Pick(const std::vector<const GachaMaster::Param*>& pool, int64_t r) {
    if (r < 0) return nullptr;
    int64_t sum = 0;
    for (const auto* row : pool) {
        sum += row->Weight();
        // Weights 10, 5 and 20 give r 0-9 the first row, 10-14 the second, 15-34 the third.
        if (sum > r) return row;
    }
    return nullptr;
}

}  // namespace Velmora::Master
