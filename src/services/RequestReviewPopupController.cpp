/*
 * Builds the whole pop-up in the constructor, including the review button's handler, while SetUp
 * only fills in the title and the message.
 */
#include "services/RequestReviewPopupController.h"

#include "presentation/PopupManager.h"
#include "presentation/UiTheme.h"
#include "services/ReviewManager.h"

namespace Velmora {

RequestReviewPopupController::RequestReviewPopupController(std::string name)
    : PopupControllerBase(std::move(name), {620, 520}) {
    message_ = &UiTheme::Label(Content(), "Message", "", 28, UiTheme::kInk);
    message_->Stretch();
    CloseButton().SetLabel("あとで");
    // The two 240-wide buttons are centred 280 apart (-140 and 140), which leaves a gap of 40
    // between them.
    CloseButton().Place({0.5f, 1}, {-140, -32}, {240, 84});
    reviewButton_ = &UiTheme::MainButton(Window(), "ReviewButton", "レビューする", {240, 84});
    reviewButton_->Place({0.5f, 1}, {140, -32}, {240, 84});
    reviewButton_->SetOnClick([this] {
        // Hidden before the store page is tried, so the error pop-up does not come up over this
        // one.
        Hide();
        // Where nothing opens (no store page set, no xdg-open), the player is told rather than left waiting.
        if (!ReviewManager::Instance().OpenStorePage()) {
            PopupManager::Instance().OKPopupController().SetUp("エラー", "ストアのページを開けませんでした。");
        }
    });
}

void RequestReviewPopupController::SetUp() {
    SetTitle("レビューのお願い");
    message_->SetText(
        "Velmora "
        "を楽しんでいただけていますか？\nよろしければストアでレビューを書いてください。\nこれからの冒険の励みになります"
        "。");
}

}  // namespace Velmora
