// Using a battle item spends one and gives its effect; without one held, neither happens.
#include <gtest/gtest.h>

#include "battle/BattleModel.h"
#include "core/GameManager.h"
#include "roster/BattleItemUse.h"
#include "support/HeadlessTest.h"

namespace Velmora {
namespace {

using CommonLibrary::BattleAttackType;
using CommonLibrary::GameManager;

class BattleItemUseTest : public Testing::HeadlessTest {};

TEST_F(BattleItemUseTest, NothingHappensWithoutTheItem) {
    auto* cool = BattleModel::Instance().GetCurrentCoolTime(1, BattleAttackType::Skill);
    ASSERT_NE(cool, nullptr);
    cool->SetValue(30);
    BattleItemUse::UseItem(401);
    EXPECT_FLOAT_EQ(cool->Value(), 30) << "no drop held, no effect";
    EXPECT_EQ(GameManager::Instance().GetItemOwnDataById(401).Quantity(), 0);

    GameManager::Instance().AddItemOwnData(401, 1);
    BattleItemUse::UseItem(401);
    EXPECT_FLOAT_EQ(cool->Value(), 0);
    EXPECT_EQ(GameManager::Instance().GetItemOwnDataById(401).Quantity(), 0);

    // Any other battle item is only spent.
    GameManager::Instance().AddItemOwnData(501, 2);
    cool->SetValue(30);
    BattleItemUse::UseItem(501);
    EXPECT_FLOAT_EQ(cool->Value(), 30);
    EXPECT_EQ(GameManager::Instance().GetItemOwnDataById(501).Quantity(), 1);
}

}  // namespace
}  // namespace Velmora
