#pragma once
// The simulated player's achievements and login bonus: when the ★ badge says a reward waits, it opens
// the achievement list from the header, taps every reached row it can see (closing each reward
// pop-up) and closes the list; a login-bonus calendar is looked at, its gift pop-up closed, then
// the calendar itself.
#include <cstdint>

#include "sim/AutoPlayerFeature.h"

namespace Velmora::Sim {

class AchievementAutoPlayer final : public AutoPlayerFeature {
public:
    std::string_view Name() const override { return "achievements"; }
    Turn Step(AutoPlayContext& ctx) override;
    void Report(nlohmann::ordered_json& day) const override;

    int Claimed() const { return claimed_; }
    int LoginBonusesClosed() const { return loginBonuses_; }

private:
    enum class State { Idle, LoginBonus, List };
    Turn Idle(AutoPlayContext& ctx);
    Turn LoginBonus(AutoPlayContext& ctx);
    Turn List(AutoPlayContext& ctx);
    Turn Finish();

    State state_ = State::Idle;
    int64_t startedAt_ = 0;
    int64_t lastListAt_ = -1000000;
    int claimed_ = 0;
    int loginBonuses_ = 0;
};

}  // namespace Velmora::Sim
