/*
 * Shows one boss's facts and rewards and keeps its challenge button in step with the cool-down.
 * The constructor builds the fixed layout and starts a frame callback; SetUp later fills in the
 * texts for a boss id and stores what the challenge button calls. From then on UpdateCooltime, run
 * once by SetUp and again every few frames, decides whether the remaining time shows and whether
 * the button can be pressed. The stored boss id links the two, with 0 meaning that no boss has
 * been set.
 */
#include "suppression/SuppressionEnemyInfoPopupController.h"

#include <fmt/format.h>

#include "core/Define.h"
#include "expedition/ItemIconList.h"
#include "platform/Runtime.h"
#include "presentation/TimeSpanText.h"
#include "presentation/UiTheme.h"
#include "suppression/SuppressionEnemyData.h"
#include "presentation/sound/SoundEffectManager.h"

namespace Velmora {

using CommonLibrary::Define;

namespace {
// Frames between two cool-down refreshes; at 60 frames a second that makes 12 a second, often
// enough for a text counting seconds.
constexpr int kRefreshFrames = 5;
}

SuppressionEnemyInfoPopupController::SuppressionEnemyInfoPopupController(std::string name)
    : PopupControllerBase(std::move(name), {690, 1140}) {
    // The rows are 46 high and start 52 apart, which leaves gaps of 6. The last one ends at 260 +
    // 46 = 306, just above the description at 322; a further row would mean moving everything
    // below it.
    speciesText_ = &Row("SpeciesRow", "種族/属性", 0);
    recommendLvText_ = &Row("RecommendLvRow", "推奨レベル", 52);
    timeLimitText_ = &Row("TimeLimitRow", "制限時間", 104);
    coolTimeText_ = &Row("CoolTimeRow", "クールタイム", 156);
    gimmick1Text_ = &Row("Gimmick1Row", "ギミック1", 208);
    gimmick2Text_ = &Row("Gimmick2Row", "ギミック2", 260);
    UI::TextStyle style;
    style.size = 25;
    style.color = UiTheme::kInk;
    style.hAlign = UI::HAlign::Left;
    style.vAlign = UI::VAlign::Top;
    descriptionText_ = &Content().Add<UI::Text>("DescriptionText", "", style);
    descriptionText_->Place({0.5f, 0}, {0, 322}, {610, 110});
    UiTheme::Label(Content(), "RewardLabel", "報酬", 26, UiTheme::kGoldInk, UI::HAlign::Left, true)
        .Place({0.5f, 0}, {0, 436}, {610, 36});
    rewardList_ = &Content().Add<UI::ScrollList>("RewardList", 8.0f);
    rewardList_->Place({0.5f, 0}, {0, 476}, {610, 310});
    rewardGrid_ = std::make_unique<ItemGrid>(*rewardList_, 610);

    auto& rest = Content().Add<UI::Image>("RestTimeGroup", Color::Rgb(0x3a0d1c, 0.9f));
    rest.Place({0.5f, 1}, {0, 0}, {520, 64});
    rest.SetCornerRadius(32);
    UiTheme::Label(rest, "RestTimeLabel", "再挑戦まで", 24, UiTheme::kGold, UI::HAlign::Left, true).Stretch(30, 0, 250, 0);
    restTimeText_ = &UiTheme::Label(rest, "RestTimeText", "", 32, UiTheme::kPaper, UI::HAlign::Right, true);
    restTimeText_->Stretch(240, 0, 30, 0);
    restTimeGroup_ = &rest;

    CloseButton().SetLabel("閉じる");
    CloseButton().Place({0.5f, 1}, {-140, -32}, {240, 84});
    yesButton_ = &UiTheme::MainButton(Window(), "YesButton", "挑戦する", {240, 84});
    yesButton_->Place({0.5f, 1}, {140, -32}, {240, 84});
    // Reads onYes_ at the click, so the handler set here once serves whichever callback the latest
    // SetUp stored.
    yesButton_->SetOnClick([this] {
        SoundEffectManager::Instance().PlayOkButtonSound();
        if (onYes_) onYes_();
    });
    // Starts before any boss is set, so UpdateCooltime has to cope with an id of 0.
    Runtime::Current().Frames().EveryFrame(*this, [this] {
        if (Runtime::Current().Frames().FrameCount() % kRefreshFrames == 0) UpdateCooltime();
    });
}

// Adds a full-width line at the given height and returns only its value text, which starts empty
// and is filled by SetUp; the label never changes afterwards.
UI::Text& SuppressionEnemyInfoPopupController::Row(const char* name, const char* label, float top) {
    auto& row = Content().Add<UI::Node>(name);
    row.SetAnchors({0, 0}, {1, 0});
    row.SetPivot({0.5f, 0});
    row.SetPosition({0, top});
    row.SetSize({0, 46});
    UiTheme::Label(row, "Label", label, 25, UiTheme::kInkSoft, UI::HAlign::Left, true).Place({0, 0.5f}, {0, 0}, {200, 44});
    auto& value = UiTheme::Label(row, "ValueText", "", 27, UiTheme::kInk, UI::HAlign::Left, true);
    value.Place({0, 0.5f}, {210, 0}, {400, 44});
    return value;
}

void SuppressionEnemyInfoPopupController::SetUp(int suppressionEnemyId, std::function<void()> onYesButtonClicked) {
    suppressionEnemyId_ = suppressionEnemyId;
    onYes_ = std::move(onYesButtonClicked);
    const SuppressionEnemyData boss(suppressionEnemyId);
    // The lines below dereference both the boss's own row and its enemy row, so a boss lacking
    // either stops here.
    if (!boss.IsDataValid()) return;
    const auto& master = *boss.Master();
    SetTitle(boss.EnemyMaster()->Name());
    speciesText_->SetText(Define::GetEnemySpeciesAndElement(boss.Species(), boss.Element()));
    recommendLvText_->SetText(fmt::format("{0}〜", master.RecommendLv()));
    timeLimitText_->SetText(TimeSpanText(master.TimeLimit()));
    coolTimeText_->SetText(TimeSpanText(master.CoolTime()));
    gimmick1Text_->SetText(Define::GetSuppressionEnemyGimmickTypeName(boss.GimmickType1()));
    gimmick2Text_->SetText(Define::GetSuppressionEnemyGimmickTypeName(boss.GimmickType2()));
    descriptionText_->SetText(master.Description());
    std::vector<int> rewards;
    for (const auto* row : boss.RewardList()) rewards.push_back(row->ItemId());
    // Takes out the previous boss's rewards, which would otherwise stay in front of the new ones
    // when SetUp runs again.
    rewardGrid_->Clear();
    ItemIconList::AddPictures(*rewardGrid_, rewards);
    UpdateCooltime();
}

// Looks the record up by id at each run, so a cool-down that ends while the pop-up is open hides
// the time and frees the button without a new SetUp.
void SuppressionEnemyInfoPopupController::UpdateCooltime() {
    if (suppressionEnemyId_ == 0) return;
    const auto& info = SuppressionEnemyData(suppressionEnemyId_).Info();
    const bool cooling = info.IsWithInCooltime();
    restTimeGroup_->SetVisible(cooling);
    if (cooling) restTimeText_->SetText(TimeSpanText(info.RestTime()));
    // The IsHiding test keeps a refresh during the closing animation from turning the button on
    // again.
    yesButton_->SetInteractable(!cooling && !IsHiding());
}

}  // namespace Velmora
