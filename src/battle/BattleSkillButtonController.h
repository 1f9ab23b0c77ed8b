#pragma once
// One skill button of the battle overlay (the shot or the spell card of one slot): cool-down gauge
// and counter, level, use-count gauge and reservation label. It follows its cool-down and accepts
// clicks only while the skill is charged.
#include <functional>

#include "battle/BattleCharaData.h"
#include "core/Enumerations.h"
#include "platform/Owner.h"
#include "platform/ui/Button.h"
#include "platform/ui/Gauge.h"
#include "platform/ui/Text.h"

namespace Velmora {

class BattleSkillButtonController : public Owner {
public:
    // Builds the button's nodes under `parent`.
    BattleSkillButtonController(UI::Node& parent, std::string name, CommonLibrary::BattleAttackType attackType,
                                Vec2 position);

    void SetUp(int number, const BattleCharaData& charaData, std::function<void()> onButtonClicked);
    // After a use: the gauge fills to the new count in 0.25 s; a completed level empties it and shows
    // the new level.
    void UpdateUseCount(const BattleCharaData& charaData, bool isLevelUp);
    // 0: not reserved; else the 1-based place in the queue.
    void SetReservation(int place);
    void SetEnabled(bool enabled);

    CommonLibrary::BattleAttackType AttackType() const { return attackType_; }
    bool IsSkillUsable() const { return isSkillUsable_; }
    UI::Button& Button() { return *button_; }

private:
    void OnCoolTimeChanged(float value);
    void ShowUseCount(const BattleCharaData& charaData);

    CommonLibrary::BattleAttackType attackType_;
    int number_ = 0;
    bool isSkillUsable_ = false;
    int shownSeconds_ = -1;
    // The full cool-down, fetched when the value jumps up (a reset) rather than on every frame.
    float startCoolTime_ = 0;
    float lastValue_ = 0;
    std::function<void()> onButtonClicked_;
    UI::Button* button_;
    UI::Gauge* coolTimeGauge_;
    UI::Text* coolTimeText_;
    UI::Text* lvText_;
    UI::Gauge* useCountGauge_;
    UI::Text* reservationText_;
    UI::Text* reservationFadeText_;
};

}  // namespace Velmora
