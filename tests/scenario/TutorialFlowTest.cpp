// The tutorial of a new game as a player goes through it: the guide's messages tapped through, the
// buttons she points at pressed, the level-up, the shot, the spell card and the first achievement
// claimed; or skipped through the header half-way. Either way the game ends up as after the tutorial.
#include <gtest/gtest.h>

#include <string>

#include "app/GameApp.h"
#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "meta/TutorialManager.h"
#include "platform/headless/UiAutomation.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/Stage.h"
#include "presentation/HeaderManager.h"
#include "presentation/PopupManager.h"
#include "presentation/TransitionManager.h"
#include "support/MenuFlowTest.h"

namespace Velmora {
namespace {

constexpr const char* kTapArea = "TutorialManager/Body/TapArea";
constexpr const char* kMessage = "TutorialManager/Body/Guide/MessageWindow/MessageText";
constexpr const char* kPopups = "PopupManager/PopupHolder/";
constexpr const char* kAchievementRows =
    "PopupManager/PopupHolder/AchievementPopupController/Window/Content/AchievementList/Content";
constexpr const char* kFooter[] = {"CharaListButton", "ExpeditionListButton", "GachaButton", "ItemListButton",
                                   "SuppressionListButton"};

class TutorialFlowTest : public Testing::MenuFlowTest {
protected:
    void StartNewGame() {
        StartGame();
        ASSERT_TRUE(WaitForScene("Title", true, 5));
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(ui.Tap("Title/StartButton")); }, 3));
        ASSERT_TRUE(WaitForScene("TutorialStart", true, 3));
        ASSERT_TRUE(RunUntil([] { return TutorialManager::IsValid(); }, 3));
    }

    // One move of a player who follows the guide: close a greeting pop-up, press what she points at,
    // tap her message on, or do what the awaited event asks for.
    void PlayOneMove() {
        const TutorialManager* tutorial = TutorialManager::Instance();
        if (tutorial == nullptr) return;
        if (ui.IsVisible(std::string(kPopups) + "LoginBonusPopupController")) {
            (void)ui.Tap(std::string(kPopups) + "LoginBonusPopupController/Window/CloseButton");
            return;
        }
        if (const UI::Button* button = tutorial->WaitingButton()) {
            if (ui.Tap(button->Name())) ++buttonsPressed;
            return;
        }
        if (!tutorial->IsWaitingForUserOperation()) {
            (void)ui.Tap(kTapArea);
            return;
        }
        const std::string& event = tutorial->WaitingEventName();
        if (event == "LvUpDone") {
            (void)ui.Tap("BattleCharaButton1/LvGroup/LvUpButton");
        } else if (event == "ShotDone") {
            (void)ui.Tap("Chara1SkillButton");
        } else if (event == "SpellCardDone") {
            (void)ui.Tap("Chara1SpecialSkillButton");
        } else if (event == "AchievementObtained") {
            UI::Node* rows = ui.Find(kAchievementRows);
            if (rows == nullptr) return;
            for (const auto& row : rows->Children()) {
                const UI::Node* stamp = row->Find("AchievedStamp");
                if (stamp != nullptr && stamp->Visible()) {
                    (void)ui.Tap(std::string(kAchievementRows) + "/" + row->Name());
                    return;
                }
            }
        }
    }

    // Plays on until `done`, at most `seconds` of game time.
    bool PlayUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
            if (done()) return true;
            PlayOneMove();
            Rt().RunFrame();
        }
        return done();
    }

    // What every way out of the tutorial leaves: the record, the battle's buttons, the header.
    void ExpectGameAsAfterTheTutorial() {
        EXPECT_FALSE(TutorialManager::IsValid());
        EXPECT_FALSE(ui.Exists("TutorialManager"));
        EXPECT_TRUE(CommonLibrary::GameManager::Instance().PlayerInfo().IsTutorialEnd());
        for (const char* name : kFooter) EXPECT_TRUE(ui.IsInteractable(name)) << name;
        for (const char* name :
             {"Chara1SkillButton", "Chara1SpecialSkillButton", "Chara2SkillButton", "Chara2SpecialSkillButton"}) {
            const auto* button = ui.FindAs<UI::Button>(name);
            ASSERT_NE(button, nullptr) << name;
            EXPECT_TRUE(button->Interactable()) << name;
        }
        const std::string row = "HeaderManager/Header/ButtonRow/";
        for (const char* name : {"UseItemButton", "BgmButton", "SettingsButton"}) {
            EXPECT_TRUE(ui.IsVisible(row + name)) << name;
        }
        EXPECT_FALSE(ui.IsVisible(row + "TutorialSkipButton"));
    }

    // A restart of the game on the same save goes straight to the battle, where nothing waits.
    void ExpectRestartGoesToTheBattle() {
        StartRuntime();
        StartGame();
        ASSERT_TRUE(WaitForScene("Title", true, 5));
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(ui.Tap("Title/StartButton")); }, 3));
        ASSERT_TRUE(WaitForScene("BattleUI", true, 3));
        EXPECT_FALSE(Scene::SceneManager::Instance().IsLoaded("TutorialStart"));
        Rt().RunSeconds(1);
        EXPECT_FALSE(TutorialManager::IsValid());
        for (const char* name : kFooter) EXPECT_TRUE(ui.IsInteractable(name)) << name;
    }

    int buttonsPressed = 0;
};

TEST_F(TutorialFlowTest, ANewGamePlaysTheWholeTutorialToItsEnd) {
    StartNewGame();
    const auto& script = Master::MasterDataManager::TutorialScript().param;
    // The guide speaks first over the town; taps do nothing until a message is there.
    ASSERT_TRUE(RunUntil([&] { return !TutorialManager::Instance()->IsAnimationPlaying(); }, 10));
    EXPECT_EQ(ui.Text(kMessage), script[1].Parameter1());

    ASSERT_TRUE(PlayUntil([] { return Scene::SceneManager::Instance().IsLoaded("BattleUI"); }, 20));
    // The first battle hands no button out yet.
    ASSERT_TRUE(RunUntil([] { return TutorialManager::Instance()->WaitingEventName() == "SecondBattle"; }, 30) ||
                PlayUntil([] { return TutorialManager::Instance()->WaitingEventName() == "SecondBattle"; }, 30));
    for (const char* name : kFooter) EXPECT_FALSE(ui.IsInteractable(name)) << name;
    const auto* shot = ui.FindAs<UI::Button>("Chara1SkillButton");
    ASSERT_NE(shot, nullptr);
    EXPECT_FALSE(shot->Interactable());
    EXPECT_TRUE(ui.IsVisible("HeaderManager/Header/ButtonRow/TutorialSkipButton"));
    EXPECT_FALSE(ui.IsVisible("HeaderManager/Header/ButtonRow/SettingsButton"));

    ASSERT_TRUE(PlayUntil([] { return TutorialManager::Instance() == nullptr; }, 900))
        << "stuck at row " << TutorialManager::Instance()->CurrentIndex() << " waiting for '"
        << TutorialManager::Instance()->WaitingEventName() << "'\n"
        << ui.DumpTree();
    int clicks = 0;
    for (const auto& row : script) clicks += row.Command() == "waitForClick";
    EXPECT_EQ(buttonsPressed, clicks) << "each button she points at is pressed once";
    Rt().RunFrames(2);
    PopupManager::Instance().ClearAll();
    ExpectGameAsAfterTheTutorial();
    ExpectRestartGoesToTheBattle();
}

TEST_F(TutorialFlowTest, SkippingHalfWayWhileTheGuideSpeaksEndsItAsANormalEnd) {
    StartNewGame();
    const auto& script = Master::MasterDataManager::TutorialScript().param;
    // Half-way: the guide speaks over the battle after the character list, her overlay covering the header.
    ASSERT_TRUE(PlayUntil(
        [&] {
            const TutorialManager* t = TutorialManager::Instance();
            return t != nullptr && t->CurrentIndex() > 0 &&
                   script[static_cast<size_t>(t->CurrentIndex())].Command() == "message" &&
                   script[static_cast<size_t>(t->CurrentIndex() - 1)].Parameter1() == "SixthBattle" &&
                   TutorialManager::IsShowing();
        },
        600));
    const int lv = CommonLibrary::GameManager::Instance().PlayerInfo().EnemyLv();
    ASSERT_TRUE(TapWhenReady("HeaderManager/Header/ButtonRow/TutorialSkipButton"));
    const std::string confirm = std::string(kPopups) + "OKCancelPopupController";
    ASSERT_TRUE(RunUntil([&] { return ui.Exists(confirm); }, 1));
    EXPECT_EQ(ui.Text(confirm + "/Window/TitleBand"), "チュートリアルスキップ");
    // The question comes over the guide: cancelling it leaves the tutorial where it was.
    ASSERT_TRUE(TapWhenReady(confirm + "/Window/CloseButton"));
    ASSERT_TRUE(RunUntil([&] { return !ui.Exists(confirm); }, 2));
    ASSERT_TRUE(TutorialManager::IsValid());
    EXPECT_EQ(ui.Find(kTapArea), UI::Stage::Instance().HitTest({375, 700}));

    Settle();
    ASSERT_TRUE(TapWhenReady("HeaderManager/Header/ButtonRow/TutorialSkipButton"));
    ASSERT_TRUE(TapWhenReady(confirm + "/Window/OKButton"));
    ASSERT_TRUE(RunUntil([] { return !TutorialManager::IsValid(); }, 3));
    ASSERT_TRUE(RunUntil([] { return !TransitionManager::Instance().IsFading(); }, 3));
    Rt().RunFrames(2);
    EXPECT_TRUE(Scene::SceneManager::Instance().IsLoaded("BattleUI")) << "the skip stays on the battle";
    EXPECT_LE(lv, CommonLibrary::GameManager::Instance().PlayerInfo().EnemyLv());
    ExpectGameAsAfterTheTutorial();
    ExpectRestartGoesToTheBattle();
}

// Every step can be reached again from wherever the player leaves it: the pointer shows at the
// level-up she asks for, the character list closed before levelling brings her back to the キャラ
// button, and a new day during the tutorial keeps its calendar until the end instead of opening it
// under (or over) her.
TEST_F(TutorialFlowTest, LeavingAScreenEarlyTakesTheGuideBackAndANewDayWaitsForTheEnd) {
    StartNewGame();
    const auto& script = Master::MasterDataManager::TutorialScript().param;
    size_t askForList = 0;
    while (askForList < script.size() && script[askForList].Parameter1() != "CharaListButton") ++askForList;
    ASSERT_LT(askForList, script.size());
    const std::string askForListMessage = script[askForList - 1].Parameter1();

    ASSERT_TRUE(PlayUntil([] { return TutorialManager::Instance()->WaitingEventName() == "LvUpDone"; }, 300));
    CommonLibrary::GameManager::Instance().SetIsLoginBonusProcessRequired(true);  // midnight passes
    Settle();
    EXPECT_FALSE(ui.Exists(std::string(kPopups) + "LoginBonusPopupController"));
    // She points at the first level-up button.
    ASSERT_TRUE(RunUntil([&] { return ui.IsVisible("TutorialManager/ArrowGroup"); }, 1)) << "no pointer at the level-up";
    const Rect arrow = ui.Find("TutorialManager/ArrowGroup")->WorldRect();
    const Rect lvUp = ui.Find("BattleCharaButton1/LvGroup/LvUpButton")->WorldRect();
    EXPECT_NEAR(arrow.x + arrow.w / 2, lvUp.x + lvUp.w / 2, 1);
    EXPECT_LE(arrow.y + arrow.h, lvUp.y + 1) << "over the button, pointing down at it";

    // The list closed without a level-up: back to the message that asked for it, then its button.
    ASSERT_TRUE(TapWhenReady("CharaList/Panel/CharaListCloseButton"));
    ASSERT_TRUE(WaitForScene("CharaList", false));
    ASSERT_TRUE(RunUntil([&] { return ui.Text(kMessage) == askForListMessage; }, 3)) << ui.Text(kMessage);
    EXPECT_TRUE(TutorialManager::IsShowing());
    ASSERT_TRUE(PlayUntil([] { return TutorialManager::Instance()->WaitingButton() != nullptr; }, 10));
    EXPECT_EQ(TutorialManager::Instance()->WaitingButton()->Name(), "CharaListButton");
    EXPECT_TRUE(ui.IsVisible("TutorialManager/ArrowGroup"));

    // From there the tutorial plays to its end, and the day's calendar opens after it.
    ASSERT_TRUE(PlayUntil([] { return TutorialManager::Instance() == nullptr; }, 900))
        << "stuck at row " << TutorialManager::Instance()->CurrentIndex() << "\n" << ui.DumpTree();
    EXPECT_TRUE(RunUntil([&] { return ui.Exists(std::string(kPopups) + "LoginBonusPopupController"); }, 3));
}

TEST_F(TutorialFlowTest, QuittingInTheMiddleComesBackToTheBattleWithEverythingOpen) {
    StartNewGame();
    ASSERT_TRUE(PlayUntil([] { return TutorialManager::Instance()->WaitingEventName() == "LvUpDone"; }, 300));
    // The window closes without a save of its own; the start of the tutorial was saved.
    ExpectRestartGoesToTheBattle();
    const std::string row = "HeaderManager/Header/ButtonRow/";
    EXPECT_TRUE(ui.IsVisible(row + "SettingsButton"));
    EXPECT_FALSE(ui.IsVisible(row + "TutorialSkipButton"));
}

}  // namespace
}  // namespace Velmora
