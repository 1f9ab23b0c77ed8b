/*
 * Builds one calendar cell from a login-bonus row: a day band on top, a round gift button in the
 * middle and the quantity at the bottom. SetUp adds these nodes each time it runs and clears none,
 * so call it once per cell.
 */
#include "meta/LoginBonusElementButtonController.h"

#include <algorithm>

#include <fmt/format.h>

#include "meta/RewardIcon.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "presentation/UiTheme.h"

namespace Velmora {
namespace {

constexpr float kGiftBox = 120;
constexpr double kGiftFade = 0.35;

}  // namespace

LoginBonusElementButtonController::LoginBonusElementButtonController(std::string name)
    : UI::Image(std::move(name), Color::Rgb(0xfffaf0)) {
    SetCornerRadius(20);
}

void LoginBonusElementButtonController::SetUp(const Master::LoginBonusMaster::Param& loginBonusMaster, int date,
                                              bool /*isToday*/) {
    auto& band = Add<UI::Image>("DateBand", Color::Rgb(0x3a3358));
    band.SetAnchors({0, 0}, {1, 0});
    band.SetPivot({0.5f, 0});
    band.SetPosition({0, 0});
    band.SetSize({0, 46});
    band.SetCornerRadius(20);
    UiTheme::Label(band, "DateText", fmt::format("{0}日目", date), 24, UiTheme::kGold, UI::HAlign::Center, true)
        .Stretch();

    auto& gift = Add<UI::Button>("GiftImage", Color::Rgb(0x2a2238, 0.06f));
    gift.Place({0.5f, 0}, {0, 58}, {kGiftBox, kGiftBox});
    // Half of kGiftBox, so the button is round; it has to follow if the box size changes.
    gift.SetCornerRadius(60);
    const int type = loginBonusMaster.BonusType(), id = loginBonusMaster.BonusId();
    const int quantity = loginBonusMaster.Quantity();
    auto& icon = RewardIcon::Add(gift, "GiftIcon", type, id);
    // Shrinks the icon to leave 12 units of the box free, but never enlarges it. An item 128 high
    // gets 108 / 128, about 0.84; a music mark 96 high would get 1.125 and is held at 1.
    icon.SetScale(std::min(1.0f, (kGiftBox - 12) / RewardIcon::DisplaySize(type).y));
    // The handler holds copies of the three numbers, so a later tap does not depend on the row
    // reference.
    gift.SetOnClick([type, id, quantity] { RewardIcon::ShowInfo(type, id, quantity); });
    // The gift comes in from clear once its icon is there.
    using P = UI::AnimationTrack::Property;
    gift.SetAlpha(0);
    gift.Animations().AddState("Show", {kGiftFade, {{P::Alpha, 0, 1, Tweening::EaseType::Linear}}, false});
    UI::Node* giftNode = &gift;
    gift.Animations().Play("Show", [giftNode] { giftNode->SetAlpha(1); });

    UiTheme::Label(*this, "QuantityText", fmt::format("{0}", quantity), 28, UiTheme::kGoldInk, UI::HAlign::Center,
                   true)
        .Place({0.5f, 1}, {0, -10}, {140, 40});
}

}  // namespace Velmora
