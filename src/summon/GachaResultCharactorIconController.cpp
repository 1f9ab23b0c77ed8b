/*
 * Extends the character portrait with one of three marks telling what a summon brought. MarkOf
 * makes the choice from the result alone, and the result panel of the summoning screen uses it
 * too, so both places agree. SetUp draws the portrait and then switches the marks, which the
 * constructor has created hidden.
 */
#include "summon/GachaResultCharactorIconController.h"

#include <algorithm>

#include "core/Define.h"
#include "presentation/ContentPictures.h"
#include "presentation/UiTheme.h"

namespace Velmora {

using CommonLibrary::CharaType;
using CommonLibrary::Define;

namespace {
// Under the portrait, clear of the face, and no wider than the portrait, so the marks of portraits
// side by side keep apart. Room for the rarity and the name between the two.
UI::Image& Badge(UI::Node& parent, const char* name, const char* text, Color color, float iconSize) {
    auto& badge = parent.Add<UI::Image>(name, color);
    // A portrait of 90 gets a badge 90 wide; one of 200 gets 112.
    badge.Place({0.5f, 1}, {0, 0}, {std::min(112.0f, iconSize), 34});
    // Anchored to the portrait's bottom edge but pivoted on its own top edge, the badge hangs
    // below the portrait, kMarkGap away.
    badge.SetPivot({0.5f, 0});
    badge.SetPosition({0, GachaResultCharactorIconController::kMarkGap});
    badge.SetCornerRadius(17);
    UiTheme::Label(badge, "Text", text, 22, Color::Rgb(0xffffff), UI::HAlign::Center, true).Stretch();
    badge.SetVisible(false);
    return badge;
}
}  // namespace

GachaResultCharactorIconController::GachaResultCharactorIconController(std::string name, float size)
    : CharacterIconController(std::move(name), size) {
    newMark_ = &Badge(*this, "NewMark", "NEW", UiTheme::kDangerDeep, size);
    limitBreakMark_ = &Badge(*this, "LimitBreakMark", "上限UP", Color::Rgb(0x2a64b0), size);
    bonusItemIcon_ = &Add<UI::Image>("BonusItemIcon");
    bonusItemIcon_->Place({1, 1}, {4, 4}, {size * 0.45f, size * 0.45f});
    bonusItemIcon_->SetVisible(false);
}

GachaResultCharactorIconController::Mark GachaResultCharactorIconController::MarkOf(const GachaResult& result) {
    if (!result.IsOwned) return Mark::New;
    const int max = result.CharaType == CharaType::SupportChara ? Define::MAX_SUPPORTCHARA_LIMITBREAK_COUNT
                                                                : Define::MAX_BATTLECHARA_LIMITBREAK_COUNT;
    // The count is the one before the summon. If the maximum were 4, a count of 3 would still give
    // a limit break and 4 the bonus item.
    return result.BeforeLimitBreakCount < max ? Mark::LimitBreak : Mark::BonusItem;
}

void GachaResultCharactorIconController::SetUp(const GachaResult& result) {
    CharacterIconController::SetUp(result.CharaId, result.CharaType);
    const Mark mark = MarkOf(result);
    // All three are set on each call, so an icon used again drops its earlier mark.
    newMark_->SetVisible(mark == Mark::New);
    limitBreakMark_->SetVisible(mark == Mark::LimitBreak);
    bonusItemIcon_->SetVisible(mark == Mark::BonusItem);
    if (mark == Mark::BonusItem) ContentPictures::ItemIcon(*bonusItemIcon_, Define::MAX_LIMITBREAK_BONUS_ITEM_ID);
}

}  // namespace Velmora
