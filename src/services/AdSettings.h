#pragma once
// The advertising networks' ids and the faults a network can be told to show: the [ads] table of
// the machine's config.toml. On the desktop both networks are local, so the ids only name what is
// requested; the faults let a player or a test see every way an ad can go wrong:
//
//   [ads.primary]            # and [ads.fallback]
//   fail_load = true         # every ad the network loads fails to load
//   fail_show = true         # ads load, but fail when shown
//   not_ready = true         # the network never gets ready: no ad ever loads (the fallback never initialises)
//
// and how often each placement may show an ad (AdPlacement.h: min_interval_seconds, [ads.daily_limit]).
#include <filesystem>

#include <string>
#include <string_view>
#include <vector>

#include "services/AdPlacement.h"

namespace Velmora {

struct AdFailures {
    bool failLoad = false;
    bool failShow = false;
    bool notReady = false;
};

struct AdSettings {
    struct Units {
        std::string banner;
        std::string interstitial;
        std::string rewarded;
    };
    // The primary network: its app id, release units and the network's public test units.
    std::string primaryAppId = "velmora-local-app";
    Units primaryRelease{"velmora-banner", "velmora-interstitial", "velmora-rewarded"};
    Units primaryTest{"test-banner", "test-interstitial", "test-rewarded"};
    // Every primary request carries this keyword.
    std::string keyword = "fantasy-rpg";
    AdFailures primaryFailures;
    // The fallback network: its game id and placements.
    std::string fallbackGameId = "velmora-local-game";
    Units fallbackPlacements{"Banner", "Interstitial", "Rewarded"};
    AdFailures fallbackFailures;
    AdCaps caps;

    static AdSettings Load(const std::filesystem::path& file);
    // The [ads] table of a config.toml text over the defaults; problems are appended to `problems`.
    static AdSettings Parse(std::string_view text, std::vector<std::string>* problems = nullptr);
};

}  // namespace Velmora
