#pragma once
// The simulated player's return: when the resume reward pop-up offers its video and a video is ready,
// it watches the video through to earn the reward once more, then closes the video.
#include <cstdint>

#include "sim/AutoPlayerFeature.h"
#include "sim/UiFlowSteps.h"

namespace Velmora::Sim {

class ResumeRewardAutoPlayer final : public AutoPlayerFeature {
public:
    std::string_view Name() const override { return "resume-reward"; }
    Turn Step(AutoPlayContext& ctx) override;
    void Report(nlohmann::ordered_json& day) const override;

    int VideosWatched() const { return watched_; }

private:
    enum class State { Idle, Watching };
    State state_ = State::Idle;
    VideoWatch video_;
    int watched_ = 0;
};

}  // namespace Velmora::Sim
