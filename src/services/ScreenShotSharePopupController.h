#pragma once
// The screenshot the header took, shown before it is shared: the picture in a gilt frame, the share
// button (which hands it on) and the close button.
#include <functional>

#include "platform/RenderFrame.h"
#include "presentation/PopupControllerBase.h"

namespace Velmora {

class ScreenShotSharePopupController : public PopupControllerBase {
public:
    static constexpr const char* kName = "ScreenShotSharePopupController";
    explicit ScreenShotSharePopupController(std::string name);

    // Shows the picture of `texture` (a render target of the layout's size); the share button calls
    // onShareButtonClicked (clicks closer than 0.5 s apart are ignored).
    void SetUp(Render::TextureId texture, std::function<void()> onShareButtonClicked);

    UI::Image& Picture() { return *picture_; }
    UI::Button& ShareButton() { return *shareButton_; }

private:
    UI::Image* picture_;
    UI::Button* shareButton_;
    std::function<void()> onShareButtonClicked_;
};

}  // namespace Velmora
