// The tutorial overlay on small scripts: typing and taps, waits that ignore taps, events nobody waits
// for, hiding, the tap area's colours, words it does not know, and the button it brings above itself.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "meta/TutorialManager.h"
#include "platform/headless/UiAutomation.h"
#include "platform/ui/Button.h"
#include "platform/ui/Stage.h"
#include "presentation/CanvasOrder.h"
#include "presentation/HeaderManager.h"
#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

using Row = Master::TutorialMaster::Param;

// A parameter the command does not take is set to an empty string, so R("hide") and R("hide",
// "DontStartBattle") differ only in the first parameter.
Row R(const char* command, const char* parameter1 = "", const char* parameter2 = "") {
    Row row;
    row.SetCommand(command);
    row.SetParameter1(parameter1);
    row.SetParameter2(parameter2);
    return row;
}

constexpr const char* kTapArea = "TutorialManager/Body/TapArea";
constexpr const char* kMessage = "TutorialManager/Body/Guide/MessageWindow/MessageText";

// Runs a script over a screen that has one button. A test hands its rows to Start, moves on with
// TapOn, SendEvent or a click on the button, then reads the index of the current row, counted from
// 0, and the nodes under TutorialManager.
class TutorialManagerTest : public Testing::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        UI::Stage::Instance();
        HeaderManager::Instance().Initialize();
        // A screen under the overlay with one button on it.
        screen_ = std::make_unique<UI::Node>("Screen");
        screen_->Stretch();
        target_ = &screen_->Add<UI::Button>("TargetButton");
        target_->Place({0.5f, 0.5f}, {0, 300}, {200, 80});
        target_->SetOnClick([this] { ++targetClicks_; });
        // The stage is given a reference while screen_ keeps the node, so TearDown has to take the
        // canvas off before the fixture frees it.
        UI::Stage::Instance().AddCanvas(*screen_, CanvasOrder::kScreen);
    }
    void TearDown() override {
        UI::Stage::Instance().RemoveCanvas(*screen_);
        HeadlessTest::TearDown();
    }
    void Start(std::vector<Row> script) {
        TutorialManager::CreateInstance(std::move(script));
        Rt().RunFrame();
    }
    // Dereferences the instance, so it is for a running script only; where a script has ended, the
    // tests ask the static IsValid instead.
    TutorialManager& T() { return *TutorialManager::Instance(); }
    // A tap once the tap area's click gate has passed.
    void TapOn() {
        // ASSERT_TRUE returns from this helper alone, so after a failed tap the test body still
        // runs on.
        Rt().RunSeconds(0.6);
        ASSERT_TRUE(ui.Tap(kTapArea));
        Rt().RunFrame();
    }

    UiAutomation ui;
    std::unique_ptr<UI::Node> screen_;
    UI::Button* target_ = nullptr;
    int targetClicks_ = 0;
};

TEST_F(TutorialManagerTest, AMessageTypesOutATapShowsItWholeAndTheNextTapGoesOn) {
    Start({R("message", "あいうえおかきくけこ"), R("message", "つぎ")});
    const std::string shown = ui.Text(kMessage);
    // The sizes are UTF-8 bytes: ten kana of three bytes make 30, and a text still being typed has
    // fewer.
    EXPECT_LT(shown.size(), std::string("あいうえおかきくけこ").size());
    EXPECT_TRUE(T().IsAnimationPlaying());
    // Taps directly, because the 0.6 s wait in TapOn would let the typing run on by itself. This
    // first tap only completes the text and the index stays 0; the second one moves to row 1.
    ASSERT_TRUE(ui.Tap(kTapArea));
    Rt().RunFrame();
    EXPECT_EQ(ui.Text(kMessage), "あいうえおかきくけこ") << "shown whole on the next typing tick";
    EXPECT_FALSE(T().IsAnimationPlaying());
    EXPECT_EQ(T().CurrentIndex(), 0);
    TapOn();
    EXPECT_EQ(T().CurrentIndex(), 1);
    Rt().RunSeconds(1);
    EXPECT_EQ(ui.Text(kMessage), "つぎ");
}

// "a😀b😀" is 4 characters but 1 + 2 + 1 + 2 = 6 UTF-16 units, so a count of characters and a count
// of units end at different places.
TEST_F(TutorialManagerTest, TypingCountsUtf16UnitsAndEndsWithTheLastCharacter) {
    // Two characters beyond the basic plane count two units each; the typing ends when the last is shown.
    Start({R("message", "a😀b😀"), R("message", "")});
    int frames = 0;
    // The cap of 30 frames ends the loop if the typing never finishes.
    while (T().IsAnimationPlaying() && frames < 30) {
        Rt().RunFrame();
        ++frames;
    }
    EXPECT_EQ(ui.Text(kMessage), "a😀b😀");
    EXPECT_LE(frames, 4);
    TapOn();
    EXPECT_EQ(T().CurrentIndex(), 1);
    EXPECT_FALSE(T().IsAnimationPlaying()) << "an empty message types nothing";
    EXPECT_EQ(ui.Text(kMessage), "");
}

TEST_F(TutorialManagerTest, WaitsIgnoreTapsAndEventsNobodyWaitsForAreDropped) {
    // The hide row needs no tap: it runs straight on to the event row, so the script already waits
    // at index 1.
    Start({R("hide"), R("event", "ShotDone"), R("message", "おみごと")});
    EXPECT_FALSE(TutorialManager::IsShowing());
    Rt().RunSeconds(0.6);
    (void)ui.Tap(kTapArea);  // hidden: nothing there to tap
    // An event other than the awaited one neither moves the index nor ends the wait.
    TutorialManager::SendEvent("LvUpDone");
    EXPECT_EQ(T().CurrentIndex(), 1);
    EXPECT_EQ(T().WaitingEventName(), "ShotDone");
    TutorialManager::SendEvent("ShotDone");
    EXPECT_EQ(T().CurrentIndex(), 2);
    EXPECT_TRUE(TutorialManager::IsShowing()) << "an awaited event shows the guide again";
    EXPECT_TRUE(T().WaitingEventName().empty());
}

TEST_F(TutorialManagerTest, ATapWhileAnEventIsAwaitedWithTheGuideShownDoesNothing) {
    // The tap passes the click gate and still leaves the index at 0, so it is the wait that
    // refuses it.
    Start({R("event", "FirstBattle"), R("message", "はじまり")});
    TapOn();
    EXPECT_EQ(T().CurrentIndex(), 0);
    EXPECT_TRUE(T().IsWaitingForUserOperation());
}

TEST_F(TutorialManagerTest, HidingKeepsTheBattleStillOnlyWhenAskedAndAScriptEndingInAHideEndsAtOnce) {
    Start({R("hide", "DontStartBattle"), R("event", "LvUpDone"), R("hide")});
    Rt().RunSeconds(0.5);
    EXPECT_TRUE(TutorialManager::IsShowing()) << "the characters stay idle";
    EXPECT_FALSE(ui.IsVisible("TutorialManager/Body")) << "but the guide is out of the way";
    auto& player = CommonLibrary::GameManager::Instance().PlayerInfo();
    // Cleared first, so that the true read below comes from the end of the script.
    player.SetIsTutorialEnd(false);
    // The event moves on to the last row, a hide with nothing after it, and the script ends within
    // this call, before another frame runs. The node is looked for only two frames later.
    TutorialManager::SendEvent("LvUpDone");
    EXPECT_FALSE(TutorialManager::IsValid()) << "the last row hides, and the script is over";
    EXPECT_TRUE(player.IsTutorialEnd());
    Rt().RunFrames(2);
    EXPECT_FALSE(ui.Exists("TutorialManager"));
}

TEST_F(TutorialManagerTest, TheTapAreaTakesTheScriptsColours) {
    const struct {
        const char* color;
        float alpha;
    } cases[] = {{"Gray", TutorialManager::kGrayAlpha}, {"Clear", 0}, {"Blue", 0}};  // another word keeps it
    std::vector<Row> script;
    // Builds six rows, so the stops on "dance" fall at indices 1, 3 and 5. "Blue" comes after
    // "Clear" and so keeps alpha 0.
    for (const auto& c : cases) {
        script.push_back(R("tapAreaColor", c.color));
        script.push_back(R("dance"));  // an unknown word stops the run of rows: the colour can be read
    }
    // Start gets a copy, since the loop below still reads the rows by index.
    Start(script);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.color);
        const auto* area = ui.FindAs<UI::Image>(kTapArea);
        ASSERT_NE(area, nullptr);
        EXPECT_FLOAT_EQ(area->TopColor().a, c.alpha);
        ASSERT_TRUE(TutorialManager::IsValid());
        const int at = T().CurrentIndex();
        EXPECT_EQ(script[static_cast<size_t>(at)].Command(), "dance");
        TapOn();  // a tap moves past the word it does not know, to the next colour
    }
    EXPECT_FALSE(TutorialManager::IsValid());
    {
    }
}

TEST_F(TutorialManagerTest, TheButtonItWaitsForComesAboveTheGuideUntilItIsClicked) {
    // Rows 0 and 2 wait for the same button. The click on row 0 leads straight to row 1; the click
    // on row 2 leaves the index at 2 until a tap follows.
    Start({R("waitForClick", "TargetButton", "Next"), R("message", "それから"), R("waitForClick", "TargetButton"),
           R("message", "おわり")});
    ASSERT_EQ(T().WaitingButton(), target_);
    EXPECT_TRUE(ui.IsVisible("TutorialManager/ArrowGroup"));
    TapOn();  // the tap area ignores taps meanwhile
    EXPECT_EQ(T().CurrentIndex(), 0);
    auto clicked = ui.Tap("TargetButton");
    ASSERT_TRUE(clicked) << clicked.error();
    Rt().RunFrame();
    EXPECT_EQ(targetClicks_, 1) << "the button does its own work too";
    EXPECT_EQ(T().CurrentIndex(), 1) << "with Next the click runs the next row";
    EXPECT_EQ(T().WaitingButton(), nullptr);
    EXPECT_FALSE(ui.IsVisible("TutorialManager/ArrowGroup"));
    EXPECT_FALSE(ui.Tap("TargetButton")) << "back under the guide";

    TapOn();  // past the message, to the click without Next
    ASSERT_EQ(T().WaitingButton(), target_);
    Rt().RunSeconds(0.6);
    ASSERT_TRUE(ui.Tap("TargetButton"));
    Rt().RunFrame();
    EXPECT_EQ(T().CurrentIndex(), 2) << "without Next the row waits for a tap";
    EXPECT_FALSE(T().IsWaitingForUserOperation());
    TapOn();
    EXPECT_EQ(T().CurrentIndex(), 3);
    EXPECT_EQ(targetClicks_, 2);
}

// With no button to wait for, the row must not block taps, or the script could never get past it.
TEST_F(TutorialManagerTest, AButtonThatIsNotThereTurnsTheStepIntoATap) {
    Start({R("waitForClick", "NoSuchButton", "Next"), R("message", "つぎ")});
    EXPECT_EQ(T().WaitingButton(), nullptr);
    EXPECT_FALSE(T().IsWaitingForUserOperation());
    TapOn();
    EXPECT_EQ(T().CurrentIndex(), 1);
}

}  // namespace
}  // namespace Velmora
