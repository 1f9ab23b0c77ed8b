/*
 * Draws the bar over a suppression fight and passes on the player's wish to use an item or leave.
 * It holds no fight state: a frame callback made in the constructor reads the remaining time from
 * SuppressionBattleModel and the boss from BattleModel, and sets the countdown and buttons to
 * match. Initialize must run after the model has been given its boss, because the name and the
 * item ban are read there once. Both buttons go through a pop-up, and the fight is tested again
 * when the pop-up answers.
 */
#include "suppression/SuppressionHeaderManager.h"

#include "battle/BattleModel.h"
#include "battle/BattleUIManager.h"
#include "platform/Runtime.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Stage.h"
#include "presentation/CanvasOrder.h"
#include "presentation/PopupManager.h"
#include "presentation/TimeSpanText.h"
#include "presentation/UiTheme.h"
#include "roster/BattleItemSelectPopupController.h"
#include "roster/BattleItemUse.h"
#include "services/LocalBannerNetwork.h"
#include "suppression/SuppressionBattleModel.h"

namespace Velmora {

using P = UI::AnimationTrack::Property;

SuppressionHeaderManager& SuppressionHeaderManager::Instance() {
    return Runtime::Current().Singleton<SuppressionHeaderManager>();
}

SuppressionHeaderManager::SuppressionHeaderManager() : root_(std::make_unique<UI::Node>("SuppressionHeader")) {
    root_->Stretch();
    // Stays hidden from construction until Initialize, and Refresh does nothing in the meantime.
    root_->SetVisible(false);
    auto& bar = root_->Add<UI::Image>("Bar");
    bar.SetAnchors({0, 0}, {1, 0});
    bar.SetPivot({0.5f, 0});
    bar.SetSize({0, 132});
    bar.SetGradient(Color::Rgb(0x3a0d1c, 0.94f), Color::Rgb(0x1a0610, 0.9f));
    auto& rim = bar.Add<UI::Image>("Rim", UiTheme::kGoldDeep);
    rim.SetAnchors({0, 1}, {1, 1});
    rim.SetPivot({0.5f, 1});
    rim.SetSize({0, 4});
    UiTheme::Label(bar, "ModeText", "討伐戦", 24, UiTheme::kGold, UI::HAlign::Left, true).Place({0, 0}, {24, 10}, {200, 34});
    enemyNameText_ = &UiTheme::Label(bar, "EnemyNameText", "", 34, UiTheme::kPaper, UI::HAlign::Left, true);
    enemyNameText_->Place({0, 0}, {24, 46}, {420, 48});

    menu_ = &root_->Add<UI::Node>("Menu");
    menu_->Stretch();
    // The two states mirror each other over 0.2 s: the menu drops in from 40 above while fading
    // in, and goes back up while fading out.
    menu_->Animations().AddState("Show", {0.2, {{P::Alpha, 0, 1}, {P::OffsetY, -40, 0, Tweening::EaseType::EaseOut}}});
    menu_->Animations().AddState("Hide",
                                 {0.2, {{P::Alpha, 1, 0}, {P::OffsetY, 0, -40, Tweening::EaseType::EaseIn}}, true});
    auto& timer = menu_->Add<UI::Image>("RestTimeGroup", Color::Rgb(0x0a0d1c, 0.8f));
    // Just above the character panels' tops, clear of the boss's label that follows it about the field.
    constexpr float kPanelsTop =
        BattleUIManager::kCharaPanelLift + LocalBannerNetwork::kHeight + BattleUIManager::kCharaPanelSize.y;
    timer.Place({0.5f, 1}, {0, -kPanelsTop - 12}, {300, 70});
    timer.SetCornerRadius(35);
    restTimeText_ = &UiTheme::Label(timer, "RestTimeText", "", 40, UiTheme::kPaper, UI::HAlign::Center, true);
    restTimeText_->Stretch();
    itemButton_ = &UiTheme::MainButton(*menu_, "ItemButton", "アイテム", {150, 64});
    itemButton_->Place({1, 0}, {-184, 34}, {150, 64});
    itemButton_->SetOnClick([] {
        // A click can arrive after the fight has ended but before the next Refresh has turned the
        // button off.
        if (!IsFightRunning()) return;
        PopupManager::Instance().BattleItemSelectPopupController().SetUp([](int itemId) {
            // Time may run out or the boss may fall while the item pop-up is open, and an item
            // chosen after that is not used.
            if (IsFightRunning()) BattleItemUse::UseItem(itemId);
        });
    });
    escapeButton_ = &UiTheme::SubButton(*menu_, "EscapeButton", "離脱", {150, 64});
    escapeButton_->Place({1, 0}, {-18, 34}, {150, 64});
    escapeButton_->SetOnClick([this] {
        if (!IsFightRunning()) return;
        PopupManager::Instance().OKCancelPopupController().SetUp(
            "討伐戦を離脱", "離脱しますか？\n離脱すると報酬は獲得できません。", "離脱", "やめる", [this] {
                // Tested once more at the answer, so a fight that ended behind the question does
                // not count as left as well. OnEscaped may also be empty by then, since Remove
                // clears it.
                if (IsFightRunning() && OnEscaped) OnEscaped();
            });
    });
    UI::Stage::Instance().AddCanvas(*root_, CanvasOrder::kHeader + 1);
    // Registered once for the life of the bar; Remove does not cancel it, it only makes Refresh
    // return early.
    Runtime::Current().Frames().EveryFrame(*root_, [this] { Refresh(); });
}

SuppressionHeaderManager::~SuppressionHeaderManager() {
    // At shutdown the stage may already be gone, so the canvas is taken off only while one still
    // exists.
    if (Runtime::Current().HasSingleton<UI::Stage>()) UI::Stage::Instance().RemoveCanvas(*root_);
}

// False also when there is no current enemy, for example before the boss has been set up, so both
// buttons stay off until then.
bool SuppressionHeaderManager::IsFightRunning() {
    const auto& model = SuppressionBattleModel::Instance();
    const CurrentEnemyData* boss = BattleModel::Instance().GetCurrentEnemyData();
    return model.IsSuppressionBattle() && model.IsWithInTimeLimit() && boss != nullptr && boss->IsAlive();
}

void SuppressionHeaderManager::Initialize() {
    const auto& model = SuppressionBattleModel::Instance();
    const SuppressionEnemyData* boss = model.GetSuppressionEnemyData();
    cantUseItem_ = boss != nullptr && boss->HasCantUseItemGimmick();
    enemyNameText_->SetText(model.EnemyName());
    // Differs from a remaining time of 0 or more, so the Refresh below writes the text even if the
    // new fight starts with the same time as the last one showed.
    shownRestTime_ = -1;
    root_->SetVisible(true);
    // The menu may still be hidden and at alpha 0 from a "Hide" in an earlier fight, because the
    // bar outlives its fights.
    menu_->SetVisible(true);
    menu_->SetAlpha(1);
    Refresh();
}

// Dropping the callback ends the link to the fight that set it; OnEscaped has to be assigned again
// for the next fight.
void SuppressionHeaderManager::Remove() {
    root_->SetVisible(false);
    OnEscaped = nullptr;
}

void SuppressionHeaderManager::ShowOrHideMenuUI(bool isShow) {
    // The menu must be visible before "Show" plays, since it may have been hidden earlier. For
    // "Hide" it is left visible so that the fade can be seen.
    if (isShow) menu_->SetVisible(true);
    menu_->Animations().Play(isShow ? "Show" : "Hide");
}

void SuppressionHeaderManager::Refresh() {
    if (!root_->Visible()) return;
    const auto& model = SuppressionBattleModel::Instance();
    // Runs every frame, but the time changes far less often, so the text is formatted only for a
    // new value.
    if (model.RestTime() != shownRestTime_) {
        shownRestTime_ = model.RestTime();
        restTimeText_->SetText(TimeSpanText(shownRestTime_));
    }
    const bool running = IsFightRunning();
    // The item ban affects only this button; leaving stays possible against such a boss.
    itemButton_->SetInteractable(running && !cantUseItem_);
    escapeButton_->SetInteractable(running);
}

}  // namespace Velmora
