// The achievement list and the login calendar drawn on the desktop: the game played from the title
// into the battle, the pop-ups opened through their buttons, the last frame read back.
#include "DesktopPictures.h"
#include "core/GameManager.h"
#include "meta/AchievementManager.h"

namespace Velmora::Testing {
namespace {

using CommonLibrary::GameManager;

class MetaPicturesTest : public DesktopPicturesTest {};

TEST_F(MetaPicturesTest, TheAchievementList) {
    const std::string rows = "AchievementPopupController/Window/Content/AchievementList/Content/";
    Picture(
        "achievements",
        {Loaded("Title"), TutorialDone(), Tap("Title/StartButton"), Loaded("BattleUI"),
         [] {
             // A player some way in: enemies up to level 60 beaten, one reward already claimed.
             auto& achievements = CommonLibrary::AchievementManager::Instance();
             for (int lv : {10, 20, 30, 50, 60}) achievements.CheckEnemyDefeatCount(lv);
             achievements.CheckTakeGacha();
             achievements.CheckTotalPlayMinutes(60);
             return true;
         },
         Tap("HeaderManager/Header/CounterRow/AchievementButton"), Tap(rows + "Achievement1"),
         Tap("GetRewardPopupController/Window/CloseButton"), [this] { return !ui.Exists("GetRewardPopupController"); }},
        30);
}

TEST_F(MetaPicturesTest, TheLoginCalendar) {
    Picture("login-calendar",
            {Loaded("Title"),
             [] {
                 // The fifth login day.
                 auto& game = GameManager::Instance();
                 game.PlayerInfo().SetTotalLoginCount(5);
                 game.SetIsLoginBonusProcessRequired(true);
                 return true;
             },
             TutorialDone(), Tap("Title/StartButton"), Tap("GetRewardPopupController/Window/CloseButton"),
             [this] { return !ui.Exists("GetRewardPopupController"); }},
            20);
}

}  // namespace
}  // namespace Velmora::Testing
