/*
 * Maps placements to their text keys and back, and adds up the daily limits of the rewarded ones.
 */
#include "services/AdPlacement.h"

namespace Velmora {

// The keys are stored in the ledger file and in config.toml, so changing one cuts existing files
// off from their placement.
std::string_view KeyOf(AdPlacement placement) {
    switch (placement) {
        case AdPlacement::ExpBoost: return "exp_boost";
        case AdPlacement::Crystal: return "crystal";
        case AdPlacement::SkillPotion: return "skill_potion";
        case AdPlacement::ResumeReward: return "resume_reward";
        case AdPlacement::ExpeditionReturn: return "expedition_return";
        case AdPlacement::ShopRefresh: return "shop_refresh";
        case AdPlacement::Interstitial: return "interstitial";
    }
    return "";
}

// Searches through KeyOf, so the two directions cannot disagree. The match is exact, including
// case.
std::optional<AdPlacement> PlacementOfKey(std::string_view key) {
    for (const AdPlacement placement : kAdPlacements) {
        if (KeyOf(placement) == key) return placement;
    }
    return std::nullopt;
}

int AdCaps::DailyVideoLimit() const {
    int total = 0;
    for (const AdPlacement placement : kAdPlacements) {
        // With the default caps this gives 3 + 2 + 2 + 2 + 3 + 2 = 14; the interstitial's 10 is
        // left out.
        if (placement != AdPlacement::Interstitial) total += DailyLimit(placement);
    }
    return total;
}

}  // namespace Velmora
