/*
 * Builds one place's button on the expedition list and keeps its status in step with the character
 * sent there. The constructor lays out the fixed parts with empty texts, and SetUp then fills in
 * the name and click handler, has UpdateOnExpeditionInfo read the current state, and starts the
 * fade. UpdateOnExpeditionInfo can be called again alone whenever the expedition changes.
 */
#include "expedition/ExpeditionPlaceListButtonController.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "platform/Runtime.h"
#include "platform/ui/Animator.h"
#include "presentation/CharaBadge.h"
#include "presentation/ContentPictures.h"
#include "presentation/UiTheme.h"

namespace Velmora {

ExpeditionPlaceListButtonController::ExpeditionPlaceListButtonController(UI::Node& parent, int placeId)
    : placeId_(placeId) {
    // The node name and the picture are fixed by this id. SetUp replaces only placeId_, so give it
    // the same id.
    button_ = &parent.Add<UI::Button>(fmt::format("Place{}", placeId));
    button_->SetAnchors({0, 0}, {1, 0});
    button_->SetPivot({0.5f, 0});
    button_->SetSize({0, kHeight});
    button_->SetGradient(UiTheme::kGold, UiTheme::kGoldDeep);
    button_->SetCornerRadius(22);
    auto& picture = button_->Add<UI::Image>("PlaceImage");
    picture.Stretch(5, 5, 5, 5);
    picture.SetCornerRadius(18);
    // The painting arrives a frame later, under the name band added after it.
    ContentPictures::ExpeditionPlaceThumbnail(picture, placeId);
    auto& band = button_->Add<UI::Image>("NameBand", Color{0.06f, 0.05f, 0.12f, 0.62f});
    band.SetAnchors({0, 1}, {1, 1});
    band.SetPivot({0.5f, 1});
    band.SetPosition({0, -5});
    // The band is anchored to both sides, so -10 makes it 10 narrower than the button: 5 on each
    // side, matching the picture's inset, as does the -5 offset at the bottom.
    band.SetSize({-10, 58});
    nameText_ = &UiTheme::Label(band, "NameText", "", 30, UiTheme::kPaper, UI::HAlign::Left, true);
    nameText_->Stretch(24, 0, 180, 0);
    statusText_ = &UiTheme::Label(band, "StatusText", "", 26, UiTheme::kGold, UI::HAlign::Right, true);
    statusText_->Stretch(200, 0, 150, 0);
    charaHolder_ = &button_->Add<UI::Node>("CharaHolder");
    charaHolder_->Place({1, 0.5f}, {-80, -8}, {120, 120});
    button_->Animations().AddState("Show", UiTheme::FadeShow(0.4));
}

void ExpeditionPlaceListButtonController::SetUp(int placeId, const std::string& placeName,
                                                std::function<void()> onButtonClicked) {
    placeId_ = placeId;
    nameText_->SetText(placeName);
    button_->SetOnClick(std::move(onButtonClicked));
    UpdateOnExpeditionInfo();
    button_->Animations().Play("Show");
}

void ExpeditionPlaceListButtonController::UpdateOnExpeditionInfo() {
    // The old icon goes before the lookup, so a place whose character has left ends up with
    // neither icon nor status.
    for (const auto& child : charaHolder_->Children()) child->Destroy();
    auto* chara = CommonLibrary::GameManager::Instance().GetBattleCharaOwnDataByExpeditionPlaceId(placeId_);
    if (chara == nullptr) {
        statusText_->SetText("");
        return;
    }
    CharaBadge::Add(*charaHolder_, "CharaIcon", chara->Id(), 112);
    // An expedition past its end time counts as done even if its record is not yet marked
    // finished. The comparison is strict, so at exactly the end time it still shows as under way.
    const bool done = chara->IsExpeditionFinished() || chara->ExpeditionEndDateTime() < Runtime::Current().Now();
    statusText_->SetText(done ? "帰還" : "探索中");
}

}  // namespace Velmora
