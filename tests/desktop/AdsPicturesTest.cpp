// The battle's bonus pickups and the rewarded video drawn on the desktop: a present box drifting
// across the field, then the video its offer plays.
#include <memory>

#include "DesktopPictures.h"
#include "battle/BattleManager.h"
#include "battle/InBattleBonusManager.h"
#include "core/GameManager.h"

namespace Velmora::Testing {
namespace {

class AdsPicturesTest : public DesktopPicturesTest {
protected:
    // Past the tutorial, a present box set drifting (the timers' luck aside).
    static std::function<bool()> PlaceBonus(InBattleBonusManager::BonusType type) {
        return [type] {
            auto* battle = Scene::SceneManager::Instance().FindAs<BattleManager>(BattleManager::kSceneName);
            InBattleBonusManager* bonuses = battle != nullptr ? battle->Bonuses() : nullptr;
            if (bonuses == nullptr) return false;
            CommonLibrary::GameManager::Instance().PlayerInfo().SetIsTutorialEnd(true);
            if (!bonuses->HasPresentBox()) bonuses->CreatePresentBox(type);
            return true;
        };
    }
    static std::function<bool()> WaitFrames(int frames) {
        auto left = std::make_shared<int>(frames);
        return [left] { return --*left <= 0; };
    }
};

TEST_F(AdsPicturesTest, ABonusDriftingAcrossTheField) {
    Picture("battle-bonus",
            {Loaded("Title"), TutorialDone(), Tap("Title/StartButton"), Loaded("BattleUI"), WaitFrames(60),
             PlaceBonus(InBattleBonusManager::BonusType::PresentBox), WaitFrames(200)},
            2);
}

TEST_F(AdsPicturesTest, TheRewardedVideo) {
    Picture("rewarded-video",
            {Loaded("Title"), TutorialDone(), Tap("Title/StartButton"),
             [] {
                 // No pickup of the game's own timers comes in besides the one placed.
                 MarkTutorialEnd(false);
                 return true;
             },
             Loaded("BattleUI"), WaitFrames(60),
             PlaceBonus(InBattleBonusManager::BonusType::Crystal), WaitFrames(200),
             [] {
                 // The player taps the crystal and says yes to its offer.
                 auto* battle = Scene::SceneManager::Instance().FindAs<BattleManager>(BattleManager::kSceneName);
                 InBattleBonusManager* bonuses = battle != nullptr ? battle->Bonuses() : nullptr;
                 if (bonuses == nullptr) return false;
                 const auto at = bonuses->BonusScreenPosition();
                 if (!at) return false;
                 UiAutomation().TapPoint(*at);
                 return true;
             },
             Tap("OKCancelPopupController/Window/OKButton"), Shown("RewardedVideo/Card"), WaitFrames(100)},
            2);
}

}  // namespace
}  // namespace Velmora::Testing
