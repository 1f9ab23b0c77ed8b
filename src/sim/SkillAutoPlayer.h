#pragma once
// The simulated player's skills: it reserves each skill as soon as its button is ready.
#include <array>
#include <memory>

#include "sim/AutoPlayerFeature.h"

namespace Velmora::UI {
class Node;
}

namespace Velmora::Sim {

class SkillAutoPlayer final : public AutoPlayerFeature {
public:
    std::string_view Name() const override { return "skills"; }
    Turn Step(AutoPlayContext& ctx) override;
    void Report(nlohmann::ordered_json& day) const override;

    int Reserved() const { return reserved_; }

private:
    // One skill button of the battle overlay as the player sees it: found by name once, then read
    // every frame without a search.
    struct ButtonWatch {
        explicit ButtonWatch(const char* buttonName) : name(buttonName) {}
        const char* name;
        UI::Node* button = nullptr;
        UI::Node* coolTimeText = nullptr;
        UI::Node* reservationText = nullptr;
        std::weak_ptr<const void> alive;
    };
    std::array<ButtonWatch, 4> buttons_{ButtonWatch("Chara1SkillButton"), ButtonWatch("Chara1SpecialSkillButton"),
                                        ButtonWatch("Chara2SkillButton"), ButtonWatch("Chara2SpecialSkillButton")};
    int reserved_ = 0;
};

}  // namespace Velmora::Sim
