#pragma once
// The simulated player's expeditions: every little while it opens the 探索 list, collects what came
// back and sends idle characters (not fighting, not away) to the free places, a character with the
// place's advantage first; two characters of a species that a suppression boss within reach admits
// alone stay home for it. While the game offers the video (its daily limit), it brings home at once the
// character with the longest way still to go, when that is hours.
#include <vector>

#include "sim/AutoPlayerFeature.h"
#include "sim/UiFlowSteps.h"

namespace Velmora::Sim {

class ExpeditionAutoPlayer final : public AutoPlayerFeature {
public:
    std::string_view Name() const override { return "expeditions"; }
    Turn Step(AutoPlayContext& ctx) override;
    void Report(nlohmann::ordered_json& day) const override;

    int Sent() const { return sent_; }
    int Collected() const { return collected_; }
    int ReturnedEarly() const { return returnedEarly_; }

private:
    enum class State {
        Idle,
        OpeningList,
        OpeningPlace,
        OnPlace,
        ClosingResult,
        Confirming,
        ConfirmingEarlyReturn,
        WatchingEarlyReturn,
        LeavingPlace,
        ClosingList
    };

    // The places worth a visit now: something to collect, a free place and an idle character, or the
    // place to bring a character home from early (earlyPlaceId_, when there is one).
    std::vector<int> PlacesToVisit();
    // The place whose character has the most time left, if it is worth a video; else 0.
    int PlaceToReturnEarly() const;
    // The idle character to send to the place, or 0.
    static int CharaToSend(int placeId);
    void Enter(State state, int64_t frame, double seconds = 8);
    Turn GiveUp(AutoPlayContext& ctx);

    State state_ = State::Idle;
    StepDeadline deadline_;
    std::vector<int> places_;
    int placeId_ = 0;
    int sent_ = 0;
    int collected_ = 0;
    int earlyPlaceId_ = 0;
    bool watchVideos_ = true;
    VideoWatch video_;
    int returnedEarly_ = 0;
    FlowRetreat retreat_;
};

}  // namespace Velmora::Sim
