// The tutorial drawn on the desktop: the guide's first words over the town, and her pointer over the
// character button in the first battle, reached by tapping through her messages as a player does.
#include "DesktopPictures.h"
#include "meta/TutorialManager.h"
#include "platform/ui/Button.h"

namespace Velmora::Testing {
namespace {

class TutorialPicturesTest : public DesktopPicturesTest {
protected:
    // Taps the guide's messages on (and closes the first battle's calendar) until `reached`.
    std::function<bool()> FollowGuideUntil(std::function<bool(const TutorialManager&)> reached) {
        auto frames = std::make_shared<int>(0);
        return [this, reached, frames] {
            const TutorialManager* tutorial = TutorialManager::Instance();
            if (tutorial == nullptr) return false;
            if (reached(*tutorial)) return true;
            if (++*frames % 10 != 0) return false;  // a player's pace
            if (ui.IsVisible("LoginBonusPopupController")) {
                (void)ui.Tap("LoginBonusPopupController/Window/CloseButton");
            } else if (!tutorial->IsWaitingForUserOperation() && !tutorial->IsAnimationPlaying()) {
                (void)ui.Tap("TutorialManager/Body/TapArea");
            }
            return false;
        };
    }
};

TEST_F(TutorialPicturesTest, TheGuidesFirstWordsOverTheTown) {
    Picture("tutorial-start",
            {Loaded("Title"), Tap("Title/StartButton"), Loaded("TutorialStart"),
             FollowGuideUntil([](const TutorialManager& t) { return t.CurrentIndex() == 1 && !t.IsAnimationPlaying(); })},
            20);
}

TEST_F(TutorialPicturesTest, HerPointerOverTheCharacterButton) {
    Picture("tutorial-chara-button",
            {Loaded("Title"), Tap("Title/StartButton"), Loaded("TutorialStart"),
             FollowGuideUntil([](const TutorialManager& t) {
                 return t.WaitingButton() != nullptr && t.WaitingButton()->Name() == "CharaListButton";
             })},
            20, 3000);
}

}  // namespace
}  // namespace Velmora::Testing
