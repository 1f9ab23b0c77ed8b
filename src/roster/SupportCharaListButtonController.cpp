/*
 * Builds and runs one row of the support list: picture, name, level group and level-up control.
 * SetUp decides between the sealed look and the full one, and wires the clicks for an owned
 * character. A level-up press goes through DoLevelUp, which checks it, shows the effect and then
 * calls the owner's callback with the character id. Level and cost are read anew from the id on
 * each refresh.
 */
#include "roster/SupportCharaListButtonController.h"

#include "core/Define.h"
#include "presentation/UiTheme.h"
#include "roster/RosterArt.h"
#include "roster/RosterEffects.h"

namespace Velmora {

using CommonLibrary::CharaType;
using CommonLibrary::Define;

SupportCharaListButtonController::SupportCharaListButtonController(std::string name, int supportCharaId)
    : UI::Button(std::move(name)), charaId_(supportCharaId) {
    SetSize(kSize);
    SetCornerRadius(22);
    picture_ = &Add<UI::Image>("CharaImage");
    picture_->Place({0, 0.5f}, {16, 0}, {140, 140});
    // Half of the 140 side, which makes the picture a circle.
    picture_->SetCornerRadius(70);
    nameText_ = &UiTheme::Label(*this, "NameText", "", 32, UiTheme::kInk, UI::HAlign::Left, true);
    nameText_->Place({0, 0}, {180, 22}, {260, 44});
    lvGroup_ = &Add<CharaLvUpGroup>("LvGroup", Vec2{180, 76}, 260.0f, 26.0f);
}

void SupportCharaListButtonController::SetUp(const SupportCharaData& supportCharaData,
                                             std::function<void(int)> onCharaButtonClicked,
                                             std::function<void(int)> onLvUpButtonClicked) {
    owned_ = supportCharaData.IsOwned();
    onLvUpButtonClicked_ = std::move(onLvUpButtonClicked);
    RosterArt::SetCharaPicture(*picture_, CharaType::SupportChara, charaId_, owned_);
    // Leaves before the click handlers are set, so a row first set up for a character not owned
    // has none from here.
    if (!owned_) {
        nameText_->SetText(std::string(Define::SEALED_NAME));
        lvGroup_->SetVisible(false);
        SetColor(Color::Rgb(0xd9d6df));
        return;
    }
    const Color tint = RosterArt::CharaColor(CharaType::SupportChara, charaId_);
    // Mixes a quarter of the character's colour into a light base: a channel of 0 gives 0.75 above
    // and 0.65 below, a channel of 1 gives 1.0 and 0.9.
    SetGradient(Color{0.75f + tint.r * 0.25f, 0.75f + tint.g * 0.25f, 0.75f + tint.b * 0.25f, 1},
                Color{0.65f + tint.r * 0.25f, 0.65f + tint.g * 0.25f, 0.65f + tint.b * 0.25f, 1});
    nameText_->SetText(supportCharaData.Master() != nullptr ? supportCharaData.Master()->ShortName() : std::string());
    const int id = charaId_;
    SetOnClick([id, onCharaButtonClicked = std::move(onCharaButtonClicked)] {
        if (onCharaButtonClicked) onCharaButtonClicked(id);
    });
    // The check builds its data from the id at each call, so it does not hold on to the data
    // passed to SetUp.
    LvUpButton().SetUp([id] { return IsLvUpValid(SupportCharaData(id)); },
                       [this] {
                           DoLevelUp([this] {
                               if (onLvUpButtonClicked_) onLvUpButtonClicked_(charaId_);
                           });
                       });
    UpdateInfo();
}

bool SupportCharaListButtonController::IsLvUpValid(const SupportCharaData& data) {
    return CharaLvUpGroup::IsLvUpValid(data);
}

void SupportCharaListButtonController::UpdateInfo() {
    if (!owned_) return;
    const SupportCharaData data(charaId_);
    // OwnData is dereferenced below, so data that is not valid leaves the shown level as it was.
    if (!data.IsDataValid()) return;
    lvGroup_->ShowLevel(data.OwnData()->Lv(), data.OwnData()->MaxLv(), data.GetNextLvupExpCost());
}

// A refused check ends here with no effect and no callback. The level shown is not refreshed here;
// that takes a call to UpdateInfo.
void SupportCharaListButtonController::DoLevelUp(const std::function<void()>& onLevelUp) {
    if (!CharaLvUpGroup::CheckLvUp(SupportCharaData(charaId_))) return;
    RosterEffects::ShowLvUp(*this);
    if (onLevelUp) onLevelUp();
}

}  // namespace Velmora
