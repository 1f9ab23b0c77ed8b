/*
 * Shows one support character in the list and guards its level-up. SetUp decides between the
 * sealed look and the full one, and wires the clicks only for an owned character. The button holds
 * just the id and builds SupportCharaData from it whenever it needs current values. A level-up
 * runs from the inner button through DoLevelUp, which checks and plays the effect, to the callback
 * given to SetUp. UpdateInfo then has to be called for the new level and cost to appear.
 */
#include "roster/SupportCharaListButtonController.h"

#include <fmt/format.h>

#include "core/Define.h"
#include "core/GameManager.h"
#include "presentation/PopupManager.h"
#include "presentation/UiTheme.h"
#include "roster/RosterArt.h"
#include "roster/RosterEffects.h"

namespace Velmora {

using CommonLibrary::CharaType;
using CommonLibrary::Define;
using CommonLibrary::GameManager;

SupportCharaListButtonController::SupportCharaListButtonController(std::string name, int supportCharaId)
    : UI::Button(std::move(name)), charaId_(supportCharaId) {
    SetSize(kSize);
    SetCornerRadius(22);
    picture_ = &Add<UI::Image>("CharaImage");
    picture_->Place({0, 0.5f}, {16, 0}, {140, 140});
    picture_->SetCornerRadius(70);
    nameText_ = &UiTheme::Label(*this, "NameText", "", 32, UiTheme::kInk, UI::HAlign::Left, true);
    nameText_->Place({0, 0}, {180, 22}, {260, 44});
    // The level text, caption and level-up button share this group, so hiding it removes them
    // together for a character not owned.
    lvGroup_ = &Add<UI::Node>("LvGroup");
    lvGroup_->Stretch();
    lvText_ = &UiTheme::Label(*lvGroup_, "LvText", "", 26, UiTheme::kInk, UI::HAlign::Left);
    lvText_->Place({0, 0}, {180, 76}, {260, 36});
    UiTheme::Label(*lvGroup_, "LvUpCaption", "レベルアップ", 20, UiTheme::kMuted).Place({1, 0}, {-16, 26}, {210, 26});
    lvUpButton_ = &lvGroup_->Add<LvUpButtonController>("LvUpButton");
    lvUpButton_->Place({1, 0}, {-16, 54}, {210, 70});
    lvUpButton_->SetCornerRadius(35);
}

void SupportCharaListButtonController::SetUp(const SupportCharaData& supportCharaData,
                                             std::function<void(int)> onCharaButtonClicked,
                                             std::function<void(int)> onLvUpButtonClicked) {
    // The flag is taken here and nowhere else. After the character is obtained, SetUp has to run
    // again, since UpdateInfo does nothing while the flag is false.
    owned_ = supportCharaData.IsOwned();
    onLvUpButtonClicked_ = std::move(onLvUpButtonClicked);
    RosterArt::SetCharaPicture(*picture_, CharaType::SupportChara, charaId_, owned_);
    if (!owned_) {
        nameText_->SetText(std::string(Define::SEALED_NAME));
        lvGroup_->SetVisible(false);
        SetColor(Color::Rgb(0xd9d6df));
        return;
    }
    const Color tint = RosterArt::CharaColor(CharaType::SupportChara, charaId_);
    // Mixes the character's colour into a pale base so dark text stays readable. A channel of 1
    // gives 1.0 at the top and 0.9 below; a channel of 0 gives 0.75 and 0.65.
    SetGradient(Color{0.75f + tint.r * 0.25f, 0.75f + tint.g * 0.25f, 0.75f + tint.b * 0.25f, 1},
                Color{0.65f + tint.r * 0.25f, 0.65f + tint.g * 0.25f, 0.65f + tint.b * 0.25f, 1});
    nameText_->SetText(supportCharaData.Master() != nullptr ? supportCharaData.Master()->ShortName() : std::string());
    const int id = charaId_;
    SetOnClick([id, onCharaButtonClicked = std::move(onCharaButtonClicked)] {
        if (onCharaButtonClicked) onCharaButtonClicked(id);
    });
    // The check builds new data from the id on each call, so it sees the present level and
    // experience and not those at set-up.
    lvUpButton_->SetUp([id] { return IsLvUpValid(SupportCharaData(id)); },
                       [this] {
                           DoLevelUp([this] {
                               if (onLvUpButtonClicked_) onLvUpButtonClicked_(charaId_);
                           });
                       });
    UpdateInfo();
}

// Having exactly the cost is enough: 100 experience pays for a cost of 100. Invalid data and the
// maximum level are ruled out before the cost is asked for.
bool SupportCharaListButtonController::IsLvUpValid(const SupportCharaData& data) {
    if (!data.IsDataValid() || data.IsMaxLv()) return false;
    return GameManager::Instance().PlayerInfo().Exp() >= data.GetNextLvupExpCost();
}

void SupportCharaListButtonController::UpdateInfo() {
    if (!owned_) return;
    const SupportCharaData data(charaId_);
    if (!data.IsDataValid()) return;
    lvText_->SetText(fmt::format("Lv.{}/{}", data.OwnData()->Lv(), data.OwnData()->MaxLv()));
    lvUpButton_->UpdateInfo(Define::GetBigNumberString(data.GetNextLvupExpCost()));
}

// Makes the checks again itself and tells the player which one failed. It neither spends
// experience nor raises the level: that is left to the callback, which runs only when all checks
// pass.
void SupportCharaListButtonController::DoLevelUp(const std::function<void()>& onLevelUp) {
    const SupportCharaData data(charaId_);
    if (!data.IsDataValid()) return;
    if (GameManager::Instance().PlayerInfo().Exp() < data.GetNextLvupExpCost()) {
        PopupManager::Instance().OKPopupController().SetUp("エラー", "経験値が足りません");
        return;
    }
    if (data.IsMaxLv()) {
        PopupManager::Instance().OKPopupController().SetUp("レベルアップ", "最大レベルです");
        return;
    }
    RosterEffects::ShowLvUp(*this);
    if (onLevelUp) onLevelUp();
}

}  // namespace Velmora
