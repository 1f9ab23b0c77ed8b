#pragma once
// Small steps the expedition and suppression players share: a tap on an entry of a scroll list (the
// list is dragged towards the entry first when it lies outside the view), and a deadline for a flow.
#include <cstdint>
#include <string>
#include <string_view>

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

}  // namespace Velmora::Sim
