#pragma once
// The support character's side of the detail screen: name, level, its two effects with their values
// ("未開放" / "-" before awakening), and the awakening and evolution buttons.
#include <string>

#include "battle/SupportCharaData.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace Velmora {

class SupportCharaInfoUIController : public UI::Image {
public:
    explicit SupportCharaInfoUIController(std::string name);

    void SetUp(const SupportCharaData& charaData) { UpdateInfo(charaData); }
    void UpdateInfo(const SupportCharaData& charaData);

    UI::Button& AwakeningButton() { return *awakeningButton_; }
    UI::Button& EvolutionButton() { return *evolutionButton_; }

private:
    UI::Text* nameText_;
    UI::Text* lvText_;
    UI::Text* effect1Text_;
    UI::Text* effect1ValueText_;
    UI::Text* effect2Text_;
    UI::Text* effect2ValueText_;
    UI::Button* awakeningButton_;
    UI::Button* evolutionButton_;
};

}  // namespace Velmora
