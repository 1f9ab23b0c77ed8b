// The header bar: which counters and buttons ShowInfo shows and how tall the bar gets, the counters'
// number forms, the tutorial's effect on the buttons, and the toast pacing.
#include <gtest/gtest.h>

#include "core/GameManager.h"
#include "platform/headless/UiAutomation.h"
#include "presentation/HeaderManager.h"
#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

// Checks the header bar by calling HeaderManager and reading the resulting nodes back by path
// through UiAutomation. The fixture installs the header, lets GameManager's start initialise it,
// then shows the bar and waits half a second, so each test begins with the bar in place.
// Animations and toasts move with the runtime's time, which the tests step by frames or seconds.
class HeaderManagerTest : public Testing::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        // Has to come before GameManager's start, which expects a header to initialise.
        HeaderManager::Install();
        CommonLibrary::GameManager::Instance();  // its start initialises the header
        header().ShowOrHideMenuUI(true);
        Rt().RunSeconds(0.5);
    }
    HeaderManager& header() { return HeaderManager::Instance(); }
    UiAutomation ui;
};

TEST_F(HeaderManagerTest, ShowInfoSetsGroupsBarHeightAndButtons) {
    struct Case {
        bool exp, gold, crystal, tutorial;
        float height;
        bool menuButtons, skip;
    };
    // Height follows the number of counters: three give 120, two 90, one 80 and none 0, in the
    // tutorial or out of it. Buttons need all three counters, and the tutorial then decides
    // between the menu buttons and skip. The last row has two counters in the tutorial, so it gets
    // 90 and neither kind of button.
    const Case cases[] = {
        {true, true, true, false, 120, true, false},   {true, false, false, false, 80, false, false},
        {false, true, false, false, 80, false, false}, {false, false, true, false, 80, false, false},
        {true, true, false, false, 90, false, false},  {false, false, false, false, 0, false, false},
        {true, true, true, true, 120, false, true},    {false, true, true, true, 90, false, false},
    };
    // The rows share one header with no reset between them, so ShowInfo must also hide what the
    // row before had shown.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.exp << c.gold << c.crystal << " tutorial " << c.tutorial);
        header().SetTutorialRunningQuery([&c] { return c.tutorial; });
        header().ShowInfo(c.exp, c.gold, c.crystal);
        EXPECT_FLOAT_EQ(header().BarHeight(), c.height);
        EXPECT_EQ(ui.IsVisible("HeaderManager/Header/CounterRow/ExpGroup"), c.exp);
        EXPECT_EQ(ui.IsVisible("HeaderManager/Header/CounterRow/GoldGroup"), c.gold);
        EXPECT_EQ(ui.IsVisible("HeaderManager/Header/CounterRow/CrystalGroup"), c.crystal);
        // The share button is offered with the menu buttons: on the battle screen, out of the tutorial.
        for (const char* button : {"UseItemButton", "BgmButton", "SettingsButton", "ShareButton"}) {
            EXPECT_EQ(ui.IsVisible(std::string("HeaderManager/Header/ButtonRow/") + button), c.menuButtons) << button;
        }
        EXPECT_EQ(ui.IsVisible("HeaderManager/Header/ButtonRow/TutorialSkipButton"), c.skip);
    }
}

TEST_F(HeaderManagerTest, TutorialEndBringsTheMenuButtonsBack) {
    header().SetTutorialRunningQuery([] { return true; });
    header().ShowInfo(true, true, true);
    // The query still answers true here, so the call itself has to bring the buttons back.
    header().SetAsTutorialEnd();
    EXPECT_TRUE(ui.IsVisible("SettingsButton"));
    EXPECT_TRUE(ui.IsVisible("UseItemButton"));
    EXPECT_TRUE(ui.IsVisible("BgmButton"));
    EXPECT_TRUE(ui.IsVisible("HeaderManager/Header/ButtonRow/ShareButton"));
    EXPECT_FALSE(ui.IsVisible("TutorialSkipButton"));
}

TEST_F(HeaderManagerTest, RefreshShowsBigNumbersAndPlainCrystals) {
    auto& player = CommonLibrary::GameManager::Instance().PlayerInfo();
    // Two decimals are kept with a suffix: 2500000 / 1000000 gives 2.50M, and 1234 / 1000 gives
    // 1.23K. Crystals stay plain even above a thousand.
    player.SetExp(2500000);
    player.SetGold(1234);
    player.SetCrystalCount(12345);
    header().Refresh();
    EXPECT_EQ(ui.Text("HeaderManager/Header/CounterRow/ExpGroup/ExpText"), "2.50M");
    EXPECT_EQ(ui.Text("GoldText"), "1.23K");
    EXPECT_EQ(ui.Text("CrystalText"), "12345");
}

TEST_F(HeaderManagerTest, ShowAndHideSlideTheBar) {
    header().ShowOrHideMenuUI(false);
    // The state changes at once, but the bar counts as hidden only after the slide has run.
    EXPECT_EQ(ui.AnimationState("HeaderManager/Header"), "Hide");
    Rt().RunSeconds(0.5);
    EXPECT_FALSE(ui.IsVisible("HeaderManager/Header"));
    header().ShowOrHideMenuUI(true);
    Rt().RunSeconds(0.5);
    EXPECT_TRUE(ui.IsVisible("HeaderManager/Header"));
    EXPECT_EQ(ui.AnimationState("HeaderManager/Header"), "Show");
}

TEST_F(HeaderManagerTest, ToastsComeOnePerSecondInOrder) {
    header().EnqueueToast("敵を10体倒した");
    header().EnqueueToast("敵を20体倒した");
    Rt().RunFrame();
    EXPECT_EQ(ui.Text("HeaderManager/UiHolder"), "★ 敵を10体倒した");
    EXPECT_EQ(header().WaitingToastCount(), 1u);
    // Thirty frames make a second. After 1 + 28 = 29 frames the second toast still waits, and
    // after 31 it is out, which leaves a frame of slack on either side.
    Rt().RunFrames(28);
    EXPECT_EQ(header().WaitingToastCount(), 1u);
    Rt().RunFrames(2);
    EXPECT_EQ(header().WaitingToastCount(), 0u);
    EXPECT_EQ(ui.Text("HeaderManager/UiHolder"), "★ 敵を10体倒した ★ 敵を20体倒した");
    Rt().RunSeconds(5);
    EXPECT_EQ(ui.Text("HeaderManager/UiHolder"), "");  // each removes itself when its animation ends
}

TEST_F(HeaderManagerTest, ToastsShowingTogetherStackWithoutCoveringOneAnother) {
    for (const char* text : {"敵を10体倒した", "敵を20体倒した", "敵を30体倒した", "敵を40体倒した"})
        header().EnqueueToast(text);
    const auto toasts = [&] {
        std::vector<Rect> rects;
        for (const auto& child : ui.Find("HeaderManager/UiHolder")->Children()) {
            // A toast that has ended may still be among the children, so destroyed ones are left
            // out.
            if (child->Name() == "Toast" && !child->IsDestroyed()) rects.push_back(child->WorldRect());
        }
        return rects;
    };
    const auto apart = [](const std::vector<Rect>& rects) {
        for (size_t a = 0; a < rects.size(); ++a) {
            // Starting at a + 1 compares each pair once and no toast with itself. Fewer than two
            // toasts would pass trivially, so the tests check the size first.
            for (size_t b = a + 1; b < rects.size(); ++b) {
                if (rects[a].Overlaps(rects[b])) return false;
            }
        }
        return true;
    };
    // Toasts appear about 0, 1 and 2 seconds in, so at 2.1 the third has just come and the first
    // is still there.
    Rt().RunSeconds(2.1);
    const auto three = toasts();
    ASSERT_EQ(three.size(), 3u) << "each shows for longer than the second between two";
    EXPECT_TRUE(apart(three));
    // The first has gone by the fourth's turn: the fourth takes the top place it left.
    Rt().RunSeconds(1);
    const auto later = toasts();
    ASSERT_EQ(later.size(), 3u);
    EXPECT_TRUE(apart(later));
    // The newest toast is last in the list, so this compares the fourth with the place the first
    // one held.
    EXPECT_NEAR(later.back().y, three.front().y, 17) << "still sliding in from just above its place";
}

TEST_F(HeaderManagerTest, AchievementToastsCarryTheirThreshold) {
    Master::AchievementMaster::Param reached, broken;
    reached.SetName("敵レベル{0}突破");
    reached.SetConditionValue(20);
    // Only {0} is filled, with the condition value 20. The {1} has no value to take, and the name
    // must then appear unchanged instead of being lost.
    broken.SetName("壊れた{1}名前");
    header().AddAchievementAchievedUI({&reached, &broken});
    // Just over a second, so that the second toast has had its turn while the first still shows.
    Rt().RunSeconds(1.1);
    EXPECT_EQ(ui.Text("HeaderManager/UiHolder"), "★ 敵レベル20突破 ★ 壊れた{1}名前");
}

TEST_F(HeaderManagerTest, ExpUpGroupStartsHiddenAndShowsItsRestTime) {
    // Nothing has touched the group yet, so this is its state straight after set-up.
    EXPECT_FALSE(ui.IsVisible("ExpUpGroup"));
    header().ShowOrHideExpUpGroup(true);
    header().SetExpUpRestTimeText("04:59");
    EXPECT_TRUE(ui.IsVisible("ExpUpGroup"));
    EXPECT_EQ(ui.Text("ExpUpRestTimeText"), "04:59");
}

}  // namespace
}  // namespace Velmora
