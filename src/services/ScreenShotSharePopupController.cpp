/*
 * Builds the pop-up's nodes once in the constructor and fills them at each SetUp, which sets the
 * title, the picture and the final sizes. The click handler is fixed at construction but looks up
 * the stored callback when pressed, so a later SetUp also changes what the button does.
 */
#include "services/ScreenShotSharePopupController.h"

#include "presentation/UiTheme.h"

namespace Velmora {
namespace {

// The picture keeps the layout's proportions inside the window's content area (narrower when it was
// taken on a taller screen).
constexpr float kPictureHeight = 780;
constexpr float kPictureWidth = kPictureHeight * Render::kDesignWidth / Render::kDesignHeight;

// Keeps the height and scales the width to the window's layout: a root of 1000 x 2000 gives 780 *
// 1000 / 2000 = 390.
Vec2 PictureSize() {
    const Vec2 layout = UI::Node::RootSize();
    return {kPictureHeight * layout.x / layout.y, kPictureHeight};
}

}  // namespace

ScreenShotSharePopupController::ScreenShotSharePopupController(std::string name)
    : PopupControllerBase(std::move(name), {620, 1040}) {
    auto& frame = Content().Add<UI::Image>("PictureFrame");
    frame.Place({0.5f, 0}, {0, 6}, {kPictureWidth + 16, kPictureHeight + 16});
    frame.SetGradient(UiTheme::kGold, UiTheme::kGoldDeep);
    frame.SetCornerRadius(10);
    picture_ = &frame.Add<UI::Image>("Picture", Color{1, 1, 1, 1});
    picture_->Place({0.5f, 0.5f}, {0, 0}, {kPictureWidth, kPictureHeight});

    CloseButton().Place({0.5f, 1}, {-140, -32}, {240, 84});
    shareButton_ = &UiTheme::MainButton(Window(), "ShareButton", "シェアする", {240, 84});
    shareButton_->Place({0.5f, 1}, {140, -32}, {240, 84});
    shareButton_->SetOnClick([this] {
        if (onShareButtonClicked_) onShareButtonClicked_();
    });
}

void ScreenShotSharePopupController::SetUp(Render::TextureId texture, std::function<void()> onShareButtonClicked) {
    SetTitle("スクリーンショット");
    picture_->SetTexture(texture);
    const Vec2 size = PictureSize();
    picture_->SetSize(size);
    // The extra 16 leaves a border of 8 on each side of the centred picture, as in the
    // constructor.
    picture_->Parent()->SetSize(size + Vec2{16, 16});
    onShareButtonClicked_ = std::move(onShareButtonClicked);
}

}  // namespace Velmora
