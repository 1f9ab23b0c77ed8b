#pragma once
// The settings pop-up: music, sound-effect and voice volumes (each stored the moment it moves), the
// way to the environment settings, the statistics, the cloud backup, a store review and the credits,
// and the save's code through the clipboard.
#include <string>

#include "platform/ui/Slider.h"
#include "presentation/PopupControllerBase.h"

namespace Velmora {

class SettingsPopupController : public PopupControllerBase {
public:
    explicit SettingsPopupController(std::string name);
    void SetUp();

    UI::Slider& BgmSlider() { return *bgmSlider_; }
    UI::Slider& SeSlider() { return *seSlider_; }
    UI::Slider& VoiceSlider() { return *voiceSlider_; }
    UI::Button& EnvironmentSettingsButton() { return *environmentButton_; }
    UI::Button& BackupButton() { return *backupButton_; }

private:
    UI::Slider& VolumeRow(const char* rowName, const char* sliderName, const char* label, float top);

    UI::Slider* bgmSlider_;
    UI::Slider* seSlider_;
    UI::Slider* voiceSlider_;
    UI::Button* environmentButton_;
    UI::Button* backupButton_;
};

}  // namespace Velmora
