/*
 * Runs rewarded videos, interstitials and the banner over two networks, trying the primary first
 * and the fallback when the primary has nothing loaded. Work starts on the frame after Initialize:
 * the primary loads each kind of ad once, and the fallback starts its own loading loops. A show
 * passes a listener to the network; its callbacks clear the showing flags, pay the reward and load
 * the next ad. Shows that start are recorded in the ledger, which CanOffer later checks against
 * the caps. The load and show callbacks capture this manager, so it has to outlive them.
 */
#include "services/AdManager.h"

#include "core/Define.h"
#include "platform/Log.h"
#include "platform/Runtime.h"
#include "services/ConfigFile.h"

namespace Velmora {
namespace {

constexpr bool kDevelopmentBuild =
#ifdef NDEBUG
    false;
#else
    true;
#endif

}  // namespace

AdManager& AdManager::Instance() { return Runtime::Current().Singleton<AdManager>(); }

// isDebugBuild_ starts from the build type, and SetDebugBuild can change it before the units are
// requested.
AdManager::AdManager()
    : settings_(AdSettings::Load(ConfigFile::DefaultPath())),
      primary_(""),
      fallback_("Fallback"),
      isDebugBuild_(kDevelopmentBuild) {
    // settings_ already holds the loaded values; the call is needed to hand the failure switches
    // to both networks.
    Configure(settings_);
}

AdManager::~AdManager() = default;

// Only the failure switches are pushed to the networks here. Units, keyword and caps are read from
// settings_ at each request or check, so new values count from the next one, and ads already
// requested keep their old unit.
void AdManager::Configure(const AdSettings& settings) {
    settings_ = settings;
    primary_.SetFailures(settings_.primaryFailures);
    fallback_.SetFailures(settings_.fallbackFailures);
}

const AdSettings::Units& AdManager::PrimaryUnits() const {
    return isDebugBuild_ ? settings_.primaryTest : settings_.primaryRelease;
}

void AdManager::Initialize(bool isATTAccepted, std::function<void()> onInitialized,
                           std::function<void()> onMovieAdError, std::function<void()> onMovieAdNotReady) {
    onMovieAdError_ = std::move(onMovieAdError);
    onMovieAdNotReady_ = std::move(onMovieAdNotReady);
    // Until the next frame's callback sets this again, ShowMovieAd and ShowInterstitial pass over
    // the primary network.
    initialized_ = false;
    // The primary network initialises asynchronously; the local one is done by the next frame, and
    // whatever its status the ads are requested then.
    Runtime::Current().Frames().NextFrame(owner_, [this, onInitialized = std::move(onInitialized)] {
        // The callback runs before initialized_ is set, so code inside it still sees
        // IsInitialized() as false, and no primary ad has been requested yet.
        if (onInitialized) onInitialized();
        initialized_ = true;
        Log::Get("services").debug("primary ad network {} ready ({} units)", settings_.primaryAppId,
                                   isDebugBuild_ ? "test" : "release");
        RequestBanner();
        RefreshMovieAd();
        RefreshInterstitial();
    });
    // Does not wait for the primary: each network becomes usable through its own flag.
    StartFallback(isATTAccepted);
}

void AdManager::RequestBanner() {
    // The request is the unit and the keyword joined by "#"; with the default settings a
    // development build asks for "test-banner#fantasy-rpg".
    primary_.banner.Load(PrimaryUnits().banner + "#" + settings_.keyword, [this](bool loaded) {
        if (loaded) {
            primary_.banner.Show();
            return;
        }
        Log::Get("services").warn("banner failed to load; the fallback network's banner is asked for");
        if (!fallbackInitialized_) return;
        // A fallback banner that fails to load is let be.
        fallback_.banner.Load(settings_.fallbackPlacements.banner, [this](bool fallbackLoaded) {
            if (fallbackLoaded) fallback_.banner.Show();
        });
    });
}

void AdManager::RefreshMovieAd() {
    primary_.rewarded.Load(PrimaryUnits().rewarded + "#" + settings_.keyword, [this](bool loaded) {
        if (loaded) return;
        // Not retried: for the rest of the run rewarded videos come from the fallback network.
        isMovieAdShowing_ = false;
        Log::Get("services").warn("rewarded video failed to load");
        // The global error handler therefore also runs for a failed load, when no player has asked
        // for a video. It has to cope with being called at that moment.
        RunError();
    });
}

// Unlike a rewarded video, an interstitial that fails to load is silent: no handler runs, and
// ShowInterstitial turns to the fallback because nothing is loaded.
void AdManager::RefreshInterstitial() {
    primary_.interstitial.Load(PrimaryUnits().interstitial + "#" + settings_.keyword, [this](bool loaded) {
        if (!loaded) isInterstitialShowing_ = false;  // not retried
    });
}

void AdManager::StartFallback(bool isATTAccepted) {
    fallbackConsent_ = isATTAccepted ? "" : "false";
    // The consent is stored before this test, so it can be read even when the network does not
    // start. After the return fallbackInitialized_ stays false, which closes every fallback branch
    // in this class.
    if (settings_.fallbackFailures.notReady) {
        Log::Get("services").warn("fallback ad network {} did not start", settings_.fallbackGameId);
        return;
    }
    Runtime::Current().Frames().NextFrame(owner_, [this] {
        fallbackInitialized_ = true;
        LoadFallbackInterstitial(0);
        LoadFallbackRewarded(0);
    });
}

// Schedules one load after the delay. A failed load calls this method again with 60 seconds, with
// no limit on the number of tries; a successful one ends the chain until a show's listener starts
// it again.
void AdManager::LoadFallbackRewarded(double delaySeconds) {
    Runtime::Current().Frames().Delay(
        owner_, delaySeconds,
        [this] {
            fallback_.rewarded.Load(settings_.fallbackPlacements.rewarded, [this](bool loaded) {
                if (!loaded) LoadFallbackRewarded(kFallbackRetrySeconds);
            });
        },
        TimeKind::Real);
}

void AdManager::LoadFallbackInterstitial(double delaySeconds) {
    Runtime::Current().Frames().Delay(
        owner_, delaySeconds,
        [this] {
            fallback_.interstitial.Load(settings_.fallbackPlacements.interstitial, [this](bool loaded) {
                if (!loaded) LoadFallbackInterstitial(kFallbackRetrySeconds);
            });
        },
        TimeKind::Real);
}

void AdManager::RunError() {
    if (onMovieAdError_) {
        onMovieAdError_();
    } else {
        Log::Get("services").warn("rewarded video error and no handler installed");
    }
}

// Covers the pacing only, not the daily limit or whether an ad is loaded. ShowInterstitial does
// not test it, so the caller asks first. The comparison is strict: at exactly the stored time the
// answer is still no.
bool AdManager::IsInterstitialAvailable() const { return nextInterstitialShowTime_ < Runtime::Current().Now(); }

bool AdManager::CanOffer(AdPlacement placement) {
    return ledger_.Allows(placement, settings_.caps, Runtime::Current().Now());
}

int AdManager::ShownToday(AdPlacement placement) { return ledger_.ShownToday(placement, Runtime::Current().Now()); }

// Does not check the caps itself; CanOffer has to be asked before. Exactly one path is taken:
// primary, fallback, or the not-ready handler.
void AdManager::ShowMovieAd(AdPlacement placement, std::function<void()> onCompleted) {
    // The interstitial's pacing counts from the request, whichever path follows.
    nextInterstitialShowTime_ =
        Runtime::Current().Now() + TimeSpan::FromSeconds(CommonLibrary::Define::REWARD_DURATION);
    if (initialized_ && primary_.rewarded.IsLoaded()) {
        // There is one slot for the completion callback, and each new show overwrites it.
        onMovieAdFinished_ = std::move(onCompleted);
        LocalRewardedVideoNetwork::Listener listener;
        // The primary pays at the moment the reward is earned, which does not wait for the video
        // to close; the fallback below pays on closing.
        listener.onEarned = [this] {
            if (onMovieAdFinished_) onMovieAdFinished_();
        };
        listener.onClosed = [this] {
            isMovieAdShowing_ = false;
            RefreshMovieAd();
        };
        listener.onFailedToShow = [this] {
            isMovieAdShowing_ = false;
            RunError();
            RefreshMovieAd();
        };
        isMovieAdShowing_ = primary_.rewarded.Show(std::move(listener));
        // Only a show that has started counts towards the daily limit and the interval between
        // videos.
        if (isMovieAdShowing_) ledger_.Record(placement, Runtime::Current().Now());
        return;
    }
    if (fallbackInitialized_) {
        onMovieAdFinished_ = std::move(onCompleted);
        // The fallback's show ends closed, watched through or skipped; only a video watched through
        // pays its reward.
        auto earned = std::make_shared<bool>(false);
        LocalRewardedVideoNetwork::Listener listener;
        // The flag is shared by two callbacks that run after this method has returned, so it lives
        // on the heap; a captured reference to a local would dangle.
        listener.onEarned = [earned] { *earned = true; };
        listener.onClosed = [this, earned] {
            isFallbackShowing_ = false;
            // The showing flag is already cleared here, so the completion callback no longer finds
            // this video in IsAdShowing().
            if (*earned && onMovieAdFinished_) onMovieAdFinished_();
            LoadFallbackRewarded(kFallbackReloadSeconds);
        };
        listener.onFailedToShow = [this] {
            isFallbackShowing_ = false;
            RunError();
            LoadFallbackRewarded(kFallbackRetrySeconds);
        };
        // The listener is not moved into the call, because its onFailedToShow is still needed when
        // Show returns false. That handler is put off to the next frame, so the caller gets
        // control back before the error is reported.
        if (!fallback_.rewarded.Show(listener)) {
            // Nothing loaded on the fallback either: the network reports the show as failed.
            Runtime::Current().Frames().NextFrame(owner_, listener.onFailedToShow);
        } else {
            isFallbackShowing_ = true;
            ledger_.Record(placement, Runtime::Current().Now());
        }
        return;
    }
    // Reached only when the fallback has not started. A started fallback with nothing loaded ends
    // in the error handler instead.
    if (onMovieAdNotReady_) {
        onMovieAdNotReady_();
    } else {
        Log::Get("services").warn("no rewarded video ready and no handler installed");
    }
}

void AdManager::ShowInterstitial() {
    if (!CanOffer(AdPlacement::Interstitial)) return;
    // Worked out once but stored only when a network is tried, so a call that finds neither
    // network usable leaves the pacing as it was.
    const DateTime next = Runtime::Current().Now() + TimeSpan::FromSeconds(CommonLibrary::Define::INTERSTITIAL_PACING);
    if (initialized_ && primary_.interstitial.IsLoaded()) {
        nextInterstitialShowTime_ = next;
        LocalInterstitialNetwork::Listener listener;
        // Closing and failing to show are handled alike: both load the next interstitial at once.
        // Only a failed load ends the primary's requests.
        listener.onClosed = listener.onFailedToShow = [this] {
            isInterstitialShowing_ = false;
            RefreshInterstitial();
        };
        isInterstitialShowing_ = primary_.interstitial.Show(std::move(listener));
        if (isInterstitialShowing_) ledger_.Record(AdPlacement::Interstitial, Runtime::Current().Now());
        return;
    }
    if (fallbackInitialized_) {
        nextInterstitialShowTime_ = next;
        LocalInterstitialNetwork::Listener listener;
        listener.onClosed = [this] {
            isFallbackShowing_ = false;
            LoadFallbackInterstitial(kFallbackReloadSeconds);
        };
        listener.onFailedToShow = [this] {
            isFallbackShowing_ = false;
            LoadFallbackInterstitial(kFallbackRetrySeconds);
        };
        // When nothing is shown, no handler runs and nothing is counted, but the pacing has
        // already moved on.
        if (fallback_.interstitial.Show(std::move(listener))) {
            isFallbackShowing_ = true;
            ledger_.Record(AdPlacement::Interstitial, Runtime::Current().Now());
        }
    }
}

}  // namespace Velmora
