/*
 * Lays out the level line, caption and level-up control, and decides whether the player can pay
 * for a level. The header's templates read cost and cap from either kind of character data and
 * hand plain numbers to the functions here.
 */
#include "roster/CharaLvUpGroup.h"

#include <fmt/format.h>

#include "core/Define.h"
#include "core/GameManager.h"
#include "presentation/PopupManager.h"
#include "presentation/UiTheme.h"

namespace Velmora {

using CommonLibrary::Define;
using CommonLibrary::GameManager;

CharaLvUpGroup::CharaLvUpGroup(std::string name, Vec2 lvTextAt, float lvTextWidth, float captionTop)
    : UI::Node(std::move(name)) {
    Stretch();
    lvText_ = &UiTheme::Label(*this, "LvText", "", 26, UiTheme::kInk, UI::HAlign::Left);
    lvText_->Place({0, 0}, lvTextAt, {lvTextWidth, 36});
    UiTheme::Label(*this, "LvUpCaption", "レベルアップ", 20, UiTheme::kInkSoft)
        .Place({1, 0}, {-16, captionTop}, {210, 26});
    lvUpButton_ = &Add<LvUpButtonController>("LvUpButton");
    // The caption is 26 high, so starting 28 below its top leaves a gap of 2.
    lvUpButton_->Place({1, 0}, {-16, captionTop + 28}, {210, 70});
    lvUpButton_->SetCornerRadius(35);
}

void CharaLvUpGroup::ShowLevel(int lv, int maxLv, int nextLvUpCost) {
    lvText_->SetText(fmt::format("Lv.{}/{}", lv, maxLv));
    lvUpButton_->UpdateInfo(Define::GetBigNumberString(nextLvUpCost));
}

bool CharaLvUpGroup::CanPay(int nextLvUpCost) { return GameManager::Instance().PlayerInfo().Exp() >= nextLvUpCost; }

bool CharaLvUpGroup::CheckLvUpCost(int nextLvUpCost, bool atMaxLv) {
    // Experience is tested before the cap: with 50 held, a cost of 80 and the cap reached, the
    // player sees the shortage message. Holding exactly the cost is enough.
    if (!CanPay(nextLvUpCost)) {
        PopupManager::Instance().OKPopupController().SetUp("エラー", "経験値が足りません");
        return false;
    }
    if (atMaxLv) {
        PopupManager::Instance().OKPopupController().SetUp("レベルアップ", "最大レベルです");
        return false;
    }
    return true;
}

}  // namespace Velmora
