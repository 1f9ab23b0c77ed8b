#include "sim/ItemAutoPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "battle/BattleModel.h"
#include "core/Define.h"
#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "platform/FrameRuntime.h"
#include "platform/headless/UiAutomation.h"

namespace Velmora::Sim {
namespace {

using CommonLibrary::BattleAttackType;
using CommonLibrary::Define;

constexpr int64_t kLookInterval = FrameRuntime::kFrameRate;

// The longest skill cool-down of the pair, in seconds.
float LongestCoolTime() {
    // A missing cool-down counts as none, so zero comes back when nothing is waiting and no potion
    // is chosen.
    auto& model = BattleModel::Instance();
    float longest = 0;
    for (int number : {1, 2}) {
        for (auto type : {BattleAttackType::Skill, BattleAttackType::SpecialSkill}) {
            if (auto* cool = model.GetCurrentCoolTime(number, type)) longest = std::max(longest, cool->Value());
        }
    }
    return longest;
}

// A boss of the ladder (its encounter row says so); suppression bosses are fought on their own screen.
bool IsBoss(const CurrentEnemyData& enemy) {
    const auto* row = Master::MasterDataManager::Instance().GetEnemyEncountMasterById(enemy.Id());
    return row != nullptr && row->IsBoss();
}

}  // namespace

int ItemAutoPlayer::PotionToUse() {
    auto& game = CommonLibrary::GameManager::Instance();
    // With a ten-second small item, a wait of 35 takes the big one, or the small one if no big is
    // left; 20 takes the small one, or the big one if no small is left; exactly 10 takes none.
    const float longest = LongestCoolTime();
    const int big = game.GetItemOwnDataById(Define::SKILL_RECOVER_ITEM_ID).Quantity();
    const int small = game.GetItemOwnDataById(Define::LOW_SKILL_RECOVER_ITEM_ID).Quantity();
    // A small drop is worth it while a skill waits more than its ten seconds; a long wait takes the big one.
    if (longest > 3 * Define::LOW_SKILL_RECOVER_REDUCE_COOLTIME && big > 0) return Define::SKILL_RECOVER_ITEM_ID;
    if (longest > Define::LOW_SKILL_RECOVER_REDUCE_COOLTIME && small > 0) return Define::LOW_SKILL_RECOVER_ITEM_ID;
    if (longest > Define::LOW_SKILL_RECOVER_REDUCE_COOLTIME && big > 0) return Define::SKILL_RECOVER_ITEM_ID;
    return 0;
}

AutoPlayerFeature::Turn ItemAutoPlayer::Step(AutoPlayContext& ctx) {
    if (flow_.Drive(ctx, 10)) return Turn::Busy;
    if (ctx.frame % kLookInterval != 0) return Turn::Pass;
    auto& model = BattleModel::Instance();
    const CurrentEnemyData* enemy = model.GetCurrentEnemyData();
    if (enemy == nullptr || !enemy->IsAlive()) return Turn::Pass;
    if (model.CurrentEnemySerial() != enemySerial_) {
        enemySerial_ = model.CurrentEnemySerial();
        enemySince_ = ctx.frame;
        usedOnThisEnemy_ = false;
    }
    if (!IsBoss(*enemy) || usedOnThisEnemy_ || !ctx.IdleOnBattle()) return Turn::Pass;
    // At 30 frames a second this is 600 frames, counted from the first look at this enemy.
    if (static_cast<double>(ctx.frame - enemySince_) < kSlowBossSeconds * FrameRuntime::kFrameRate) return Turn::Pass;
    const int potion = PotionToUse();
    if (potion == 0 || !ctx.ui.IsVisible("UseItemButton")) return Turn::Pass;
    // Set before the taps run, so a flow that ends early is not started again on the same enemy;
    // used_ counts after the confirm tap.
    usedOnThisEnemy_ = true;
    flow_.Tap("UseItemButton")
        .Pause(0.4)
        .Tap(fmt::format("BattleItemSelectPopupController/Item{}", potion))
        .Pause(0.4)
        .Tap("BattleUseItemConfirmPopupController/UseButton")
        .Then([this](UiFlow&) { ++used_; })
        .Pause(0.5);
    return Turn::Busy;
}

void ItemAutoPlayer::Report(nlohmann::ordered_json& day) const {
    day["skillPotionsUsed"] = used_;
    // Every stack held at the end of the day (what the month leaves unused): id, name, count.
    nlohmann::ordered_json stock = nlohmann::ordered_json::array();
    for (const auto& item : CommonLibrary::GameManager::Instance().ItemOwnList()) {
        if (item.Quantity() <= 0) continue;
        const auto* row = Master::MasterDataManager::Instance().GetItemMasterById(item.Id());
        stock.push_back({{"id", item.Id()}, {"name", row != nullptr ? row->Name() : ""}, {"count", item.Quantity()}});
    }
    day["stock"] = std::move(stock);
}

}  // namespace Velmora::Sim
