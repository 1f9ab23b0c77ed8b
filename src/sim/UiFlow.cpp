/*
 * Runs a queue of closures, one step a call: the builder methods append steps, Step tries the
 * front one until it reports success or runs out of time, and Drive adds the way back to the
 * battle after a failure. A timeout throws away the whole queue, so later steps can count on the
 * earlier ones having succeeded. The failure flag stays set for the owner to read until a builder
 * method queues something new.
 */
#include "sim/UiFlow.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "platform/FrameRuntime.h"
#include "platform/headless/UiAutomation.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Node.h"
#include "presentation/PopupManager.h"
#include "services/LocalRewardedVideoNetwork.h"
#include "sim/UiFlowSteps.h"

namespace Velmora::Sim {

// While a Then step is deciding, inserting_ points at its own list, so the same builder calls land
// there instead of at the end of the queue.
UiFlow& UiFlow::Add(StepData step) {
    (inserting_ != nullptr ? *inserting_ : steps_).push_back(std::move(step));
    return *this;
}

UiFlow& UiFlow::Tap(std::string path, double timeout) {
    failed_ = false;
    return Add(
        {[path = std::move(path)](AutoPlayContext& ctx) { return static_cast<bool>(ctx.ui.Tap(path)); }, timeout});
}

UiFlow& UiFlow::TapInList(std::string list, std::string path, double timeout) {
    failed_ = false;
    return Add({[list = std::move(list), path = std::move(path)](AutoPlayContext& ctx) {
                    if (ctx.ui.Tap(path)) return true;
                    UI::Node* listNode = ctx.ui.Find(list);
                    UI::Node* node = ctx.ui.Find(path);
                    if (listNode == nullptr || node == nullptr) return false;
                    // Example: a list at y 100 with height 500 has its middle at 350. An entry
                    // centred at 900 is 550 too far down, and the drag is cut to -200, two fifths
                    // of the height.
                    const Rect shown = listNode->WorldRect(), entry = node->WorldRect();
                    // Drag the entry towards the middle of the list, a part of the list's height at a time.
                    const float away = (shown.y + shown.h / 2) - (entry.y + entry.h / 2);
                    const float step = std::clamp(away, -0.4f * shown.h, 0.4f * shown.h);
                    if (std::abs(step) >= 1) (void)ctx.ui.Drag(list, {0, step});
                    return false;
                },
                timeout});
}

UiFlow& UiFlow::WaitUntil(std::function<bool()> condition, double timeout) {
    failed_ = false;
    return Add({[condition = std::move(condition)](AutoPlayContext&) { return condition(); }, timeout});
}

UiFlow& UiFlow::Pause(double seconds) {
    failed_ = false;
    auto until = std::make_shared<int64_t>(-1);
    return Add({[until, frames = static_cast<int64_t>(seconds * FrameRuntime::kFrameRate)](AutoPlayContext& ctx) {
                    // The end is fixed on the first run, not when the pause is queued, so the
                    // steps before it do not use it up. The extra second of timeout keeps the
                    // pause itself from failing the flow.
                    if (*until < 0) *until = ctx.frame + frames;
                    return ctx.frame >= *until;
                },
                seconds + 1});
}

UiFlow& UiFlow::WatchVideo(std::function<void()> onEarned) {
    failed_ = false;
    auto watch = std::make_shared<VideoWatch>();
    auto begun = std::make_shared<bool>(false);
    return Add({[watch, begun, onEarned = std::move(onEarned)](AutoPlayContext& ctx) {
                    if (!*begun) watch->Begin(ctx.frame);
                    *begun = true;
                    const auto outcome = watch->Step(ctx.ui, ctx.frame);
                    if (outcome == VideoWatch::Outcome::Earned) onEarned();
                    // A missed video finishes the step as well, without onEarned, and the flow
                    // goes on. The step's timeout is five seconds longer than the watch's own
                    // limit, so the watch gives up first.
                    return outcome != VideoWatch::Outcome::Watching;
                },
                LocalRewardedVideoNetwork::kVideoSeconds + 15});
}

UiFlow& UiFlow::Then(std::function<void(UiFlow&)> decide) {
    failed_ = false;
    return Add({[this, decide = std::move(decide)](AutoPlayContext&) {
                    std::deque<StepData> added;
                    // With Then and C queued, a decision that adds A and B leaves A, B, C to run
                    // once this step is popped.
                    inserting_ = &added;
                    decide(*this);
                    inserting_ = nullptr;
                    // This step is still at the front; the new ones go right behind it.
                    steps_.insert(steps_.begin() + 1, std::make_move_iterator(added.begin()),
                                  std::make_move_iterator(added.end()));
                    return true;
                },
                1});
}

void UiFlow::Step(AutoPlayContext& ctx) {
    if (steps_.empty()) return;
    StepData& step = steps_.front();
    // Time counts from the step's first run, not from when it was queued.
    if (step.startedAt < 0) step.startedAt = ctx.frame;
    // A Then step inserts into the deque while it runs, which invalidates the reference held here;
    // nothing may read it after a successful run.
    if (step.run(ctx)) {
        steps_.pop_front();
        return;
    }
    if (static_cast<double>(ctx.frame - step.startedAt) > step.timeout * FrameRuntime::kFrameRate) {
        steps_.clear();
        failed_ = true;
    }
}

// The call that finishes the last step still returns true; false follows on the next one. After a
// failure the backing out starts on the call after it.
bool UiFlow::Drive(AutoPlayContext& ctx, double backOutSeconds) {
    if (backingOut_) {
        const bool out = BackOutToBattle(ctx) ||
                         static_cast<double>(ctx.frame - backOutStartedAt_) > backOutSeconds * FrameRuntime::kFrameRate;
        if (out) backingOut_ = false;
        return !out;
    }
    if (!IsRunning()) return false;
    Step(ctx);
    if (failed_) {
        backingOut_ = true;
        backOutStartedAt_ = ctx.frame;
    }
    return true;
}

bool BackOutToBattle(AutoPlayContext& ctx) {
    auto& popups = PopupManager::Instance();
    if (popups.HasActivePopup()) {
        PopupControllerBase* top = popups.ActivePopups().back();
        // A pop-up already on its way out gets no second tap; the call just waits.
        if (!top->IsHiding())
            (void)ctx.ui.Tap(fmt::format("PopupManager/PopupHolder/{}/Window/CloseButton", top->Name()));
        return false;
    }
    if (ctx.IdleOnBattle()) return true;
    for (const char* close : {"GachaEffectSkipButton", "ShopCloseButton", "ExchangeCloseButton", "ItemListCloseButton",
                              "GachaCloseButton", "RewardedVideo/CloseButton", "FallbackRewardedVideo/CloseButton",
                              "Interstitial/CloseButton", "FallbackInterstitial/CloseButton"}) {
        if (ctx.ui.IsVisible(close) && ctx.ui.Tap(close)) return false;
    }
    return false;
}

}  // namespace Velmora::Sim
