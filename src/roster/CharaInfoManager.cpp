/*
 * Runs the character detail screen: it shows one owned character at a time, steps through the
 * owned ones and carries out their growth actions. Every change of character goes through Select,
 * which also writes the choice to CharaMenuModel; SetChara goes the other way and opens whatever
 * the model names. Each growth button checks the character and opens a confirmation, whose
 * callback spends the items, raises the record and then refreshes the panel. Those callbacks can
 * outlive the screen, so they carry its token and test it before they touch the interface.
 */
#include "roster/CharaInfoManager.h"

#include <fmt/format.h>

#include "battle/BattleCharaData.h"
#include "battle/SupportCharaData.h"
#include "core/Define.h"
#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "meta/AchievementManager.h"
#include "platform/MessageBus.h"
#include "platform/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "presentation/PopupManager.h"
#include "presentation/ScreenInitialization.h"
#include "presentation/UiTheme.h"
#include "presentation/sound/SoundEffectManager.h"
#include "roster/AttendedSupportCharaChangedMessage.h"
#include "roster/BattleCharaInfoUIController.h"
#include "roster/CharaMenuModel.h"
#include "roster/CharaModelViewController.h"
#include "roster/RosterArt.h"
#include "roster/RosterEffects.h"
#include "roster/SupportCharaInfoUIController.h"

namespace Velmora {

using CommonLibrary::AchievementManager;
using CommonLibrary::CharaType;
using CommonLibrary::Define;
using CommonLibrary::GameManager;

namespace {

// The figure's window, under the header; the part below it keeps to the bottom edge, so that a
// taller screen gives its extra height to the window (the figure stands in it whole).
constexpr float kWindowTop = 90;
// The panel is 484 high and ends 106 above the screen's bottom, so its top is at 590. That leaves
// 80 of the 670 units for the tabs, which reach down to 10 + 64 = 74.
constexpr float kBelowWindow = 670;  // from the window's bottom to the screen's
constexpr float kPanelBottom = 106;  // the information panel's bottom above the screen's

// The screens below the detail screen step aside while it is open, so the figure's scene shows.
constexpr const char* kCoveredScreens[] = {"CharaList", "BattleUI"};

}  // namespace

// Builds the controls for both character kinds at once, with the two panels on the same spot;
// Select later shows the set that fits. The button actions read charaType_ and charaId_ when
// tapped, so they need no new setup when the character changes.
CharaInfoManager::CharaInfoManager() : MenuManagerBase(kSceneName) {
    Root().Stretch();
    modelView_ = &Root().Add<CharaModelViewController>("ModelView");
    modelView_->Stretch(0, kWindowTop, 0, kBelowWindow);

    supportImage_ = &Root().Add<UI::Image>("SupportCharaImage");
    supportImage_->Place({0.5f, 0}, {0, kWindowTop + 40}, {460, 460});
    cutinImage_ = &Root().Add<UI::Image>("CutinImage");
    cutinImage_->Place({0, 0}, {20, kWindowTop + 16}, {150, 150});
    cutinImage_->SetCornerRadius(75);

    auto& base = Root().Add<UI::Image>("Base");
    // Both anchors lie on the bottom edge, one at each side, so the width of 0 below means no more
    // than the parent's full width.
    base.SetAnchors({0, 1}, {1, 1});
    base.SetPivot({0.5f, 1});
    base.SetSize({0, kBelowWindow});
    base.SetGradient(Color::Rgb(0x2a2440), Color::Rgb(0x141a33));
    base.SetRaycastTarget(true);

    auto& left = UiTheme::SubButton(Root(), "LeftButton", "◀", {84, 120});
    left.Place({0, 0}, {8, 330}, {84, 120});
    left.SetOnClick([this] { Step(-1); });
    auto& right = UiTheme::SubButton(Root(), "RightButton", "▶", {84, 120});
    right.Place({1, 0}, {-8, 330}, {84, 120});
    right.SetOnClick([this] { Step(1); });
    auto& illust = UiTheme::SubButton(Root(), "IllustButton", "イラスト", {170, 64});
    illust.Place({1, 0}, {-16, kWindowTop + 16}, {170, 64});
    illust.SetOnClick([this] {
        SoundEffectManager::Instance().PlayOkButtonSound();
        PopupManager::Instance().CharaIllustPopupController().SetUp(charaType_, charaId_);
    });

    battleTab_ = &UiTheme::SubButton(base, "BattleTabButton", "バトルキャラ", {230, 64});
    battleTab_->Place({0, 0}, {20, 10}, {230, 64});
    battleTab_->SetOnClick([this] {
        SoundEffectManager::Instance().PlayOkButtonSound();
        // A tab starts at the first owned character of its kind, not at the one last seen there.
        Select(CharaType::BattleChara, 0);
    });
    supportTab_ = &UiTheme::SubButton(base, "SupportTabButton", "お供キャラ", {230, 64});
    supportTab_->Place({0, 0}, {262, 10}, {230, 64});
    supportTab_->SetOnClick([this] {
        SoundEffectManager::Instance().PlayOkButtonSound();
        // With no support character owned the tap only sounds, and the current character stays on
        // show.
        if (!OwnedIds(CharaType::SupportChara).empty()) Select(CharaType::SupportChara, 0);
    });

    battlePanel_ = &Root().Add<BattleCharaInfoUIController>("BattleCharaInfo");
    battlePanel_->Place({0.5f, 1}, {0, -kPanelBottom}, {710, 484});
    battlePanel_->ReleaseSealButton().SetOnClick([this] { OnReleaseSeal(); });
    battlePanel_->BelongingsButton().SetOnClick([this] { OnBelongingsLvUp(); });
    battlePanel_->ProtectionJewelButton().SetOnClick([this] { OnProtectionJewel(); });
    battlePanel_->ReviveButton().SetOnClick([this] { OnRevive(); });
    supportPanel_ = &Root().Add<SupportCharaInfoUIController>("SupportCharaInfo");
    supportPanel_->Place({0.5f, 1}, {0, -kPanelBottom}, {710, 484});
    supportPanel_->AwakeningButton().SetOnClick([this] { OnAwakening(); });
    supportPanel_->EvolutionButton().SetOnClick([this] { OnEvolution(); });

    auto& back = UiTheme::SubButton(Root(), "CharaInfoBackButton", "戻る", {280, 80});
    back.SetShortcut(ShortcutKey::Back);
    back.Place({0.5f, 1}, {0, -8}, {280, 80});
    back.SetOnClick([this] { Back(); });

    // Effects stand in front of the whole interface of the screen.
    effectLayer_ = &Root().Add<UI::Node>("EffectLayer");
    effectLayer_->Stretch();
}

CharaInfoManager::~CharaInfoManager() {
    // The screens may be going away with this one (the game closing): only a root still there is shown.
    for (const auto& [root, alive] : coveredRoots_) {
        // Only the screens that Start hid are in this list, so one that was already hidden before
        // stays hidden.
        if (!alive.expired()) root->SetVisible(true);
    }
}

void CharaInfoManager::Start() {
    MenuManagerBase::Start();
    auto& scenes = Scene::SceneManager::Instance();
    for (const char* name : kCoveredScreens) {
        if (auto* screen = scenes.Find(name); screen != nullptr && screen->Root().Visible()) {
            screen->Root().SetVisible(false);
            // The token is kept beside the raw pointer because the pointer alone cannot tell
            // whether that screen still exists when the destructor runs.
            coveredRoots_.emplace_back(&screen->Root(), screen->Root().Token());
        }
    }
    ScreenInitialization::Register(*this, [this] { Initialize(); });
}

void CharaInfoManager::Initialize() {
    // Support assignments can change while this screen is open, also from OnEvolution below. Only
    // the support slots need repainting then, not the whole panel.
    MessageBus::Instance().Subscribe<AttendedSupportCharaChangedMessage>(
        *this, [this](const AttendedSupportCharaChangedMessage&) { battlePanel_->UpdateAttendedSupportSlot(); });
    SetChara();
}

// Builds the list anew on each call, in the order of the player's own list. An index is therefore
// good only for the list it was worked out from, and Select fetches its own.
std::vector<int> CharaInfoManager::OwnedIds(CharaType type) const {
    std::vector<int> ids;
    auto& game = GameManager::Instance();
    if (type == CharaType::BattleChara) {
        for (const auto* own : game.BattleCharaOwnList()) ids.push_back(own->Id());
    } else {
        for (const auto* own : game.SupportCharaOwnList()) ids.push_back(own->Id());
    }
    return ids;
}

// Turns the model's id into a position in the owned list. An id that is not owned falls back to
// position 0, so the first character is shown instead.
void CharaInfoManager::SetChara() {
    const auto& model = CharaMenuModel::Instance();
    const std::vector<int> ids = OwnedIds(model.SelectingCharaType());
    int index = 0;
    for (size_t i = 0; i < ids.size(); ++i) {
        if (ids[i] == model.SelectingCharaId()) index = static_cast<int>(i);
    }
    Select(model.SelectingCharaType(), index);
}

// Hides everything that belongs to one kind of character and gives the figure's view id 0. Select
// calls it first, so it has to turn on only what the new character needs.
void CharaInfoManager::ClearChara() {
    modelView_->SetChara(0);
    battlePanel_->SetVisible(false);
    supportPanel_->SetVisible(false);
    cutinImage_->SetVisible(false);
    supportImage_->SetVisible(false);
}

void CharaInfoManager::Select(CharaType type, int index) {
    const std::vector<int> ids = OwnedIds(type);
    // Leaving before anything is changed keeps the current character on show, and it also keeps
    // the modulo below from dividing by zero.
    if (ids.empty()) return;
    const int count = static_cast<int>(ids.size());
    // Wraps at both ends. In C++ the remainder of a negative number is negative, hence the added
    // count: with 5 characters, index -1 gives (-1 + 5) % 5 = 4 and index 5 gives 0.
    index_ = ((index % count) + count) % count;
    charaType_ = type;
    charaId_ = ids[static_cast<size_t>(index_)];
    // Keeps the model on the character shown, so a later SetChara comes back to the same one.
    CharaMenuModel::Instance().SetSelectingCharaTypeAndId(type, charaId_);
    ClearChara();
    RosterArt::SetTabLook(*battleTab_, type == CharaType::BattleChara);
    RosterArt::SetTabLook(*supportTab_, type == CharaType::SupportChara);
    if (type == CharaType::BattleChara) {
        modelView_->SetChara(charaId_);
        cutinImage_->SetVisible(true);
        RosterArt::SetCharaPicture(*cutinImage_, CharaType::BattleChara, charaId_, true);
        battlePanel_->SetVisible(true);
        battlePanel_->SetUp(BattleCharaData(charaId_));
    } else {
        supportImage_->SetVisible(true);
        RosterArt::SetCharaPicture(*supportImage_, CharaType::SupportChara, charaId_, true);
        supportPanel_->SetVisible(true);
        supportPanel_->SetUp(SupportCharaData(charaId_));
    }
}

void CharaInfoManager::Step(int delta) {
    SoundEffectManager::Instance().PlayOkButtonSound();
    Select(charaType_, index_ + delta);
}

void CharaInfoManager::RefreshPanel() {
    if (charaType_ == CharaType::BattleChara) {
        battlePanel_->UpdateInfo(BattleCharaData(charaId_));
    } else {
        supportPanel_->UpdateInfo(SupportCharaData(charaId_));
    }
}

void CharaInfoManager::Back() {
    // A second tap while the screen is closing would otherwise close it and run the closed
    // callback twice.
    if (closing_) return;
    closing_ = true;
    MenuManagerBase::Close();
    if (auto& onClosed = CharaMenuModel::Instance().OnCharaInfoClosed) onClosed();
    SoundEffectManager::Instance().PlayCancelButtonSound();
}

void CharaInfoManager::ShowEffect(const std::string& caption, const std::string& detail, Color color) {
    RosterEffects::ShowBanner(*effectLayer_, "GrowthEffect", caption, detail, color);
}

// The other growth handlers follow this pattern. The id is captured by value, because charaId_ may
// have moved on by the time yes is pressed, and the records are read again inside the callback for
// the same reason. The spending and the record change come before the token test, so a confirmed
// step is completed even if the screen has gone; only the display is skipped.
void CharaInfoManager::OnReleaseSeal() {
    const BattleCharaData chara(charaId_);
    if (!chara.IsDataValid()) return;
    if (chara.IsMaxReleaseSealLv()) {
        PopupManager::Instance().OKPopupController().SetUp("封印解除", "最大レベルです");
        return;
    }
    SoundEffectManager::Instance().PlayOkButtonSound();
    const int id = charaId_;
    PopupManager::Instance().ReleaseSealConfirmPopupController().SetUp(chara, [this, id, alive = Token()] {
        const BattleCharaData data(id);
        if (!data.IsDataValid()) return;
        // The price belongs to the next seal, so it has to be read before the count goes up.
        const int quantity = data.GetNextReleaseSealItemQuantity();
        GameManager::Instance().DecreaseItemQuantity(data.Master()->ReleaseSealItemId(), quantity);
        data.OwnData()->IncreaseReleaseSealCount();
        // Checked after the increase so that the achievements see the new count.
        AchievementManager::Instance().CheckReleaseSeal();
        SoundEffectManager::Instance().PlayReleaseSealSound();
        if (alive.expired()) return;
        battlePanel_->UpdateInfo(BattleCharaData(id));
        ShowEffect("封印解除", fmt::format("{0}/{1}", data.OwnData()->SealReleasedCount(), Define::MAX_RELEASE_SEAL_LV),
                   UiTheme::kGoldInk);
    });
}

void CharaInfoManager::OnBelongingsLvUp() {
    const BattleCharaData chara(charaId_);
    if (!chara.IsDataValid()) return;
    if (chara.IsMaxBelongingsLv()) {
        PopupManager::Instance().OKPopupController().SetUp("所持品強化", "最大レベルです");
        return;
    }
    SoundEffectManager::Instance().PlayOkButtonSound();
    const int id = charaId_;
    PopupManager::Instance().BelongingsLvUpConfirmPopupController().SetUp(chara, [this, id, alive = Token()] {
        const BattleCharaData data(id);
        if (!data.IsDataValid()) return;
        // The price is the current level, so it must be taken before the increase: going from
        // level 3 to 4 spends 3 items.
        GameManager::Instance().DecreaseItemQuantity(data.Master()->BelongingsId(), data.OwnData()->BelongingsLv());
        data.OwnData()->IncreaseBelongingsLv();
        AchievementManager::Instance().CheckBelongingsLvUp();
        SoundEffectManager::Instance().PlayBelongingsLvupSound();
        if (alive.expired()) return;
        battlePanel_->UpdateInfo(BattleCharaData(id));
        const auto* item = Master::MasterDataManager::Instance().GetItemMasterById(data.Master()->BelongingsId());
        // The record was raised above, so the banner names the level just reached. Without an item
        // row the banner has its caption only.
        ShowEffect("所持品強化",
                   item != nullptr ? fmt::format("{0} Lv.{1}", item->Name(), data.OwnData()->BelongingsLv()) : "",
                   UiTheme::kSky);
    });
}

void CharaInfoManager::OnProtectionJewel() {
    const BattleCharaData chara(charaId_);
    if (!chara.IsDataValid()) return;
    SoundEffectManager::Instance().PlayOkButtonSound();
    const int id = charaId_;
    PopupManager::Instance().ProtectionJewelConfirmPopupController().SetUp(chara, [this, id, alive = Token()] {
        const BattleCharaData data(id);
        if (!data.IsDataValid()) return;
        // The list is fetched once, for the level about to be reached, and all its items are spent
        // before the level goes up; raising it first would make the list describe a later step.
        for (const auto& item : data.GetNextLvProtectionJewelItemList()) {
            GameManager::Instance().DecreaseItemQuantity(item.ItemId(), item.RequiredQuantity());
        }
        data.OwnData()->IncreaseProtectionLv();
        if (alive.expired()) return;
        battlePanel_->UpdateInfo(BattleCharaData(id));
        ShowEffect("守護石", fmt::format("Lv.{0}", data.OwnData()->ProtectionLv()), Color::Rgb(0x5aa86a));
    });
}

void CharaInfoManager::OnRevive() {
    const BattleCharaData chara(charaId_);
    if (!chara.IsDataValid()) return;
    if (chara.IsMaxReviveCount()) {
        PopupManager::Instance().OKPopupController().SetUp("転生", "転生最大回数に達しています");
        return;
    }
    SoundEffectManager::Instance().PlayOkButtonSound();
    const int id = charaId_;
    PopupManager::Instance().ReviveConfirmPopupController().SetUp(chara, [this, id, alive = Token()] {
        const BattleCharaData data(id);
        if (!data.IsDataValid()) return;
        auto& game = GameManager::Instance();
        // A revival has two prices: one revive item, and a fixed number of the same item that this
        // character's seals use.
        game.DecreaseItemQuantity(Define::REVIVE_ITEM_ID, 1);
        game.DecreaseItemQuantity(data.Master()->ReleaseSealItemId(), Define::REVIVE_RELEASESEAL_ITEM_COUNT);
        data.OwnData()->IncreateReviveCount();
        if (alive.expired()) return;
        battlePanel_->UpdateInfo(BattleCharaData(id));
        ShowEffect("転生", data.Master()->ShortName(), BattleCharaInfoUIController::kReviveColor);
    });
}

void CharaInfoManager::OnAwakening() {
    const SupportCharaData chara(charaId_);
    if (!chara.IsDataValid()) return;
    if (chara.OwnData()->IsSecondEffectOpen()) {
        PopupManager::Instance().OKPopupController().SetUp("覚醒", "覚醒済みです");
        return;
    }
    SoundEffectManager::Instance().PlayOkButtonSound();
    const int id = charaId_;
    PopupManager::Instance().AwakeningConfirmPopupController().SetUp(chara, [this, id, alive = Token()] {
        const SupportCharaData data(id);
        if (!data.IsDataValid()) return;
        GameManager::Instance().DecreaseItemQuantity(data.Master()->AwakeningItemId(),
                                                     data.Master()->AwakeningItemQuantity());
        data.OwnData()->ReleaseSecondEffect();
        // Here the token guards only the panel and the banner. The achievement check and the sound
        // come after the block, so they run even when the screen has gone.
        if (!alive.expired()) {
            supportPanel_->UpdateInfo(SupportCharaData(id));
            ShowEffect("覚醒", data.SecondBuff(), Color::Rgb(0x8d5bc4));
        }
        AchievementManager::Instance().CheckAwakening();
        SoundEffectManager::Instance().PlayReleaseSealSound();
    });
}

void CharaInfoManager::OnEvolution() {
    const SupportCharaData chara(charaId_);
    // A character that cannot evolve is ignored without a message, while one that already has gets
    // the notice below.
    if (!chara.IsDataValid() || !chara.IsEvolvable()) return;
    if (chara.IsEvolved()) {
        PopupManager::Instance().OKPopupController().SetUp("進化", "進化済みです");
        return;
    }
    SoundEffectManager::Instance().PlayOkButtonSound();
    const int id = charaId_;
    auto& popup = PopupManager::Instance().EvolutionConfirmPopupController();
    // Two lifetimes matter here, the screen's and the pop-up's, so each has its own token. This
    // callback hides the pop-up itself, because a support character in use leads to a second
    // question first.
    popup.SetUp(chara, [this, id, &popup, alive = Token(), popupAlive = popup.Token()] {
        auto& game = GameManager::Instance();
        const int attending = game.GetAttendingBattleCharaIdBySupportCharaId(id);
        // Zero or less means that no battle character has this one as support, so the evolution
        // can go ahead at once.
        if (attending <= 0) {
            popup.Hide();
            if (!alive.expired()) Evolve(id);
            return;
        }
        const auto* support = Master::MasterDataManager::Instance().GetSupportCharaMasterById(id);
        const auto* battle = Master::MasterDataManager::Instance().GetBattleCharaMasterById(attending);
        // No action is given for cancel, so declining changes nothing and this code leaves the
        // evolution pop-up open behind the question.
        PopupManager::Instance().OKCancelPopupController().SetUp(
            "確認",
            fmt::format("{0}は{1}にお供キャラとして設定されています。\n解除して進化しますか？",
                        support != nullptr ? support->ShortName() : std::string(),
                        battle != nullptr ? battle->ShortName() : std::string()),
            [this, id, &popup, alive, popupAlive] {
                // The support character is detached before it evolves, so no battle character
                // keeps an evolved one in its slot. The message then lets the slots on display
                // catch up.
                GameManager::Instance().DetachSpecificAttendingSupportChara(id);
                MessageBus::Instance().Publish(AttendedSupportCharaChangedMessage{});
                if (!popupAlive.expired()) popup.Hide();
                if (!alive.expired()) Evolve(id);
            });
    });
}

// Turns a support character into the battle character its master row names. Both rows are checked
// before anything is spent, so a missing target costs the player nothing. It draws on the screen
// at the end, so callers test the screen's token first.
void CharaInfoManager::Evolve(int supportCharaId) {
    const SupportCharaData data(supportCharaId);
    if (!data.IsDataValid()) return;
    const int target = data.Master()->EvolveToCharaId();
    const auto* targetMaster = Master::MasterDataManager::Instance().GetBattleCharaMasterById(target);
    if (targetMaster == nullptr) return;
    auto& game = GameManager::Instance();
    game.DecreaseItemQuantity(Define::EVOLUTION_ITEM_ID, Define::EVOLUTION_REQUIRED_ITEM_COUNT);
    game.DecreaseItemQuantity(targetMaster->ReleaseSealItemId(), Define::EVOLUTION_RELEASESEAL_ITEM_COUNT);
    data.OwnData()->SetEvolved();
    // The new character has to be in the owned list before the delayed SetChara below looks for
    // it; otherwise that search would fall back to the first character.
    game.AddBattleCharaOwnData(target);
    ShowEffect("進化", fmt::format("{0} → {1}", data.Master()->ShortName(), targetMaster->ShortName()),
               Color::Rgb(0xe58a2e));
    // The support character stays on show under the banner for the length of the delay. The model
    // is then pointed at the new battle character and SetChara reads it back, which also switches
    // the tab and the panel.
    Runtime::Current().Frames().Delay(
        *this, kEvolvedCharaShowDelay,
        [this, target] {
            CharaMenuModel::Instance().SetSelectingCharaTypeAndId(CharaType::BattleChara, target);
            SetChara();
        },
        TimeKind::Real);
}

}  // namespace Velmora
