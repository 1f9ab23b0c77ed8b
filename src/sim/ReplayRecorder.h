#pragma once
// Writes what the player does as a UI script that replays it: taps, holds and drags by node path with
// the waits between them in whole frames, and the times the game spent in the background. The header
// holds what the run started from (seed, start time, save, graphics chip), so that `velmora-sim
// --replay` plays the same frames headless and ends on the same save.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "platform/DateTime.h"
#include "platform/Input.h"
#include "platform/Owner.h"
#include "platform/Result.h"
#include "sim/UiScript.h"

namespace Velmora {
class Runtime;
}

namespace Velmora::Sim {

class ReplayRecorder {
public:
    // Starts recording on the current runtime, before its first frame; `takeAway` hands over the time
    // the clock moved on while the game was away since the last call.
    ReplayRecorder(const UiScriptHeader& header, std::function<TimeSpan()> takeAway);
    ~ReplayRecorder();
    ReplayRecorder(const ReplayRecorder&) = delete;
    ReplayRecorder& operator=(const ReplayRecorder&) = delete;

    // The script so far, closed with a wait up to frame `lastFrame`; the replay then leaves the game
    // the way the desktop leaves it when its run ends (the frame after it).
    std::string Script(int64_t lastFrame) const;
    Result<void, std::string> Write(const std::filesystem::path& file, int64_t lastFrame) const;

private:
    struct Press {
        int64_t frame = 0;
        Vec2 position;
        Vec2 last;
        std::string path;  // the control the press landed on; empty outside the UI
    };
    void OnPointer(const PointerEvent& e);
    void OnFrame();
    // The wait that brings the replay to the frame before `frame`.
    void WaitUntilBefore(int64_t frame);
    static std::string Seconds(int64_t frames);

    Runtime& runtime_;
    std::function<TimeSpan()> takeAway_;
    std::string text_;
    int64_t consumed_ = 0;  // frames the steps written so far run
    std::optional<Press> press_;
    bool away_ = false;
    Owner owner_;
};

}  // namespace Velmora::Sim
