#pragma once
// One row of the achievement list: title, description, the reward's icon (tap it to see what it
// is) and the stamp. Tapping a reached row claims its reward; other rows do nothing.
#include <functional>
#include <string>

#include "meta/AchievementData.h"
#include "platform/ui/Button.h"

namespace Velmora {

class AchievementListButtonController : public UI::Button {
public:
    static constexpr float kHeight = 176;

    explicit AchievementListButtonController(std::string name);

    void SetUp(CommonLibrary::AchievementData& achievementData, std::function<void()> onRewardObtained);
    // Shows the stamp of the achievement's state: none, reached (glowing) or claimed.
    void UpdateStamp();

private:
    void OnTapped();

    CommonLibrary::AchievementData* data_ = nullptr;
    std::function<void()> onRewardObtained_;
    UI::Node* achievedStamp_ = nullptr;
    UI::Node* obtainedStamp_ = nullptr;
    UI::Node* glow_ = nullptr;
};

}  // namespace Velmora
