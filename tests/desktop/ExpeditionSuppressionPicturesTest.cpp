// A place screen, the boss list and a suppression fight drawn on the desktop: the game played from
// the title through the menus' buttons, the last frame read back. With VELMORA_TEST_PICTURES=DIR set
// the pictures are kept there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>

#include "DesktopTest.h"
#include "app/DesktopApp.h"
#include "app/GameApp.h"
#include "core/GameManager.h"
#include "platform/Runtime.h"
#include "platform/headless/UiAutomation.h"
#include "platform/scene/SceneManager.h"
#include "platform/sdl/PngFile.h"
#include "platform/ui/Button.h"
#include "support/HeadlessTest.h"
#include "suppression/SuppressionBattleModel.h"

namespace Velmora::Testing {
namespace {

using CommonLibrary::GameManager;

// Plays a script from inside the app's own frames: each step is polled until it returns true, so a
// step that waits says false and is asked again on the next frame. An empty script is done from
// the start.
class Steps {
public:
    explicit Steps(std::vector<std::function<bool()>> steps) : steps_(std::move(steps)) {}
    void Frame() {
        // The bound is tested first, so frames after the last step call nothing. At most one step
        // passes per call, which gives the game a frame between two steps.
        if (at_ < steps_.size() && steps_[at_]()) ++at_;
    }
    bool Done() const { return at_ == steps_.size(); }
    size_t At() const { return at_; }

private:
    std::vector<std::function<bool()>> steps_;
    size_t at_ = 0;
};

class ExpeditionSuppressionPicturesTest : public ::testing::Test {
protected:
    // Runs the app with the script hooked into its frames, lets it go on for `settle` frames and
    // then judges the file it wrote. The hook holds `steps` and `after` by reference, which works
    // because Run() returns before these locals end.
    void Picture(const char* name, std::vector<std::function<bool()>> script, int settle) {
        UseOffscreenDrivers();
        TempDir dir;
        DesktopApp::Options options;
        options.frames = 2000;
        options.screenshot = dir.Path() / (std::string(name) + ".png");
        options.dataDir = dir.Path() / "data";
        options.paced = false;
        const char* keep = std::getenv("VELMORA_TEST_PICTURES");
        // Half the 750 × 1334 design each way when nobody keeps the pictures; otherwise the
        // options' own size stands.
        if (keep == nullptr) {
            options.width = 375;
            options.height = 667;
        }
        Steps steps(std::move(script));
        Owner owner;
        int after = 0;
        ASSERT_EQ(DesktopApp::Run(options,
                                  [&] {
                                      StartGame();
                                      Runtime::Current().Frames().EveryFrame(owner, [&] {
                                          steps.Frame();
                                          // The frame in which the last step passes already counts
                                          // as the first, so settle = 40 quits 39 frames later.
                                          // `settle` must be at least 1: `after` is 1 at its first
                                          // comparison and would never equal 0.
                                          if (steps.Done() && ++after == settle)
                                              Runtime::Current().Platform().RequestQuit();
                                      });
                                  }),
                  DesktopApp::kOk);
        // Checked before the file is read, since a script that stuck halfway can still leave a
        // picture, only of the wrong screen.
        ASSERT_TRUE(steps.Done()) << name << ": the script did not get through, at step " << steps.At();
        auto picture = Sdl::PngFile::Read(options.screenshot);
        ASSERT_TRUE(picture.ok()) << picture.error();
        std::map<uint32_t, int> colours;
        // Counts distinct colours with alpha left out, packed as 0xRRGGBB; `i + 3` keeps the last
        // pixel's bytes within the buffer.
        for (size_t i = 0; i + 3 < picture->rgba.size(); i += 4) {
            ++colours[(uint32_t{picture->rgba[i]} << 16) | (uint32_t{picture->rgba[i + 1]} << 8) |
                      picture->rgba[i + 2]];
        }
        EXPECT_GT(colours.size(), 200u) << "too few colours for a drawn screen";
        // The directory must exist already: copy_file creates none and throws when it cannot
        // write.
        if (keep != nullptr) {
            std::filesystem::copy_file(options.screenshot, std::filesystem::path(keep) / options.screenshot.filename(),
                                       std::filesystem::copy_options::overwrite_existing);
        }
    }
    // A click on the button, made inside the frame: the automation's own taps run frames of their
    // own, which must not happen from inside a frame's work.
    std::function<bool()> Tap(std::string path) {
        // The path is captured by value because the step runs long after Tap() has returned. The
        // button is looked up afresh on each try, and one that is absent, hidden or disabled means
        // another try next frame.
        return [this, path] {
            auto* button = ui.FindAs<UI::Button>(path);
            if (button == nullptr || !ui.IsVisible(path) || !ui.IsInteractable(path)) return false;
            button->OnClick(UI::PointerData{});
            return true;
        };
    }
    // Into the battle: the title's start button, pressed again until the battle is there.
    std::function<bool()> Start() {
        auto tap = Tap("Title/StartButton");
        // Shared, because copies of a std::function copy the closure and all of them must go on
        // with one count.
        auto frames = std::make_shared<int>(0);
        return [tap, frames] {
            if (Scene::SceneManager::Instance().IsLoaded("BattleUI")) return true;
            FinishTutorialOfNewGame();
            // Presses on the 20th, 40th, 60th call and so on. The result of the tap is dropped: a
            // press that found no button is simply followed by the next one.
            if (++*frames % 20 == 0) tap();
            return false;
        };
    }
    static std::function<bool()> Loaded(const char* scene) {
        return [scene] { return Scene::SceneManager::Instance().IsLoaded(scene); };
    }
    static std::function<bool()> Wait(int frames) {
        auto left = std::make_shared<int>(frames);
        // Wait(40) answers false 39 times and true on the 40th call; Wait(1) passes at once.
        return [left] { return --*left <= 0; };
    }
    static std::function<bool()> OwnCharacters() {
        return [] {
            auto& game = GameManager::Instance();
            for (int id : {3, 4, 5, 7}) game.AddBattleCharaOwnData(id);
            return true;
        };
    }
    // Two of them away: one still out, one back and waiting to be collected.
    static std::function<bool()> SendAway() {
        // Must follow OwnCharacters(), which adds 5 and 7: the entries looked up here are used
        // directly.
        return [] {
            auto& game = GameManager::Instance();
            game.GetBattleCharaOwnDataById(5)->SetExpedition(2, 3600);
            auto* back = game.GetBattleCharaOwnDataById(7);
            back->SetExpedition(3, 1800);
            back->SetExpeditionFinished();
            return true;
        };
    }
    UiAutomation ui;
};

TEST_F(ExpeditionSuppressionPicturesTest, TheListOfPlacesWithTwoAway) {
    Picture("expedition-list",
            {Loaded("Title"), Start(), OwnCharacters(), SendAway(), Wait(40),
             Tap("BattleUI/Menu/Footer/ExpeditionListButton"), Loaded("ExpeditionList")},
            40);
}

TEST_F(ExpeditionSuppressionPicturesTest, APlaceWithTheCharactersToSend) {
    Picture("expedition-place",
            {Loaded("Title"), Start(), OwnCharacters(), Wait(40), Tap("BattleUI/Menu/Footer/ExpeditionListButton"),
             Loaded("ExpeditionList"), Wait(20), Tap("Place3"), Loaded("ExpeditionInfo")},
            30);
}

TEST_F(ExpeditionSuppressionPicturesTest, TheBossList) {
    Picture("suppression-list",
            {Loaded("Title"), Start(), Wait(40),
             [] {
                 // One boss beaten an hour ago and still cooling down.
                 GameManager::Instance().UpdateSuppressionCoolTime(2, 3 * 3600 + 25 * 60);
                 return true;
             },
             Tap("BattleUI/Menu/Footer/SuppressionListButton"), Loaded("SuppressionList")},
            30);
}

TEST_F(ExpeditionSuppressionPicturesTest, TheBossArrives) {
    // `settle` is only 2 because this screen goes on to the battle without a tap, as the fight's
    // script below relies on; a long wait could picture the next screen.
    Picture("suppression-ready",
            {Loaded("Title"), Start(), OwnCharacters(), Wait(40), Tap("BattleUI/Menu/Footer/SuppressionListButton"),
             Loaded("SuppressionList"), Wait(15), Tap("Boss2"), Wait(15),
             Tap("SuppressionEnemyInfoPopupController/Window/YesButton"), Wait(15), Tap("Chara3"), Wait(16),
             Tap("Chara1"), Wait(16), Tap("SuppressionMemberSelectPopupController/Window/YesButton"),
             Tap("OKCancelPopupController/Window/OKButton"), Loaded("SuppressionReady"),
             [this] {
                 // The intro runs on real time: until the last line has faded in.
                 const UI::Node* info = ui.Find("SuppressionReady/InfoText");
                 return info != nullptr && info->Alpha() >= 1;
             }},
            2);
}

TEST_F(ExpeditionSuppressionPicturesTest, ASuppressionFight) {
    // BattleUI was already open before the boss list, so SuppressionReady is awaited first: it
    // marks that the script has moved on to the fight. The last step then polls the remaining
    // time, so the picture shows a fight under way.
    Picture("suppression-battle",
            {Loaded("Title"),
             Start(),
             OwnCharacters(),
             Wait(40),
             Tap("BattleUI/Menu/Footer/SuppressionListButton"),
             Loaded("SuppressionList"),
             Wait(15),
             Tap("Boss1"),
             Wait(15),
             Tap("SuppressionEnemyInfoPopupController/Window/YesButton"),
             Wait(15),
             Tap("Chara3"),
             Wait(16),
             Tap("Chara1"),
             Wait(16),
             Tap("SuppressionMemberSelectPopupController/Window/YesButton"),
             Tap("OKCancelPopupController/Window/OKButton"),
             Loaded("SuppressionReady"),
             Loaded("BattleUI"),
             [] { return SuppressionBattleModel::Instance().RestTime() <= 170; }},
            10);
}

}  // namespace
}  // namespace Velmora::Testing
