#pragma once
// Where the game offers an ad, and how often an ad network lets each place show one: a daily limit per
// placement (a calendar day of the player's clock) and a shortest time between two rewarded videos.
// The defaults are the usual caps of a network for an idle game: a handful of videos a day, each kind of
// offer a few times, never two videos within a minute. config.toml can set each one:
//
//   [ads]
//   min_interval_seconds = 60      # between two rewarded videos of any placement
//   [ads.daily_limit]              # per calendar day; 0 never offers the placement
//   exp_boost = 3                  # the present box: experience ×2 for a while
//   crystal = 2                    # the crystal pickup
//   skill_potion = 2               # the skill potion pickup
//   resume_reward = 2              # the welcome-back reward's second helping
//   expedition_return = 3          # an expedition brought home at once
//   shop_refresh = 2               # the shop's stock renewed early
//   interstitial = 10              # the card after a coin pickup
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace Velmora {

enum class AdPlacement { ExpBoost, Crystal, SkillPotion, ResumeReward, ExpeditionReturn, ShopRefresh, Interstitial };

inline constexpr size_t kAdPlacementCount = 7;
inline constexpr std::array<AdPlacement, kAdPlacementCount> kAdPlacements{
    AdPlacement::ExpBoost,         AdPlacement::Crystal,     AdPlacement::SkillPotion, AdPlacement::ResumeReward,
    AdPlacement::ExpeditionReturn, AdPlacement::ShopRefresh, AdPlacement::Interstitial};

// The placement's key in config.toml and in the ledger file.
std::string_view KeyOf(AdPlacement placement);
std::optional<AdPlacement> PlacementOfKey(std::string_view key);
inline constexpr size_t IndexOf(AdPlacement placement) { return static_cast<size_t>(placement); }

struct AdCaps {
    static constexpr int kMaxDailyLimit = 1000;
    static constexpr int kMaxIntervalSeconds = 24 * 60 * 60;

    std::array<int, kAdPlacementCount> dailyLimit{3, 2, 2, 2, 3, 2, 10};
    // Rewarded videos only; the interstitial keeps its own pacing after any ad.
    int minIntervalSeconds = 60;

    int DailyLimit(AdPlacement placement) const { return dailyLimit[IndexOf(placement)]; }
    // The rewarded placements' limits added up: the most videos a day can bring.
    int DailyVideoLimit() const;
};

}  // namespace Velmora
