#pragma once
// The battle character's side of the detail screen: name, attack elements, level, species, the four
// stats, the shot and the spell card, seals and belongings (main and sub groups behind a switch), the
// growth buttons and the two support slots. Texts of a revived character take the revive colour.
#include <array>
#include <string>

#include "battle/BattleCharaData.h"
#include "platform/FrameRuntime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Velmora {

class CharaListAttendedSupportCharaController;

class BattleCharaInfoUIController : public UI::Image {
public:
    static constexpr Color kTextColor{1, 1, 1, 1};
    static constexpr Color kReviveColor = Color::Rgb(0xff9ad5);

    explicit BattleCharaInfoUIController(std::string name);

    void SetUp(const BattleCharaData& charaData);
    void UpdateInfo(const BattleCharaData& charaData);
    void SwitchDisplayInfo() { SetDisplayInfo(!showMainInfo_); }
    void SetDisplayInfo(bool showMainInfo);
    void UpdateAttendedSupportSlot();

    UI::Button& ReleaseSealButton() { return *releaseSealButton_; }
    UI::Button& BelongingsButton() { return *belongingsButton_; }
    UI::Button& ProtectionJewelButton() { return *protectionJewelButton_; }
    UI::Button& ReviveButton() { return *reviveButton_; }

private:
    UI::Text& Line(UI::Node& group, std::string name, float y, float x = 24, float width = 320, float size = 26);

    int charaId_ = 0;
    bool showMainInfo_ = true;
    ThrottleFirst switchThrottle_{0.1};
    UI::Text* nameText_;
    UI::Text* attackElementText_;
    UI::Text* lvText_;
    UI::Text* speciesText_;
    UI::Node* mainInfo_;
    UI::Node* subInfo_;
    UI::Text* attackText_;
    UI::Text* speedText_;
    UI::Text* dexText_;
    UI::Text* luckText_;
    UI::Text* shotNameText_;
    UI::Text* shotLvText_;
    UI::Text* shotRateText_;
    UI::Text* spellNameText_;
    UI::Text* spellLvText_;
    UI::Text* spellRateText_;
    UI::Text* sealText_;
    UI::Text* belongingsText_;
    UI::Text* protectionText_;
    UI::Text* reviveText_;
    UI::Button* releaseSealButton_;
    UI::Button* belongingsButton_;
    UI::Button* protectionJewelButton_;
    UI::Button* reviveButton_;
    std::array<CharaListAttendedSupportCharaController*, 2> slots_{};
};

}  // namespace Velmora
