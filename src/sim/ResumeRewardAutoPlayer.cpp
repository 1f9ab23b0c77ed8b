#include "sim/ResumeRewardAutoPlayer.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/FrameRuntime.h"
#include "platform/headless/UiAutomation.h"
#include "presentation/GetResumeRewardPopupController.h"
#include "presentation/PopupManager.h"
#include "services/AdManager.h"

namespace Velmora::Sim {
namespace {

constexpr int64_t kLookInterval = 6;
// A video that has not paid out this long after its button was tapped is given up.
constexpr int64_t kGiveUpFrames =
    static_cast<int64_t>((LocalRewardedVideoNetwork::kVideoSeconds + 10) * FrameRuntime::kFrameRate);

}  // namespace

AutoPlayerFeature::Turn ResumeRewardAutoPlayer::Step(AutoPlayContext& ctx) {
    if (ctx.frame % kLookInterval != 0) return state_ == State::Idle ? Turn::Pass : Turn::Busy;
    if (state_ == State::Idle) {
        auto& popups = PopupManager::Instance();
        if (!popups.HasActivePopup()) return Turn::Pass;
        auto* resume = dynamic_cast<GetResumeRewardPopupController*>(popups.ActivePopups().back());
        if (resume == nullptr || resume->IsHiding()) return Turn::Pass;
        // Without a video to show, the offer is worth nothing: the pop-up is simply closed.
        if (!AdManager::Instance().RewardedNetwork().IsLoaded()) return Turn::Pass;
        // Refused while the pop-up's show animation plays; looked at again a moment later.
        if (!ctx.ui.Tap(fmt::format("PopupManager/PopupHolder/{}/Window/MovieButton", resume->Name()))) {
            return Turn::Pass;
        }
        state_ = State::Watching;
        startedAt_ = ctx.frame;
        return Turn::Busy;
    }
    // Watching: the card says when the reward is earned, and its button turns from skip to close.
    const int64_t waited = ctx.frame - startedAt_;
    if (!ctx.ui.IsVisible("RewardedVideo/CloseButton")) {
        // The video never came up (or went away on its own): nothing more to do.
        if (waited < FrameRuntime::kFrameRate * 3) return Turn::Busy;
        state_ = State::Idle;
        return Turn::Pass;
    }
    const bool earned = ctx.ui.Text("RewardedVideo/Countdown") == "報酬を獲得しました";
    const bool givingUp = waited > kGiveUpFrames;
    if (!earned && !givingUp) return Turn::Busy;
    if (!ctx.ui.Tap("RewardedVideo/CloseButton") && !givingUp) return Turn::Busy;
    if (earned) ++watched_;
    state_ = State::Idle;
    return Turn::Pass;
}

void ResumeRewardAutoPlayer::Report(nlohmann::ordered_json& day) const { day["resumeVideosWatched"] = watched_; }

}  // namespace Velmora::Sim
