/*
 * Builds one list button per shown master row for the chosen tab and handles the taps those
 * buttons send back. The constructor lays out the fixed frame, Initialize hooks up the refreshes
 * and opens the battle tab, and CreateCharaList fills the list. Handlers change the player's data
 * first and then redraw in place through the kept button pointers, while closing the detail screen
 * rebuilds the tab. The pointer lists are filled for the open tab alone, so refreshing the other
 * kind does nothing.
 */
#include "roster/CharaListManager.h"

#include <fmt/format.h>

#include "battle/BattleCharaData.h"
#include "battle/BattleModel.h"
#include "battle/SupportCharaData.h"
#include "core/Define.h"
#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "meta/AchievementManager.h"
#include "meta/TutorialManager.h"
#include "platform/MessageBus.h"
#include "platform/scene/SceneManager.h"
#include "presentation/HeaderManager.h"
#include "presentation/PopupManager.h"
#include "presentation/ScreenInitialization.h"
#include "presentation/UiTheme.h"
#include "presentation/sound/SoundEffectManager.h"
#include "roster/AttendedSupportCharaChangedMessage.h"
#include "roster/BattleCharaListButtonController.h"
#include "roster/CharaMenuModel.h"
#include "roster/RosterArt.h"
#include "roster/SupportCharaListButtonController.h"

namespace Velmora {

using CommonLibrary::CharaType;
using CommonLibrary::Define;
using CommonLibrary::GameManager;

namespace {

// Below the header's one-counter bar.
constexpr float kTop = 96;

}  // namespace

CharaListManager::CharaListManager() : MenuManagerBase(kSceneName) {
    Root().Stretch();
    auto& cover = Root().Add<UI::Image>("Cover", Color{0.04f, 0.05f, 0.12f, 0.55f});
    cover.Stretch();
    cover.SetRaycastTarget(true);  // the battle below takes no taps while the list is open

    auto& panel = UiTheme::Panel(Root(), "Panel", {730, 0});
    panel.SetAnchors({0.5f, 0}, {0.5f, 1});
    panel.SetPivot({0.5f, 0});
    panel.SetPosition({0, kTop});
    // The vertical anchors span the parent, so this height is a difference from the parent's: -96
    // - 10 = -106. A parent 1280 high gives a panel from 96 to 1270, 10 short of the bottom.
    panel.SetSize({730, -kTop - 10});

    battleTab_ = &UiTheme::SubButton(panel, "BattleTabButton", "バトルキャラ", {230, 72});
    battleTab_->Place({0, 0}, {20, 18}, {230, 72});
    battleTab_->SetOnClick([this] {
        SoundEffectManager::Instance().PlayOkButtonSound();
        CreateCharaList(CharaType::BattleChara);
    });
    supportTab_ = &UiTheme::SubButton(panel, "SupportTabButton", "お供キャラ", {230, 72});
    supportTab_->Place({0, 0}, {262, 18}, {230, 72});
    supportTab_->SetOnClick([this] {
        SoundEffectManager::Instance().PlayOkButtonSound();
        CreateCharaList(CharaType::SupportChara);
    });
    memberSelectButton_ = &UiTheme::MainButton(panel, "MemberSelectButton", "編成", {190, 72});
    memberSelectButton_->Place({1, 0}, {-20, 18}, {190, 72});
    memberSelectButton_->SetOnClick([this] {
        SoundEffectManager::Instance().PlayOkButtonSound();
        OpenMemberSelect();
    });

    list_ = &panel.Add<UI::ScrollList>("CharaScrollList", 14.0f);
    list_->SetAnchors({0, 0}, {1, 1});
    list_->SetPivot({0.5f, 0});
    list_->SetPosition({0, 104});
    // Leaves 104 at the top, past the tabs that end at 18 + 72 = 90, and 128 at the bottom, where
    // the close button takes 22 + 88 = 110. Changing the size of either row means changing these
    // numbers too.
    list_->SetSize({-20, -104 - 128});
    list_->SetPadding(6);

    closeButton_ = &UiTheme::SubButton(panel, "CharaListCloseButton", "閉じる", {300, 88});
    closeButton_->SetShortcut(ShortcutKey::Back);
    closeButton_->Place({0.5f, 1}, {0, -22}, {300, 88});
    closeButton_->SetOnClick([this] { CloseList(); });
}

void CharaListManager::Start() {
    MenuManagerBase::Start();
    // The constructor builds only the frame, so the list has no buttons until this callback runs.
    ScreenInitialization::Register(*this, [this] { Initialize(); });
}

void CharaListManager::Initialize() {
    HeaderManager::Instance().ShowInfo(true, false, false);
    HeaderManager::Instance().Refresh();
    const std::weak_ptr<const void> alive = Token();
    // CharaMenuModel is a singleton and can hold this callback longer than the list lives, so the
    // token is tested before the list is touched. The whole tab is rebuilt because an evolution on
    // the detail screen can change which rows get a button.
    CharaMenuModel::Instance().OnCharaInfoClosed = [this, alive] {
        if (!alive.expired()) UpdateList();
    };
    MessageBus::Instance().Subscribe<AttendedSupportCharaChangedMessage>(
        *this, [this](const AttendedSupportCharaChangedMessage&) { UpdateBattleCharaAttendedSupportCharaButton(); });
    CreateCharaList(CharaType::BattleChara);
}

// Also serves as the full refresh of the open tab through UpdateList. It replaces the buttons and
// returns the scroll to the top; the Update methods below keep both.
void CharaListManager::CreateCharaList(CharaType charaType) {
    currentCharaType_ = charaType;
    RosterArt::SetTabLook(*battleTab_, charaType == CharaType::BattleChara);
    RosterArt::SetTabLook(*supportTab_, charaType == CharaType::SupportChara);
    memberSelectButton_->SetVisible(charaType == CharaType::BattleChara);
    for (auto& child : list_->Content().Children()) child->Destroy();
    // Both lists hold raw pointers to buttons destroyed just above, so they are emptied before an
    // Update method can reach through them.
    battleButtons_.clear();
    supportButtons_.clear();
    list_->SetScrollOffset(0);

    auto& game = GameManager::Instance();
    const auto& master = Master::MasterDataManager::Instance();
    if (charaType == CharaType::BattleChara) {
        for (const auto& row : master.BattleCharaMaster().param) {
            if (!row.IsEnabled()) continue;
            // Null for a character the player does not own. Its button is still made, with the
            // null record passed on, unless the row is an evolution target.
            auto* own = game.GetBattleCharaOwnDataById(row.Id());
            // An evolution target stays hidden until the player has it.
            if (own == nullptr && master.IsEvolveBattleChara(row.Id())) continue;
            auto& button = list_->Content().Add<BattleCharaListButtonController>(
                fmt::format("BattleCharaButton{}", row.Id()), row.Id());
            button.SetUp(
                BattleCharaData(own, &row), [this](int id) { OnBattleCharaButtonClicked(id); },
                [this](int id) { OnSallyButtonClicked(id); }, [this](int id) { OnBattleCharaLvUp(id); });
            battleButtons_.push_back(&button);
        }
        return;
    }
    for (const auto& row : master.SupportCharaMaster().param) {
        auto* own = game.GetSupportCharaOwnDataById(row.Id());
        // Only an owned and evolved support character is left out; one not owned keeps its button.
        if (own != nullptr && own->IsEvolved()) continue;
        auto& button = list_->Content().Add<SupportCharaListButtonController>(
            fmt::format("SupportCharaButton{}", row.Id()), row.Id());
        button.SetUp(
            SupportCharaData(own, &row), [this](int id) { OnSupportCharaButtonClicked(id); },
            [this](int id) { OnSupportCharaLvUp(id); });
        supportButtons_.push_back(&button);
    }
}

void CharaListManager::UpdateBattleCharaButtonList() {
    for (auto* button : battleButtons_) button->UpdateInfo();
}

void CharaListManager::UpdateBattleCharaAttendedSupportCharaButton() {
    for (auto* button : battleButtons_) button->UpdateAttendedSupportChara();
}

void CharaListManager::UpdateSupportCharaButtonList() {
    for (auto* button : supportButtons_) button->UpdateInfo();
}

void CharaListManager::OnBattleCharaButtonClicked(int charaId) {
    SoundEffectManager::Instance().PlayOkButtonSound();
    // The choice has to be stored before the scene loads, since the detail screen takes its
    // character from the model. Additive loading keeps this list in place underneath.
    CharaMenuModel::Instance().SetSelectingCharaTypeAndId(CharaType::BattleChara, charaId);
    Scene::SceneManager::Instance().LoadScene(std::string(Define::SCENE_NAME_CHARAINFO), Scene::LoadMode::Additive);
}

void CharaListManager::OnSupportCharaButtonClicked(int charaId) {
    SoundEffectManager::Instance().PlayOkButtonSound();
    CharaMenuModel::Instance().SetSelectingCharaTypeAndId(CharaType::SupportChara, charaId);
    Scene::SceneManager::Instance().LoadScene(std::string(Define::SCENE_NAME_CHARAINFO), Scene::LoadMode::Additive);
}

void CharaListManager::OnSallyButtonClicked(int charaId) {
    auto& game = GameManager::Instance();
    auto& player = game.PlayerInfo();
    const auto* own = game.GetBattleCharaOwnDataById(charaId);
    if (own != nullptr && own->IsExpediting()) {
        PopupManager::Instance().OKPopupController().SetUp("エラー", "探索中のキャラは出撃できません");
        return;
    }
    // Full slots refuse only a newcomer. With 3 and 5 sallying, a tap on 7 stops here, while a tap
    // on 5 goes on to SetSallyBattleChara.
    if (player.IsBattleCharaOccupied() && !player.IsSallying(charaId)) {
        PopupManager::Instance().OKPopupController().SetUp("エラー", "出撃キャラがいっぱいです");
        return;
    }
    player.SetSallyBattleChara(charaId);
    SoundEffectManager::Instance().PlayOkButtonSound();
    UpdateBattleCharaButtonList();
}

// Tests only that the records are there. Cost and level cap have to be checked before this is
// called, as CharaLvUpGroup::CheckLvUp does.
void CharaListManager::OnBattleCharaLvUp(int charaId) {
    const BattleCharaData data(charaId);
    if (!data.IsDataValid()) return;
    auto& game = GameManager::Instance();
    // Taken before LvUp, because it is the price of the level about to be gained.
    const int cost = data.GetNextLvupExpCost();
    game.PlayerInfo().UseExp(cost);
    data.OwnData()->LvUp();
    // Runs after LvUp so that the new level is judged: going from 9 to 10 passes 10.
    CommonLibrary::AchievementManager::Instance().CheckBattleCharaLv(charaId, data.OwnData()->Lv(),
                                                                     data.OwnData()->ReviveCount());
    UpdateBattleCharaButtonList();
    HeaderManager::Instance().Refresh();
    TutorialManager::SendEvent("LvUpDone");
}

// Follows the same order as the battle level up: cost, payment, level, achievement, then redraw.
void CharaListManager::OnSupportCharaLvUp(int charaId) {
    const SupportCharaData data(charaId);
    if (!data.IsDataValid()) return;
    auto& game = GameManager::Instance();
    const int cost = data.GetNextLvupExpCost();
    game.PlayerInfo().UseExp(cost);
    data.OwnData()->LvUp();
    CommonLibrary::AchievementManager::Instance().CheckSupportCharaLv(charaId, data.OwnData()->Lv());
    UpdateSupportCharaButtonList();
    HeaderManager::Instance().Refresh();
    SoundEffectManager::Instance().PlayLvupSound();
}

void CharaListManager::OpenMemberSelect() {
    const auto& player = GameManager::Instance().PlayerInfo();
    PopupManager::Instance().BattleMemberSelectPopupController().SetUp(
        player.BattleCharaId1(), player.BattleCharaId2(), [this](int id1, int id2) {
            // The player is fetched again because the reference above is const. Both members are
            // set in one call, and the sally state is then redrawn on the existing buttons.
            GameManager::Instance().PlayerInfo().SetSallyBattleCharas(id1, id2);
            UpdateBattleCharaButtonList();
        });
}

void CharaListManager::CloseList() {
    // Never reset, so a second tap or Back press during closing does not repeat the steps below.
    if (closing_) return;
    closing_ = true;
    BattleModel::Instance().ResetBothCharaBuffList();
    // Turns back on the two header parts that Initialize switched off.
    HeaderManager::Instance().ShowInfo(true, true, true);
    MenuManagerBase::Close(true);
    SoundEffectManager::Instance().PlayCancelButtonSound();
}

}  // namespace Velmora
