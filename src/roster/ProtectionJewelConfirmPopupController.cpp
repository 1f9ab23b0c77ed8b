/*
 * Shows a character's protection level as a ladder of rows and the cost of the next level below
 * it. SetUp sorts the master rows of the character's protection type, adds one list item for each,
 * then either shows the top-level label or draws the next level's items. It appends rows, so it
 * needs a pop-up whose ladder is still empty. Yes is disabled at the top level, when an item is
 * short and when there is no next step.
 */
#include "roster/ProtectionJewelConfirmPopupController.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Define.h"
#include "master/MasterDataManager.h"
#include "presentation/UiTheme.h"

namespace Velmora {

using CommonLibrary::Define;

namespace {
constexpr float kRowHeight = 52;
}  // namespace

ProtectionJewelListItemController::ProtectionJewelListItemController(std::string name) : UI::Image(std::move(name)) {
    SetCornerRadius(12);
}

// Adds its labels on each call, so it is called once per row. A row counts as released from its
// own level on: at level 3, rows 1 to 3 are gold and marked, and row 4 is plain.
void ProtectionJewelListItemController::SetUp(const Master::ProtectionJewelMaster::Param& master, int currentLevel) {
    const bool released = currentLevel >= master.Lv();
    SetGradient(released ? Color::Rgb(0xfff0c2) : Color::Rgb(0xf1ece3),
                released ? Color::Rgb(0xf4d98a) : Color::Rgb(0xe2dbcf));
    UiTheme::Label(*this, "LvText", fmt::format("Lv{0}", master.Lv()), 24, UiTheme::kInk, UI::HAlign::Left, true)
        .Place({0, 0.5f}, {14, 0}, {90, 40});
    UiTheme::Label(*this, "EffectText",
                   Define::GetProtectionJewelEffectTypeName(
                       static_cast<CommonLibrary::ProtectionJewelEffectType>(master.EffectId()), master.EffectValue()),
                   22, UiTheme::kInk, UI::HAlign::Left)
        .Place({0, 0.5f}, {104, 0}, {360, 40});
    auto& mark = UiTheme::Label(*this, "ReleasedMark", "解放済", 22, UiTheme::kGoldInk, UI::HAlign::Center, true);
    mark.Place({1, 0.5f}, {-10, 0}, {100, 40});
    mark.SetVisible(released);
}

ProtectionJewelConfirmPopupController::ProtectionJewelConfirmPopupController(std::string name)
    : GrowthConfirmPopupController(std::move(name), {660, 1180}) {
    SetTitle("守護石");
    // The ladder begins at 52, where the base class places the detail line (from 50), so that line
    // is hidden.
    DetailText().SetVisible(false);
    ladder_ = &Content().Add<UI::Node>("Ladder");
    ladder_->SetAnchors({0, 0}, {1, 0});
    ladder_->SetPivot({0.5f, 0});
    ladder_->SetPosition({0, 52});
    ladder_->SetSize({0, kRowHeight * Define::MAX_PROTECTION_LV});
    maxLabel_ =
        &UiTheme::Label(Content(), "MaxLabel", "最大レベルです", 34, UiTheme::kGoldInk, UI::HAlign::Center, true);
    maxLabel_->Place({0.5f, 1}, {0, -60}, {560, 60});
}

void ProtectionJewelConfirmPopupController::SetUp(const BattleCharaData& charaData,
                                                  std::function<void()> onYesButtonClicked) {
    // Yes plays no OK sound here, but still hides the pop-up by the default of hideOnYes.
    SetUpYes(std::move(onYesButtonClicked), false);
    const auto* own = charaData.OwnData();
    const auto* master = charaData.Master();
    if (own == nullptr || master == nullptr) {
        DisableYes();
        return;
    }
    const int level = own->ProtectionLv();
    InfoText().SetText(fmt::format("Lv.{0}/{1}", level, Define::MAX_PROTECTION_LV));
    auto rows = Master::MasterDataManager::Instance().GetProtectionJewelMasterListByType(master->ProtectionType());
    // The loop below places rows by index, so they must be in level order. Just the local list of
    // pointers is sorted, and rows of equal level keep their order.
    std::stable_sort(rows.begin(), rows.end(), [](const auto* a, const auto* b) { return a->Lv() < b->Lv(); });
    // The cap keeps the ladder within the height set in the constructor; a type with fewer rows
    // simply gives a shorter ladder.
    const size_t shown = std::min(rows.size(), static_cast<size_t>(Define::MAX_PROTECTION_LV));
    for (size_t i = 0; i < shown; ++i) {
        auto& row = ladder_->Add<ProtectionJewelListItemController>(fmt::format("ProtectionJewelRow{}", i + 1));
        row.SetAnchors({0, 0}, {1, 0});
        row.SetPivot({0.5f, 0});
        // The third row starts at 2 * 52 = 104 and is 52 - 6 = 46 high, which leaves a gap of 6
        // before the next.
        row.SetPosition({0, static_cast<float>(i) * kRowHeight});
        row.SetSize({0, kRowHeight - 6});
        row.SetUp(*rows[i], level);
    }
    const bool atMax = level >= Define::MAX_PROTECTION_LV;
    maxLabel_->SetVisible(atMax);
    if (atMax) {
        // The empty list removes any icons and hides the strip, which would otherwise share its
        // place with the max label.
        ShowRequiredItems({});
        DisableYes();
        return;
    }
    const auto items = charaData.GetNextLvProtectionJewelItemList();
    // A ladder shorter than the level reached has no next row to pay for.
    if (!ShowRequiredItems(items) || items.empty()) DisableYes();
}

}  // namespace Velmora
