#pragma once
// The simulated player's suppression fights: now and then it looks for a boss off its cool-down that
// the pair can take on (the ladder has reached the boss's recommended level, and after a lost fight
// some fifty levels more), picks the two strongest characters the boss accepts, and fights. During
// the fight it stands back so that the skills are used, and leaves (離脱) once the damage dealt so far
// says the boss will outlast the time limit; it closes the result and is back.
#include <map>

#include "sim/AutoPlayerFeature.h"
#include "sim/UiFlowSteps.h"

namespace Velmora::Sim {

class SuppressionAutoPlayer final : public AutoPlayerFeature {
public:
    static constexpr int kRetryLevels = 50;

    std::string_view Name() const override { return "suppression"; }
    Turn Step(AutoPlayContext& ctx) override;
    void Report(nlohmann::ordered_json& day) const override;

    int Fought() const { return fought_; }
    int Won() const { return won_; }

private:
    enum class State { Idle, OpeningList, OpeningBoss, OnInfo, ChoosingFirst, ChoosingSecond, Confirming, Sallying,
                       Fighting, ClosingList };

    struct Choice {
        int bossId = 0;
        int chara1 = 0;
        int chara2 = 0;
    };
    Choice Choose() const;
    void Enter(State state, int64_t frame, double seconds = 8);
    Turn GiveUp(AutoPlayContext& ctx);
    void FightEnded();
    // Whether the fight so far says the boss cannot be beaten in the time left.
    bool Hopeless() const;

    State state_ = State::Idle;
    StepDeadline deadline_;
    Choice choice_;
    int beatCountBefore_ = 0;
    // Per boss: the ladder level at its last lost fight.
    std::map<int, int> lostAtLevel_;
    int fought_ = 0;
    int won_ = 0;
    int left_ = 0;
    bool leaving_ = false;
    FlowRetreat retreat_;
};

}  // namespace Velmora::Sim
