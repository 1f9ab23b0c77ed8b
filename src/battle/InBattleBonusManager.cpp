/*
 * Puts bonus pickups on the battle field, moves them across it and turns a tap on one into a
 * reward. Initialize registers the tap watcher and the spawn timers; a try that passes TrySpawn
 * ends in CreatePresentBox, which hangs the bonus under one holder node and starts its drift. The
 * holder's children are the record of what is on the field, so no separate flag is kept. WatchTaps
 * opens the bonus that was hit and picks the reward by its tag. Video rewards are granted in the
 * ad's callback, which can run after this object has gone.
 */
#include "battle/InBattleBonusManager.h"

#include <fmt/format.h>

#include "battle/BattleCharaManager.h"
#include "battle/BattleFieldView.h"
#include "battle/BattleModel.h"
#include "battle/BattleUIManager.h"
#include "battle/PresentBoxController.h"
#include "core/Define.h"
#include "core/GameManager.h"
#include "platform/Runtime.h"
#include "platform/ui/PointerInput.h"
#include "presentation/HeaderManager.h"
#include "presentation/PopupManager.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"
#include "suppression/SuppressionBattleModel.h"

namespace Velmora {

using CommonLibrary::Define;
using CommonLibrary::GameManager;

namespace {

constexpr const char* kOfferTitle = "限定ボーナス";

// The one clock for creating, opening and updating a bonus; mixing in another would break the ages
// it works out from these times.
double Now() { return Runtime::Current().Frames().GameTime(); }

}  // namespace

// WatchTaps compares against these same strings, so a new kind needs its tag in both places; a
// bonus with an unmatched tag would open and give nothing.
const char* InBattleBonusManager::TagOf(BonusType type) {
    switch (type) {
        case BonusType::PresentBox: return "PresentBox";
        case BonusType::Crystal: return "Crystal";
        case BonusType::Coin: return "Coin";
        case BonusType::SkillPotion: return "SkillPotion";
    }
    return "";
}

InBattleBonusManager::InBattleBonusManager(BattleCharaManager& charas, const BattleFieldView& view,
                                           BattleUIManager* ui)
    : charas_(charas), view_(view), ui_(ui), holder_(&charas.Field().Add("PresentBoxHolder")) {
    // Height and depth are set here once and repeated at each spawn; the drift changes x alone.
    holder_->SetLocalPosition(kHolderPlace);
}

InBattleBonusManager::~InBattleBonusManager() {
    // The holder hangs in the field's node tree, which may have destroyed it already; the check
    // keeps it from being destroyed twice. The pointer is read here, so the node object must still
    // exist at this point.
    if (!holder_->IsDestroyed()) holder_->Destroy();
}

// Meant to run once per object: a second call would add another tap watcher and another set of
// timers.
void InBattleBonusManager::Initialize() {
    auto& frames = Runtime::Current().Frames();
    frames.EveryFrame(*this, [this] { WatchTaps(); });
    // Each timer tries on the first frame, then once each window; set up in this order, so on a frame
    // where several fire the present box is tried first and a bonus it made keeps the others out.
    struct Timer {
        BonusType type;
        double window;
        int limit;
    };
    for (const Timer timer : {Timer{BonusType::PresentBox, 30, 2}, Timer{BonusType::Crystal, 300, 1},
                              Timer{BonusType::Coin, 180, 1}, Timer{BonusType::SkillPotion, 600, 0}}) {
        // Captures the timer by value because the loop variable is gone by the time the callback
        // runs. The present box is held back while the experience bonus is still running; the
        // other kinds have no such condition.
        auto fire = [this, timer] {
            const bool extra = timer.type != BonusType::PresentBox ||
                               !GameManager::Instance().PlayerInfo().IsWithInExpUpTime();
            TrySpawn(timer.type, timer.limit, extra);
        };
        frames.NextFrame(*this, fire);
        frames.EveryWindow(*this, timer.window, fire);
    }
}

// An opened bonus still counts as present until its node is destroyed, so nothing new appears
// while it finishes its drift.
bool InBattleBonusManager::CanSpawn() const {
    return GameManager::Instance().PlayerInfo().IsTutorialEnd() && !HeaderManager::Instance().IsTutorialRunning() &&
           !HasPresentBox() && !SuppressionBattleModel::Instance().IsSuppressionBattle();
}

// These must be the placements the popups pass to ShowMovieAd; otherwise TrySpawn would ask about
// a different ad from the one offered.
std::optional<AdPlacement> InBattleBonusManager::PlacementOf(BonusType type) {
    switch (type) {
        case BonusType::PresentBox: return AdPlacement::ExpBoost;
        case BonusType::Crystal: return AdPlacement::Crystal;
        case BonusType::SkillPotion: return AdPlacement::SkillPotion;
        case BonusType::Coin: return std::nullopt;  // paid at once; its interstitial keeps its own cap
    }
    return std::nullopt;
}

void InBattleBonusManager::TrySpawn(BonusType type, int limit, bool extraCondition) {
    if (!extraCondition || !CanSpawn()) return;  // this window is lost
    // A video bonus the ad network would not show today does not come at all.
    if (const auto placement = PlacementOf(type); placement && !AdManager::Instance().CanOffer(*placement)) return;
    // A higher limit makes a spawn likelier, and a limit of 0 still leaves a chance: a roll of 1
    // makes a crystal (limit 1) but no skill potion (limit 0), while a roll of 0 makes either.
    if (Runtime::Current().Random().Range(0, 10) <= limit) CreatePresentBox(type);
}

bool InBattleBonusManager::HasPresentBox() const {
    for (const auto& child : holder_->Children()) {
        if (!child->IsDestroyed()) return true;
    }
    return false;
}

// Gives the first child not yet destroyed, opened or not. ShowGain relies on that, since by then
// the bonus has been opened by the tap.
const PresentBoxController* InBattleBonusManager::Bonus() const {
    for (const auto& child : holder_->Children()) {
        if (!child->IsDestroyed()) return dynamic_cast<const PresentBoxController*>(child.get());
    }
    return nullptr;
}

void InBattleBonusManager::CreatePresentBox(BonusType bonusType) {
    auto& bonus = holder_->Add<PresentBoxController>("PresentBox", TagOf(bonusType), Now());
    // The holder does the travelling and the bonus rides on it, so it goes back to the start for
    // each new one. From -3.6 to 3.6 at 0.45 a second, a crossing takes 7.2 / 0.45 = 16 seconds.
    holder_->SetLocalPosition({startXPos, kHolderPlace.y, kHolderPlace.z});
    // Ends the drift of an earlier bonus; two callbacks moving the same holder would double its
    // speed.
    driftOwner_.CancelAll();
    Runtime::Current().Frames().EveryFrameWhile(driftOwner_, [this, &bonus, alive = bonus.Token()] {
        // The bonus is captured by reference, so its token is tested before anything touches it.
        if (alive.expired()) return false;
        Vec3 at = holder_->LocalPosition();
        at.x += moveSpeed * static_cast<float>(Runtime::Current().Frames().DeltaTime());
        holder_->SetLocalPosition(at);
        if (at.x >= endXPos) {
            bonus.Destroy();
            return false;
        }
        bonus.Update(Now());
        return true;
    });
}

void InBattleBonusManager::WatchTaps() {
    const auto& touches = UI::PointerInput::Instance().Touches();
    if (touches.empty()) return;
    // A touch that went down since the last frame (a quick tap may already be up again).
    const UI::Touch& first = touches.front();
    // The second half catches a tap that began and ended between two frames. With a frame of 0.016
    // s, a touch that ended after 0.010 s counts, while one that ended after 0.2 s does not, as
    // its start was seen earlier. The tiny margin absorbs rounding.
    const bool began = first.phase == UI::TouchPhase::Began ||
                       ((first.phase == UI::TouchPhase::Ended || first.phase == UI::TouchPhase::Canceled) &&
                        first.heldSeconds <= Runtime::Current().Frames().DeltaTime() + 1e-6);
    if (!began || !charas_.Camera().Is3DCameraEnabled() || !BattleModel::Instance().IsBattleViewActive() ||
        PopupManager::Instance().HasActivePopup()) {
        return;
    }
    const Vec2 point = touches.size() == 1 ? first.position : Vec2{0, 0};
    const Spatial::Ray ray = view_.ScreenPointToRay(point);
    PresentBoxController* nearest = nullptr;
    float nearestDistance = 0;
    for (const auto& child : holder_->Children()) {
        auto* bonus = dynamic_cast<PresentBoxController*>(child.get());
        // An opened bonus stays under the holder for a while; skipping it keeps a second tap from
        // paying again.
        if (bonus == nullptr || bonus->IsDestroyed() || bonus->IsOpened()) continue;
        const std::optional<float> hit = bonus->Collider().Hit(ray);
        if (hit && (nearest == nullptr || *hit < nearestDistance)) {
            nearest = bonus;
            nearestDistance = *hit;
        }
    }
    if (nearest == nullptr) return;
    // Opened before the popup or payment, so the bonus is spent even if the player declines the
    // video.
    nearest->Open(Now());
    const std::string& tag = nearest->Tag();
    if (tag == "PresentBox") {
        ShowPresentBoxPopup();
    } else if (tag == "Crystal") {
        ShowCrystalPopup();
    } else if (tag == "Coin") {
        GetCoin();
    } else if (tag == "SkillPotion") {
        GetSkillPotion();
    }
}

void InBattleBonusManager::ShowPresentBoxPopup() {
    AnalyticsManager::SendOpenPresentBoxEvent();
    PopupManager::Instance().OKCancelPopupController().SetUp(
        kOfferTitle,
        fmt::format("動画を見て{}分間、経験値{}倍にしますか？", Define::PRESENTBOX_BONUS_MINUTE,
                    Define::PRESENTBOX_BONUS_EFFECT_RATE),
        [] {
            // Captures nothing of this object, so the boost is granted even if the battle has
            // ended by the time the callback runs.
            AdManager::Instance().ShowMovieAd(AdPlacement::ExpBoost, [] {
                GameManager::Instance().PlayerInfo().SetExpUpTime(Define::PRESENTBOX_BONUS_MINUTE);
                AnalyticsManager::SendPresentBoxMovieCompletedEvent();
            });
        });
}

void InBattleBonusManager::ShowCrystalPopup() {
    AnalyticsManager::SendOpenPresentBoxEvent();
    PopupManager::Instance().OKCancelPopupController().SetUp(
        kOfferTitle, fmt::format("動画を見て幻想結晶を{}個取得しますか？", Define::PRESENTBOX_CRYSTAL_AMOUNT),
        [this, alive = Token()] {
            AdManager::Instance().ShowMovieAd(AdPlacement::Crystal, [this, alive] {
                // The crystals are paid whether or not this manager still exists; the token guards
                // just the label, which needs the battle's UI.
                GameManager::Instance().PlayerInfo().IncreaseCrystal(Define::PRESENTBOX_CRYSTAL_AMOUNT);
                HeaderManager::Instance().Refresh();
                if (!alive.expired()) ShowGain(0, Define::PRESENTBOX_CRYSTAL_AMOUNT, 0, 0);
                AnalyticsManager::SendPresentBoxMovieCompletedEvent();
            });
        });
}

void InBattleBonusManager::GetCoin() {
    GameManager::Instance().PlayerInfo().IncreaseGold(Define::PRESENTBOX_COIN_AMOUNT);
    HeaderManager::Instance().Refresh();
    ShowGain(Define::PRESENTBOX_COIN_AMOUNT, 0, 0, 0);
    // Counted in real time, so a changed game speed does not shift the ad. It is registered under
    // this manager, unlike the payment above, which is already done.
    Runtime::Current().Frames().Delay(
        *this, kInterstitialDelay, [] { AdManager::Instance().ShowInterstitial(); }, TimeKind::Real);
}

void InBattleBonusManager::GetSkillPotion() {
    PopupManager::Instance().OKCancelPopupController().SetUp(
        kOfferTitle,
        fmt::format("動画を見てスキルポーションを{}個取得しますか？", Define::PRESENTBOX_SKILLPOTION_AMOUNT),
        [this, alive = Token()] {
            AdManager::Instance().ShowMovieAd(AdPlacement::SkillPotion, [this, alive] {
                GameManager::Instance().AddItemOwnData(Define::PRESENTBOX_SKILLPOTION_ID,
                                                       Define::PRESENTBOX_SKILLPOTION_AMOUNT);
                HeaderManager::Instance().Refresh();
                if (!alive.expired()) {
                    ShowGain(0, 0, Define::PRESENTBOX_SKILLPOTION_ID, Define::PRESENTBOX_SKILLPOTION_AMOUNT);
                }
                AnalyticsManager::SendPresentBoxMovieCompletedEvent();
            });
        });
}

// Callers fill in the one gain they have and pass 0 for the rest. Without a UI the label is
// skipped; the reward itself has been granted by the caller.
void InBattleBonusManager::ShowGain(int gold, int crystal, int itemId, int itemAmount) {
    if (ui_ == nullptr) return;
    // Over the bonus while it still drifts; where it was last seen once it has gone.
    auto place = std::make_shared<std::optional<Vec2>>(BonusScreenPosition());
    ui_->ShowGetExtraBonusUI(0, gold, crystal, itemId, itemAmount, [this, place, alive = Token()] {
        if (!alive.expired() && Bonus() != nullptr) *place = BonusScreenPosition();
        return *place;
    });
}

std::optional<Vec2> InBattleBonusManager::BonusScreenPosition() const {
    if (Bonus() == nullptr) return std::nullopt;
    // Projects the holder, which carries the drift, so the label follows the crossing.
    return view_.WorldToScreen(holder_->WorldPosition());
}

}  // namespace Velmora
