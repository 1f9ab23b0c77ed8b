/*
 * Builds one entry of the support selection and keeps its attendance mark current. The constructor
 * makes the parts that change later, and SetUp adds the character's own picture and texts, then
 * wires the click. UpdateInfo asks the game manager which battle character the support character
 * attends, so entries can be refreshed in place without being rebuilt. A click only reports the
 * id; the owner decides whether that means attach, detach or swap.
 */
#include "roster/SupportCharaSelectListButtonController.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "presentation/UiTheme.h"
#include "roster/RosterArt.h"

namespace Velmora {

using CommonLibrary::CharaType;
using CommonLibrary::GameManager;

SupportCharaSelectListButtonController::SupportCharaSelectListButtonController(std::string name)
    : UI::Button(std::move(name)) {
    SetSize(kSize);
    SetGradient(Color::Rgb(0xfffaf2), Color::Rgb(0xefe5d4));
    SetCornerRadius(18);
    // Made here and kept in members, since UpdateInfo shows and hides them again and again. The
    // radius of 32 on a 64 square makes the icon round.
    attendingIcon_ = &Add<UI::Image>("AttendingCharaImage");
    attendingIcon_->Place({1, 0}, {-12, 12}, {64, 64});
    attendingIcon_->SetCornerRadius(32);
    attendingText_ = &UiTheme::Label(*this, "AttendingText", "お供中", 18, UiTheme::kDanger, UI::HAlign::Center, true);
    attendingText_->Place({1, 0}, {-12, 80}, {64, 24});
}

// Call this once per entry: it adds new child nodes each time and doesn't remove earlier ones. The
// level and effect texts aren't kept either, so a change in them needs a new entry.
void SupportCharaSelectListButtonController::SetUp(int battleCharaId, const SupportCharaData& supportCharaData,
                                                   std::function<void(int)> onButtonClicked) {
    battleCharaId_ = battleCharaId;
    supportCharaId_ = supportCharaData.Id();
    auto& picture = Add<UI::Image>("CharaImage");
    picture.Place({0, 0.5f}, {12, 0}, {124, 124});
    picture.SetCornerRadius(16);
    // Passed as owned without a check, so the portrait is never blacked out here. The list that
    // makes these entries takes owned characters only.
    RosterArt::SetCharaPicture(picture, CharaType::SupportChara, supportCharaId_, true);

    const auto* master = supportCharaData.Master();
    const auto* own = supportCharaData.OwnData();
    UiTheme::Label(*this, "NameText", master != nullptr ? master->ShortName() : std::string(), 28, UiTheme::kInk,
                   UI::HAlign::Left, true)
        .Place({0, 0}, {150, 10}, {300, 38});
    UiTheme::Label(*this, "LvText", own != nullptr ? fmt::format("Lv.{}/{}", own->Lv(), own->MaxLv()) : std::string(),
                   24, UiTheme::kInk, UI::HAlign::Left)
        .Place({0, 0}, {150, 48}, {300, 32});
    // The list's length decides what is shown. With one usable effect, the first line shows it and
    // the second reads "-未開放-" in the muted colour; with none, the first line is a dash.
    const std::vector<std::string> effects = supportCharaData.UsableSupportEffectArray();
    UiTheme::Label(*this, "Effect1Text", effects.empty() ? std::string("-") : effects[0], 22, UiTheme::kInk,
                   UI::HAlign::Left)
        .Place({0, 0}, {150, 82}, {360, 28});
    UiTheme::Label(*this, "Effect2Text", effects.size() > 1 ? effects[1] : std::string("-未開放-"), 22,
                   effects.size() > 1 ? UiTheme::kInk : UiTheme::kMuted, UI::HAlign::Left)
        .Place({0, 0}, {150, 112}, {360, 28});
    const int id = supportCharaId_;
    SetOnClick([id, onButtonClicked = std::move(onButtonClicked)] {
        if (onButtonClicked) onButtonClicked(id);
    });
    // Has to come after the id is stored, because the attendance lookup uses it.
    UpdateInfo();
}

// An id of 0 means nobody is attended, and both parts are then hidden. The picture is replaced
// only for a real id, and the old one may remain on the hidden icon.
void SupportCharaSelectListButtonController::UpdateInfo() {
    const int attending = GameManager::Instance().GetAttendingBattleCharaIdBySupportCharaId(supportCharaId_);
    attendingIcon_->SetVisible(attending > 0);
    attendingText_->SetVisible(attending > 0);
    if (attending > 0) RosterArt::SetCharaPicture(*attendingIcon_, CharaType::BattleChara, attending, true);
}

}  // namespace Velmora
