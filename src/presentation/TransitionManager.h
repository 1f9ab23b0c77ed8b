#pragma once
// The fade overlay between screens. Fading out covers the screen (and catches every tap) and shows a
// loading text once covered; fading in uncovers it and switches the overlay off.
#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Velmora {

class TransitionManager {
public:
    static constexpr double kFadeSeconds = 0.4;

    static TransitionManager& Instance();
    TransitionManager();
    ~TransitionManager();

    // Fade out, then load that screen replacing the loaded ones.
    void FadeOut(std::string sceneName);
    // Fade out, then call completedEvent.
    void FadeOut(std::function<void()> completedEvent);
    // Fade in, then switch the overlay off and call completedEvent when one is given.
    void FadeIn(std::function<void()> completedEvent = {});

    bool IsCovered() const { return fade_->Visible() && fade_->Alpha() >= 1 && !fading_; }
    bool IsFading() const { return fading_; }
    UI::Node& Root() { return *root_; }

private:
    std::unique_ptr<UI::Node> root_;
    UI::Image* fade_;
    UI::Text* loadingText_;
    bool fading_ = false;
};

}  // namespace Velmora
