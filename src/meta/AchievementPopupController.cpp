/*
 * Shows the achievements as a scrolling list with a count of claimed rewards above it. SetUp
 * rebuilds the rows from AchievementManager on each call, and a row's claim calls back into
 * UpdateProgress. That callback changes only the count, so a claimed row keeps its place until the
 * next SetUp sorts the list again.
 */
#include "meta/AchievementPopupController.h"

#include <fmt/format.h>

#include "meta/AchievementListButtonController.h"
#include "meta/AchievementManager.h"
#include "presentation/UiTheme.h"

namespace Velmora {

AchievementPopupController::AchievementPopupController(std::string name)
    : PopupControllerBase(std::move(name), {700, 1180}) {
    SetTitle("実績");
    progressText_ = &UiTheme::Label(Content(), "ProgressText", "", 24, UiTheme::kInkSoft, UI::HAlign::Right, true);
    progressText_->Place({1, 0}, {0, -6}, {400, 36});
    list_ = &Content().Add<UI::ScrollList>("AchievementList", 12.0f);
    list_->SetAnchors({0, 0}, {1, 1});
    list_->SetPivot({0.5f, 0});
    list_->SetPosition({0, 36});
    // The list stretches with its parent; starting 36 down and being 36 shorter keeps its bottom
    // edge in place and leaves room for the count.
    list_->SetSize({0, -36});
    list_->SetClipChildren(true);
}

void AchievementPopupController::SetUp() {
    auto& manager = CommonLibrary::AchievementManager::Instance();
    // Comes before AchievementList, whose sorting reads the views and would otherwise use outdated
    // records.
    manager.RefreshAll();
    for (const auto& child : list_->Content().Children()) child->Destroy();
    for (CommonLibrary::AchievementData* data : manager.AchievementList()) {
        auto& row = list_->Content().Add<AchievementListButtonController>(fmt::format("Achievement{}", data->Id()));
        row.SetUp(*data, [this] { UpdateProgress(); });
    }
    list_->SetScrollOffset(0);
    UpdateProgress();
}

// Counts all achievements, including those not listed yet, so the total can exceed the number of
// rows.
void AchievementPopupController::UpdateProgress() {
    auto& all = CommonLibrary::AchievementManager::Instance().AllAchievements();
    int obtained = 0;
    for (const auto& data : all) obtained += data.IsObtained() ? 1 : 0;
    progressText_->SetText(fmt::format("受取済 {0} / {1}", obtained, all.size()));
}

}  // namespace Velmora
