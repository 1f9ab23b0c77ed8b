#pragma once
// The advertising facade: a primary and a fallback network behind one interface, three placements.
// The banner shows from start-up on; the interstitial shows when the coin bonus asks; ShowMovieAd plays
// a rewarded video and calls onCompleted only when the video has been watched through. When no video
// can be shown the global not-ready handler runs instead, when showing fails the global error handler;
// the caller then does nothing more. The boot screen installs the two handlers once.
//
// The primary network's ads are loaded one at a time and loaded again after each show; a failed load
// is not retried, and from then on its requests go to the fallback network, which keeps its placements
// loaded (again a second after a show, a minute after a failure). On the desktop both networks are
// local cards (LocalAdUnit); config.toml's [ads] table names their units and can make them fail.
//
// Each offer names its placement. A placement over its frequency caps (AdPlacement.h) is not offered
// at all: the game asks CanOffer before it shows the offer, and every ad shown is counted in the ledger.
#include <functional>
#include <memory>
#include <string>

#include "platform/DateTime.h"
#include "platform/Owner.h"
#include "services/AdFrequencyLedger.h"
#include "services/AdSettings.h"
#include "services/LocalBannerNetwork.h"
#include "services/LocalInterstitialNetwork.h"
#include "services/LocalRewardedVideoNetwork.h"

namespace Velmora {

// One advertising network: its three placements.
struct LocalAdNetwork {
    explicit LocalAdNetwork(const std::string& prefix)
        : rewarded(prefix + "RewardedVideo"), interstitial(prefix + "Interstitial"), banner(prefix + "Banner") {}
    void SetFailures(const AdFailures& failures) {
        rewarded.SetFailures(failures);
        interstitial.SetFailures(failures);
        banner.SetFailures(failures);
    }
    LocalRewardedVideoNetwork rewarded;
    LocalInterstitialNetwork interstitial;
    LocalBannerNetwork banner;
};

class AdManager {
public:
    // A failed fallback placement is loaded again this long after; a shown one this long after its show.
    static constexpr double kFallbackRetrySeconds = 60;
    static constexpr double kFallbackReloadSeconds = 1;

    static AdManager& Instance();
    AdManager();
    ~AdManager();

    // Replaces the machine's [ads] settings (tests, before Initialize).
    void Configure(const AdSettings& settings);
    const AdSettings& Settings() const { return settings_; }
    // Development builds request the primary network's test units.
    void SetDebugBuild(bool debug) { isDebugBuild_ = debug; }

    void Initialize(bool isATTAccepted, std::function<void()> onInitialized, std::function<void()> onMovieAdError,
                    std::function<void()> onMovieAdNotReady);
    bool IsInitialized() const { return initialized_; }
    bool IsFallbackInitialized() const { return fallbackInitialized_; }

    // Whether the placement's caps let it offer an ad now (the ads themselves may still not be loaded).
    bool CanOffer(AdPlacement placement);
    int ShownToday(AdPlacement placement);

    void ShowMovieAd(AdPlacement placement, std::function<void()> onCompleted);
    // Shows nothing once the interstitial's daily limit is reached.
    void ShowInterstitial();

    bool IsMovieAdShowing() const { return isMovieAdShowing_; }
    bool IsInterstitialShowing() const { return isInterstitialShowing_; }
    // Any advertisement on screen, the fallback network's too (they do not mark themselves as the
    // primary's shows do, but the sound falls silent for every one).
    bool IsAdShowing() const { return IsMovieAdShowing() || IsInterstitialShowing() || isFallbackShowing_; }
    bool IsInterstitialAvailable() const;

    LocalRewardedVideoNetwork& RewardedNetwork() { return primary_.rewarded; }
    LocalAdNetwork& Primary() { return primary_; }
    LocalAdNetwork& Fallback() { return fallback_; }
    // The consent the fallback network was handed before its start ("gdpr" → "consent"), if any.
    const std::string& FallbackConsent() const { return fallbackConsent_; }

private:
    const AdSettings::Units& PrimaryUnits() const;
    void RequestBanner();
    void RefreshMovieAd();
    void RefreshInterstitial();
    void StartFallback(bool isATTAccepted);
    void LoadFallbackRewarded(double delaySeconds);
    void LoadFallbackInterstitial(double delaySeconds);
    void RunError();

    AdSettings settings_;
    AdFrequencyLedger ledger_;
    LocalAdNetwork primary_;
    LocalAdNetwork fallback_;
    std::function<void()> onMovieAdFinished_;
    std::function<void()> onMovieAdError_;
    std::function<void()> onMovieAdNotReady_;
    std::string fallbackConsent_;
    bool isDebugBuild_;
    bool initialized_ = false;
    bool fallbackInitialized_ = false;
    bool isMovieAdShowing_ = false;
    bool isInterstitialShowing_ = false;
    bool isFallbackShowing_ = false;
    DateTime nextInterstitialShowTime_;
    Owner owner_;
};

}  // namespace Velmora
