// The title screen drawn on the desktop: each title variant, chosen in the title's settings as a player
// chooses it, and the first one in a tall window.
#include <string>

#include "DesktopPictures.h"
#include "presentation/TransitionManager.h"

namespace Velmora::Testing {
namespace {

class TitlePicturesTest : public DesktopPicturesTest {
protected:
    static std::function<bool()> FadedIn() {
        return [] { return !TransitionManager::Instance().IsFading(); };
    }
    // The title's settings, then the variant's entry in the list.
    std::vector<std::function<bool()>> ChooseVariant(int titleId) {
        return {Loaded("Title"), FadedIn(), Tap("Title/SettingsButton"),
                Tap("TitleSelectPopupController/Window/Content/TitleList/Content/Title" + std::to_string(titleId) +
                    "Button"),
                [this] { return !ui.IsVisible("TitleSelectPopupController"); }};
    }
};

TEST_F(TitlePicturesTest, EveryVariant) {
    Picture("title", {Loaded("Title"), FadedIn()}, 20);
    for (int titleId = 2; titleId <= 4; ++titleId) {
        SCOPED_TRACE(titleId);
        Picture(("title-" + std::to_string(titleId)).c_str(), ChooseVariant(titleId), 20);
    }
}

TEST_F(TitlePicturesTest, ATallWindow) {
    windowWidth = 540;
    windowHeight = 1170;
    Picture("title-tall", {Loaded("Title"), FadedIn()}, 20);
}

}  // namespace
}  // namespace Velmora::Testing
