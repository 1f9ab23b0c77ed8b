/*
 * Builds one floating damage number in a single constructor call: digits, a Weak or Resist mark, a
 * critical mark, then the animation that carries them all. The nodes belong to the UI tree and
 * root_ only points into it, so Root() can be used until Show ends and destroys the node.
 */
#include "battle/DamageImageController.h"

#include <fmt/format.h>

#include "platform/Runtime.h"
#include "platform/ui/Animator.h"
#include "presentation/UiTheme.h"

namespace Velmora {

using CommonLibrary::BattleDamageElementType;
using P = UI::AnimationTrack::Property;

namespace {
// The figures and their marks float over a bright field: a dark edge keeps them readable on grass and sky.
void Edged(UI::Text& label) {
    UI::TextStyle style = label.Style();
    style.outline = Color{0.1f, 0.05f, 0.1f, 1};
    label.SetStyle(style);
}
}  // namespace

DamageImageController::DamageImageController(UI::Node& parent, const BattleDamageData& damage, float spread) {
    root_ = &parent.Add<UI::Node>("DamageLabel");
    root_->SetAnchor({0, 0});
    root_->SetSize({kDigitSlots * 34.0f, 80});
    auto& digits = root_->Add<UI::Node>("Digits");
    digits.Place({0.5f, 0.5f}, {spread, 0}, {kDigitSlots * 34.0f, 2 * kDigitsHalfHeight});
    const std::string text = fmt::format("{}", damage.Damage);
    float scale = 1;
    Color tint = UiTheme::kPaper;
    // The marks go under the number: above it they would rise into the enemy's hit-point bar.
    auto& info = UiTheme::Label(*root_, "Info", "", 22, UiTheme::kPaper, UI::HAlign::Center, true);
    Edged(info);
    info.Place({0.5f, 0.5f}, {spread, 44}, {200, 28});
    info.SetVisible(false);
    if (damage.DamageElementType == BattleDamageElementType::Disadvantage) {
        scale = 0.8f;
        tint = Color{0.8f, 0.8f, 0.8f, 1};
        info.SetText("Resist");
        info.SetVisible(true);
    } else if (damage.DamageElementType == BattleDamageElementType::Advantage) {
        scale = 1.25f;
        tint = Color::Rgb(0xffe04a);
        info.SetText("Weak");
        info.SetVisible(true);
    }
    // One slot per digit; the slots past the number's length stay hidden.
    const float width = 34.0f * scale;
    // Centres the digits that are used, not all the slots. For 123 at scale 1 the width is 34 and
    // left is -51, so the digits sit at -34, 0 and 34.
    const float left = -0.5f * width * static_cast<float>(text.size());
    // Ten slots are enough for the ten digits of 2147483647; characters past the tenth would not
    // be drawn.
    for (int i = 0; i < kDigitSlots; ++i) {
        const bool used = i < static_cast<int>(text.size());
        auto& digit =
            UiTheme::Label(digits, fmt::format("Digit{}", i), used ? std::string(1, text[static_cast<size_t>(i)]) : "",
                           48 * scale, tint, UI::HAlign::Center, true);
        digit.Place({0.5f, 0.5f}, {left + width * (static_cast<float>(i) + 0.5f), 0}, {width, 60});
        digit.SetVisible(used);
        Edged(digit);
    }
    auto& critical =
        UiTheme::Label(*root_, "CriticalMark", "CRITICAL!", 26, UiTheme::kDanger, UI::HAlign::Center, true);
    Edged(critical);
    // A Normal hit has no other mark, so this one takes its place at 44. Otherwise it goes 30
    // lower, which clears the 28 high Weak or Resist line.
    critical.Place({0.5f, 0.5f}, {spread, damage.DamageElementType == BattleDamageElementType::Normal ? 44.0f : 74.0f},
                   {220, 30});
    critical.SetVisible(false);
    critical.Animations().AddState("Show", {0.3, {{P::Scale, 1.6f, 1, Tweening::EaseType::EaseOut}}, false});
    if (damage.IsCritical) {
        // Tied to root_, the ancestor of the mark, and due well before the one second Show
        // destroys both, so the captured reference still holds.
        Runtime::Current().Frames().Delay(*root_, 0.1, [&critical] {
            critical.SetVisible(true);
            critical.Animations().Play("Show");
        });
    }
    root_->Animations().AddState(
        "Show", {1.0,
                 {{P::OffsetY, 0, -kRise, Tweening::EaseType::EaseOut}, {P::Alpha, 1, 0, Tweening::EaseType::EaseIn}},
                 false});
    // Captures the node and not this, so the controller object need not live until the animation
    // ends.
    root_->Animations().Play("Show", [root = root_] { root->Destroy(); });
}

}  // namespace Velmora
