/*
 * Feeds master tables to MasterDataChecker::Check and compares the problem texts it returns. The
 * first test expects an untouched fixture to give no text. The second walks a list of cases, and
 * for each one loads the fixture again, damages the loaded tables in memory and looks for the
 * case's expected words in the joined problems. The cases address rows by index, so they rest on
 * the row order and ids of the fixture: moving its rows can make a case damage something else.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/MasterDataChecker.h"
#include "master/MasterFixture.h"

namespace Velmora::Master {
namespace {

// Ends each problem with a line feed, so a failed comparison prints one problem per line. An empty
// list gives an empty string, which is how the first test recognises sound data.
std::string Joined(const std::vector<std::string>& problems) {
    std::string out;
    for (const auto& p : problems) out += p + "\n";
    return out;
}

// Drops the matching rows and closes the gap, so rows behind them move down one index. The cases
// that use it pick rows by id, or by track and level, and so do not depend on position.
template <class Rows, class Pred>
void EraseIf(Rows& rows, Pred pred) {
    std::erase_if(rows, pred);
}

TEST(MasterDataCheckerTest, TheSmallCompleteFixtureHasNoProblems) {
    // Comparing the joined text instead of testing for an empty list makes a failure show which
    // problems were found.
    const MasterTables tables = Testing::LoadValidFixture();
    EXPECT_EQ(Joined(MasterDataChecker::Check(tables)), "");
}

// Each case breaks one thing in the sound fixture; the check must name exactly that.
TEST(MasterDataCheckerTest, NamesEachBrokenRule) {
    // One kind of damage and the words it must produce. The name goes into the failure trace,
    // breakIt edits the tables in place, and expected may be just a part of a problem's text.
    struct Case {
        const char* name;
        std::function<void(MasterTables&)> breakIt;
        const char* expected;
    };
    // Indexes into param start at 0 while the messages count rows from 1, so param[1] is reported
    // as row 2. Some edits do two things at once: giving the fifth ladder row id 4 makes 4 a
    // duplicate and also takes its former id away. The overflow case names its figure: at level 86
    // a rate of 5000000 gives 86 * 5000000 = 430000000, and the expected 430000100 is 100 more.
    const std::vector<Case> cases = {
        {"dangling belongings item", [](MasterTables& t) { t.battleCharaMaster.param[1].SetBelongingsId(999); },
         "BattleCharaMaster row 2 (id 2): belongingsId 999 is not in ItemMaster"},
        {"dangling slot-opening item",
         [](MasterTables& t) { t.battleCharaMaster.param[0].SetAttendant2ReleaseItemId3(998); },
         "attendant2ReleaseItemId3 998 is not in ItemMaster"},
        {"dangling expedition place",
         [](MasterTables& t) {
             // The message has to name 7 alone, so the ids in the list must be looked up one by
             // one and not judged as a whole.
             t.battleCharaMaster.param[0].SetExpeditionAdvIds({1, 7});
         },
         "expeditionAdvIds 7 is not in ExpeditionPlaceMaster"},
        {"ladder gap", [](MasterTables& t) { t.enemyEncountMaster.param[4].SetId(11); }, "ladder id 5 is missing"},
        {"ladder duplicate", [](MasterTables& t) { t.enemyEncountMaster.param[4].SetId(4); },
         "ladder id 4 appears more than once"},
        {"empty ladder", [](MasterTables& t) { t.enemyEncountMaster.param.clear(); }, "the ladder is empty"},
        {"ladder enemy", [](MasterTables& t) { t.enemyEncountMaster.param[2].SetEnemyId(50); },
         "EnemyEncountMaster row 3 (id 3): enemyId 50 is not in EnemyMaster"},
        {"level band not from 1", [](MasterTables& t) { t.enemyLvMaster.param[0].SetMinLv(2); },
         "the first row starts at level 2"},
        {"level bands out of order", [](MasterTables& t) { t.enemyLvMaster.param[2].SetMinLv(11); },
         "minLv 11 does not rise"},
        {"cost bands short of 150", [](MasterTables& t) { t.charaExpMaster.param[1].SetMaxLv(149); },
         "no cost band covers level 150"},
        {"cost overflows for a revived character",
         [](MasterTables& t) { t.charaExpMaster.param[1].SetBattleCharaRate(5000000); },
         "battle character cost at level 86 is 430000100"},
        {"protection track missing a level",
         [](MasterTables& t) {
             // Both conditions are needed. Matching the type alone would remove the whole track
             // and the first level reported missing would be 1; matching the level alone would
             // also cut other tracks.
             EraseIf(t.protectionJewelMaster.param, [](const auto& r) { return r.TypeId() == 2 && r.Lv() == 4; });
         },
         "track 2 (protectionType of a battle character) has no level 4"},
        {"protection type with no track", [](MasterTables& t) { t.battleCharaMaster.param[2].SetProtectionType(3); },
         "track 3 (protectionType of a battle character) has no level 1"},
        {"protection row item", [](MasterTables& t) { t.protectionJewelMaster.param[5].SetItemId6(0); },
         "itemId6 0 is not in ItemMaster"},
        {"fixed item",
         [](MasterTables& t) { EraseIf(t.itemMaster.param, [](const auto& r) { return r.Id() == 302; }); },
         "the fixed item id 302 is missing"},
        {"fixed battle character",
         [](MasterTables& t) { EraseIf(t.battleCharaMaster.param, [](const auto& r) { return r.Id() == 14; }); },
         "the fixed battle character id 14 is missing"},
        {"copy character names", [](MasterTables& t) { t.battleCharaMaster.param[3].SetAttack3Name("普通の名"); },
         "attack3Name has no {0}"},
        {"evolution target", [](MasterTables& t) { t.supportCharaMaster.param[1].SetEvolveToCharaId(40); },
         "evolveToCharaId 40 is not in BattleCharaMaster"},
        {"summoning pool empty for a new player",
         [](MasterTables& t) {
             // Zeroing these weights is half of the damage. A row that depends on an owned
             // character could still fill the pool, so the third row is also pointed at a
             // character that a new player does not have.
             for (auto& r : t.gachaMaster.param) {
                 if (r.AppearanceType() == 1) r.SetWeight(0);
             }
             t.gachaMaster.param[2].SetCharaId(3);  // IfYouHave of a character a new player lacks
         },
         "a new player's summoning pool is empty"},
        {"summoned character", [](MasterTables& t) { t.gachaMaster.param[1].SetCharaId(3); },
         "GachaMaster row 2 (id 2): charaId 3 is not in SupportCharaMaster"},
        {"shop product", [](MasterTables& t) { t.shopProductMaster.param[1].SetProductType(4); },
         "productType 4 is outside ProductType (1..3)"},
        {"exchange product", [](MasterTables& t) { t.exchangeMaster.param[0].SetProductId(99); },
         "productId 99 is not in BattleCharaMaster"},
        {"login calendar empty", [](MasterTables& t) { t.loginBonusMaster.param.clear(); }, "the calendar is empty"},
        {"login bonus item", [](MasterTables& t) { t.loginBonusMaster.param[1].SetBonusId(5); },
         "bonusId 5 is not in ItemMaster"},
        {"achievement prerequisite", [](MasterTables& t) { t.achievementMaster.param[1].SetTriggerId(9); },
         "triggerId 9 is not in AchievementMaster"},
        {"achievement loop", [](MasterTables& t) { t.achievementMaster.param[0].SetTriggerId(2); },
         "loops back on itself"},
        {"achievement music reward", [](MasterTables& t) { t.achievementMaster.param[1].SetRewardId(8); },
         "rewardId 8 is not in BgmMaster"},
        {"achievement per-character condition",
         [](MasterTables& t) { t.achievementMaster.param[2].SetSubConditionValue(4); },
         "subConditionValue 4 is not in BattleCharaMaster"},
        {"locked track never unlocked", [](MasterTables& t) { t.achievementMaster.param[1].SetRewardType(1); },
         "track 3 is locked and no achievement unlocks it"},
        {"no unlocked battle track", [](MasterTables& t) { t.bgmMaster.param[1].SetLocked(true); },
         "no battle track (bgmType 2) is unlocked"},
        {"title music", [](MasterTables& t) { t.titleMaster.param[0].SetBgmId(4); }, "bgmId 4 is not in BgmMaster"},
        {"default field", [](MasterTables& t) { t.fieldMaster.param[0].SetId(2); }, "field 1 (the default setting)"},
        {"suppression boss enemy", [](MasterTables& t) { t.suppressionEnemyMaster.param[0].SetEnemyId(3); },
         "enemyId 3 is not in EnemyMaster"},
        {"suppression valid element",
         [](MasterTables& t) {
             // 13 is the first value past the top of the range 0..12, while 2 lies inside it, so
             // the case tests the upper edge and expects the bad element to be named.
             t.suppressionEnemyMaster.param[0].SetValidElements({2, 13});
         },
         "validElements 13 is outside AttackEffectType (0..12)"},
        {"suppression reward of no boss", [](MasterTables& t) { t.suppressionItemMaster.param[1].SetId(2); },
         "SuppressionItemMaster row 2 (id 2): id 2 is not in SuppressionEnemyMaster"},
        {"expedition draw with no weight", [](MasterTables& t) { t.expeditionItemMaster.param[0].SetPercent(0); },
         "place 1 has 1 item rows of rarity below 4 but their percents add up to 0"},
        {"expedition find too rare", [](MasterTables& t) { t.itemMaster.param[13].SetRarity(6); },
         "item 20 has rarity 6; expeditions never find items above rarity 5"},
        {"expedition item of no place", [](MasterTables& t) { t.expeditionItemMaster.param[1].SetPlaceId(2); },
         "placeId 2 is not in ExpeditionPlaceMaster"},
        {"enemy species", [](MasterTables& t) { t.enemyMaster.param[0].SetSpecies(7); },
         "species 7 is outside EnemySpeciesType (1..6)"},
        {"duplicate id", [](MasterTables& t) { t.itemMaster.param[4].SetId(1); },
         "ItemMaster: id 1 appears in rows 1 and 5"},
        {"tutorial command", [](MasterTables& t) { t.tutorialMaster.param[3].SetCommand("wait"); },
         "'wait' is not a tutorial command"},
        {"tutorial scene", [](MasterTables& t) { t.tutorialMaster.param[1].SetParameter1("Battel"); },
         "'Battel' is not a scene"},
        {"tutorial events out of order",
         [](MasterTables& t) {
             // Both names are events the checker knows, so what is wrong here is their order: row
             // 3 now waits for the second battle and row 7 for the first. An unknown name is a
             // separate case below.
             t.tutorialMaster.param[2].SetParameter1("SecondBattle");
             t.tutorialMaster.param[6].SetParameter1("FirstBattle");
         },
         "waits for 'FirstBattle' after 'SecondBattle'"},
        {"tutorial unknown event", [](MasterTables& t) { t.tutorialMaster.param[6].SetParameter1("LevelUp"); },
         "'LevelUp' is not an event the game sends"},
    };

    // The cases share one test body. A failed ASSERT leaves the whole test and the remaining cases
    // do not run, while a failed EXPECT lets the loop go on.
    for (const Case& c : cases) {
        // Adds the case name to failures reported during this pass; without it they would all
        // point at the same lines.
        SCOPED_TRACE(c.name);
        // Loaded anew on each pass, because breakIt changes the tables and damage from one case
        // would otherwise show up in the next.
        MasterTables tables = Testing::LoadValidFixture();
        c.breakIt(tables);
        const std::vector<std::string> problems = MasterDataChecker::Check(tables);
        ASSERT_FALSE(problems.empty());
        const std::string all = Joined(problems);
        // Searches for a part of the text because one edit can raise several problems, and their
        // number and order are not fixed here. A failure prints the full list.
        EXPECT_NE(all.find(c.expected), std::string::npos) << all;
    }
}

}  // namespace
}  // namespace Velmora::Master
