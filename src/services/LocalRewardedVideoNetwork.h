#pragma once
// The desktop's rewarded-video network: no video service exists on a desktop, so the "video" is a
// full-screen card of our own that plays for a fixed time with a count-down. The reward is earned
// only when the count-down has run out; closing the card earlier earns nothing. Like a real network,
// a video must be loaded (which takes a moment) before it can be shown, and each is shown once.
#include <functional>
#include <memory>

#include "platform/Owner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace Velmora {

class LocalRewardedVideoNetwork {
public:
    static constexpr int kCanvasOrder = 250;  // above the pop-ups, below the loading and fade overlays
    static constexpr double kLoadSeconds = 1.0;
    static constexpr double kVideoSeconds = 15.0;

    struct Listener {
        std::function<void()> onEarned;  // the count-down ran out
        std::function<void()> onClosed;  // the card went away (after onEarned, or without it)
    };

    LocalRewardedVideoNetwork();
    ~LocalRewardedVideoNetwork();
    LocalRewardedVideoNetwork(const LocalRewardedVideoNetwork&) = delete;
    LocalRewardedVideoNetwork& operator=(const LocalRewardedVideoNetwork&) = delete;

    // Loads the next video; onLoaded runs on a later frame (never inside the call).
    void Load(std::function<void(bool loaded)> onLoaded);
    bool IsLoaded() const { return loaded_; }
    bool IsShowing() const { return showing_; }
    // Shows the loaded video; false (and nothing shown) when none is loaded or one is on screen.
    bool Show(Listener listener);

    UI::Node& Root() { return *root_; }

private:
    void BuildCard();
    void Tick();
    void Close();

    std::unique_ptr<UI::Node> root_;
    UI::Text* countdown_ = nullptr;
    UI::Node* progress_ = nullptr;
    UI::Button* closeButton_ = nullptr;
    bool loading_ = false;
    bool loaded_ = false;
    bool showing_ = false;
    bool earned_ = false;
    double shownAt_ = 0;
    Listener listener_;
    Owner loadOwner_;
    Owner showOwner_;
};

}  // namespace Velmora
