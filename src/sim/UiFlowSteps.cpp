/*
 * Holds the shared pieces of the simulated player's flows, each built to be called again on later
 * frames until it reports an end. Taps may miss and screens may be slow, so progress is judged by
 * what is open or visible rather than by a tap alone, and frame deadlines bound the retreat and
 * the video watch.
 */
#include "sim/UiFlowSteps.h"

#include <algorithm>

#include "platform/FrameRuntime.h"
#include "platform/headless/UiAutomation.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Node.h"
#include "presentation/PopupManager.h"
#include "services/LocalRewardedVideoNetwork.h"

namespace Velmora::Sim {

namespace {
constexpr float kDragStep = 260;
}

bool TapInScrollList(UiAutomation& ui, std::string_view listPath, std::string_view entry) {
    UI::Node* list = ui.Find(listPath);
    UI::Node* node = list != nullptr ? list->Find("Content/" + std::string(entry)) : nullptr;
    // A missing or hidden entry gives the same false as a drag, so the caller needs a deadline of
    // its own to stop trying.
    if (list == nullptr || node == nullptr || !node->VisibleInHierarchy()) return false;
    const Rect view = list->WorldRect();
    const Rect box = node->WorldRect();
    const float centre = box.y + box.h / 2;
    // The entry's centre must lie 20 inside the view at both ends: for a view at y 100 with height
    // 600, from 120 to 680.
    if (centre >= view.y + 20 && centre <= view.y + view.h - 20) {
        return static_cast<bool>(ui.Tap(std::string(listPath) + "/Content/" + std::string(entry)));
    }
    // Dragging up shows what lies further down.
    (void)ui.Drag(listPath, {0, centre > view.y + view.h / 2 ? -kDragStep : kDragStep});
    return false;
}

void StepDeadline::Start(int64_t frame, double seconds) {
    deadline_ = frame + static_cast<int64_t>(seconds * FrameRuntime::kFrameRate);
}

bool FlowRetreat::Step(UiAutomation& ui, int64_t frame, std::initializer_list<Exit> exits) {
    if (!active_) {
        active_ = true;
        deadline_.Start(frame, 6);
    }
    auto& popups = PopupManager::Instance();
    const auto loaded = [](const Exit& exit) { return Scene::SceneManager::Instance().IsLoaded(exit.scene); };
    const Exit* front = nullptr;
    for (const Exit& exit : exits) {
        if (loaded(exit)) {
            front = &exit;
            break;
        }
    }
    if (popups.HasActivePopup()) {
        (void)ui.Tap("PopupManager/PopupHolder/" + popups.ActivePopups().back()->Name() + "/Window/CloseButton");
    } else if (front != nullptr) {
        (void)ui.Tap(front->button);
    }
    // Looked at again after the tap, so a tap that closes the last screen at once ends the retreat
    // in this same call.
    const bool anyLoaded = std::any_of(exits.begin(), exits.end(), loaded);
    if ((!popups.HasActivePopup() && !anyLoaded) || deadline_.Passed(frame)) {
        active_ = false;
        return true;
    }
    return false;
}

void VideoWatch::Begin(int64_t frame) {
    startedAt_ = frame;
    card_.clear();
}

VideoWatch::Outcome VideoWatch::Step(UiAutomation& ui, int64_t frame) {
    // A video that has not paid out this long after it was asked for is given up.
    constexpr auto kGiveUpFrames =
        static_cast<int64_t>((LocalRewardedVideoNetwork::kVideoSeconds + 10) * FrameRuntime::kFrameRate);
    const int64_t waited = frame - startedAt_;
    if (card_.empty()) {
        for (const char* card : {"RewardedVideo", "FallbackRewardedVideo"}) {
            if (ui.IsVisible(std::string(card) + "/CloseButton")) card_ = card;
        }
        // No card yet: the video gets three seconds to come up before it counts as missed.
        if (card_.empty()) return waited < FrameRuntime::kFrameRate * 3 ? Outcome::Watching : Outcome::Missed;
    }
    const bool earned = ui.Text(card_ + "/Countdown") == "報酬を獲得しました";
    if (!earned && waited < kGiveUpFrames) return Outcome::Watching;
    // The close tap is repeated until it lands or the time is up. A reward already shown as earned
    // still counts when the card could not be closed in time.
    if (!ui.Tap(card_ + "/CloseButton") && waited < kGiveUpFrames) return Outcome::Watching;
    return earned ? Outcome::Earned : Outcome::Missed;
}

}  // namespace Velmora::Sim
