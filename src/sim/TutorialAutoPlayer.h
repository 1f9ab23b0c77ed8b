#pragma once
// The simulated player's first run: it follows the tutorial's guide, tapping her messages on, pressing
// the button she points at and doing what she asks for (a level-up in the character list, the shot,
// the spell card, claiming the first achievement), closing the greetings that open on the way. While
// the tutorial runs it alone plays.
#include "sim/AutoPlayerFeature.h"

namespace Velmora::Sim {

class TutorialAutoPlayer final : public AutoPlayerFeature {
public:
    std::string_view Name() const override { return "tutorial"; }
    Turn Step(AutoPlayContext& ctx) override;
    void Report(nlohmann::ordered_json& day) const override;

    int Moves() const { return moves_; }

private:
    void Move(AutoPlayContext& ctx);

    int moves_ = 0;  // taps that went through: messages, buttons, what the steps asked for
    bool finished_ = false;
};

}  // namespace Velmora::Sim
