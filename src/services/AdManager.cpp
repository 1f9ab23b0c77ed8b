#include "services/AdManager.h"

#include "core/Define.h"
#include "platform/Log.h"
#include "platform/Runtime.h"

namespace Velmora {

AdManager& AdManager::Instance() { return Runtime::Current().Singleton<AdManager>(); }

AdManager::AdManager() : network_(std::make_unique<LocalRewardedVideoNetwork>()) {}

AdManager::~AdManager() = default;

void AdManager::Initialize(bool /*isATTAccepted*/, std::function<void()> onInitialized,
                           std::function<void()> onMovieAdError, std::function<void()> onMovieAdNotReady) {
    onMovieAdError_ = std::move(onMovieAdError);
    onMovieAdNotReady_ = std::move(onMovieAdNotReady);
    // Networks initialise asynchronously; the local one is done by the next frame.
    Runtime::Current().Frames().NextFrame(owner_, [this, onInitialized = std::move(onInitialized)] {
        if (onInitialized) onInitialized();
        initialized_ = true;
        RefreshMovieAd();
    });
}

void AdManager::RefreshMovieAd() {
    network_->Load([this](bool loaded) {
        if (loaded) return;
        isMovieAdShowing_ = false;
        Log::Get("services").warn("rewarded video failed to load");
        if (onMovieAdError_) onMovieAdError_();
    });
}

bool AdManager::IsInterstitialAvailable() const { return nextInterstitialShowTime_ < Runtime::Current().Now(); }

void AdManager::ShowMovieAd(std::function<void()> onCompleted) {
    nextInterstitialShowTime_ =
        Runtime::Current().Now() + TimeSpan::FromSeconds(CommonLibrary::Define::REWARD_DURATION);
    if (!initialized_ || !network_->IsLoaded() || network_->IsShowing()) {
        if (onMovieAdNotReady_) {
            onMovieAdNotReady_();
        } else {
            Log::Get("services").warn("no rewarded video ready and no handler installed");
        }
        return;
    }
    onMovieAdFinished_ = std::move(onCompleted);
    LocalRewardedVideoNetwork::Listener listener;
    listener.onEarned = [this] {
        if (onMovieAdFinished_) onMovieAdFinished_();
    };
    listener.onClosed = [this] {
        isMovieAdShowing_ = false;
        RefreshMovieAd();
    };
    if (!network_->Show(std::move(listener))) {
        isMovieAdShowing_ = false;
        if (onMovieAdError_) onMovieAdError_();
        RefreshMovieAd();
        return;
    }
    isMovieAdShowing_ = true;
}

}  // namespace Velmora
