/*
 * Builds a replay script by appending lines to one text while the game runs. The constructor
 * writes the header lines, then hooks into the stage's pointer events and the frame loop:
 * OnPointer adds a line once a press ends, OnFrame adds one when the game returns from the
 * background. Both keep consumed_ at the last frame the written steps account for, and the waits
 * are measured from it. Script closes a copy, so recording can go on afterwards.
 */
#include "sim/ReplayRecorder.h"

#include <fmt/format.h>

#include <cmath>
#include <fstream>

#include "platform/FrameRuntime.h"
#include "platform/Runtime.h"
#include "platform/ui/Stage.h"

namespace Velmora::Sim {
namespace {

// A press that moves farther than this (design units) is a drag.
constexpr float kDragDistance = 12;

}  // namespace

ReplayRecorder::ReplayRecorder(const UiScriptHeader& header, std::function<TimeSpan()> takeAway)
    : runtime_(Runtime::Current()), takeAway_(std::move(takeAway)) {
    text_ += "# Velmora: a recorded run; velmora-sim --replay plays it\n";
    if (header.seed) text_ += fmt::format("@seed {}\n", *header.seed);
    if (header.now) text_ += fmt::format("@now {}\n", header.now->ToString());
    text_ += header.newGame || !header.save ? std::string("@save new\n")
                                            : fmt::format("@save {}\n", EncodeBase64(*header.save));
    if (header.gpu && !header.gpu->empty()) text_ += fmt::format("@gpu {}\n", *header.gpu);
    if (header.screen) text_ += fmt::format("@screen {:.0f}x{:.0f}\n", header.screen->x, header.screen->y);
    consumed_ = runtime_.Frames().FrameCount();
    UI::Stage::Instance().SetPointerObserver([this](const PointerEvent& e) { OnPointer(e); });
    runtime_.Frames().EveryFrame(owner_, [this] { OnFrame(); });
}

ReplayRecorder::~ReplayRecorder() {
    // The observer captures this and would dangle if it stayed set after the recorder is gone.
    if (Runtime::HasCurrent()) UI::Stage::Instance().SetPointerObserver({});
}

std::string ReplayRecorder::Seconds(int64_t frames) {
    // Four decimals bring back the exact frame count (a frame is 0.0333 s).
    return fmt::format("{:.4f}", static_cast<double>(frames) / FrameRuntime::kFrameRate);
}

void ReplayRecorder::WaitUntilBefore(int64_t frame) {
    // The step itself starts on frame, so the wait stops one short: with consumed_ at 10 and a
    // press on frame 25, it waits 14 frames and consumed_ becomes 24. If the steps already reach
    // that far, nothing is written and consumed_ doesn't go back.
    const int64_t wait = frame - 1 - consumed_;
    if (wait > 0) text_ += fmt::format("wait {}\n", Seconds(wait));
    consumed_ = std::max(consumed_, frame - 1);
}

void ReplayRecorder::OnFrame() {
    // The frame in which the game learns it is leaving runs; the next one that runs is the return.
    const bool suspended = runtime_.IsSuspended();
    const int64_t frame = runtime_.Frames().FrameCount();
    if (suspended && !away_) {
        away_ = true;
        WaitUntilBefore(frame);
        consumed_ = frame;  // the away step runs this frame itself
    } else if (!suspended && away_) {
        away_ = false;
        // Asked once per return, since each call hands over the time since the previous one.
        const TimeSpan away = takeAway_ ? takeAway_() : TimeSpan();
        text_ += fmt::format("away {:.7f}\n", away.TotalSeconds());
    }
}

void ReplayRecorder::OnPointer(const PointerEvent& e) {
    if (e.pointerId != 0) return;  // one finger, as the desktop's mouse
    const int64_t frame = runtime_.Frames().FrameCount();
    switch (e.phase) {
        case PointerEvent::Phase::Down: {
            Press press;
            press.frame = frame;
            press.position = press.last = e.position;
            // The control that takes the press, as the stage picks it.
            for (UI::Node* n = UI::Stage::Instance().HitTest(e.position); n != nullptr; n = n->Parent()) {
                // The path is taken at the press, before the control's reaction can change the
                // tree.
                if (n->HandlesPointer() || n->HandlesDrag()) {
                    press.path = n->Path();
                    break;
                }
            }
            press_ = press;
            break;
        }
        case PointerEvent::Phase::Move:
            if (press_) press_->last = e.position;
            break;
        case PointerEvent::Phase::Up:
        case PointerEvent::Phase::Cancel: {
            if (!press_) break;
            const Press press = *press_;
            press_.reset();
            const Vec2 delta = e.position - press.position;
            // Measured straight from press to release, so a finger that wanders off and comes back
            // hasn't moved.
            const bool moved = std::hypot(delta.x, delta.y) > kDragDistance;
            if (press.path.empty()) {
                // Only a script comment: consumed_ stays put, and the next wait covers this time.
                text_ += fmt::format("# a press outside the controls at ({:.0f}, {:.0f}), frame {}\n", press.position.x,
                                     press.position.y, press.frame);
                break;
            }
            WaitUntilBefore(press.frame);
            // Whole frames strictly between press and release: 100 to 106 gives 5. A quick swipe
            // from 100 to 101 gives 0 and is written as a hold, not a drag.
            const int64_t between = frame - press.frame - 1;
            if (moved && between >= 1) {
                text_ += fmt::format("drag {} {:.1f} {:.1f} {}\n", press.path, delta.x, delta.y, Seconds(between));
            } else if (frame == press.frame) {
                text_ += fmt::format("tap {}\n", press.path);
            } else {
                text_ += fmt::format("hold {} {}\n", press.path, Seconds(std::max<int64_t>(0, between)));
            }
            consumed_ = frame;
            break;
        }
    }
}

std::string ReplayRecorder::Script(int64_t lastFrame) const {
    std::string text = text_;
    if (lastFrame > consumed_) text += fmt::format("wait {}\n", Seconds(lastFrame - consumed_));
    return text;
}

Result<void, std::string> ReplayRecorder::Write(const std::filesystem::path& file, int64_t lastFrame) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << Script(lastFrame);
    // Closing flushes the buffer, so a write that fails only then still shows in the check below.
    out.close();
    if (!out) return Err{fmt::format("the recording could not be written to {}", file.string())};
    return {};
}

}  // namespace Velmora::Sim
