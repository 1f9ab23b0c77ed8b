#pragma once
// The advertising facade as far as rewarded videos go: ShowMovieAd plays one on the local network and
// calls onCompleted only when the video has been watched through. When no video can be shown the
// global not-ready handler runs instead, when showing fails the global error handler; the caller then
// does nothing more. The boot screen installs the two handlers once.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/DateTime.h"
#include "platform/Owner.h"
#include "services/LocalRewardedVideoNetwork.h"

namespace Velmora {

class AdManager {
public:
    static AdManager& Instance();
    AdManager();
    ~AdManager();

    void Initialize(bool isATTAccepted, std::function<void()> onInitialized, std::function<void()> onMovieAdError,
                    std::function<void()> onMovieAdNotReady);
    bool IsInitialized() const { return initialized_; }

    void ShowMovieAd(std::function<void()> onCompleted);

    bool IsMovieAdShowing() const { return isMovieAdShowing_; }
    bool IsInterstitialShowing() const { return false; }
    bool IsAdShowing() const { return IsMovieAdShowing() || IsInterstitialShowing(); }
    bool IsInterstitialAvailable() const;

    LocalRewardedVideoNetwork& RewardedNetwork() { return *network_; }

private:
    void RefreshMovieAd();

    std::unique_ptr<LocalRewardedVideoNetwork> network_;
    std::function<void()> onMovieAdFinished_;
    std::function<void()> onMovieAdError_;
    std::function<void()> onMovieAdNotReady_;
    bool initialized_ = false;
    bool isMovieAdShowing_ = false;
    DateTime nextInterstitialShowTime_;
    Owner owner_;
};

}  // namespace Velmora
