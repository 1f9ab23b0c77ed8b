/*
 * Lists the enabled bosses and leads the player from a tap to the start of a fight. Each tap opens
 * the boss's information pop-up, its challenge button opens the member selection, and the chosen
 * pair goes to StartSuppressionBattle. That method saves the state of the normal battle, marks the
 * suppression fight as running and fades to the next scene. Meanwhile a frame callback refreshes
 * the rows' cool-downs, and closing_ stops taps once the list is on its way out.
 */
#include "suppression/SuppressionListManager.h"

#include "battle/BattleModel.h"
#include "core/Define.h"
#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "platform/Runtime.h"
#include "presentation/HeaderManager.h"
#include "presentation/PopupManager.h"
#include "presentation/ScreenInitialization.h"
#include "presentation/TransitionManager.h"
#include "presentation/UiTheme.h"
#include "suppression/SuppressionBattleModel.h"
#include "suppression/SuppressionEnemyInfoPopupController.h"
#include "suppression/SuppressionMemberSelectPopupController.h"

namespace Velmora {

using CommonLibrary::GameManager;

namespace {
constexpr int kRefreshFrames = 5;
}

SuppressionListManager::SuppressionListManager() : MenuManagerBase(kSceneName) {
    Root().Stretch();
    auto& backdrop = Root().Add<UI::Image>("Backdrop", Color{0.06f, 0.02f, 0.06f, 0.8f});
    backdrop.Stretch();
    // Takes the taps that miss the panel, so they do not reach what lies behind the list.
    backdrop.SetRaycastTarget(true);
    auto& panel = UiTheme::Panel(Root(), "SuppressionListPanel", {710, 1060});
    // Below the header to the foot of the screen; a taller screen shows more of the list.
    panel.StretchHeight(207, 67);
    UiTheme::Label(panel, "TitleText", "討伐", 40, UiTheme::kInk, UI::HAlign::Center, true)
        .Place({0.5f, 0}, {0, 18}, {400, 60});
    UiTheme::Label(panel, "GuideText", "強敵を制限時間内に倒して、めずらしいアイテムを手に入れよう", 22, UiTheme::kInkSoft)
        .Place({0.5f, 0}, {0, 76}, {660, 34});
    list_ = &panel.Add<UI::ScrollList>("BossList", 12.0f);
    list_->Stretch(24, 124, 24, 130);
    auto& close = UiTheme::SubButton(panel, "CloseButton", "閉じる", {260, 84});
    close.SetShortcut(ShortcutKey::Back);
    close.Place({0.5f, 1}, {0, -26}, {260, 84});
    close.SetOnClick([this] { Close(); });
}

void SuppressionListManager::Start() {
    MenuManagerBase::Start();
    // The list is built from the registered callback, not directly in Start.
    ScreenInitialization::Register(*this, [this] { Initialize(); });
}

void SuppressionListManager::Initialize() {
    HeaderManager::Instance().ShowInfo(false, false, true);
    CreateSuppressionEnemyList();
    Runtime::Current().Frames().EveryFrame(*this, [this] {
        // Works on every fifth frame only, for instance 120 and 125 but not 121 to 124, as each
        // pass goes over all rows.
        if (Runtime::Current().Frames().FrameCount() % kRefreshFrames != 0) return;
        for (auto& button : buttons_) button->UpdateCooltime();
    });
}

void SuppressionListManager::CreateSuppressionEnemyList() {
    for (const auto& boss : Master::MasterDataManager::Instance().SuppressionEnemyMaster().param) {
        // Disabled bosses get no row at all, so buttons_ can be shorter than the table and its
        // positions do not match table rows.
        if (!boss.IsEnabled()) continue;
        const int id = boss.Id();
        auto button = std::make_unique<SuppressionEnemyListButtonController>(list_->Content(), id);
        button->SetUp(boss, [this, id, alive = Token()] {
            // The token is tested first: once this object is gone, reading closing_ would touch
            // freed memory.
            if (alive.expired() || closing_) return;
            // The inner callbacks capture only the id, not this, so they do not depend on the list
            // still existing when the pop-ups answer.
            PopupManager::Instance().SuppressionEnemyInfoPopupController().SetUp(id, [id] {
                PopupManager::Instance().SuppressionMemberSelectPopupController().SetUp(
                    id, [id](int charaId1, int charaId2) { StartSuppressionBattle(id, charaId1, charaId2); });
            });
        });
        buttons_.push_back(std::move(button));
    }
}

void SuppressionListManager::Close() {
    // A second press during the closing would otherwise run the header change and the base class's
    // Close again.
    if (closing_) return;
    closing_ = true;
    HeaderManager::Instance().ShowInfo(true, true, true);
    MenuManagerBase::Close(true);
}

// The order matters: normal battle and cool-down first, then the save, then the borrowed pair and
// the model, and the scene change last.
void SuppressionListManager::StartSuppressionBattle(int suppressionEnemyId, int charaId1, int charaId2) {
    auto& game = GameManager::Instance();
    const auto* boss = Master::MasterDataManager::Instance().GetSuppressionEnemyMasterById(suppressionEnemyId);
    // The model counts as in battle as soon as it is given a boss below, so a repeated
    // confirmation ends here and cannot start the cool-down or the fade twice.
    if (boss == nullptr || SuppressionBattleModel::Instance().IsSuppressionBattle()) return;
    // With no current enemy there are no hit points to keep, and the stored value is left as it
    // is.
    if (const CurrentEnemyData* enemy = BattleModel::Instance().GetCurrentEnemyData()) {
        game.PlayerInfo().SetBattlingEnemyHp(enemy->Hp());
    }
    // The cool-down is set at the start of the fight and not at its end, so a fight that is lost,
    // left or cut short by quitting costs it too.
    game.UpdateSuppressionCoolTime(suppressionEnemyId, boss->CoolTime());
    // Written even inside the usual two-second window: the cool-down and the normal enemy's hit
    // points must be on file before the pair is borrowed for the fight.
    game.SaveDataImmediately();
    game.PlayerInfo().SetSallyBattleCharaForSuppression(charaId1, charaId2);
    // Must come before the scene change, because from here on the model tells other code which
    // boss is being fought.
    SuppressionBattleModel::Instance().SetSuppressionEnemyData(suppressionEnemyId);
    TransitionManager::Instance().FadeOut(std::string(CommonLibrary::Define::SCENE_NAME_SUPPRESSIONREADY));
    PopupManager::Instance().HideAll();
    HeaderManager::Instance().ShowOrHideMenuUI(false);
}

}  // namespace Velmora
