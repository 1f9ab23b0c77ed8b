#pragma once
// The simulated player and the bonus pickups on the battle field: it taps one as it drifts by, says
// yes to the video offer and watches the video through, and closes the interstitial a coin brings.
#include <cstdint>

#include "sim/AutoPlayerFeature.h"
#include "sim/UiFlowSteps.h"

namespace Velmora::Sim {

class BonusAutoPlayer final : public AutoPlayerFeature {
public:
    std::string_view Name() const override { return "bonus"; }
    Turn Step(AutoPlayContext& ctx) override;
    void Report(nlohmann::ordered_json& day) const override;

private:
    enum class State { Idle, Offer, Watching, AfterCoin };
    Turn Finish();

    State state_ = State::Idle;
    int64_t startedAt_ = 0;
    VideoWatch video_;
    int collected_ = 0;
    int videosWatched_ = 0;
    int interstitialsClosed_ = 0;
};

}  // namespace Velmora::Sim
