// The settings pop-up and the statistics drawn on the desktop: a game played for a while from the title
// into the battle, the pop-ups opened through their buttons, the last frame read back.
#include "DesktopPictures.h"
#include "core/StatisticsRecorder.h"

namespace Velmora::Testing {
namespace {

class SettingsPicturesTest : public DesktopPicturesTest {
protected:
    // The header slides in with the battle; a tap is sent once it has come to rest.
    static std::function<bool()> Wait(int frames) {
        return [frames, n = 0]() mutable { return ++n > frames; };
    }
};

TEST_F(SettingsPicturesTest, TheSettings) {
    Picture("settings",
            {Loaded("Title"), TutorialDone(), Tap("Title/StartButton"), Loaded("BattleUI"),
             Wait(45), Tap("HeaderManager/Header/ButtonRow/SettingsButton"),
             Shown("SettingsPopupController/Window/Content/SaveCodeImportButton")},
            20);
}

TEST_F(SettingsPicturesTest, TheStatistics) {
    Picture("statistics",
            {Loaded("Title"), TutorialDone(), Tap("Title/StartButton"), Loaded("BattleUI"),
             [] {
                 // A player some days in, reported as the game reports them.
                 auto& statistics = CommonLibrary::StatisticsRecorder::Instance();
                 for (int lv = 1; lv <= 1840; ++lv) statistics.EnemyDefeated(lv, lv % 10 == 0);
                 statistics.Hit(1'284'530, "ヒヨリ");
                 for (int i = 0; i < 412; ++i) statistics.SkillUsed();
                 statistics.Earned(8'412'300, 3'905'120, 2'380);
                 statistics.Summoned(57);
                 for (int i = 0; i < 23; ++i) statistics.ExpeditionFinished();
                 for (int i = 0; i < 6; ++i) statistics.SuppressionWon();
                 const DateTime now = Runtime::Current().Now();
                 for (int day = 1; day <= 4; ++day) statistics.Played(3.5 * 3600, now + TimeSpan::FromDays(day));
                 return true;
             },
             Wait(45), Tap("HeaderManager/Header/ButtonRow/SettingsButton"),
             Tap("SettingsPopupController/Window/Content/StatisticsButton")},
            20);
}

}  // namespace
}  // namespace Velmora::Testing
