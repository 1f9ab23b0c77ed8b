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

}  // namespace

AutoPlayerFeature::Turn ResumeRewardAutoPlayer::Step(AutoPlayContext& ctx) {
    if (ctx.frame % kLookInterval != 0) return state_ == State::Idle ? Turn::Pass : Turn::Busy;
    if (state_ == State::Idle) {
        auto& popups = PopupManager::Instance();
        if (!popups.HasActivePopup()) return Turn::Pass;
        auto* resume = dynamic_cast<GetResumeRewardPopupController*>(popups.ActivePopups().back());
        if (resume == nullptr || resume->IsHiding()) return Turn::Pass;
        // Without a video to show (or to watch), the offer is worth nothing: the pop-up is simply closed.
        if (!ctx.watchVideos) return Turn::Pass;
        if (!AdManager::Instance().RewardedNetwork().IsLoaded()) return Turn::Pass;
        // Past the day's limit the pop-up offers no video: it is simply closed.
        const std::string button = fmt::format("PopupManager/PopupHolder/{}/Window/MovieButton", resume->Name());
        if (!ctx.ui.IsVisible(button)) return Turn::Pass;
        // Refused while the pop-up's show animation plays; looked at again a moment later.
        if (!ctx.ui.Tap(button)) {
            return Turn::Pass;
        }
        state_ = State::Watching;
        video_.Begin(ctx.frame);
        return Turn::Busy;
    }
    const auto outcome = video_.Step(ctx.ui, ctx.frame);
    if (outcome == VideoWatch::Outcome::Watching) return Turn::Busy;
    if (outcome == VideoWatch::Outcome::Earned) ++watched_;
    state_ = State::Idle;
    return Turn::Pass;
}

void ResumeRewardAutoPlayer::Report(nlohmann::ordered_json& day) const { day["resumeVideosWatched"] = watched_; }

}  // namespace Velmora::Sim
