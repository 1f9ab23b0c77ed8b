/*
 * Builds one row of the boss list and keeps its cool-down label current. The constructor lays out
 * empty nodes under the given parent, SetUp fills them from the boss's table row and plays the
 * fade-in, and UpdateCooltime switches the remaining time on or off. This class has no timer of
 * its own, so its owner must call UpdateCooltime repeatedly for the time to run down on screen.
 */
#include "suppression/SuppressionEnemyListButtonController.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "platform/ui/Animator.h"
#include "presentation/ContentPictures.h"
#include "presentation/TimeSpanText.h"
#include "presentation/UiTheme.h"
#include "presentation/art/ArtColor.h"

namespace Velmora {
namespace {

// Each enemy species has its frame colours: animal, plant, spirit, dragon, angel, shadow.
struct SpeciesLook {
    Color top, bottom;
};
// Species numbers start at 1 and the table at 0, so 1 picks the first pair and 6 the last. A
// number outside 1 to 6, such as 0 or 7, also takes the last pair, which keeps the index inside
// the array.
SpeciesLook LookOf(int species) {
    static const SpeciesLook looks[] = {
        {Color::Rgb(0xc98a4a), Color::Rgb(0x6a3a1a)},
        {Color::Rgb(0x6cbf6a), Color::Rgb(0x245a2a)},
        {Color::Rgb(0x8ad0e8), Color::Rgb(0x2a5a8a)},
        {Color::Rgb(0xe0605a), Color::Rgb(0x5a1020)},
        {Color::Rgb(0xf2e6b0), Color::Rgb(0xa88a3a)},
        {Color::Rgb(0x6a5a9a), Color::Rgb(0x1a1030)},
    };
    return looks[species >= 1 && species <= 6 ? species - 1 : 5];
}

}  // namespace

SuppressionEnemyListButtonController::SuppressionEnemyListButtonController(UI::Node& parent, int suppressionEnemyId)
    : suppressionEnemyId_(suppressionEnemyId) {
    button_ = &parent.Add<UI::Button>(fmt::format("Boss{}", suppressionEnemyId));
    button_->SetAnchors({0, 0}, {1, 0});
    button_->SetPivot({0.5f, 0});
    button_->SetSize({0, kHeight});
    button_->SetGradient(Color::Rgb(0x3a2a4a), Color::Rgb(0x1a1226));
    button_->SetCornerRadius(22);
    emblem_ = &button_->Add<UI::Image>("Thumbnail");
    emblem_->Place({0, 0.5f}, {14, 0}, {142, 142});
    // Half of the 142 side, which makes the square a circle. The pill-shaped cool-down group below
    // does the same with 25 for its height of 50.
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
    button_->Animations().AddState("Show", UiTheme::FadeShow(0.3));
}

// Meant to run once per row, as each call adds another Picture node to the emblem. The row's own
// id is used for the cool-down, so master must belong to the id given to the constructor.
void SuppressionEnemyListButtonController::SetUp(const Master::SuppressionEnemyMaster::Param& master,
                                                 std::function<void()> onButtonClicked) {
    const auto* enemy = Master::MasterDataManager::Instance().GetEnemyMasterById(master.EnemyId());
    // A boss whose enemy row is not found passes 0 and gets the fallback colours, and further down
    // an empty name, so the row still appears.
    const SpeciesLook look = LookOf(enemy != nullptr ? enemy->Species() : 0);
    // The species' colours frame the boss's picture, and fill the frame until the picture comes.
    emblem_->SetGradient(look.top, look.bottom);
    auto& picture = emblem_->Add<UI::Image>("Picture", Art::Shade(look.bottom, 0.7f));
    // An inset of 6 on each side leaves 142 - 12 = 130, and 65 is half of that, so the picture is
    // a circle inside an even ring of the species' colours.
    picture.Stretch(6, 6, 6, 6);
    picture.SetCornerRadius(65);
    ContentPictures::SuppressionEnemy(picture, master.Id(), true);
    nameText_->SetText(enemy != nullptr ? enemy->Name() : std::string());
    recommendLvText_->SetText(fmt::format("Lv{0}〜", master.RecommendLv()));
    button_->SetOnClick(std::move(onButtonClicked));
    // Sets the label before the fade-in starts, so the row does not have to wait for its owner's
    // next refresh.
    UpdateCooltime();
    button_->Animations().Play("Show");
}

// The text is rewritten only while cooling; otherwise the whole group is hidden and its old text
// does not matter.
void SuppressionEnemyListButtonController::UpdateCooltime() {
    const auto& info = CommonLibrary::GameManager::Instance().GetSuppressionInfoById(suppressionEnemyId_);
    const bool cooling = info.IsWithInCooltime();
    cooltimeGroup_->SetVisible(cooling);
    if (cooling) cooltimeText_->SetText(TimeSpanText(info.RestTime()));
}

}  // namespace Velmora
