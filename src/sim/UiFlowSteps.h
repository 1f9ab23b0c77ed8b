#pragma once
// Small steps the simulated player's features share: a tap on an entry of a scroll list (the list is
// dragged towards the entry first when it lies outside the view), a deadline for a flow, the way back
// out of a flow that went wrong, watching a rewarded video through, and an offer taken a few times a day.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/DateTime.h"

namespace Velmora {
class UiAutomation;
}

namespace Velmora::Sim {

// Taps `entry`, a child of the content of the scroll list at `listPath`. When the entry is out of the
// list's view the list is dragged a step towards it instead and false is returned: call again on a
// later frame.
bool TapInScrollList(UiAutomation& ui, std::string_view listPath, std::string_view entry);

// A flow step that gives up after a while.
class StepDeadline {
public:
    void Start(int64_t frame, double seconds);
    bool Passed(int64_t frame) const { return frame > deadline_; }

private:
    int64_t deadline_ = 0;
};

// Backing out of a flow, one tap a call: the top pop-up's close button, else the way back of the
// front-most of the flow's screens still loaded. It is over once none of them is open any more, or
// after six seconds whatever is left.
class FlowRetreat {
public:
    struct Exit {
        std::string_view scene;
        std::string_view button;  // the path of the screen's close or back button
    };

    bool Active() const { return active_; }
    // One step back (the first call starts the retreat); true once it is over. `exits` front first.
    bool Step(UiAutomation& ui, int64_t frame, std::initializer_list<Exit> exits);

private:
    bool active_ = false;
    StepDeadline deadline_;
};

// A rewarded video on the local networks' cards, watched through: the card says when the reward is
// earned and its skip button turns into a close button. Begin when the video is asked for, then Step
// on later frames until it is no longer Watching.
class VideoWatch {
public:
    enum class Outcome { Watching, Earned, Missed };

    void Begin(int64_t frame);
    // Missed: no card came up (not ready, failed), or it did not pay out in good time.
    Outcome Step(UiAutomation& ui, int64_t frame);

private:
    int64_t startedAt_ = 0;
    std::string card_;
};

}  // namespace Velmora::Sim
