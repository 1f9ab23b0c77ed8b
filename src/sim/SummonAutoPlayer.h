#pragma once
// The simulated player's summons and shopping, through the screens as a player does them: it summons
// whenever the crystals allow (ten at once when it can), spends a selection ticket on a character it
// lacks, buys what helps its fighting pair in the shop once per selection (and, once a day, with gold to
// spare and nothing left worth buying, watches a video for a new selection), and makes the exchange's
// worthwhile trades.
#include <cstdint>

#include "sim/AutoPlayerFeature.h"
#include "sim/UiFlow.h"
#include "sim/UiFlowSteps.h"

namespace Velmora::Sim {

class SummonAutoPlayer final : public AutoPlayerFeature {
public:
    std::string_view Name() const override { return "summon"; }
    Turn Step(AutoPlayContext& ctx) override;
    void Report(nlohmann::ordered_json& day) const override;

    int Summons() const { return summons_; }
    int Purchases() const { return purchases_; }
    int Trades() const { return trades_; }
    int ShopRefreshVideos() const { return shopRefreshVideos_; }

private:
    void StartSummoning();
    void NextSummon(UiFlow& flow);
    void AfterSummon(UiFlow& flow);
    void StartShopping();
    void BuyInShop(UiFlow& flow);
    // After the selection is shopped: a new one for a video, when that is worth it today.
    bool RefreshShopForVideo(UiFlow& flow);
    void TradeInExchange(UiFlow& flow);
    // Whether a product is worth its price to this player now.
    static bool IsWorthBuying(int productType, int productId);
    static bool IsWorthTrading(int productType, int productId);
    static bool WantsSummon();
    bool WantsShopping() const;

    UiFlow flow_;
    UiAutomation* ui_ = nullptr;
    bool watchVideos_ = true;
    int64_t shopSelectionSeen_ = -1;  // the selection (by its renewal time) already shopped in
    int summons_ = 0;
    int purchases_ = 0;
    int trades_ = 0;
    int shopRefreshVideos_ = 0;
};

}  // namespace Velmora::Sim
