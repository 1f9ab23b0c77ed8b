/*
 * Prepares three hidden lines for gold, crystals and an item, of which a SetUp call fills and
 * reveals one before starting the shared animation. Use an object for one bonus only: the lines
 * overlap, and Play ends by destroying the root that all the stored pointers lead into.
 */
#include "battle/GetExtraBonusUIController.h"

#include <fmt/format.h>

#include "core/Define.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Text.h"
#include "presentation/ContentPictures.h"
#include "presentation/UiTheme.h"

namespace Velmora {

using CommonLibrary::Define;
using P = UI::AnimationTrack::Property;

GetExtraBonusUIController::GetExtraBonusUIController(UI::Node& parent) {
    root_ = &parent.Add<UI::Image>("GetExtraBonusLabel", Color{0.05f, 0.06f, 0.12f, 0.94f});
    root_->SetAnchor({0, 0});
    root_->SetCornerRadius(12);
    root_->SetSize({240, 58});
    // Builds a line hidden and returns its group and value text for later. A null icon leaves out
    // the caption, as the item line shows a picture instead.
    auto line = [this](const char* name, const char* icon, Color color) -> Line {
        auto& group = root_->Add<UI::Node>(name);
        group.Stretch();
        group.SetVisible(false);
        if (icon != nullptr) {
            UiTheme::Label(group, "Icon", icon, 22, color, UI::HAlign::Left, true).Place({0, 0.5f}, {14, 0}, {96, 34});
        }
        auto& value = UiTheme::Label(group, "Value", "", 26, UiTheme::kPaper, UI::HAlign::Right);
        value.Place({0, 0.5f}, {112, 0}, {114, 34});
        return {&group, &value};
    };
    gold_ = line("GoldLine", "ゴールド", UiTheme::kGold);
    crystal_ = line("CrystalLine", "幻想結晶", Color::Rgb(0xb58cff));
    item_ = line("ItemLine", nullptr, {});
    // Added inside the item group, so revealing that group reveals the picture too.
    itemIcon_ = &item_.group->Add<UI::Image>("Icon");
    itemIcon_->Place({0, 0.5f}, {40, 0}, {48, 48});
}

void GetExtraBonusUIController::SetUpAsGetGold(int gold) {
    gold_.group->SetVisible(true);
    gold_.value->SetText(Define::GetBigNumberString(gold));
    Play();
}

void GetExtraBonusUIController::SetUpAsGetCrystal(int crystal) {
    crystal_.group->SetVisible(true);
    crystal_.value->SetText(fmt::format("{}", crystal));
    Play();
}

void GetExtraBonusUIController::SetUpAsGetItem(int itemId, int amount) {
    ContentPictures::ItemIcon(*itemIcon_, itemId);
    item_.value->SetText(fmt::format("{}", amount));
    item_.group->SetVisible(true);  // the icon comes a frame later, while the label rises
    Play();
}

void GetExtraBonusUIController::Play() {
    // Alpha, rise and scale share one 1.8 second state, so they end together and a single callback
    // can remove the label.
    root_->Animations().AddState("Show", {1.8,
                                          {{P::Alpha, 1, 0, Tweening::EaseType::EaseIn},
                                           {P::OffsetY, 0, -70},
                                           {P::Scale, 1.15f, 1, Tweening::EaseType::EaseOut}},
                                          false});
    // The callback holds the node itself and does not need this object to be alive.
    root_->Animations().Play("Show", [root = root_] { root->Destroy(); });
}

}  // namespace Velmora
