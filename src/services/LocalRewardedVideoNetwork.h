#pragma once
// The desktop's rewarded video: no video service exists on a desktop, so the "video" is a full-screen
// card of our own that plays for a fixed time with a count-down. The reward is earned only when the
// count-down has run out; closing the card earlier earns nothing.
#include <functional>
#include <string>

#include "services/LocalAdUnit.h"

namespace Velmora {
namespace UI {
class Button;
class Text;
}  // namespace UI

class LocalRewardedVideoNetwork : public LocalAdUnit {
public:
    static constexpr int kCanvasOrder = 250;  // above the pop-ups, below the loading and fade overlays
    static constexpr double kVideoSeconds = 15.0;

    struct Listener {
        std::function<void()> onEarned;        // the count-down ran out
        std::function<void()> onClosed;        // the card went away (after onEarned, or without it)
        std::function<void()> onFailedToShow;  // the video could not be shown; onClosed does not follow
    };

    explicit LocalRewardedVideoNetwork(std::string rootName = "RewardedVideo");

    // Shows the loaded video; false (and nothing shown) when none is loaded or one is on screen.
    bool Show(Listener listener);

private:
    void BuildCard();
    void Tick();
    void Close();

    UI::Text* countdown_ = nullptr;
    UI::Node* progress_ = nullptr;
    UI::Button* closeButton_ = nullptr;
    bool earned_ = false;
    double shownAt_ = 0;
    Listener listener_;
};

}  // namespace Velmora
