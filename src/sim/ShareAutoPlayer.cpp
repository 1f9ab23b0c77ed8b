/*
 * Carries one screenshot share per simulated day through a small state machine that Step advances
 * on every fifteenth frame. Idle opens the share pop-up, Popup taps its share button, Sharing
 * watches for an error pop-up or a raised save count, and Closing shuts what is still open before
 * Finish returns to Idle. startedAt_ holds the frame from which the timeouts are measured.
 */
#include "sim/ShareAutoPlayer.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "platform/FrameRuntime.h"
#include "platform/Runtime.h"
#include "platform/headless/UiAutomation.h"
#include "services/ImageCaptureManager.h"
#include "services/ScreenShotShare.h"

namespace Velmora::Sim {
namespace {

constexpr int64_t kLookInterval = 15;
constexpr const char* kHeaderShare = "HeaderManager/Header/ButtonRow/ShareButton";
constexpr const char* kPopupShare = "ScreenShotSharePopupController/Window/ShareButton";
constexpr const char* kPopupClose = "ScreenShotSharePopupController/Window/CloseButton";
constexpr const char* kErrorClose = "OKPopupController/Window/CloseButton";
constexpr int64_t kGiveUpFrames = static_cast<int64_t>(5 * FrameRuntime::kFrameRate);

int LocalDay(Runtime& runtime) {
    return static_cast<int>(runtime.Platform().WallClock().Now().Ticks() / TimeSpan::kTicksPerDay);
}

// Pictures saved so far: the file itself may be held back until the run ends.
int64_t PicturesSaved() { return ImageCaptureManager::Instance().SaveCount(ScreenShotShare::kFileName); }

}  // namespace

AutoPlayerFeature::Turn ShareAutoPlayer::Step(AutoPlayContext& ctx) {
    // Between looks a share in progress still answers Busy, and only an idle player passes. Frames
    // 0, 15 and 30 do the work; frames 1 to 14 just answer.
    if (ctx.frame % kLookInterval != 0) return state_ == State::Idle ? Turn::Pass : Turn::Busy;
    const int64_t waited = ctx.frame - startedAt_;
    switch (state_) {
        case State::Idle: {
            if (LocalDay(ctx.runtime) == lastShareDay_ || !ctx.IdleOnBattle()) return Turn::Pass;
            if (!ctx.ui.IsVisible(kHeaderShare) || !ctx.ui.Tap(kHeaderShare)) return Turn::Pass;
            // The day is marked as soon as the header tap succeeds, so a share that later fails or
            // times out is not tried again until the next day. A refused tap leaves the day open
            // for a later look.
            lastShareDay_ = LocalDay(ctx.runtime);
            // The baseline is read before the pop-up's share button is tapped: if it is 4 here, a
            // count of 5 in Sharing means this share saved its picture.
            picturesBefore_ = PicturesSaved();
            state_ = State::Popup;
            startedAt_ = ctx.frame;
            return Turn::Busy;
        }
        case State::Popup:
            // The pop-up's show animation and the button's gate refuse taps for a moment.
            if (ctx.ui.Tap(kPopupShare)) {
                state_ = State::Sharing;
                startedAt_ = ctx.frame;
                return Turn::Busy;
            }
            if (waited < kGiveUpFrames) return Turn::Busy;
            state_ = State::Closing;
            return Turn::Busy;
        case State::Sharing:
            // What went wrong is said in an error pop-up over the share pop-up.
            if (ctx.ui.IsVisible(kErrorClose)) {
                if (ctx.ui.Tap(kErrorClose)) state_ = State::Closing;
                return Turn::Busy;
            }
            if (PicturesSaved() != picturesBefore_) {
                ++shared_;
                state_ = State::Closing;
                return Turn::Busy;
            }
            if (waited >= kGiveUpFrames) state_ = State::Closing;
            return Turn::Busy;
        case State::Closing:
            if (!ctx.ui.Exists("ScreenShotSharePopupController") || ctx.ui.Tap(kPopupClose)) return Finish();
            if (ctx.ui.IsVisible(kErrorClose)) (void)ctx.ui.Tap(kErrorClose);
            // Entering Closing does not reset startedAt_, so the wait still runs from the start of
            // Sharing, or of Popup if its button never took a tap. A pop-up given up on after 5
            // seconds has about 15 more before the limit of 20.
            return waited < 4 * kGiveUpFrames ? Turn::Busy : Finish();
    }
    return Finish();
}

AutoPlayerFeature::Turn ShareAutoPlayer::Finish() {
    state_ = State::Idle;
    return Turn::Pass;
}

void ShareAutoPlayer::Report(nlohmann::ordered_json& day) const {
    day["screenshotsShared"] = shared_;
    day["screenshotInSave"] = Runtime::HasCurrent() && ImageCaptureManager::Instance().IsSaved(ScreenShotShare::kFileName);
}

}  // namespace Velmora::Sim
