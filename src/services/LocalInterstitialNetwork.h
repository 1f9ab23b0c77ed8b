#pragma once
// The desktop's interstitial: a full-screen card of our own between two moments of play, gone with its
// close button.
#include <functional>
#include <string>

#include "services/LocalAdUnit.h"

namespace Velmora {

class LocalInterstitialNetwork : public LocalAdUnit {
public:
    static constexpr int kCanvasOrder = 250;

    struct Listener {
        std::function<void()> onClosed;
        std::function<void()> onFailedToShow;  // onClosed does not follow
    };

    explicit LocalInterstitialNetwork(std::string rootName = "Interstitial");

    // Shows the loaded interstitial; false (and nothing shown) when none is loaded or one is on screen.
    bool Show(Listener listener);

private:
    void Close();

    Listener listener_;
};

}  // namespace Velmora
