// The attentive player's care for the party: given experience, items and a free support character,
// a short session levels the pair, releases a seal, raises belongings, opens a support slot and fills
// it, all through the character screens.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "battle/BattleCharaData.h"
#include "core/GameManager.h"
#include "sim/GameSimulator.h"
#include "support/HeadlessTest.h"
#include "support/SimulatedDays.h"

namespace Velmora {
namespace {

using CommonLibrary::GameManager;

TEST(RosterAutoPlayerTest, GrowsThePairThroughTheCharacterScreens) {
    Testing::TempDir dir;
    const auto save = dir.Path() / "save";
    const DateTime start = DateTime::FromCivil(2026, 4, 1, 8, 0, 0);
    Testing::PrepareSave(save, start, [](GameManager& game) {
        Testing::PastTheTutorial(game);
        game.AddItemOwnData(2, 20'000);  // pooled experience
        game.AddItemOwnData(11, 5);      // character 1's seal keys
        game.AddItemOwnData(101, 1);     // its belongings
        game.AddItemOwnData(21, 2);      // and the three items of its first support slot
        game.AddItemOwnData(23, 10);
        game.AddItemOwnData(501, 15);
        game.AddSupportCharaOwnData(4);
        for (const auto& item : BattleCharaData(1).GetNextLvProtectionJewelItemList()) {
            game.AddItemOwnData(item.ItemId(), item.RequiredQuantity());  // its first protection jewel
        }
    });
    GameSimulator::Options options;
    options.dataDir = save;
    options.autoPlay = true;
    options.now = start;
    options.seconds = 4 * 60;
    auto run = GameSimulator::Run(options);
    ASSERT_TRUE(run) << run.error();
    const auto end = nlohmann::json::parse(run->end().features);
    ASSERT_TRUE(end.contains("pair"));
    for (const auto& member : end["pair"]) EXPECT_GT(member.value("lv", 0), 10) << member.dump();
    EXPECT_GT(end.value("rosterLevelUps", 0), 20);
    // At least what the save was given; keys and belongings dropped meanwhile go the same way.
    EXPECT_GE(end.value("sealsReleased", 0), 1);
    EXPECT_GE(end.value("belongingsLevelsGained", 0), 1);
    EXPECT_EQ(end.value("supportSlotsOpen", 0), 1);
    EXPECT_EQ(end.value("supportsAttending", 0), 1);
    EXPECT_GT(end.value("supportCharaLevelSum", 0), 1) << "the attending support levels too";
    EXPECT_GE(end.value("protectionLevels", 0), 1);
    EXPECT_EQ(end.value("revives", -1), 0) << "nowhere near level 150";
}

// At level 150 with the seals released, the feather and keys held and the experience piling up to the
// cap, a character is revived; its partner, with the same items, waits while the revived one is low.
TEST(RosterAutoPlayerTest, RevivesWhenItPaysOneOfThePairAtATime) {
    Testing::TempDir dir;
    const auto save = dir.Path() / "save";
    const DateTime start = DateTime::FromCivil(2026, 4, 1, 8, 0, 0);
    Testing::PrepareSave(save, start, [](GameManager& game) {
        Testing::PastTheTutorial(game);
        for (auto* chara : game.BattleCharaOwnList()) {
            chara->SetLimitBreakCount(25);
            chara->SetLv(150);
            chara->SetSealReleasedCount(15);
        }
        game.PlayerInfo().IncreaseExp(6'000'000);
        game.AddItemOwnData(302, 2);    // two feathers
        game.AddItemOwnData(11, 300);   // keys of each of the pair's species
        game.AddItemOwnData(15, 300);
    });
    GameSimulator::Options options;
    options.dataDir = save;
    options.autoPlay = true;
    options.now = start;
    options.seconds = 4 * 60;
    auto run = GameSimulator::Run(options);
    ASSERT_TRUE(run) << run.error();
    const auto end = nlohmann::json::parse(run->end().features);
    EXPECT_EQ(end.value("revives", -1), 1);
    ASSERT_TRUE(end.contains("pair"));
    int low = 0;
    for (const auto& member : end["pair"]) low += member.value("lv", 0) < 150 ? 1 : 0;
    EXPECT_EQ(low, 1) << end["pair"].dump();
}

}  // namespace
}  // namespace Velmora
