/*
 * Lays out the drop label in its constructor and plays it at once, so creating the object is the
 * whole use of it. The node removes itself after 1.6 seconds, and root_ must not be used after
 * that.
 */
#include "battle/EnemyDropUIController.h"

#include <fmt/format.h>

#include "core/Define.h"
#include "platform/ui/Animator.h"
#include "presentation/UiTheme.h"

namespace Velmora {

using CommonLibrary::Define;
using P = UI::AnimationTrack::Property;

EnemyDropUIController::EnemyDropUIController(UI::Node& parent, int exp, int gold, int crystal, bool isExpUp) {
    root_ = &parent.Add<UI::Image>("DropLabel", Color{0.05f, 0.06f, 0.12f, 0.94f});
    root_->SetAnchor({0, 0});
    root_->SetCornerRadius(12);
    // The crystal row spans 88 to 122 and needs the taller box; without it the gold row ends at
    // 84, inside 100.
    root_->SetSize({240, crystal == 0 ? 100.0f : 136.0f});
    auto row = [&](const char* name, const char* icon, std::string value, float y, Color color) -> UI::Node& {
        auto& group = root_->Add<UI::Node>(name);
        group.Place({0, 0}, {0, y}, {240, 34});
        UiTheme::Label(group, "Icon", icon, 22, color, UI::HAlign::Left, true).Place({0, 0}, {12, 0}, {96, 34});
        UiTheme::Label(group, "Value", std::move(value), 24, UiTheme::kPaper, UI::HAlign::Right)
            .Place({0, 0}, {110, 0}, {116, 34});
        return group;
    };
    row("ExpRow", "経験値", Define::GetBigNumberString(exp), 12, UiTheme::kSky);
    row("GoldRow", "ゴールド", Define::GetBigNumberString(gold), 50, UiTheme::kGold);
    auto& crystalRow = row("CrystalRow", "幻想結晶", fmt::format("{}", crystal), 88, Color::Rgb(0xb58cff));
    // The row is built even for 0 crystals and then hidden, matching the shorter box above.
    crystalRow.SetVisible(crystal != 0);
    auto& mark = UiTheme::Label(*root_, "ExpUpMark", fmt::format("x{}", Define::PRESENTBOX_BONUS_EFFECT_RATE), 26,
                                UiTheme::kDanger, UI::HAlign::Center, true);
    mark.Place({1, 0}, {-10, -6}, {60, 34});
    mark.SetVisible(isExpUp);
    root_->Animations().AddState("Show",
                                 {1.6, {{P::Alpha, 1, 0, Tweening::EaseType::EaseIn}, {P::OffsetY, 0, -60}}, false});
    // The node is captured by value, so the callback does not depend on this object.
    root_->Animations().Play("Show", [root = root_] { root->Destroy(); });
}

}  // namespace Velmora
