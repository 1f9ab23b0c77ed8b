// Suppression battles as a player fights them: the 討伐 list, a boss's information, the members, the
// entrance, the fight with its countdown, victory and time-over with their rewards, leaving, the
// cool-downs, and a fight cut short by quitting the game.
#include <gtest/gtest.h>

#include <map>

#include "app/GameApp.h"
#include "battle/BattleManager.h"
#include "battle/BattleModel.h"
#include "core/GameManager.h"
#include "master/MasterDataLoader.h"
#include "master/MasterDataManager.h"
#include "platform/headless/UiAutomation.h"
#include "platform/scene/SceneManager.h"
#include "presentation/TransitionManager.h"
#include "support/BattleFlowTest.h"
#include "suppression/SuppressionBattleModel.h"
#include "suppression/SuppressionMemberSelectPopupController.h"

namespace Velmora {
namespace {

using CommonLibrary::GameManager;

// Plays whole suppression fights through the interface against master tables adjusted by the
// fixture, then checks the battle model, the player's data and the screen. The helpers follow the
// player's path from the boss list through the member choice into the fight, and from the reward
// pop-up back to the normal battle. The boss's values come from two fixture fields that take
// effect only when the tables are rebuilt. A fight borrows the pair slots and the current enemy of
// the normal battle, so many checks are about getting these back unchanged.
constexpr const char* kInfo = "SuppressionEnemyInfoPopupController/Window/";
// These prefixes end in a slash so that child names can be appended; kInfo and kResult are also
// passed as they are to ask whether the pop-up exists.
constexpr const char* kMembers = "SuppressionMemberSelectPopupController/Window/";
constexpr const char* kResult = "SuppressionResultItemListPopupController/Window/";

class SuppressionFlowTest : public Testing::BattleFlowTest {
protected:
    // The tables are replaced after the base set-up has run, the same order Restart keeps after
    // starting a runtime.
    void SetUp() override {
        BattleFlowTest::SetUp();
        UseTables();
    }
    // The game's own tables, with the first boss's hit points and rewards set by the test.
    void UseTables() {
        // Starts from the built-in tables on every call, so a second call in one test does not
        // build on the changes of the first. Only the first boss's row is altered; the tests
        // against bosses 3 and 4 use the game's own values.
        Master::MasterTables tables = Master::MasterDataLoader::Builtin();
        auto& boss = tables.suppressionEnemyMaster.param.at(0);
        boss.SetHp(bossHp);
        boss.SetTimeLimit(timeLimit);
        for (auto& row : tables.suppressionItemMaster.param) {
            if (row.Id() == 1) row.SetPercent(200);  // every roll pays, even at half chances
        }
        // `boss` refers into `tables` and must not be used after this move.
        Master::MasterDataManager::ReplaceForTesting(std::move(tables));
    }
    // Starts the game again at the given time and puts the adjusted tables back, so that the
    // resumed game meets the same boss.
    void Restart(DateTime at) {
        StartRuntime(at);
        UseTables();
    }

    static SuppressionBattleModel& Model() { return SuppressionBattleModel::Instance(); }
    // Leaves the information pop-up open over the list. The ten frames at the end give the pop-up
    // time to finish showing, since it exists before it is ready for a tap.
    void OpenBoss(int bossId) {
        ASSERT_TRUE(TapWhenReady("BattleUI/Menu/Footer/SuppressionListButton")) << ui.DumpTree();
        ASSERT_TRUE(RunUntil([] { return Loaded("SuppressionList"); }, 2));
        ASSERT_TRUE(TapWhenReady("Boss" + std::to_string(bossId))) << ui.DumpTree();
        ASSERT_TRUE(RunUntil([&] { return ui.Exists(kInfo); }, 1));
        Rt().RunFrames(10);
    }
    // From the battle into the fight against the boss with characters 3 and 1.
    void StartFight(int bossId = 1) {
        // Character 3 must be owned before this is called. The order of the taps decides the
        // slots: 3 is chosen first and takes slot 1, then 1 takes slot 2.
        OpenBoss(bossId);
        ASSERT_TRUE(TapWhenReady(std::string(kInfo) + "YesButton"));
        Rt().RunFrames(10);  // the member pop-up's show
        ASSERT_TRUE(TapWhenReady("Chara3"));
        ASSERT_TRUE(TapWhenReady("Chara1"));
        ASSERT_TRUE(TapWhenReady(std::string(kMembers) + "YesButton"));
        EXPECT_EQ(ui.Text("OKCancelPopupController/Window/Content/Message"), "出撃しますか？\n");
        ASSERT_TRUE(TapWhenReady("OKCancelPopupController/Window/OKButton"));
        // The entrance has to be seen first: BattleUI is the normal battle's screen too, so
        // waiting for it alone could succeed before the fight has begun.
        ASSERT_TRUE(RunUntil([] { return Loaded("SuppressionReady"); }, 3));
        ASSERT_TRUE(RunUntil([] { return Loaded("BattleUI"); }, 8));
        ASSERT_TRUE(RunUntil([] { return !TransitionManager::Instance().IsFading(); }, 3));
    }
    // A snapshot by value, to be compared with a later one. An item the player has no record of is
    // absent from the map, which is why callers count it as 0.
    std::map<int, int> OwnedItems() {
        std::map<int, int> owned;
        for (const auto& item : GameManager::Instance().ItemOwnList()) owned[item.Id()] = item.Quantity();
        return owned;
    }
    // Needs a fight that ended with the reward pop-up. The close button is tapped again and again
    // until it accepts, then the suppression state has to end. The three frames matter because the
    // fight used a BattleUI of its own, which could satisfy the last wait too early.
    void BackToNormalBattle() {
        ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(ui.Tap(std::string(kResult) + "CloseButton")); }, 8))
            << ui.DumpTree();
        ASSERT_TRUE(RunUntil([] { return !Model().IsSuppressionBattle(); }, 3));
        Rt().RunFrames(3);  // the normal battle screen loads under the cover
        ASSERT_TRUE(RunUntil([] { return Loaded("BattleUI") && !TransitionManager::Instance().IsFading(); }, 3));
    }

    // Returns -1 when there is no current enemy, which keeps that case apart from an enemy at 0
    // hit points.
    static int EnemyHp() {
        const CurrentEnemyData* enemy = BattleModel::Instance().GetCurrentEnemyData();
        return enemy != nullptr ? enemy->Hp() : -1;
    }

    // Read only by UseTables, which SetUp has already called when a test body starts. A test that
    // assigns either field must therefore call UseTables again before the fight. With 1 hit point
    // any damage fells the boss.
    int bossHp = 1;
    int timeLimit = 180;
};

TEST_F(SuppressionFlowTest, ABeatenBossPaysItsRewardsAndCoolsDown) {
    EnterBattle();
    auto& game = GameManager::Instance();
    auto& player = game.PlayerInfo();
    game.AddBattleCharaOwnData(3);
    Rt().RunSeconds(3);
    const int normalHp = EnemyHp();
    const auto owned = OwnedItems();
    // Taken before the menus, so the cool-down's end lies at least 3600 seconds after it: a fight
    // that begins 10 seconds later gives 3610.
    const DateTime start = Rt().Now();

    StartFight();
    EXPECT_TRUE(Model().IsSuppressionBattle());
    EXPECT_EQ(player.BattleCharaId1(), 3);
    EXPECT_EQ(player.BattleCharaId2(), 1);
    // During the fight the current enemy is the boss, and the normal enemy's hit points wait in
    // the player's data.
    EXPECT_EQ(player.BattlingEnemyHp(), normalHp);
    EXPECT_FALSE(ui.IsInteractable("BattleUI/Menu/Footer/CharaListButton"));
    EXPECT_TRUE(ui.IsVisible("SuppressionHeader/Bar/EnemyNameText"));
    EXPECT_EQ(ui.Text("SuppressionHeader/Bar/EnemyNameText"), Model().EnemyName());
    // Held by reference, so the beat count read after the win is the current one.
    const auto& info = game.GetSuppressionInfoById(1);
    EXPECT_GE((info.CooltimeEndDateTime() - start).TotalSeconds(), 3600) << "the cool-down starts with the fight";

    // One hit fells it; the reward pop-up follows the effects.
    ASSERT_TRUE(RunUntil([&] { return ui.Exists(kResult); }, 20)) << ui.DumpTree();
    EXPECT_EQ(info.BeatCount(), 1);
    const auto after = OwnedItems();
    // An item not owned before counts from 0. If such an item was not paid, at() throws and the
    // test fails.
    for (const auto* row : Master::MasterDataManager::Instance().GetSuppressionItemMasterListById(1)) {
        EXPECT_GE(after.at(row->ItemId()) - (owned.count(row->ItemId()) ? owned.at(row->ItemId()) : 0), row->Quantity())
            << "every row paid, rare ones too: " << row->ItemId();
    }
    EXPECT_FALSE(ui.IsVisible(std::string(kResult) + "Content/NoItemText"));

    BackToNormalBattle();
    // The pair chosen for the fight was only borrowed; the normal pair of 1 and 2 is back in its
    // slots.
    EXPECT_EQ(player.BattleCharaId1(), 1);
    EXPECT_EQ(player.BattleCharaId2(), 2);
    // The enemy may not be there yet when the screen returns, and EnemyHp would then give -1.
    ASSERT_TRUE(RunUntil([] { return BattleModel::Instance().GetCurrentEnemyData() != nullptr; }, 2));
    EXPECT_EQ(EnemyHp(), normalHp) << "the normal enemy as it was left";
    EXPECT_TRUE(ui.IsVisible("BattleUI/Menu/EnemyQueue"));
    EXPECT_FALSE(ui.IsVisible("SuppressionHeader/Bar"));

    // Cooling down: the list shows the time left, the information keeps the challenge off.
    OpenBoss(1);
    EXPECT_TRUE(ui.IsVisible("Boss1/CooltimeGroup"));
    EXPECT_TRUE(ui.IsVisible(std::string(kInfo) + "Content/RestTimeGroup"));
    EXPECT_FALSE(ui.IsInteractable(std::string(kInfo) + "YesButton"));
    // … until the end time has passed.
    Clock().Advance(TimeSpan::FromSeconds(3600));
    // The list and the pop-up stay open while the clock jumps, so these frames show that both
    // refresh themselves without being opened again.
    Rt().RunFrames(10);
    EXPECT_FALSE(ui.IsVisible("Boss1/CooltimeGroup"));
    EXPECT_TRUE(ui.IsInteractable(std::string(kInfo) + "YesButton"));
}

TEST_F(SuppressionFlowTest, TimeOverPaysOnlyBelowHalfTheBossesHitPoints) {
    // Enough hit points that four seconds of fighting do not bring the boss to half, so the first
    // round ends above that mark.
    bossHp = 1'000'000;
    timeLimit = 4;
    UseTables();
    EnterBattle();
    GameManager::Instance().AddBattleCharaOwnData(3);
    for (bool belowHalf : {false, true}) {
        SCOPED_TRACE(belowHalf ? "below half" : "at full");
        // Both rounds run in one game and the rewards stay, so the starting quantities are taken
        // anew each time.
        const auto owned = OwnedItems();
        if (belowHalf) Clock().Advance(TimeSpan::FromHours(2));  // past the first fight's cool-down
        StartFight();
        EXPECT_EQ(ui.Text("SuppressionHeader/Menu/RestTimeGroup/RestTimeText"), "00:00:04");
        if (belowHalf) {
            CurrentEnemyData* boss = BattleModel::Instance().GetCurrentEnemyData();
            ASSERT_NE(boss, nullptr);
            // Takes 1,000,000 / 10 * 6 = 600,000 points, which leaves at most 400,000 and so less
            // than the half of 500,000.
            if (boss != nullptr) boss->GetDamaged(boss->Mhp() / 10 * 6);
        }
        ASSERT_TRUE(RunUntil([&] { return !Model().IsWithInTimeLimit(); }, 10));
        // The model reaches the end first; one more frame lets the header's text follow.
        Rt().RunFrame();
        EXPECT_EQ(ui.Text("SuppressionHeader/Menu/RestTimeGroup/RestTimeText"), "00:00:00");
        ASSERT_TRUE(RunUntil([&] { return ui.Exists(kResult); }, 10));
        EXPECT_EQ(GameManager::Instance().GetSuppressionInfoById(1).BeatCount(), 0);
        const auto after = OwnedItems();
        for (const auto* row : Master::MasterDataManager::Instance().GetSuppressionItemMasterListById(1)) {
            const auto* item = Master::MasterDataManager::Instance().GetItemMasterById(row->ItemId());
            const int before = owned.count(row->ItemId()) ? owned.at(row->ItemId()) : 0;
            const int now = after.count(row->ItemId()) ? after.at(row->ItemId()) : 0;
            // On time-over, items of rarity 4 and above stay unpaid even below half. Their chance
            // of 200 would still be 100 when halved, so a missing rare item is due to this rule
            // and not to a roll.
            const bool paid = belowHalf && item->Rarity() < 4;
            EXPECT_EQ(now - before, paid ? row->Quantity() : 0) << row->ItemId();
        }
        EXPECT_EQ(ui.IsVisible(std::string(kResult) + "Content/NoItemText"), !belowHalf);
        BackToNormalBattle();
    }
}

TEST_F(SuppressionFlowTest, TheCountdownStandsClearOfTheCharacterPanels) {
    UseTables();
    EnterBattle();
    GameManager::Instance().AddBattleCharaOwnData(3);
    StartFight();
    Rt().RunSeconds(0.5);  // the menu's slide in
    // The design's screen, a tall phone's and a wide window's.
    for (Vec2 screen : {Vec2{750, 1334}, Vec2{1080, 2340}, Vec2{1280, 720}}) {
        SCOPED_TRACE(::testing::Message() << screen.x << "x" << screen.y);
        Rt().Platform().SetScreenSize(screen);
        // The layout needs frames to follow the new size; rectangles read at once could still
        // belong to the previous screen.
        Rt().RunFrames(3);
        const Rect timer = ui.Find("SuppressionHeader/Menu/RestTimeGroup")->WorldRect();
        for (const char* panel : {"BattleUI/Menu/CharaPanel1", "BattleUI/Menu/CharaPanel2"}) {
            EXPECT_FALSE(timer.Overlaps(ui.Find(panel)->WorldRect())) << "the countdown lies over " << panel;
        }
    }
}

TEST_F(SuppressionFlowTest, LeavingPaysNothingAndKeepsTheWholeCoolDown) {
    // Keeps the boss alive for the whole test and still fits a 32-bit int, whose largest value is
    // 2,147,483,647.
    bossHp = 2'000'000'000;
    UseTables();
    EnterBattle();
    GameManager::Instance().AddBattleCharaOwnData(3);
    const auto owned = OwnedItems();
    const DateTime start = Rt().Now();
    StartFight();
    Rt().RunSeconds(1.5);
    EXPECT_TRUE(ui.IsInteractable("SuppressionHeader/Menu/ItemButton")) << "this boss allows items";
    ASSERT_TRUE(TapWhenReady("SuppressionHeader/Menu/EscapeButton"));
    EXPECT_EQ(ui.Text("OKCancelPopupController/Window/TitleBand/Title"), "討伐戦を離脱");
    ASSERT_TRUE(TapWhenReady("OKCancelPopupController/Window/OKButton"));
    ASSERT_TRUE(RunUntil([] { return !Model().IsSuppressionBattle(); }, 3));
    Rt().RunFrames(5);
    auto& game = GameManager::Instance();
    EXPECT_EQ(game.PlayerInfo().BattleCharaId1(), 1);
    EXPECT_EQ(game.PlayerInfo().BattleCharaId2(), 2);
    EXPECT_EQ(game.GetSuppressionInfoById(1).BeatCount(), 0);
    EXPECT_GE((game.GetSuppressionInfoById(1).CooltimeEndDateTime() - start).TotalSeconds(), 3600);
    // Comparing the whole maps catches an item lost as well as one gained.
    EXPECT_EQ(OwnedItems(), owned);
    // Leaving shows no reward pop-up, so this test returns to the normal battle without
    // BackToNormalBattle, which would wait for one to close.
    EXPECT_FALSE(ui.Exists(kResult));
}

TEST_F(SuppressionFlowTest, ABossThatForbidsItemsKeepsTheItemButtonOff) {
    EnterBattle();
    GameManager::Instance().AddBattleCharaOwnData(3);
    StartFight(4);  // 時計塔の大天使: アイテム使用不可
    Rt().RunSeconds(1.5);
    // The button states below mean something only while the fight is still running.
    ASSERT_TRUE(Model().IsSuppressionBattle());
    // The button stays visible and is merely switched off.
    EXPECT_TRUE(ui.IsVisible("SuppressionHeader/Menu/ItemButton"));
    EXPECT_FALSE(ui.IsInteractable("SuppressionHeader/Menu/ItemButton"));
    EXPECT_TRUE(ui.IsInteractable("SuppressionHeader/Menu/EscapeButton"));
}

TEST_F(SuppressionFlowTest, AStarDropReadiesTheSkillsAndTheCountdownWaitsForTheirCameraWork) {
    bossHp = 2'000'000'000;
    UseTables();
    EnterBattle();
    auto& game = GameManager::Instance();
    game.AddBattleCharaOwnData(3);
    game.AddItemOwnData(401, 1);
    StartFight();
    Rt().RunSeconds(1.5);
    // The header's item button, the star drop, its confirmation: every skill is ready.
    ASSERT_TRUE(TapWhenReady("SuppressionHeader/Menu/ItemButton"));
    ASSERT_TRUE(TapWhenReady("BattleItemList/Content/Row1/Item401", 3)) << ui.DumpTree();
    ASSERT_TRUE(TapWhenReady("BattleUseItemConfirmPopupController/Window/UseButton", 3)) << ui.DumpTree();
    EXPECT_EQ(game.GetItemOwnDataById(401).Quantity(), 0);
    Rt().RunSeconds(0.5);
    // Character 1 stands in slot 2 because StartFight chooses it second, hence the second panel.
    const std::string shot = "BattleUI/Menu/CharaPanel2/Chara2SkillButton";
    // The skill can be used once its cool-time text is gone.
    ASSERT_TRUE(RunUntil([&] { return !ui.IsVisible(shot + "/CoolTimeText"); }, 2));
    ASSERT_TRUE(TapWhenReady(shot));
    auto* battle = Scene::SceneManager::Instance().FindAs<BattleManager>("Battle");
    ASSERT_NE(battle, nullptr);
    ASSERT_TRUE(RunUntil([&] { return battle->CharaManager()->IsSkillCameraWorkPlaying(); }, 5));
    // Read only when the camera work is already playing, so that seconds counted before it do not
    // disturb the comparison.
    const int rest = Model().RestTime();
    EXPECT_TRUE(Model().IsRestTimeCountDownStopped());
    ASSERT_TRUE(RunUntil([&] { return !battle->CharaManager()->IsSkillCameraWorkPlaying(); }, 30));
    EXPECT_EQ(Model().RestTime(), rest) << "no second counted while the skill played";
    // The rest time is a whole number, so more than two seconds are run to be sure that at least
    // one is counted.
    Rt().RunSeconds(2.1);
    EXPECT_LT(Model().RestTime(), rest);
}

TEST_F(SuppressionFlowTest, AFightCutShortByQuittingStartsAgainWithTheNormalPair) {
    bossHp = 2'000'000'000;
    UseTables();
    EnterBattle();
    GameManager::Instance().AddBattleCharaOwnData(3);
    Rt().RunSeconds(3);
    const int normalHp = EnemyHp();
    StartFight();
    Rt().RunSeconds(5);
    // Quitting in the middle of the fight.
    Rt().Platform().SetInBackground(true);
    // Two frames let the game react to going into the background before a new runtime takes its
    // place.
    Rt().RunFrames(2);
    // Ten minutes are 600 seconds, well inside the cool-down of at least 3600, so the boss must
    // still be cooling down after the restart.
    Restart(DefaultStart() + TimeSpan::FromMinutes(10));
    EnterBattle();
    // Fetched after the restart, so that it refers to the game just loaded.
    auto& game = GameManager::Instance();
    EXPECT_FALSE(Model().IsSuppressionBattle());
    EXPECT_EQ(game.PlayerInfo().BattleCharaId1(), 1);
    EXPECT_EQ(game.PlayerInfo().BattleCharaId2(), 2);
    EXPECT_NE(game.GetBattleCharaOwnDataById(3), nullptr);
    // The hit points noted before the fight come back, not those of the boss.
    EXPECT_EQ(game.PlayerInfo().BattlingEnemyHp(), normalHp);
    EXPECT_TRUE(game.GetSuppressionInfoById(1).IsWithInCooltime()) << "it counts as left";
    EXPECT_EQ(game.GetSuppressionInfoById(1).BeatCount(), 0);
}

TEST_F(SuppressionFlowTest, QuittingAtTheResultKeepsTheWinItsItemsAndTheNormalPair) {
    EnterBattle();
    GameManager::Instance().AddBattleCharaOwnData(3);
    StartFight();
    ASSERT_TRUE(RunUntil([&] { return ui.Exists(kResult); }, 20));
    // The rewards are already counted here. The same map after the restart shows that they were
    // neither lost nor paid a second time.
    const auto owned = OwnedItems();
    // The save written with the rewards holds the normal pair, not the borrowed one.
    Rt().Platform().SetInBackground(true);
    // The close button is not tapped, so the normal pair has to come from the save and not from
    // the usual way back.
    Rt().RunFrames(2);
    Restart(DefaultStart() + TimeSpan::FromMinutes(10));
    EnterBattle();
    auto& game = GameManager::Instance();
    EXPECT_EQ(game.PlayerInfo().BattleCharaId1(), 1);
    EXPECT_EQ(game.PlayerInfo().BattleCharaId2(), 2);
    EXPECT_EQ(game.GetSuppressionInfoById(1).BeatCount(), 1);
    EXPECT_EQ(OwnedItems(), owned);
}

TEST_F(SuppressionFlowTest, TheMemberChoiceFollowsTheBossesSpeciesAndTheExpeditions) {
    EnterBattle();
    auto& game = GameManager::Instance();
    for (int id : {3, 7}) game.AddBattleCharaOwnData(id);  // 7 is human like 1; 3 is not
    // Set before the pop-up opens. Character 7 fits this boss's species, so only the expedition
    // can keep it out, and its tag differs from that of the characters who do not fit.
    game.GetBattleCharaOwnDataById(7)->SetExpedition(1, 1800);
    OpenBoss(3);  // humans only
    ASSERT_TRUE(TapWhenReady(std::string(kInfo) + "YesButton"));
    Rt().RunFrames(10);
    EXPECT_EQ(ui.Text("Chara2/StateTag/StateText"), "出撃不可");
    EXPECT_EQ(ui.Text("Chara3/StateTag/StateText"), "出撃不可");
    EXPECT_EQ(ui.Text("Chara7/StateTag/StateText"), "探索中");
    EXPECT_FALSE(ui.IsInteractable("Chara3"));
    EXPECT_TRUE(ui.IsInteractable("Chara1")) << "fighting in the normal battle does not matter";
    // No slot is filled yet, so the fight cannot be started.
    EXPECT_FALSE(ui.IsInteractable(std::string(kMembers) + "YesButton"));
    // Choosing the other slot's character moves it over and empties the other slot.
    ASSERT_TRUE(TapWhenReady("Chara1"));
    // The first tap put character 1 into slot 1. This moves the focus to slot 2, so the next tap
    // on the same character has to move it there.
    ASSERT_TRUE(TapWhenReady(std::string(kMembers) + "Content/Slot2"));
    Rt().RunSeconds(0.6);  // the button's click gate
    ASSERT_TRUE(TapWhenReady("Chara1"));
    auto* popup = ui.FindAs<SuppressionMemberSelectPopupController>("SuppressionMemberSelectPopupController");
    ASSERT_NE(popup, nullptr);
    // 0 stands for an empty slot. The focus has gone back to slot 1, the one that now needs a
    // character.
    EXPECT_EQ(popup->SlotCharaId(1), 0);
    EXPECT_EQ(popup->SlotCharaId(2), 1);
    EXPECT_EQ(popup->FocusedSlot(), 1);
    // One filled slot is not enough to set out.
    EXPECT_FALSE(ui.IsInteractable(std::string(kMembers) + "YesButton"));
}

}  // namespace
}  // namespace Velmora
