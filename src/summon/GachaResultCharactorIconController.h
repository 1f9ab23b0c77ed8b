#pragma once
// A summoned character's icon with what the summon did for the player: a new mark for a first
// meeting, a raised level cap for a limit break, or the spare star given instead at the last one.
#include "summon/CharacterIconController.h"
#include "summon/GachaProcessor.h"

namespace Velmora {

class GachaResultCharactorIconController : public CharacterIconController {
public:
    explicit GachaResultCharactorIconController(std::string name, float size = kSize);

    void SetUp(const GachaResult& result);

    // What a result shows.
    enum class Mark { New, LimitBreak, BonusItem };
    static Mark MarkOf(const GachaResult& result);
    // How far under the portrait the mark hangs.
    static constexpr float kMarkGap = 78;

private:
    UI::Image* newMark_;
    UI::Image* limitBreakMark_;
    UI::Image* bonusItemIcon_;
};

}  // namespace Velmora
