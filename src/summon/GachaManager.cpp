/*
 * Builds the summoning screen and runs its three kinds of summon. A button opens a confirmation
 * pop-up, whose callback checks the funds, takes the crystals or the ticket, gets a GachaResult
 * and adds the character to the player's records. Single and selection summons then play the show
 * and fill the result panel when it ends, while the ten-fold summon goes straight to its own
 * pop-up. A result must be taken before its character is added, because it describes the record as
 * it was before the summon. The altar shows either the waiting circle or the summoned character,
 * and didSelectGacha carries the fact of a selection summon to the closing of the screen.
 */
#include "summon/GachaManager.h"

#include <fmt/format.h>

#include <cmath>

#include "core/Define.h"
#include "core/GameManager.h"
#include "core/StatisticsRecorder.h"
#include "master/MasterDataManager.h"
#include "meta/AchievementManager.h"
#include "platform/Runtime.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Animator.h"
#include "presentation/ContentPictures.h"
#include "presentation/HeaderManager.h"
#include "presentation/PopupManager.h"
#include "presentation/ScreenInitialization.h"
#include "presentation/UiTheme.h"
#include "presentation/sound/SoundEffectManager.h"
#include "services/ReviewManager.h"
#include "summon/GachaConfirmPopupController.h"
#include "summon/GachaConsecutiveResultPopupController.h"
#include "summon/GachaGettableCharaListPopupController.h"
#include "summon/GachaResultCharactorIconController.h"
#include "summon/SelectGachaConfirmPopupController.h"

namespace Velmora {

using CommonLibrary::CharaType;
using CommonLibrary::Define;
using CommonLibrary::GameManager;

namespace {

constexpr const char* kShortMessage = "幻想結晶が足りません";
// In degrees, so a full turn takes a minute.
constexpr double kWaitingTurnPerSecond = 6;

// The three buttons share one size and hang on the bottom centre of the parent; x shifts them
// sideways. The label sits at the top and the cost at the bottom.
UI::Button& ActionButton(UI::Node& parent, const char* name, const char* label, const char* cost, float x) {
    auto& button = UiTheme::MainButton(parent, name, label, {214, 120});
    button.Place({0.5f, 1}, {x, 0}, {214, 120});
    button.Label().Place({0.5f, 0}, {0, 14}, {200, 50});
    auto& costText = UiTheme::Label(button, "CostText", cost, 24, UiTheme::kInk, UI::HAlign::Center, true);
    costText.Place({0.5f, 1}, {0, -14}, {200, 40});
    return button;
}

}  // namespace

GachaManager::GachaManager() : MenuManagerBase(kSceneName), frame_(Root(), "召喚", "GachaCloseButton") {
    auto& body = frame_.Body();
    // The altar: a quiet circle behind where the summoned character stands. Until someone stands there
    // it holds the summoning circle, slowly turning over a glow that breathes, waiting for the call.
    auto& altar = body.Add<UI::Image>("Altar");
    altar.Place({0.5f, 0}, {0, 40}, {560, 560});
    altar.SetGradient(Color::Rgb(0x3a3270, 0.5f), Color::Rgb(0x1c1a40, 0.2f));
    // Half the side length, which turns the square image into a disc. The glow below does the same
    // with 150 for 300.
    altar.SetCornerRadius(280);
    waitingCircle_ = &altar.Add<UI::Node>("WaitingCircle");
    waitingCircle_->Stretch();
    auto& glow = waitingCircle_->Add<UI::Image>("Glow");
    glow.Place({0.5f, 0.5f}, {0, 0}, {300, 300});
    glow.SetCornerRadius(150);
    glow.SetGradient(Color::Rgb(0xd8c4ff, 0.3f), Color::Rgb(0x8a6ad8, 0.12f));
    auto& ring = waitingCircle_->Add<UI::Image>("Circle", Color::Rgb(0xc8b0ff, 0.7f));
    ring.Place({0.5f, 0.5f}, {0, 0}, {500, 500});
    ring.SetTexture(GachaEffectController::CircleTexture());
    // glow and ring are references to nodes held by the tree, so capturing them by reference stays
    // valid after the constructor returns. The callback is tied to this screen and does no work
    // while the circle is hidden.
    Runtime::Current().Frames().EveryFrame(*this, [this, &glow, &ring] {
        if (!waitingCircle_->Visible()) return;
        const double t = Runtime::Current().Frames().RealTime();
        // The remainder is taken in double before the cast to float, so the angle stays
        // fine-grained however large the clock gets. At t = 70 s, 420 degrees becomes 60.
        ring.SetRotation(static_cast<float>(std::fmod(t * kWaitingTurnPerSecond, 360.0)));
        // Swings between 0.5 and 1.0, one breath in about four seconds.
        glow.SetAlpha(0.75f + 0.25f * static_cast<float>(std::sin(t * 1.6)));
    });
    charaImage_ = &body.Add<UI::Image>("GachaCharaImage");
    charaImage_->Place({0.5f, 0}, {0, 80}, {460, 460});
    // Touches both charaImage_ and waitingCircle_, so it has to come after the two are created.
    ShowSummoned(false);

    poolButton_ = &UiTheme::SubButton(body, "GettableCharaListButton", "召喚できるキャラ", {300, 64});
    poolButton_->Place({1, 0}, {0, 0}, {300, 64});
    poolButton_->Label().SetFontSize(24);
    poolButton_->SetOnClick([] { PopupManager::Instance().GachaGettableCharaListPopupController().SetUp(); });

    resultPanel_ = &body.Add<UI::Image>("GachaResultPanel", Color{0.05f, 0.06f, 0.14f, 0.85f});
    resultPanel_->Place({0.5f, 0}, {0, 560}, {640, 200});
    resultPanel_->SetCornerRadius(26);
    resultPanel_->Animations().AddState("Show", UiTheme::PopupShow());
    resultPanel_->Animations().AddState("Hide", UiTheme::FadeHide(0.15));
    resultPanel_->SetVisible(false);
    charaNameText_ = &UiTheme::Label(*resultPanel_, "CharaNameText", "", 40, UiTheme::kPaper, UI::HAlign::Center, true);
    charaNameText_->Place({0.5f, 0}, {0, 20}, {600, 60});
    auto& newLabel = resultPanel_->Add<UI::Image>("NewLabel", UiTheme::kDanger);
    newLabel.Place({0.5f, 0}, {0, 100}, {180, 56});
    newLabel.SetCornerRadius(28);
    UiTheme::Label(newLabel, "Text", "NEW", 32, Color::Rgb(0xffffff), UI::HAlign::Center, true).Stretch();
    newLabel_ = &newLabel;
    // The NEW label, this group and the bonus group take up the same strip of the panel;
    // ShowResultPanel makes one of the three visible.
    limitBreakGroup_ = &resultPanel_->Add<UI::Node>("LimitBreakGroup");
    limitBreakGroup_->Place({0.5f, 0}, {0, 96}, {600, 64});
    UiTheme::Label(*limitBreakGroup_, "LimitBreakLabel", "限界突破！", 28, UiTheme::kGold, UI::HAlign::Center, true)
        .Place({0.5f, 0}, {-170, 10}, {220, 44});
    maxLvText_ = &UiTheme::Label(*limitBreakGroup_, "MaxLvText", "", 32, UiTheme::kPaper, UI::HAlign::Center, true);
    maxLvText_->Place({0.5f, 0}, {100, 10}, {340, 44});
    bonusItemGroup_ = &resultPanel_->Add<UI::Node>("BonusItemGroup");
    bonusItemGroup_->Place({0.5f, 0}, {0, 92}, {600, 80});
    auto& bonusIcon = bonusItemGroup_->Add<UI::Image>("BonusItemIcon");
    bonusIcon.Place({0.5f, 0.5f}, {-230, 0}, {72, 72});
    ContentPictures::ItemIcon(bonusIcon, Define::MAX_LIMITBREAK_BONUS_ITEM_ID);
    bonusItemText_ = &UiTheme::Label(*bonusItemGroup_, "BonusItemText", "", 26, UiTheme::kPaper, UI::HAlign::Left);
    bonusItemText_->Place({0.5f, 0.5f}, {40, 0}, {460, 72});

    auto& actions = body.Add<UI::Node>("Actions");
    actions.SetAnchors({0, 1}, {1, 1});
    actions.SetPivot({0.5f, 1});
    actions.SetSize({0, 120});
    // Centres 226 apart with a width of 214 leave a gap of 12 between buttons. The cost texts are
    // literals, while the amounts charged come from Define and kConsecutiveCount, so a price
    // change has to be made in both places.
    singleButton_ = &ActionButton(actions, "SingleGachaButton", "召喚", "◆ 20", -226);
    consecutiveButton_ = &ActionButton(actions, "ConsecutiveGachaButton", "10連召喚", "◆ 200", 0);
    selectButton_ = &ActionButton(actions, "SelectGachaButton", "選択召喚", "チケット 1", 226);
    singleButton_->SetOnClick([this] { OnSingleButtonClicked(); });
    consecutiveButton_->SetOnClick([this] { OnConsecutiveButtonClicked(); });
    selectButton_->SetOnClick([this] { OnSelectButtonClicked(); });
    frame_.CloseButton().SetOnClick([this] { OnCloseButtonClicked(); });

    // Added to the root after the frame, so the show covers the whole screen, buttons included.
    effect_ = &Root().Add<GachaEffectController>("GachaEffect");
}

void GachaManager::Start() {
    MenuManagerBase::Start();
    ScreenInitialization::Register(*this, [this] { Initialize(); });
}

// Narrows the header for this screen; OnCloseButtonClicked turns all three parts back on.
void GachaManager::Initialize() { HeaderManager::Instance().ShowInfo(false, false, true); }

GachaEffectController::Rank GachaManager::RankOf(CharaType charaType, int charaId) {
    // An entry weighted well below the heaviest one of the table is a rare find.
    int weight = 0, heaviest = 0;
    // Goes through the whole table, not the pool now open to the player, so a character's rank
    // does not shift as the records change. If a character has several rows, its heaviest one
    // counts.
    for (const auto& row : Master::MasterDataManager::Instance().GachaMaster().param) {
        heaviest = std::max(heaviest, row.Weight());
        if (row.CharaType() == static_cast<int>(charaType) && row.CharaId() == charaId)
            weight = std::max(weight, row.Weight());
    }
    // Rare means below 70% of the heaviest weight, in whole numbers to avoid rounding. With a
    // heaviest weight of 100, 69 is rare (690 < 700) and 70 is not. A character missing from the
    // table keeps weight 0 and is ranked by its type.
    if (weight > 0 && weight * 10 < heaviest * 7) return GachaEffectController::Rank::Rare;
    return charaType == CharaType::BattleChara ? GachaEffectController::Rank::Fine
                                               : GachaEffectController::Rank::Common;
}

void GachaManager::OnSingleButtonClicked() {
    // Read once, so the number shown in the pop-up and the one later checked by DoSingleGacha are
    // the same.
    const int owned = GameManager::Instance().PlayerInfo().CrystalCount();
    PopupManager::Instance().GachaConfirmPopupController().SetUp(owned, Define::GACHA_CRYSTAL_COUNT,
                                                                 [this, owned] { DoSingleGacha(owned); });
}

void GachaManager::OnConsecutiveButtonClicked() {
    const int owned = GameManager::Instance().PlayerInfo().CrystalCount();
    PopupManager::Instance().GachaConsecutiveConfirmPopupController().SetUp(
        owned, Define::GACHA_CRYSTAL_COUNT * kConsecutiveCount, [this, owned] { DoConsecutiveGacha(owned); });
}

void GachaManager::OnSelectButtonClicked() {
    // Passes no count of tickets; DoSelectGacha reads the number owned when the choice is
    // confirmed.
    PopupManager::Instance().SelectGachaConfirmPopupController().SetUp(
        [this](int charaId, CharaType charaType) { DoSelectGacha(charaId, charaType); });
}

void GachaManager::DoSingleGacha(int ownedCrystalQuantity) {
    ShowSummoned(false);
    auto& game = GameManager::Instance();
    // The count when the pop-up opened decides; the present one guards against spending into debt.
    if (ownedCrystalQuantity < Define::GACHA_CRYSTAL_COUNT ||
        game.PlayerInfo().CrystalCount() < Define::GACHA_CRYSTAL_COUNT) {
        PopupManager::Instance().OKPopupController().SetUp("召喚", kShortMessage);
        return;
    }
    // Drawn before anything is spent, so an empty pool costs the player nothing. The draw leaves
    // the records alone, which makes it harmless to give up here.
    const GachaResult result = GachaProcessor::DoGacha();
    if (result.CharaId == 0) {
        PopupManager::Instance().OKPopupController().SetUp("召喚", "召喚できるキャラがいません");
        return;
    }
    // From here on the summon goes through. ShowResultPanel turns the buttons back on, so a path
    // that leaves after this line must do so itself.
    SetButtonsInteractable(false);
    HideResultPanel();
    game.PlayerInfo().UseCrystal(Define::GACHA_CRYSTAL_COUNT);
    HeaderManager::Instance().Refresh();
    CommonLibrary::AchievementManager::Instance().CheckTakeGacha();
    CommonLibrary::StatisticsRecorder::Instance().Summoned(1);
    // The character is recorded before the show starts, so skipping the show changes nothing about
    // what the player gets. The panel works from the copy in result, which still holds the earlier
    // state.
    AddChara(result);
    ShowEffectThenResult(result);
}

void GachaManager::DoConsecutiveGacha(int ownedCrystalQuantity) {
    ShowSummoned(false);
    HideResultPanel();
    auto& game = GameManager::Instance();
    const int cost = Define::GACHA_CRYSTAL_COUNT * kConsecutiveCount;
    if (ownedCrystalQuantity < cost || game.PlayerInfo().CrystalCount() < cost) {
        PopupManager::Instance().OKPopupController().SetUp("召喚", kShortMessage);
        return;
    }
    // A trial draw whose result is thrown away: it tells whether the pool is empty before the
    // crystals are spent. The ten real draws follow below.
    if (GachaProcessor::DoGacha().CharaId == 0) {
        PopupManager::Instance().OKPopupController().SetUp("召喚", "召喚できるキャラがいません");
        return;
    }
    game.PlayerInfo().UseCrystal(cost);
    HeaderManager::Instance().Refresh();
    CommonLibrary::AchievementManager::Instance().CheckTakeGacha();
    // Each character joins before the next draw, so later draws of the batch see the earlier ones.
    std::vector<GachaResult> results;
    for (int i = 0; i < kConsecutiveCount; ++i) {
        const GachaResult result = GachaProcessor::DoGacha();
        // An empty draw is left out, so the list can hold fewer than ten results; the statistics
        // count what was drawn.
        if (result.CharaId == 0) continue;
        AddChara(result);
        results.push_back(result);
    }
    CommonLibrary::StatisticsRecorder::Instance().Summoned(static_cast<int>(results.size()));
    PopupManager::Instance().GachaConsecutiveResultPopupController().SetUp(results);
}

void GachaManager::DoSelectGacha(int charaId, CharaType charaType) {
    ShowSummoned(false);
    auto& game = GameManager::Instance();
    // The ticket count is read afresh here, before the buttons are turned off, so a refusal leaves
    // the screen usable.
    if (game.GetItemOwnDataById(Define::SELECTABLE_GACHATICKET_ITEM_ID).Quantity() <= 0) {
        PopupManager::Instance().OKPopupController().SetUp("選択召喚", "アイテムが足りません");
        return;
    }
    SetButtonsInteractable(false);
    HideResultPanel();
    game.DecreaseItemQuantity(Define::SELECTABLE_GACHATICKET_ITEM_ID, 1);
    CommonLibrary::AchievementManager::Instance().CheckTakeGacha();
    CommonLibrary::StatisticsRecorder::Instance().Summoned(1);
    // Must stay ahead of AddChara: read afterwards, the record would show a new character as
    // already owned.
    const GachaResult result = GachaProcessor::GetGachaResultByCharaInfo(charaId, charaType);
    // Set once the ticket is spent and not cleared again on this screen; closing the screen reads
    // it.
    didSelectGacha = true;
    AddChara(result);
    ShowEffectThenResult(result);
}

void GachaManager::AddChara(const GachaResult& result) {
    auto& game = GameManager::Instance();
    // Support and battle characters are kept in separate records, so the id alone does not say
    // which one is meant.
    if (result.CharaType == CharaType::SupportChara) {
        game.AddSupportCharaOwnData(result.CharaId);
    } else {
        game.AddBattleCharaOwnData(result.CharaId);
    }
}

void GachaManager::ShowSummoned(bool shown) {
    charaImage_->SetVisible(shown);
    waitingCircle_->SetVisible(!shown);
}

void GachaManager::SetButtonsInteractable(bool interactable) {
    // The close button is included, so the screen cannot be closed with it while a show is
    // running.
    for (UI::Button* button : {singleButton_, consecutiveButton_, selectButton_, &frame_.CloseButton()}) {
        button->SetInteractable(interactable);
    }
}

void GachaManager::ShowEffectThenResult(const GachaResult& result) {
    // Loaded while the image is still hidden, so it is ready when the callback reveals it.
    ContentPictures::CharaIcon(*charaImage_, result.CharaType, result.CharaId);
    // The show's own circle takes over from the waiting one.
    waitingCircle_->SetVisible(false);
    // The callback holds its own copy of result, since it runs long after the caller's variable
    // has gone.
    effect_->Play(result.CharaType, result.CharaId, RankOf(result.CharaType, result.CharaId), [this, result] {
        ShowSummoned(true);
        ShowResultPanel(result);
    });
}

void GachaManager::ShowResultPanel(const GachaResult& result) {
    charaNameText_->SetText(CharacterIconController::ShortName(result.CharaId, result.CharaType));
    const auto mark = GachaResultCharactorIconController::MarkOf(result);
    newLabel_->SetVisible(mark == GachaResultCharactorIconController::Mark::New);
    limitBreakGroup_->SetVisible(mark == GachaResultCharactorIconController::Mark::LimitBreak);
    bonusItemGroup_->SetVisible(mark == GachaResultCharactorIconController::Mark::BonusItem);
    // The limit break count before this summon, so n to n + 1 is the step just gained. The text is
    // filled in for every result but seen only when limitBreakGroup_ is shown.
    const int n = result.BeforeLimitBreakCount;
    if (result.CharaType == CharaType::SupportChara) {
        maxLvText_->SetText(fmt::format("MaxLv. {0} → {1}", Define::GetSupportCharaLimitBreakCountMaxLv(n),
                                        Define::GetSupportCharaLimitBreakCountMaxLv(n + 1)));
    } else {
        maxLvText_->SetText(fmt::format("MaxLv. {0} → {1}", Define::GetBattleCharaLimitBreakCountMaxLv(n),
                                        Define::GetBattleCharaLimitBreakCountMaxLv(n + 1)));
    }
    // An item missing from the master data leaves the name blank instead of failing.
    const auto* bonus = Master::MasterDataManager::Instance().GetItemMasterById(Define::MAX_LIMITBREAK_BONUS_ITEM_ID);
    bonusItemText_->SetText(
        fmt::format("限界突破の上限です\n{0}を1個手に入れました", bonus != nullptr ? bonus->Name() : ""));
    resultPanel_->SetVisible(true);
    resultPanel_->Animations().Play("Show");
    // Ends the lock set by DoSingleGacha or DoSelectGacha.
    SetButtonsInteractable(true);
}

void GachaManager::HideResultPanel() {
    // Without the check, the first summon would play the fade on a panel that has not been shown
    // yet.
    if (resultPanel_->Visible()) resultPanel_->Animations().Play("Hide");
}

void GachaManager::OnCloseButtonClicked() {
    HeaderManager::Instance().ShowInfo(true, true, true);
    SoundEffectManager::Instance().PlayCancelButtonSound();
    // Copied to a local so that the callback below does not need this object, whose scene is being
    // unloaded.
    const bool askForReview = didSelectGacha;
    Scene::SceneManager::Instance().UnloadScene(kSceneName, [askForReview] {
        auto& player = GameManager::Instance().PlayerInfo();
        // Once per player, after a selection summon.
        if (askForReview && !player.HasRequestReviewShown()) {
            // Recorded before the pop-up is opened, so later closings find the flag set and do not
            // ask again.
            player.SetHasRequestReviewShown(true);
            ReviewManager::ShowReviewPopup();
        }
    });
}

}  // namespace Velmora
