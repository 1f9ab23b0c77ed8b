// The idle battle as a player sees it: a fresh game from the title into the battle, enemies falling
// on their own, the skill buttons reserving and playing skills, and the fight kept over a pause.
#include <gtest/gtest.h>

#include "app/GameApp.h"
#include "battle/BattleManager.h"
#include "battle/BattleModel.h"
#include "core/AppLifecycle.h"
#include "core/GameManager.h"
#include "core/ResumeReward.h"
#include "core/StatisticsRecorder.h"
#include "platform/headless/UiAutomation.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Stage.h"
#include "presentation/MenuManagerBase.h"
#include "presentation/TransitionManager.h"
#include "presentation/UiTheme.h"
#include "services/AnalyticsManager.h"
#include "support/BattleFlowTest.h"

namespace Velmora {
namespace {

using CommonLibrary::GameManager;

class BattleScenarioTest : public Testing::BattleFlowTest {
protected:
    // The button's cool-down counter is gone: the skill is charged.
    bool Charged(const std::string& button) { return !ui.IsVisible("BattleUI/Menu/" + Path(button) + "/CoolTimeText"); }
    static std::string Path(const std::string& button) {
        return std::string(button.rfind("Chara1", 0) == 0 ? "CharaPanel1/" : "CharaPanel2/") + button;
    }
    std::string Reservation(const std::string& button) {
        const std::string path = "BattleUI/Menu/" + Path(button) + "/ReservationText";
        return ui.IsVisible(path) ? ui.Text(path) : std::string();
    }
    Result<void, std::string> Tap(const std::string& button) { return ui.Tap("BattleUI/Menu/" + Path(button)); }
};

TEST_F(BattleScenarioTest, TenMinutesOfAFreshGameAndThePauseKeepsTheFight) {
    EnterBattle();
    auto& player = GameManager::Instance().PlayerInfo();
    EXPECT_TRUE(ui.IsVisible("BattleUI/Menu/CharaPanel1"));
    EXPECT_TRUE(ui.IsVisible("BattleUI/Menu/CharaPanel2"));
    // Footer buttons stay off while their screens do not exist yet.
    EXPECT_TRUE(ui.Exists("BattleUI/Menu/Footer/CharaListButton"));
    EXPECT_EQ(ui.IsInteractable("BattleUI/Menu/Footer/CharaListButton"),
              Scene::SceneManager::Instance().IsRegistered("CharaList"));

    Rt().RunSeconds(10 * 60);
    const int level = player.EnemyLv();
    EXPECT_GE(level, 20) << "enemies fall on their own";
    EXPECT_GT(player.Exp(), 0);
    EXPECT_GT(player.Gold(), 0);
    EXPECT_EQ(ui.Text("BattleUI/Labels/EnemyInfo/LvText"), "Lv." + std::to_string(level));
    auto* strip = ui.Find("BattleUI/Menu/EnemyQueue");
    ASSERT_NE(strip, nullptr);
    int entries = 0;
    // Destroyed nodes can stay among the children until they are swept, so only the living ones
    // count.
    for (const auto& child : strip->Children()) entries += child->IsDestroyed() ? 0 : 1;
    EXPECT_GE(entries, 5);

    // Going to the background stores the fight and saves; the next start resumes it.
    const CurrentEnemyData* enemy = BattleModel::Instance().GetCurrentEnemyData();
    ASSERT_NE(enemy, nullptr);
    // Plain copies, so the comparison after the restart does not rest on pointers into the first
    // run.
    const int hp = enemy->Hp();
    const int position = player.BattlingEnemyEncountId();
    Rt().Platform().SetInBackground(true);
    // The change to the background takes effect when a frame runs, so the save needs these frames
    // before the restart.
    Rt().RunFrames(2);
    // Eleven minutes after the first start. The waits in EnterBattle add at most 14 s to the ten
    // minutes played, so the new clock lies after the save.
    StartRuntime(DefaultStart() + TimeSpan::FromSeconds(10 * 60 + 60));
    auto& restored = GameManager::Instance().PlayerInfo();
    EXPECT_EQ(restored.EnemyLv(), level);
    EXPECT_EQ(restored.BattlingEnemyEncountId(), position);
    EXPECT_EQ(restored.BattlingEnemyHp(), hp);
}

TEST_F(BattleScenarioTest, TheBattleStandsStillInTheBackgroundAndTheReturnPaysOnce) {
    EnterBattle();
    Rt().RunSeconds(90);
    auto& player = GameManager::Instance().PlayerInfo();
    auto& platform = Rt().Platform();
    const int level = player.EnemyLv();
    const int exp = player.Exp();
    const int gold = player.Gold();
    const int minutes = player.TotalPlayMinutes();
    const double gameTime = Rt().Frames().GameTime();
    // Held by value: the reward is worked out below from the enemy as it was on leaving, even if
    // another one is being fought by then.
    const auto enemy = CommonLibrary::AppLifecycle::Instance().CurrentEnemy();
    ASSERT_TRUE(enemy.has_value());

    // Ten minutes with the window minimised: the leaving frame pauses and saves, then nothing moves.
    platform.SetInBackground(true);
    Rt().RunFrame();
    // The leaving frame stamps the current time, from which the time away can be measured.
    EXPECT_EQ(player.BackGroundDateTime(), Rt().Now());
    EXPECT_TRUE(platform.Audio().IsPaused());
    const DateTime left = Rt().Now();
    // While suspended, these frames still move the wall clock but not the game, so the values
    // taken before leaving must all still hold.
    Rt().RunSeconds(10 * 60);
    EXPECT_TRUE(Rt().IsSuspended());
    EXPECT_EQ(Rt().Now() - left, TimeSpan::FromMinutes(10)) << "wall-clock time goes on";
    EXPECT_EQ(player.EnemyLv(), level);
    EXPECT_EQ(player.Exp(), exp);
    EXPECT_EQ(player.Gold(), gold);
    EXPECT_EQ(player.TotalPlayMinutes(), minutes);
    // The tolerance is three frames' worth, enough for the leaving frame but far less than the 600
    // s away.
    EXPECT_NEAR(Rt().Frames().GameTime(), gameTime, 0.1);

    // Back: one frame's time, no jump, and the ten minutes paid once at the enemy still being fought.
    platform.SetInBackground(false);
    Rt().RunFrame();
    EXPECT_FALSE(platform.Audio().IsPaused());
    // Had the time away reached the frame delta, timers would have jumped ten minutes in one step.
    EXPECT_DOUBLE_EQ(Rt().Frames().UnscaledDeltaTime(), FrameRuntime::kFrameDelta);
    const std::string popup = "PopupManager/PopupHolder/GetResumeRewardPopupController";
    ASSERT_TRUE(RunUntil([&] { return ui.Exists(popup); }, 2)) << ui.DumpTree();
    // The last argument is the ten minutes away, and the popup must show exactly these amounts.
    const auto paid = CommonLibrary::ResumeReward::Compute(enemy->exp, enemy->gold, 10);
    EXPECT_EQ(ui.Text(popup + "/Window/Content/ExpRow/Amount"), std::to_string(paid.exp));
    EXPECT_EQ(ui.Text(popup + "/Window/Content/GoldRow/Amount"), std::to_string(paid.gold));
    // At least, not exactly: enemies beaten before the popup appears add experience of their own.
    EXPECT_GE(player.Exp(), exp + paid.exp);
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(ui.Tap(popup + "/Window/CloseButton")); }, 2));
    Rt().RunSeconds(3 * 60);
    // Three more minutes of play give a repeated reward time to appear, so a count of 1 means it
    // was paid once.
    EXPECT_EQ(AnalyticsManager::Count("DisplayResumeBonus"), 1);
    EXPECT_FALSE(ui.Exists(popup));
    EXPECT_GT(player.EnemyLv(), level) << "the fight goes on after the return";
}

// An enemy that falls just before the game leaves for the background is saved with 0 hit points. However
// the game comes back from there, that one death moves the ladder on once and counts once.
TEST_F(BattleScenarioTest, AnEnemyFallenJustBeforeAPauseMovesTheLadderOnce) {
    struct Moment {
        const char* name;
        bool backBeforeRestart;  // the game returns and the ladder moves on before the game is killed
        int laterDefeats;        // enemies beaten after the first restart, before another kill
        int levelsRisen;
    };
    const Moment moments[] = {
        {"killed in the background", false, 0, 1},
        {"back, the next enemy on, killed", true, 0, 1},
        {"killed in the background, one more enemy beaten after the start, killed", false, 1, 2},
    };
    auto enemiesDefeated = [] { return CommonLibrary::StatisticsRecorder::Instance().Figures().EnemiesDefeated(); };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.name);
        Testing::TempDir dir;
        StartRuntimeAt(dir.Path());
        EnterBattle();
        // A killed game starts again a minute later on the same save, without a pause on its way out.
        auto restart = [&] {
            StartRuntimeAt(dir.Path(), Rt().Now() + TimeSpan::FromMinutes(1));
            EnterBattle();
        };
        auto& player = GameManager::Instance().PlayerInfo();
        // Past the first enemy of the game, which always starts afresh.
        ASSERT_TRUE(RunUntil([&] { return player.EnemyLv() >= 3; }, 120));
        ASSERT_TRUE(RunUntil(
            [] {
                const CurrentEnemyData* enemy = BattleModel::Instance().GetCurrentEnemyData();
                return enemy != nullptr && enemy->Hp() == 0;
            },
            60));
        const int level = player.EnemyLv();
        const int defeated = enemiesDefeated();

        Rt().Platform().SetInBackground(true);
        Rt().RunFrame();
        ASSERT_EQ(player.BattlingEnemyHp(), 0);
        Rt().RunSeconds(60);
        if (m.backBeforeRestart) {
            Rt().Platform().SetInBackground(false);
            ASSERT_TRUE(RunUntil([&] { return player.EnemyLv() == level + 1; }, 5));
        }
        restart();
        EXPECT_EQ(GameManager::Instance().PlayerInfo().EnemyLv(), level + 1);
        for (int i = 0; i < m.laterDefeats; ++i) {
            const int before = GameManager::Instance().PlayerInfo().EnemyLv();
            ASSERT_TRUE(RunUntil([&] { return GameManager::Instance().PlayerInfo().EnemyLv() > before; }, 60));
        }
        if (m.laterDefeats > 0) restart();

        const auto& after = GameManager::Instance().PlayerInfo();
        EXPECT_EQ(after.EnemyLv(), level + m.levelsRisen);
        EXPECT_EQ(enemiesDefeated(), defeated + m.levelsRisen);
        const CurrentEnemyData* enemy = BattleModel::Instance().GetCurrentEnemyData();
        ASSERT_NE(enemy, nullptr);
        EXPECT_EQ(enemy->Hp(), enemy->Mhp()) << "the next enemy comes on fresh";
    }
}

TEST_F(BattleScenarioTest, SkillButtonsReserveInOrderAndPlayTheirSkills) {
    EnterBattle();
    ASSERT_TRUE(RunUntil([&] { return Charged("Chara2SkillButton") && Charged("Chara1SpecialSkillButton"); }, 90));
    // Both charged: reserve the shot of slot 2 first, then the spell card of slot 1.
    ASSERT_TRUE(Tap("Chara2SkillButton"));
    ASSERT_TRUE(Tap("Chara1SpecialSkillButton"));
    EXPECT_EQ(Reservation("Chara2SkillButton"), "予約 1");
    EXPECT_EQ(Reservation("Chara1SpecialSkillButton"), "予約 2");
    // A second press inside the 0.5 s gate is ignored; after it, the press cancels.
    ASSERT_TRUE(Tap("Chara1SpecialSkillButton"));
    EXPECT_EQ(Reservation("Chara1SpecialSkillButton"), "予約 2");

    // The first reservation plays: its button cools down, the second moves up to place 1.
    ASSERT_TRUE(RunUntil([&] { return !Charged("Chara2SkillButton"); }, 10));
    EXPECT_EQ(Reservation("Chara2SkillButton"), "");
    EXPECT_EQ(Reservation("Chara1SpecialSkillButton"), "予約 1");
    auto* battle = Scene::SceneManager::Instance().FindAs<BattleManager>("Battle");
    ASSERT_NE(battle, nullptr);
    EXPECT_TRUE(battle->CharaManager()->IsSkillCameraWorkPlaying());
    EXPECT_TRUE(RunUntil([&] { return ui.Exists("BattleUI/Labels/SkillName"); }, 3));
    EXPECT_EQ(GameManager::Instance().GetBattleCharaOwnDataById(2)->Attack2UsedCount(), 1);

    // Then the second, a spell card: its cut-in shows the character's portrait and name.
    ASSERT_TRUE(RunUntil([&] { return !Charged("Chara1SpecialSkillButton"); }, 20));
    ASSERT_TRUE(RunUntil([&] { return ui.Exists("BattleUI/Labels/Cutin"); }, 10));
    const auto* slot1 = BattleModel::Instance().GetCurrentBattleCharaData(1);
    ASSERT_NE(slot1, nullptr);
    EXPECT_EQ(ui.Text("BattleUI/Labels/Cutin/Name"), slot1->Master()->ShortName());
    auto* portrait = ui.FindAs<UI::Image>("BattleUI/Labels/Cutin/Portrait");
    ASSERT_NE(portrait, nullptr);
    // The picture comes from the content catalogue a frame after the band.
    EXPECT_TRUE(RunUntil([&] { return portrait->Texture() != 0; }, 0.1));
    // Afterwards nothing is reserved and the fight goes on.
    EXPECT_EQ(Reservation("Chara1SpecialSkillButton"), "");
    EXPECT_TRUE(battle->CharaManager()->SkillPlayQueue().empty());
}

TEST_F(BattleScenarioTest, EveryAcceptedSkillTapSoundsOnceAndAQueuedSkillStartsSilently) {
    EnterBattle(true);
    ASSERT_TRUE(RunUntil([&] { return Charged("Chara1SkillButton") && Charged("Chara2SpecialSkillButton"); }, 3));
    const int before = EffectPlays("skillReserved");
    int taps = 0;
    for (const char* button :
         {"Chara1SkillButton", "Chara1SpecialSkillButton", "Chara2SkillButton", "Chara2SpecialSkillButton"}) {
        ASSERT_TRUE(Tap(button)) << button;
        EXPECT_EQ(EffectPlays("skillReserved") - before, ++taps) << button;
    }
    (void)Tap("Chara1SkillButton");  // inside the gate: dropped, silent
    EXPECT_EQ(EffectPlays("skillReserved") - before, 4);
    Rt().RunSeconds(0.6);
    ASSERT_TRUE(Tap("Chara1SkillButton"));  // cancels its reservation; the other three move up
    EXPECT_EQ(Reservation("Chara1SpecialSkillButton"), "予約 1");
    EXPECT_EQ(EffectPlays("skillReserved") - before, 5);

    // The fight goes on and the queue plays its first skill: no tap, no sound.
    Rt().Frames().SetTimeScale(1);
    ASSERT_TRUE(RunUntil([&] { return !Charged("Chara1SpecialSkillButton"); }, 10));
    EXPECT_EQ(Reservation("Chara2SkillButton"), "予約 1");
    EXPECT_EQ(EffectPlays("skillReserved") - before, 5);
}

TEST_F(BattleScenarioTest, TheTitlesStartSoundsOkAndAFallenEnemySoundsWithItsDropLabel) {
    StartGame();
    ASSERT_TRUE(RunUntil([] { return Loaded("Title"); }, 5));
    Testing::FinishTutorialOfNewGame();
    const int ok = EffectPlays("ok");
    ASSERT_TRUE(TapWhenReady("Title/StartButton", 3));
    EXPECT_EQ(EffectPlays("ok"), ok + 1);
    ASSERT_TRUE(RunUntil([] { return Loaded("BattleUI"); }, 3));

    // The reward is paid as the death starts; the sound waits for the label.
    auto& player = GameManager::Instance().PlayerInfo();
    ASSERT_TRUE(RunUntil([&] { return player.Exp() > 0; }, 60));
    EXPECT_FALSE(ui.Exists("BattleUI/Labels/DropLabel"));
    EXPECT_EQ(EffectPlays("enemyDefeated"), 0);
    ASSERT_TRUE(RunUntil([&] { return ui.Exists("BattleUI/Labels/DropLabel"); }, 5));
    EXPECT_EQ(EffectPlays("enemyDefeated"), 1);
}

TEST_F(BattleScenarioTest, TheCopyCharacterPlaysHerPartnersShotOnHerself) {
    auto& game = GameManager::Instance();
    game.AddBattleCharaOwnData(14);
    game.PlayerInfo().SetBattleCharaId1(14);
    EnterBattle();
    ASSERT_TRUE(RunUntil([&] { return Charged("Chara1SkillButton"); }, 5));
    ASSERT_TRUE(Tap("Chara1SkillButton"));
    auto* battle = Scene::SceneManager::Instance().FindAs<BattleManager>("Battle");
    ASSERT_NE(battle, nullptr);
    BattleCharaManager& charas = *battle->CharaManager();
    ASSERT_TRUE(RunUntil([&] { return charas.IsSkillCameraWorkPlaying(); }, 10));
    const auto* copy = BattleModel::Instance().GetCurrentBattleCharaData(1);
    const auto* partner = BattleModel::Instance().GetCurrentBattleCharaData(2);
    ASSERT_TRUE(copy != nullptr && partner != nullptr);
    ASSERT_TRUE(copy->IsCopyShotSpellcardChara());
    const auto& cameraWork = charas.Camera().Executor();
    EXPECT_EQ(cameraWork.LastCameraWorkObject(),
              &charas.Controller(2)->Sequence(CommonLibrary::BattleAttackType::Skill));
    const Spatial::Node3D* focus = cameraWork.FocusTr();
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->Name(), "Chara1") << "her own stand, not her partner's";
    ASSERT_TRUE(RunUntil([&] { return ui.Exists("BattleUI/Labels/SkillName"); }, 5));
    EXPECT_NE(ui.Text("BattleUI/Labels/SkillName").find(partner->Master()->Attack2Name()), std::string::npos);
}

TEST_F(BattleScenarioTest, APressWithinTheGateIsDroppedAndALaterOneCancels) {
    // With the fight held, the reservation cannot be played during the wait below, so only the
    // later press can remove it.
    EnterBattle(true);
    ASSERT_TRUE(RunUntil([&] { return Charged("Chara1SkillButton"); }, 3));  // a new game starts charged
    ASSERT_TRUE(Tap("Chara1SkillButton"));
    EXPECT_EQ(Reservation("Chara1SkillButton"), "予約 1");
    (void)Tap("Chara1SkillButton");
    EXPECT_EQ(Reservation("Chara1SkillButton"), "予約 1");
    // Game time stands still here, so the gate has to run on unscaled time. 0.6 s is 18 frames,
    // just past the 15 of the 0.5 s gate.
    Rt().RunSeconds(0.6);
    ASSERT_TRUE(Tap("Chara1SkillButton"));
    EXPECT_EQ(Reservation("Chara1SkillButton"), "");
}

TEST_F(BattleScenarioTest, AMenuOverTheBattleSwitchesTheFieldOffAndClosingItSwitchesItBackOn) {
    int memoryClears = 0;
    // Registered before the battle is entered, so the count checked later covers the way in as
    // well as one opening and closing of the menu: one clearing in all.
    Rt().AddAssetUnloader([&] { ++memoryClears; });
    EnterBattle();
    ASSERT_TRUE(RunUntil([&] { return Charged("Chara2SkillButton"); }, 3));
    // Gives the menu something to discard; without a reservation the empty queue checked below
    // would prove nothing.
    ASSERT_TRUE(Tap("Chara2SkillButton"));
    EXPECT_EQ(Reservation("Chara2SkillButton"), "予約 1");
    EXPECT_TRUE(ui.IsInteractable("BattleUI/Menu/Footer/CharaListButton"));
    EXPECT_EQ(ui.IsInteractable("BattleUI/Menu/Footer/ExpeditionListButton"),
              Scene::SceneManager::Instance().IsRegistered("ExpeditionList"))
        << "a footer button works once its screen exists";
    auto* battle = Scene::SceneManager::Instance().FindAs<BattleManager>("Battle");
    ASSERT_NE(battle, nullptr);
    BattleCharaManager& charas = *battle->CharaManager();
    auto& stage = UI::Stage::Instance();

    ASSERT_TRUE(ui.Tap("BattleUI/Menu/Footer/CharaListButton"));
    ASSERT_TRUE(RunUntil([] { return Scene::SceneManager::Instance().IsLoaded("CharaList"); }, 2));
    // The menu being loaded does not yet mean that the battle has reacted, so two frames are left
    // for the switch.
    Rt().RunFrames(2);
    EXPECT_FALSE(BattleModel::Instance().IsBattleViewActive());
    EXPECT_EQ(Reservation("Chara2SkillButton"), "");
    EXPECT_TRUE(charas.SkillPlayQueue().empty());
    // Camera, lights and drawn scene are checked one by one, since any of them could stay on while
    // the others go off.
    EXPECT_FALSE(charas.Camera().Is3DCameraEnabled());
    EXPECT_FALSE(battle->AreLightsOn());
    EXPECT_FALSE(stage.BuildFrame().scene.enabled) << "the covered field is not drawn";
    // The baseline for both halves: the count must not move in 5 s under the menu and must rise in
    // 5 s after it closes.
    const int64_t hits = charas.HitCount();
    Rt().RunSeconds(5);
    EXPECT_EQ(charas.HitCount(), hits) << "nobody attacks behind a menu";

    ASSERT_TRUE(ui.Tap("CharaList/CharaListCloseButton"));
    ASSERT_TRUE(RunUntil([] { return !Scene::SceneManager::Instance().IsLoaded("CharaList"); }, 2));
    Rt().RunFrames(2);
    EXPECT_TRUE(BattleModel::Instance().IsBattleViewActive());
    EXPECT_TRUE(charas.Camera().Is3DCameraEnabled());
    EXPECT_TRUE(battle->AreLightsOn());
    EXPECT_TRUE(stage.BuildFrame().scene.enabled);
    Rt().RunSeconds(5);
    EXPECT_GT(charas.HitCount(), hits) << "the characters fight again";
    EXPECT_EQ(memoryClears, 1);

    // Opened again, the menu switches the field off again; the battle screen loaded afresh over it
    // (as after a suppression fight) starts with the field on.
    ASSERT_TRUE(ui.Tap("BattleUI/Menu/Footer/CharaListButton"));
    ASSERT_TRUE(RunUntil([] { return !BattleModel::Instance().IsBattleViewActive(); }, 2));
    // The battle screen is replaced from here on, so the remaining checks ask BattleModel and no
    // longer use the battle and charas taken from the old one.
    TransitionManager::Instance().FadeOut("Battle");
    // The menu's going is awaited first: the old BattleUI is still loaded when the fade begins, so
    // waiting for that alone could succeed before anything was reloaded.
    ASSERT_TRUE(RunUntil([] { return !Scene::SceneManager::Instance().IsLoaded("CharaList"); }, 5));
    ASSERT_TRUE(RunUntil([] { return Scene::SceneManager::Instance().IsLoaded("BattleUI"); }, 5));
    Rt().RunFrames(2);
    EXPECT_TRUE(BattleModel::Instance().IsBattleViewActive());
}

}  // namespace
}  // namespace Velmora
