#pragma once
// One entry of the music list: the random entry, or a track with its type, name, description, a lock
// hint while it cannot be played and a marker while it is the chosen music.
#include <functional>
#include <optional>

#include "meta/BgmManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace Velmora {

class BgmListButtonController : public UI::Button {
public:
    static constexpr float kHeight = 164;

    explicit BgmListButtonController(std::string name);
    // The random entry.
    void SetUp(std::function<void(int id)> onButtonClicked);
    // A track.
    void SetUp(const CommonLibrary::BgmData& bgmData, std::function<void(int id)> onButtonClicked);
    void UpdatePlayingInfo();

private:
    void Build();
    std::optional<CommonLibrary::BgmData> bgmData_;
    UI::Text* typeText_ = nullptr;
    UI::Text* nameText_ = nullptr;
    UI::Text* descriptionText_ = nullptr;
    UI::Text* lockText_ = nullptr;
    UI::Text* playingMark_ = nullptr;
};

}  // namespace Velmora
