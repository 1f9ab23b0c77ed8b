#pragma once
// The loading overlay shown around cloud operations: it dims the screen, catches taps and shows that
// the game is communicating.
#include <functional>
#include <memory>

#include "platform/ui/Image.h"

namespace Velmora {

class LoadingUIManager {
public:
    static constexpr double kAnimationSeconds = 0.2;

    static LoadingUIManager& Instance();
    LoadingUIManager();
    ~LoadingUIManager();

    // Shows the overlay; onCompleted runs when its appearance animation has ended.
    void Show(std::function<void()> onCompleted = {});
    // Plays the disappearance, then switches the overlay off.
    void Hide();
    bool IsShown() const { return overlay_->Visible(); }
    UI::Node& Root() { return *root_; }

private:
    std::unique_ptr<UI::Node> root_;
    UI::Image* overlay_;
};

}  // namespace Velmora
