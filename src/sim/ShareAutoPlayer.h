#pragma once
// The simulated player shares a screenshot now and then: once a simulated day, from the bare battle, it
// taps the header's share button, shares the picture from its pop-up, closes whatever the share said
// (an error pop-up) and the pop-up itself.
#include <cstdint>
#include <filesystem>

#include "sim/AutoPlayerFeature.h"

namespace Velmora::Sim {

class ShareAutoPlayer final : public AutoPlayerFeature {
public:
    std::string_view Name() const override { return "share"; }
    Turn Step(AutoPlayContext& ctx) override;
    // The shares the player made, and whether the save's folder holds the last picture.
    void Report(nlohmann::ordered_json& day) const override;

    int Shared() const { return shared_; }

private:
    enum class State { Idle, Popup, Sharing, Closing };
    Turn Finish();

    State state_ = State::Idle;
    int64_t startedAt_ = 0;
    int lastShareDay_ = -1;  // the day of the last share, local time, in days since the clock's start
    int64_t picturesBefore_ = 0;  // pictures saved before this share
    int shared_ = 0;
};

}  // namespace Velmora::Sim
