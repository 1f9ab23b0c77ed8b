/*
 * Lays out one title entry in its constructor and fills it in SetUp, which supplies the texts, the
 * mark of the current choice and the tap action.
 */
#include "meta/TitleListButtonController.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "presentation/UiTheme.h"

namespace Velmora {

TitleListButtonController::TitleListButtonController(std::string name) : UI::Button(std::move(name)) {
    SetSize({0, 120});
    SetGradient(Color::Rgb(0xfffaf0), Color::Rgb(0xf1e6d2));
    SetCornerRadius(20);
    nameText_ = &UiTheme::Label(*this, "NameText", "", 32, UiTheme::kInk, UI::HAlign::Left, true);
    nameText_->Place({0, 0}, {24, 16}, {440, 44});
    nameText_->SetPivot({0, 0});
    bgmText_ = &UiTheme::Label(*this, "BgmText", "", 24, UiTheme::kGoldInk, UI::HAlign::Left);
    bgmText_->Place({0, 0}, {24, 68}, {440, 36});
    bgmText_->SetPivot({0, 0});
    currentMark_ = &UiTheme::Label(*this, "CurrentMark", "選択中", 24, UiTheme::kGoldInk, UI::HAlign::Right, true);
    currentMark_->Place({1, 0.5f}, {-24, 0}, {140, 36});
    currentMark_->SetPivot({1, 0.5f});
}

void TitleListButtonController::SetUp(const CommonLibrary::TitleData& titleData,
                                      std::function<void(int id)> onButtonClicked) {
    nameText_->SetText(titleData.Master().Name());
    bgmText_->SetText(fmt::format("♪{}", titleData.Master().BgmName()));
    // Compared once, at set-up: a title chosen afterwards moves the mark only when SetUp runs
    // again.
    currentMark_->SetVisible(CommonLibrary::GameManager::Instance().SettingInfo().TitleId() == titleData.Id());
    // The id is copied into the handler, so the tap does not depend on titleData still existing.
    // The callback is called unchecked and must not be empty.
    SetOnClick([id = titleData.Id(), onButtonClicked = std::move(onButtonClicked)] { onButtonClicked(id); });
}

}  // namespace Velmora
