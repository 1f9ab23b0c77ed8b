/*
 * Takes a bonus drifting over the battle field and sees through what it sets off, as a small state
 * machine moved on by Step. From Idle, a tap that opens the bonus leads either to AfterCoin, which
 * waits for an interstitial to close, or to Offer and then Watching, where video_ follows the
 * video. Each path ends in Finish, which hands the turn back; startedAt_ bounds the waits of Offer
 * and AfterCoin.
 */
#include "sim/BonusAutoPlayer.h"

#include <nlohmann/json.hpp>

#include "battle/BattleManager.h"
#include "battle/InBattleBonusManager.h"
#include "battle/PresentBoxController.h"
#include "platform/FrameRuntime.h"
#include "platform/Runtime.h"
#include "platform/headless/UiAutomation.h"
#include "platform/scene/SceneManager.h"
#include "presentation/OKCancelPopupController.h"
#include "presentation/PopupManager.h"
#include "services/AdManager.h"

namespace Velmora::Sim {
namespace {

constexpr int64_t kLookInterval = 10;
constexpr const char* kOkButton = "PopupManager/PopupHolder/OKCancelPopupController/Window/OKButton";

// Gives null when the battle scene is not found, so callers check the result before using it.
InBattleBonusManager* Bonuses() {
    auto* battle = Scene::SceneManager::Instance().FindAs<BattleManager>(BattleManager::kSceneName);
    return battle != nullptr ? battle->Bonuses() : nullptr;
}

}  // namespace

AutoPlayerFeature::Turn BonusAutoPlayer::Step(AutoPlayContext& ctx) {
    // Between looks the answer still has to tell whether a flow is open: Pass in mid-flow would
    // let other features act on its pop-ups.
    if (ctx.frame % kLookInterval != 0) return state_ == State::Idle ? Turn::Pass : Turn::Busy;
    const int64_t waited = ctx.frame - startedAt_;
    switch (state_) {
        case State::Idle: {
            if (!ctx.IdleOnBattle()) return Turn::Pass;
            InBattleBonusManager* bonuses = Bonuses();
            const PresentBoxController* bonus = bonuses != nullptr ? bonuses->Bonus() : nullptr;
            if (bonus == nullptr || bonus->IsOpened()) return Turn::Pass;
            const auto at = bonuses->BonusScreenPosition();
            if (!at) return Turn::Pass;
            const bool coin = bonus->Tag() == "Coin";
            if (!coin && !ctx.watchVideos) return Turn::Pass;  // only the coin pays without a video
            ctx.ui.TapPoint(*at);
            ctx.runtime.RunFrame();  // the field sees the frame's touches on the next one
            if (!bonus->IsOpened()) return Turn::Pass;  // missed: it drifted on; tried again soon
            // Counted as soon as it opens, so a pickup whose offer lapses or whose video is missed
            // still counts.
            ++collected_;
            state_ = coin ? State::AfterCoin : State::Offer;
            startedAt_ = ctx.frame;
            return Turn::Busy;
        }
        case State::Offer:
            if (ctx.ui.Tap(kOkButton)) {
                state_ = State::Watching;
                video_.Begin(ctx.frame);
                return Turn::Busy;
            }
            // The offer's show animation refuses taps for a moment; an offer that never came is let be.
            return waited < FrameRuntime::kFrameRate * 3 ? Turn::Busy : Finish();
        // Earned and Missed both end the flow; only Earned adds to the count.
        case State::Watching:
            switch (video_.Step(ctx.ui, ctx.frame)) {
                case VideoWatch::Outcome::Watching: return Turn::Busy;
                case VideoWatch::Outcome::Earned: ++videosWatched_; break;
                case VideoWatch::Outcome::Missed: break;
            }
            return Finish();
        case State::AfterCoin:
            // Either of two nodes can carry the interstitial. The first visible one that takes the
            // tap ends the flow; a refused tap is tried again at the next look, until the time
            // limit below.
            for (const char* close : {"Interstitial/CloseButton", "FallbackInterstitial/CloseButton"}) {
                if (ctx.ui.IsVisible(close) && ctx.ui.Tap(close)) {
                    ++interstitialsClosed_;
                    return Finish();
                }
            }
            // The interstitial comes two seconds after the coin, when one is loaded.
            return waited < FrameRuntime::kFrameRate * 4 ? Turn::Busy : Finish();
    }
    return Finish();
}

AutoPlayerFeature::Turn BonusAutoPlayer::Finish() {
    state_ = State::Idle;
    return Turn::Pass;
}

void BonusAutoPlayer::Report(nlohmann::ordered_json& day) const {
    day["bonusesCollected"] = collected_;
    day["bonusVideosWatched"] = videosWatched_;
    day["interstitialsClosed"] = interstitialsClosed_;
}

}  // namespace Velmora::Sim
