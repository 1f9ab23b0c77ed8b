/*
 * Runs the screen of one expedition place, which shows either the list of characters to send or
 * the one who is there with the time left. The character's stored record is the source of truth:
 * sending, finishing and collecting each change that record and then call UpdateInfo, which
 * redraws the screen from it. CountDown watches the clock each frame and marks the expedition
 * finished, but items are granted only when the player opens the result. Popup and video callbacks
 * can come back after the screen has closed, so they check a token or look the screen up again.
 */
#include "expedition/ExpeditionInfoManager.h"

#include "core/Define.h"
#include "core/GameManager.h"
#include "core/StatisticsRecorder.h"
#include "expedition/ExpeditionMenuModel.h"
#include "expedition/ExpeditionResultItemListPopupController.h"
#include "expedition/GettableItemListPopupController.h"
#include "master/MasterDataManager.h"
#include "meta/AchievementManager.h"
#include "platform/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Animator.h"
#include "presentation/CharaBadge.h"
#include "presentation/ContentPictures.h"
#include "presentation/PopupManager.h"
#include "presentation/ScreenInitialization.h"
#include "presentation/TimeSpanText.h"
#include "presentation/UiTheme.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "presentation/sound/SoundEffectManager.h"

namespace Velmora {

using CommonLibrary::GameManager;

// Builds the fixed layout only. Texts that depend on the place stay empty until Initialize and
// UpdateInfo fill them.
ExpeditionInfoManager::ExpeditionInfoManager() : MenuManagerBase(kSceneName) {
    Root().Stretch();
    auto& backdrop = Root().Add<UI::Image>("Backdrop", Color{0.03f, 0.04f, 0.1f, 0.3f});
    backdrop.Stretch();
    backdrop.SetRaycastTarget(true);
    auto& panel = UiTheme::Panel(Root(), "ExpeditionInfoPanel", {710, 1120});
    // Below the header to the foot of the screen: the buttons keep to its bottom edge.
    panel.StretchHeight(177, 37);

    placeImage_ = &panel.Add<UI::Image>("PlaceImage");
    placeImage_->Place({0.5f, 0}, {0, 18}, {670, 290});
    placeImage_->SetCornerRadius(20);
    placeImage_->Animations().AddState("Show", UiTheme::FadeShow(0.4));
    auto& band = placeImage_->Add<UI::Image>("NameBand", Color{0.06f, 0.05f, 0.12f, 0.62f});
    band.SetAnchors({0, 1}, {1, 1});
    band.SetPivot({0.5f, 1});
    band.SetSize({0, 60});
    placeNameText_ = &UiTheme::Label(band, "PlaceNameText", "", 32, UiTheme::kPaper, UI::HAlign::Center, true);
    placeNameText_->Stretch();

    auto& timeGroup = panel.Add<UI::Image>("TimeGroup", Color::Rgb(0x2a2440));
    timeGroup.Place({0.5f, 0}, {0, 322}, {670, 76});
    timeGroup.SetCornerRadius(38);
    timeLabelText_ = &UiTheme::Label(timeGroup, "TimeLabelText", "探索時間", 28, UiTheme::kGold, UI::HAlign::Left, true);
    timeLabelText_->Stretch(40, 0, 340, 0);
    timeText_ = &UiTheme::Label(timeGroup, "TimeText", "", 40, UiTheme::kPaper, UI::HAlign::Right, true);
    timeText_->Stretch(300, 0, 40, 0);

    // This holder and the character list below take up the same part of the panel; UpdateInfo
    // shows one and hides the other.
    expeditingHolder_ = &panel.Add<UI::Node>("ExpeditingChara");
    expeditingHolder_->Place({0.5f, 0}, {0, 420}, {670, 420});
    expeditingNameText_ =
        &UiTheme::Label(*expeditingHolder_, "NameText", "", 32, UiTheme::kInk, UI::HAlign::Center, true);
    expeditingNameText_->Place({0.5f, 1}, {0, -20}, {600, 50});

    charaList_ = &panel.Add<UI::ScrollList>("CharaList", 10.0f);
    charaList_->Place({0.5f, 0}, {0, 414}, {670, 500});
    // The row of buttons ends 120 above the panel's foot and is 80 high, so a bottom inset of 220
    // leaves a gap of 20.
    charaList_->StretchHeight(414, 220);  // down to just above the buttons, however tall the panel is

    auto& itemListButton = UiTheme::SubButton(panel, "ItemListButton", "入手アイテム", {210, 80});
    itemListButton.Place({0, 1}, {20, -120}, {210, 80});
    // placeId_ is read at the click, not now: it is not known before Initialize.
    itemListButton.SetOnClick(
        [this] { PopupManager::Instance().GettableItemListPopupController().SetUp(placeId_); });
    immediateReturnButton_ = &UiTheme::MainButton(panel, "ImmediateReturnButton", "即時帰還", {210, 80});
    immediateReturnButton_->Place({0.5f, 1}, {0, -120}, {210, 80});
    immediateReturnButton_->SetOnClick([this] { OnImmediateReturnClicked(); });
    resultButton_ = &UiTheme::MainButton(panel, "ResultButton", "結果を見る", {210, 80});
    resultButton_->Place({1, 1}, {-20, -120}, {210, 80});
    resultButton_->SetOnClick([this] { OnResultClicked(); });
    auto& back = UiTheme::SubButton(panel, "BackButton", "戻る", {260, 80});
    back.SetShortcut(ShortcutKey::Back);
    back.Place({0.5f, 1}, {0, -24}, {260, 80});
    back.SetOnClick([this] { Back(); });
}

void ExpeditionInfoManager::Start() {
    MenuManagerBase::Start();
    ScreenInitialization::Register(*this, [this] { Initialize(); });
}

void ExpeditionInfoManager::Initialize() {
    // The place is copied once, so the screen keeps to it even if the model's selection changes
    // later. Without a master entry the name is blank and the time 0.
    placeId_ = ExpeditionMenuModel::Instance().SelectingPlaceId();
    const auto* place = Master::MasterDataManager::Instance().GetExpeditionPlaceMasterById(placeId_);
    expeditionTime_ = place != nullptr ? place->ExpeditionTime() : 0;
    placeNameText_->SetText(place != nullptr ? place->Name() : std::string());
    // The painting goes under the name band.
    ContentPictures::ExpeditionPlace(*placeImage_, placeId_, [this] {
        if (UI::Node* band = placeImage_->Find("NameBand")) band->MoveToFront();
    });
    placeImage_->Animations().Play("Show");
    // The model can outlive this screen, so the callback tests the token before it touches
    // timeText_.
    ExpeditionMenuModel::Instance().SetOnExpeditionRestTimeChanged([this, alive = Token()](TimeSpan rest) {
        if (!alive.expired()) timeText_->SetText(TimeSpanText(rest));
    });
    UpdateInfo();
    Runtime::Current().Frames().EveryFrame(*this, [this] { CountDown(); });
}

// Looked up anew at each call and not cached, because the answer changes as soon as a character is
// sent or the result is confirmed. Null means the place is free.
CommonLibrary::BattleCharaOwnData* ExpeditionInfoManager::CharaOnPlace() const {
    return GameManager::Instance().GetBattleCharaOwnDataByExpeditionPlaceId(placeId_);
}

// Clears the rows and the portrait of the last call first, so it can run after any change without
// leaving doubles behind.
void ExpeditionInfoManager::UpdateInfo() {
    for (const auto& child : charaList_->Content().Children()) child->Destroy();
    // The controllers hold plain pointers to the rows destroyed above, so they must go with them.
    charaButtons_.clear();
    if (auto* icon = expeditingHolder_->Find("CharaIcon")) icon->Destroy();

    auto* chara = CharaOnPlace();
    if (chara == nullptr) {
        timeLabelText_->SetText("探索時間");
        timeText_->SetText(TimeSpanText(expeditionTime_));
        expeditingHolder_->SetVisible(false);
        charaList_->SetVisible(true);
        charaList_->SetScrollOffset(0);
        for (auto* own : GameManager::Instance().BattleCharaOwnList()) {
            // The handler captures the id, not the record's pointer, and the record is looked up
            // again when the player confirms.
            const int charaId = own->Id();
            auto button = std::make_unique<ExpeditableCharaButtonController>(charaList_->Content(), charaId);
            button->SetUp(BattleCharaData(charaId), placeId_, [this, charaId] { OnCharaClicked(charaId); });
            charaButtons_.push_back(std::move(button));
        }
        EnableButtons(false, false);
        return;
    }

    timeLabelText_->SetText("残り時間");
    charaList_->SetVisible(false);
    expeditingHolder_->SetVisible(true);
    // Her full name is written under the portrait: no band of her short name across its face.
    CharaBadge::Add(*expeditingHolder_, "CharaIcon", chara->Id(), 280, false).Place({0.5f, 0}, {0, 20}, {280, 280});
    const auto* master = Master::MasterDataManager::Instance().GetBattleCharaMasterById(chara->Id());
    expeditingNameText_->SetText(master != nullptr ? master->Name() : std::string());
    if (chara->IsExpeditionFinished()) {
        ExpeditionMenuModel::Instance().SetExpeditionRestTime(TimeSpan());
        // The text is also set directly, so this redraw does not depend on the model reporting a
        // change.
        timeText_->SetText(TimeSpanText(0));
        EnableButtons(true, true);
    } else {
        // The time left comes from the stored end time, not from a counter, so it stays right
        // after the screen was closed: an end at 15:00 seen at 14:20 gives 40 minutes.
        const TimeSpan rest = chara->ExpeditionEndDateTime() - Runtime::Current().Now();
        ExpeditionMenuModel::Instance().SetExpeditionRestTime(rest);
        timeText_->SetText(TimeSpanText(rest));
        EnableButtons(true, false);
    }
}

// At most one of the two buttons can be pressed: the return while the character is away, the
// result once finished, and neither while the place is free.
void ExpeditionInfoManager::EnableButtons(bool isOnExpedition, bool isExpeditionFinished) {
    immediateReturnButton_->SetInteractable(isOnExpedition && !isExpeditionFinished);
    // The video that brings a character home at once is not offered past its daily limit.
    immediateReturnButton_->SetVisible(AdManager::Instance().CanOffer(AdPlacement::ExpeditionReturn));
    resultButton_->SetInteractable(isOnExpedition && isExpeditionFinished);
}

void ExpeditionInfoManager::CountDown() {
    auto* chara = CharaOnPlace();
    // A finished expedition stops here, so FinishExpedition is not run again on later frames.
    if (chara == nullptr || chara->IsExpeditionFinished()) return;
    // Tested after the cheap exits; only a pass through the throttle refreshes the text and the
    // button.
    if (!countDownThrottle_.Pass(Runtime::Current().Frames().RealTime())) return;
    // Asked again here because the offer can change while the screen stays open.
    immediateReturnButton_->SetVisible(AdManager::Instance().CanOffer(AdPlacement::ExpeditionReturn));
    const TimeSpan rest = chara->ExpeditionEndDateTime() - Runtime::Current().Now();
    ExpeditionMenuModel::Instance().SetExpeditionRestTime(rest);
    // Only a time below zero ends the expedition: at exactly zero it is left to the next pass.
    if (rest < TimeSpan()) FinishExpedition();
}

// Marks the record and grants nothing. The character stays on the place until the result is
// opened.
void ExpeditionInfoManager::FinishExpedition() {
    if (auto* chara = CharaOnPlace()) chara->SetExpeditionFinished();
    UpdateInfo();
}

// Clearing the record frees the place, so the redraw goes back to the list of characters.
void ExpeditionInfoManager::ConfirmResult() {
    if (auto* chara = CharaOnPlace()) chara->ClearExpedition();
    UpdateInfo();
}

void ExpeditionInfoManager::OnCharaClicked(int charaId) {
    auto& popups = PopupManager::Instance();
    popups.ClearAll();
    popups.OKCancelPopupController().SetUp(
        "探索確認", "探索中はバトルに参加することができません。\n探索しますか？", "探索", "やめる",
        [this, charaId, alive = Token()] {
            // The popup may be answered after this screen is gone, and the token must be tested
            // before any member is used.
            if (alive.expired()) return;
            auto* chara = GameManager::Instance().GetBattleCharaOwnDataById(charaId);
            // The list was built with this place free; a second confirmation must not send two.
            if (chara == nullptr || CharaOnPlace() != nullptr || chara->IsExpediting() ||
                GameManager::Instance().PlayerInfo().IsSallying(charaId))
                return;
            // Must come before UpdateInfo, which finds the character through the record and then
            // switches from the list to the countdown.
            chara->SetExpedition(placeId_, expeditionTime_);
            UpdateInfo();
            CommonLibrary::AchievementManager::Instance().CheckToToExpedition();
        });
}

void ExpeditionInfoManager::OnImmediateReturnClicked() {
    AnalyticsManager::SendDisplayExpeditionImmediateReturnEvent();
    SoundEffectManager::Instance().PlayOkButtonSound();
    PopupManager::Instance().OKCancelPopupController().SetUp(
        "即時帰還", "動画を見て探索を即時帰還させますか？", [this, alive = Token()] {
            if (alive.expired()) return;
            // Copied to a local so that the video's callback holds no pointer to this screen,
            // which may not exist by then.
            const int placeId = placeId_;
            AdManager::Instance().ShowMovieAd(AdPlacement::ExpeditionReturn, [placeId] {
                // The screen may have closed while the video played: the record is marked all the same.
                if (auto* chara = GameManager::Instance().GetBattleCharaOwnDataByExpeditionPlaceId(placeId)) {
                    chara->SetExpeditionFinished();
                }
                if (auto* screen = Scene::SceneManager::Instance().FindAs<ExpeditionInfoManager>(kSceneName)) {
                    // The screen found may be a newly opened one for another place; that one needs
                    // no redraw.
                    if (screen->PlaceId() == placeId) screen->UpdateInfo();
                }
                AnalyticsManager::SendExpeditionImmediateReturnCompletedEvent();
            });
        });
}

void ExpeditionInfoManager::OnResultClicked() {
    auto* chara = CharaOnPlace();
    // Also stops a repeated click: after ConfirmResult the place has no character, so the items
    // are not granted twice.
    if (chara == nullptr || !chara->IsExpeditionFinished()) return;
    BattleCharaData view(chara->Id());
    // The result is drawn up while the character is still on the place; ConfirmResult clears the
    // record only after the items and the statistic are booked.
    const ExpeditionResultData result = ExpeditionProcessor::GetExpeditionResult(placeId_, view);
    auto& popup = PopupManager::Instance().ExpeditionResultItemListPopupController();
    popup.SetResultType(result.ResultType);
    popup.SetUp(result.GottenItemList);
    auto& game = GameManager::Instance();
    for (const auto& item : result.GottenItemList) game.AddItemOwnData(item.ItemId(), item.Quantity());
    CommonLibrary::StatisticsRecorder::Instance().ExpeditionFinished();
    ConfirmResult();
    SoundEffectManager::Instance().PlayOkButtonSound();
}

void ExpeditionInfoManager::Back() {
    // A second press while the screen is closing would otherwise close it and call the closed
    // handler again.
    if (closing_) return;
    closing_ = true;
    SoundEffectManager::Instance().PlayCancelButtonSound();
    // Detached before Close, so the model no longer holds a callback into a screen that is going
    // away.
    ExpeditionMenuModel::Instance().SetOnExpeditionRestTimeChanged(nullptr);
    Close();
    // The handler belongs to the model, not to this screen, and it is called only if one was set.
    if (auto& onClosed = ExpeditionMenuModel::Instance().OnExpeditionInfoClosed) onClosed();
}

}  // namespace Velmora
