#pragma once
// The header bar over every screen of the main loop: the experience, gold and crystal counters, the
// help, achievement, item, music, settings, share and tutorial-skip buttons, the experience-up timer
// and the queue of achievement toasts. Which counters and buttons show is set by each screen through
// ShowInfo; the bar slides in and out with "Show" and "Hide".
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "master/AchievementMaster.h"
#include "platform/FrameRuntime.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Node.h"
#include "platform/ui/Text.h"

namespace Velmora {

class HeaderManager {
public:
    static constexpr float kBarHeightOne = 80;
    static constexpr float kBarHeightTwo = 90;
    static constexpr float kBarHeightThree = 120;
    static constexpr double kToastInterval = 1.0;
    // The screenshot's strip covers the bottom band, where the banner shows.
    static constexpr float kScreenShotStripHeight = 100;

    static HeaderManager& Instance();
    HeaderManager();
    ~HeaderManager();

    // Listens for the game state's start and then initialises; once per run, from StartGame. A state
    // already running (one a caller set up before starting the game) initialises the header at once.
    static void Install();
    // At game start: hides the experience-up group and the screenshot decoration, wires the buttons
    // and starts the toast pacing.
    void Initialize();
    // Counters: experience and gold in the big-number form, crystals as a plain number.
    void Refresh();
    void ShowOrHideMenuUI(bool isShow);
    void ShowInfo(bool showExp, bool showGold, bool showCrystal);
    void ShowOrHideExpUpGroup(bool isShow);
    void SetExpUpRestTimeText(const std::string& restTime);
    void SetAsTutorialEnd();
    // Queues a batch of newly achieved achievements for their toasts.
    void AddAchievementAchievedUI(const std::vector<const Master::AchievementMaster::Param*>& list);
    // Queues a toast; one is shown per second at most, in the order queued.
    void EnqueueToast(std::string text);
    size_t WaitingToastCount() const { return toastWaitingList_.size(); }
    void SetAchievementBadgeVisible(bool visible) { achievementBadgeImage_->SetVisible(visible); }

    // Whether a tutorial script runs; the tutorial installs its own answer (none runs until then).
    void SetTutorialRunningQuery(std::function<bool()> query) { isTutorialRunning_ = std::move(query); }
    bool IsTutorialRunning() const { return isTutorialRunning_ && isTutorialRunning_(); }
    // Actions of the buttons whose screens come with their own features (achievement list, item use,
    // music selection, tutorial skip, screenshot sharing); a button without one does nothing.
    void SetButtonAction(UI::Button& button, std::function<void()> action);

    // The picture to share: the battle and its interface, then the header with its screenshot-only
    // decoration (the game's name and the enemy level), drawn into the header's render target of the
    // layout's size. Returns the target, which the share pop-up shows and the share reads back.
    Render::TextureId RenderScreenShot();
    UI::Node& ScreenShotGroup() { return *ssGroupTr_; }

    float BarHeight() const { return bgImageTr_->Size().y; }
    UI::Node& Root() { return *root_; }
    UI::Button& ShareButton() { return *shareButton_; }
    UI::Button& HelpButton() { return *helpButton_; }
    UI::Button& AchievementButton() { return *achievementButton_; }
    UI::Button& UseItemButton() { return *useItemButton_; }
    UI::Button& BgmButton() { return *bgmButton_; }
    UI::Button& TutorialSkipButton() { return *tutorialSkipButton_; }
    UI::Button& SettingsButton() { return *settingsButton_; }

private:
    static constexpr int kGoldItemId = 1;
    static constexpr int kExpItemId = 2;
    static constexpr int kCrystalItemId = 3;
    UI::Node& Counter(const char* groupName, const char* textName, int itemId, UI::Text*& text);
    void ShowNextToast();

    std::unique_ptr<UI::Node> root_;
    UI::Node* header_;
    UI::Image* bgImageTr_;
    UI::Node* expGroupTr_;
    UI::Text* expText_;
    UI::Node* goldGroupTr_;
    UI::Text* goldText_;
    UI::Node* crystalGroupTr_;
    UI::Text* crystalText_;
    UI::Button* shareButton_;
    UI::Button* helpButton_;
    UI::Button* achievementButton_;
    UI::Button* useItemButton_;
    UI::Button* bgmButton_;
    UI::Button* tutorialSkipButton_;
    UI::Button* settingsButton_;
    UI::Image* achievementBadgeImage_;
    UI::Node* expUpGroupTr_;
    UI::Text* expUpRestTimeText_;
    UI::Node* ssGroupTr_;
    UI::Text* ssEnemyLvText_;
    // The screenshots' pictures, one per shape of the layout they were taken at (made on the first).
    std::map<std::pair<int, int>, Render::TextureId> renderTextures_;
    UI::Node* uiHolderTr_;
    std::deque<std::string> toastWaitingList_;
    ThrottleFirst toastPacing_{kToastInterval};
    std::function<bool()> isTutorialRunning_;
    bool initialized_ = false;
    bool allCountersShown_ = true;
};

}  // namespace Velmora
