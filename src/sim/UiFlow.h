#pragma once
// A short sequence of what a player does on the screens, one step at a time: taps that are retried
// until they land (a pop-up still opening refuses them), waits for something to show, pauses, and
// decisions that look at the game and add the next steps. A step that does not succeed in its time
// ends the flow; the owner then backs out of whatever it opened.
#include <deque>
#include <functional>
#include <string>

#include "sim/AutoPlayerFeature.h"

namespace Velmora::Sim {

class UiFlow {
public:
    static constexpr double kTapTimeout = 3.0;

    // Taps `path` as soon as it takes the tap.
    UiFlow& Tap(std::string path, double timeout = kTapTimeout);
    // Taps `path`, an entry of the scroll list `list`, scrolling the list by dragging until it shows.
    UiFlow& TapInList(std::string list, std::string path, double timeout = 2 * kTapTimeout);
    // Waits until `condition` holds.
    UiFlow& WaitUntil(std::function<bool()> condition, double timeout = kTapTimeout);
    // Lets animations and the buttons' click gates pass.
    UiFlow& Pause(double seconds);
    // Watches the rewarded video just asked for through to its end and closes it; `onEarned` runs
    // when it paid out. A video that never came up ends the step all the same.
    UiFlow& WatchVideo(std::function<void()> onEarned);
    // Runs `decide` once it is reached; the steps it adds come next, before the ones already queued.
    UiFlow& Then(std::function<void(UiFlow&)> decide);

    bool IsRunning() const { return !steps_.empty(); }
    // Whether the last flow ended because a step ran out of time.
    bool Failed() const { return failed_; }
    // Runs the current step for this frame.
    void Step(AutoPlayContext& ctx);
    // A feature's turn with this flow: runs the flow, and after a failed step backs out to the battle
    // (for at most `backOutSeconds`). True while the flow or the backing out goes on.
    bool Drive(AutoPlayContext& ctx, double backOutSeconds = 20);
    void Clear() { steps_.clear(); }

private:
    struct StepData {
        // True when the step is done.
        std::function<bool(AutoPlayContext&)> run;
        double timeout = kTapTimeout;
        int64_t startedAt = -1;
    };
    UiFlow& Add(StepData step);

    std::deque<StepData> steps_;
    std::deque<StepData>* inserting_ = nullptr;
    bool failed_ = false;
    bool backingOut_ = false;
    int64_t backOutStartedAt_ = 0;
};

// Backs out of the menus and pop-ups a flow may have left open: pop-ups first, then the menu
// screens, one tap per call. True once the battle is in front again.
bool BackOutToBattle(AutoPlayContext& ctx);

}  // namespace Velmora::Sim
