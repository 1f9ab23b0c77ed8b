/*
 * Draws one boss in the suppression list: an emblem coloured by species, the name, the recommended
 * level and the remaining cool-down. The constructor builds the fixed nodes and keeps pointers to
 * those that change, SetUp fills them from the tables and plays the entrance, and UpdateCooltime
 * keeps the cool-down display current. The id given to the constructor selects the cool-down
 * record, while the row given to SetUp supplies the rest, so both must belong to the same boss.
 */
#include "suppression/SuppressionEnemyListButtonController.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "platform/ui/Animator.h"
#include "presentation/TimeSpanText.h"
#include "presentation/UiTheme.h"

namespace Velmora {
namespace {

// Each enemy species has its emblem colours: animal, plant, spirit, dragon, angel, shadow.
struct SpeciesLook {
    Color top, bottom, mark;
};
// Species count from 1 and the table from 0, so species 4 takes index 3, the dragon colours. A
// value outside 1 to 6, such as 0 for an unknown enemy, takes the last entry, shadow. A new
// species needs both a new entry and a wider range check.
SpeciesLook LookOf(int species) {
    static const SpeciesLook looks[] = {
        {Color::Rgb(0xc98a4a), Color::Rgb(0x6a3a1a), Color::Rgb(0xf7d9a0)},
        {Color::Rgb(0x6cbf6a), Color::Rgb(0x245a2a), Color::Rgb(0xd8f2b0)},
        {Color::Rgb(0x8ad0e8), Color::Rgb(0x2a5a8a), Color::Rgb(0xe8f8ff)},
        {Color::Rgb(0xe0605a), Color::Rgb(0x5a1020), Color::Rgb(0xffd08a)},
        {Color::Rgb(0xf2e6b0), Color::Rgb(0xa88a3a), Color::Rgb(0xffffff)},
        {Color::Rgb(0x6a5a9a), Color::Rgb(0x1a1030), Color::Rgb(0xc8b8ff)},
    };
    return looks[species >= 1 && species <= 6 ? species - 1 : 5];
}

}  // namespace

SuppressionEnemyListButtonController::SuppressionEnemyListButtonController(UI::Node& parent, int suppressionEnemyId)
    : suppressionEnemyId_(suppressionEnemyId) {
    button_ = &parent.Add<UI::Button>(fmt::format("Boss{}", suppressionEnemyId));
    // The anchors stretch the button across its parent, so the width of 0 below adds nothing to
    // the parent's width.
    button_->SetAnchors({0, 0}, {1, 0});
    button_->SetPivot({0.5f, 0});
    button_->SetSize({0, kHeight});
    button_->SetGradient(Color::Rgb(0x3a2a4a), Color::Rgb(0x1a1226));
    button_->SetCornerRadius(22);
    emblem_ = &button_->Add<UI::Image>("Thumbnail");
    emblem_->Place({0, 0.5f}, {14, 0}, {142, 142});
    // Half of 142, which makes the square emblem a circle.
    emblem_->SetCornerRadius(71);
    nameText_ = &UiTheme::Label(*button_, "NameText", "", 32, UiTheme::kPaper, UI::HAlign::Left, true);
    nameText_->Place({0, 0}, {176, 24}, {460, 46});
    recommendLvText_ = &UiTheme::Label(*button_, "RecommendLvText", "", 26, UiTheme::kGold, UI::HAlign::Left, true);
    recommendLvText_->Place({0, 0}, {176, 74}, {300, 36});
    auto& cooltime = button_->Add<UI::Image>("CooltimeGroup", Color::Rgb(0x0a0d1c, 0.78f));
    cooltime.Place({1, 1}, {-16, -14}, {300, 50});
    cooltime.SetCornerRadius(25);
    UiTheme::Label(cooltime, "CooltimeLabel", "クールタイム", 20, UiTheme::kMuted, UI::HAlign::Left, true)
        .Stretch(20, 0, 150, 0);
    cooltimeText_ = &UiTheme::Label(cooltime, "CooltimeText", "", 26, UiTheme::kPaper, UI::HAlign::Right, true);
    cooltimeText_->Stretch(130, 0, 20, 0);
    cooltimeGroup_ = &cooltime;
    // The state has to be registered here because SetUp plays it by this name.
    button_->Animations().AddState("Show", UiTheme::FadeShow(0.3));
}

// Adds the ring and eyes to the emblem on each call, so it is meant to run once per button.
void SuppressionEnemyListButtonController::SetUp(const Master::SuppressionEnemyMaster::Param& master,
                                                 std::function<void()> onButtonClicked) {
    const auto* enemy = Master::MasterDataManager::Instance().GetEnemyMasterById(master.EnemyId());
    // An enemy missing from the table still gives a usable row, with the shadow colours and an
    // empty name.
    const SpeciesLook look = LookOf(enemy != nullptr ? enemy->Species() : 0);
    emblem_->SetGradient(look.top, look.bottom);
    // The colour is rebuilt from its parts to give the ring an opacity of 0.35 while the eyes keep
    // the full mark colour.
    auto& ring = emblem_->Add<UI::Image>("Ring", Color{look.mark.r, look.mark.g, look.mark.b, 0.35f});
    ring.Stretch(16, 16, 16, 16);
    // The inset of 16 on each side leaves 142 - 32 = 110, so a radius of 55 makes the ring round
    // like the emblem.
    ring.SetCornerRadius(55);
    auto& eyeL = emblem_->Add<UI::Image>("EyeL", look.mark);
    eyeL.Place({0.5f, 0.5f}, {-22, -6}, {22, 14});
    eyeL.SetCornerRadius(7);
    auto& eyeR = emblem_->Add<UI::Image>("EyeR", look.mark);
    eyeR.Place({0.5f, 0.5f}, {22, -6}, {22, 14});
    eyeR.SetCornerRadius(7);
    nameText_->SetText(enemy != nullptr ? enemy->Name() : std::string());
    recommendLvText_->SetText(fmt::format("Lv{0}〜", master.RecommendLv()));
    button_->SetOnClick(std::move(onButtonClicked));
    // Runs before the animation so that the row already fades in with the right cool-down state.
    UpdateCooltime();
    button_->Animations().Play("Show");
}

// Fetches the record afresh by id, so it can be called repeatedly to follow the clock. The text is
// written only while the boss cools down, since its group is hidden otherwise.
void SuppressionEnemyListButtonController::UpdateCooltime() {
    const auto& info = CommonLibrary::GameManager::Instance().GetSuppressionInfoById(suppressionEnemyId_);
    const bool cooling = info.IsWithInCooltime();
    cooltimeGroup_->SetVisible(cooling);
    if (cooling) cooltimeText_->SetText(TimeSpanText(info.RestTime()));
}

}  // namespace Velmora
