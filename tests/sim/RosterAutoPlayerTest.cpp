// The attentive player's care for the party: given experience, items and a free support character,
// a short session levels the pair, releases a seal, raises belongings, opens a support slot and fills
// it, all through the character screens.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "battle/BattleCharaData.h"
#include "core/Define.h"
#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "platform/Runtime.h"
#include "sim/GameSimulator.h"
#include "support/HeadlessTest.h"
#include "support/SimulatedDays.h"

namespace Velmora {
namespace {

using CommonLibrary::Define;
using CommonLibrary::GameManager;

// Four minutes of auto play on the prepared save: the features' figures at the end (empty on a failure).
nlohmann::json PlayFourMinutes(const std::filesystem::path& save, DateTime start) {
    GameSimulator::Options options;
    options.dataDir = save;
    options.autoPlay = true;
    options.now = start;
    options.seconds = 4 * 60;
    auto run = GameSimulator::Run(options);
    EXPECT_TRUE(run) << run.error();
    return run ? nlohmann::json::parse(run->end().features) : nlohmann::json();
}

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
    const auto end = PlayFourMinutes(save, start);
    ASSERT_FALSE(end.empty());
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
    const auto end = PlayFourMinutes(save, start);
    ASSERT_FALSE(end.empty());
    EXPECT_EQ(end.value("revives", -1), 1);
    ASSERT_TRUE(end.contains("pair"));
    int low = 0;
    for (const auto& member : end["pair"]) low += member.value("lv", 0) < 150 ? 1 : 0;
    EXPECT_EQ(low, 1) << end["pair"].dump();
}

// A support character that can become a battle character, with its awakening item and the drops and keys
// of its evolution: a short session awakens it, then evolves it, and the new battle character is owned.
TEST(RosterAutoPlayerTest, AwakensAndEvolvesASupportCharacter) {
    Testing::TempDir dir;
    const auto save = dir.Path() / "save";
    const DateTime start = DateTime::FromCivil(2026, 4, 1, 8, 0, 0);
    int evolvesTo = 0;
    Testing::PrepareSave(save, start, [&evolvesTo](GameManager& game) {
        Testing::PastTheTutorial(game);
        const auto& master = Master::MasterDataManager::Instance();
        const auto* support = master.GetSupportCharaMasterById(3);
        ASSERT_NE(support, nullptr);
        evolvesTo = support->EvolveToCharaId();
        ASSERT_GT(evolvesTo, 0);
        game.AddSupportCharaOwnData(3);
        // The pair's seals all released, so that its keys go nowhere else.
        for (auto* chara : game.BattleCharaOwnList()) chara->SetSealReleasedCount(15);
        game.AddItemOwnData(support->AwakeningItemId(), support->AwakeningItemQuantity());
        game.AddItemOwnData(Define::EVOLUTION_ITEM_ID, Define::EVOLUTION_REQUIRED_ITEM_COUNT);
        game.AddItemOwnData(master.GetBattleCharaMasterById(evolvesTo)->ReleaseSealItemId(),
                            Define::EVOLUTION_RELEASESEAL_ITEM_COUNT);
    });
    const auto end = PlayFourMinutes(save, start);
    ASSERT_FALSE(end.empty());
    EXPECT_GE(end.value("rosterAwakenings", -1), 1) << "others too, from the keys left over";
    EXPECT_EQ(end.value("rosterEvolutions", -1), 1);
    EXPECT_EQ(end.value("supportsEvolved", -1), 1);

    auto runtime = Runtime::Headless(save, start, 1);
    EXPECT_NE(GameManager::Instance().GetBattleCharaOwnDataById(evolvesTo), nullptr) << "the evolved character joins";
}

}  // namespace
}  // namespace Velmora
