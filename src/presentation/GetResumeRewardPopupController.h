#pragma once
// The resume reward pop-up: what the two characters earned while the player was away, and a video
// button that earns it once more. The button calls its handler and then closes the pop-up; without a
// handler (no video to offer) it is hidden.
#include <functional>
#include <string>

#include "presentation/PopupControllerBase.h"

namespace Velmora {

class GetResumeRewardPopupController : public PopupControllerBase {
public:
    static constexpr const char* kName = "GetResumeRewardPopupController";

    explicit GetResumeRewardPopupController(std::string name = kName);

    void SetUp(int exp, int gold, std::function<void()> onMovieButtonClicked);

    UI::Text& ExpText() { return *expText_; }
    UI::Text& GoldText() { return *goldText_; }
    UI::Button& MovieButton() { return *movieButton_; }

private:
    UI::Text* expText_;
    UI::Text* goldText_;
    UI::Button* movieButton_;
    std::function<void()> onMovieButtonClicked_;
};

}  // namespace Velmora
