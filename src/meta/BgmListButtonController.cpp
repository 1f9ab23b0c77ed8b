/*
 * Shows one entry of the music list, either the random choice or a single track. The constructor
 * builds the empty labels once, and one of the two SetUp overloads fills them and sets the click
 * handler. The optional track data tells the two kinds apart afterwards: when it is empty,
 * UpdatePlayingInfo treats the entry as the random one.
 */
#include "meta/BgmListButtonController.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "meta/AchievementData.h"
#include "master/MasterDataManager.h"
#include "presentation/UiTheme.h"

namespace Velmora {
namespace {

// What unlocks a locked track: the achievement whose reward it is, by name.
std::string UnlockHint(int bgmId) {
    // The first matching row in table order names the achievement. If no achievement gives this
    // track as its reward, the general text below is used.
    for (const auto& row : Master::MasterDataManager::Instance().AchievementMaster().param) {
        if (row.RewardType() == static_cast<int>(CommonLibrary::RewardType::Bgm) && row.RewardId() == bgmId) {
            return fmt::format("実績「{}」で解放", CommonLibrary::AchievementData(row).Title());
        }
    }
    return "まだ解放されていません";
}

}  // namespace

BgmListButtonController::BgmListButtonController(std::string name) : UI::Button(std::move(name)) {
    SetSize({0, kHeight});
    SetGradient(Color::Rgb(0xfffaf0), Color::Rgb(0xf1e6d2));
    SetCornerRadius(20);
    Build();
}

void BgmListButtonController::Build() {
    typeText_ = &UiTheme::Label(*this, "TypeText", "", 22, UiTheme::kInkSoft, UI::HAlign::Left);
    typeText_->Place({0, 0}, {24, 14}, {200, 30});
    typeText_->SetPivot({0, 0});
    nameText_ = &UiTheme::Label(*this, "NameText", "", 32, UiTheme::kInk, UI::HAlign::Left, true);
    nameText_->Place({0, 0}, {24, 44}, {420, 44});
    nameText_->SetPivot({0, 0});
    descriptionText_ = &UiTheme::Label(*this, "DescriptionText", "", 21, UiTheme::kInk, UI::HAlign::Left);
    descriptionText_->Place({0, 0}, {24, 94}, {600, 62});
    descriptionText_->SetPivot({0, 0});
    lockText_ = &UiTheme::Label(*this, "LockText", "", 21, UiTheme::kDanger, UI::HAlign::Right, true);
    lockText_->Place({1, 0}, {-20, 14}, {330, 30});
    lockText_->SetPivot({1, 0});
    playingMark_ = &UiTheme::Label(*this, "PlayingMark", "♪ 再生中", 24, UiTheme::kGoldInk, UI::HAlign::Right, true);
    playingMark_->Place({1, 0}, {-20, 50}, {160, 34});
    playingMark_->SetPivot({1, 0});
}

void BgmListButtonController::SetUp(std::function<void(int id)> onButtonClicked) {
    // Must be empty before UpdatePlayingInfo runs at the end, or the mark would follow a track
    // instead of the player's random setting.
    bgmData_.reset();
    typeText_->SetText("");
    nameText_->SetText("ランダム");
    // Alone in its row, the name stands in the middle of it, where a track's lines have their middle,
    // with the playing mark on its line.
    nameText_->Place({0, 0.5f}, {24, 0}, {420, 44});
    playingMark_->Place({1, 0.5f}, {-20, 0}, {160, 34});
    descriptionText_->SetText("");
    lockText_->SetVisible(false);
    SetInteractable(true);
    // The random entry reports id 0, which BgmManager's PlayBgm takes as a request for a random
    // playable battle track.
    SetOnClick([onButtonClicked = std::move(onButtonClicked)] { onButtonClicked(0); });
    UpdatePlayingInfo();
}

void BgmListButtonController::SetUp(const CommonLibrary::BgmData& bgmData, std::function<void(int id)> onButtonClicked) {
    // Stores a copy of the small struct, so the caller's object may go away; the copy still points
    // to the master row, which has to stay alive.
    bgmData_ = bgmData;
    typeText_->SetText(bgmData.BgmTypeString());
    nameText_->SetText(bgmData.Master().Name());
    descriptionText_->SetText(bgmData.Master().Description());
    const bool playable = bgmData.IsPlayable();
    lockText_->SetVisible(!playable);
    // The hint is looked up only for a locked track, as it walks the achievement table and builds
    // a title.
    if (!playable) lockText_->SetText(UnlockHint(bgmData.Id()));
    // A locked track cannot be tapped and is dimmed, so the handler set below is reached only for
    // playable ones.
    SetInteractable(playable);
    SetAlpha(playable ? 1.0f : 0.6f);
    SetOnClick([id = bgmData.Id(), onButtonClicked = std::move(onButtonClicked)] { onButtonClicked(id); });
    UpdatePlayingInfo();
}

// Sets only the mark's visibility, so after another track is chosen each entry can be updated
// without a new SetUp.
void BgmListButtonController::UpdatePlayingInfo() {
    const bool playing =
        bgmData_ ? bgmData_->IsPlaying() : CommonLibrary::GameManager::Instance().PlayerInfo().IsPlayingBgmRandom();
    playingMark_->SetVisible(playing);
}

}  // namespace Velmora
