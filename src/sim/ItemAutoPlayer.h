#pragma once
// The simulated player's battle items: when a boss has stood for a while and the pair's skills are
// still cooling down, it drinks a star drop from the header's item button (the big one when the wait
// is long, the small one otherwise).
#include <cstdint>

#include "sim/AutoPlayerFeature.h"
#include "sim/UiFlow.h"

namespace Velmora::Sim {

class ItemAutoPlayer final : public AutoPlayerFeature {
public:
    // A boss still standing after this long counts as slow to fall.
    static constexpr double kSlowBossSeconds = 20;

    std::string_view Name() const override { return "items"; }
    Turn Step(AutoPlayContext& ctx) override;
    void Report(nlohmann::ordered_json& day) const override;

    int PotionsUsed() const { return used_; }

private:
    // The potion worth drinking now, or 0.
    static int PotionToUse();

    UiFlow flow_;
    int enemySerial_ = -1;
    int64_t enemySince_ = 0;
    bool usedOnThisEnemy_ = false;
    int used_ = 0;
};

}  // namespace Velmora::Sim
