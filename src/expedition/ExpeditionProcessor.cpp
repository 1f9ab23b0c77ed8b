/*
 * Works out what a character brings back from a place, and marks expeditions whose time is up.
 * GetExpeditionResult applies the buffs, rolls a tier from GetTierPercents, then makes the fixed
 * draws from the common rows, followed by bonus rolls capped by MaxRarity. One random source feeds
 * these steps in that order, so adding or moving a draw can change the later results for the same
 * seed.
 */
#include "expedition/ExpeditionProcessor.h"

#include "core/Define.h"
#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "platform/Runtime.h"

namespace Velmora {

using CommonLibrary::Define;
using CommonLibrary::ExpeditionResultType;
using CommonLibrary::GottenItemData;

namespace {

// An item missing from the master counts as rarity 0, so it is treated as common and passes every
// rarity cap.
int RarityOf(int itemId) {
    const auto* item = Master::MasterDataManager::Instance().GetItemMasterById(itemId);
    return item != nullptr ? item->Rarity() : 0;
}

}  // namespace

std::array<int, 3> ExpeditionProcessor::GetTierPercents(int expeditionPlaceId, const BattleCharaData& battleChara) {
    const bool advantage = battleChara.IsExpeditionPlaceAdvantage(expeditionPlaceId);
    std::array<int, 3> percents = advantage ? Define::EXPEDITION_ADV_PERCENT : Define::EXPEDITION_NORMAL_PERCENT;
    // Luck goes to the first entry with an advantage and to the second without one.
    percents[advantage ? 0 : 1] += battleChara.Luck();
    const int successUp = battleChara.GetExpeditionSuccessPercent();
    percents[0] = percents[0] * (100 + successUp) / 100;
    percents[1] = percents[1] * (100 + successUp) / 100;
    // Added after the scaling, so the success bonus does not multiply it. For example, with an
    // advantage, 20 plus luck 5 is 25, a success bonus of 10 gives 27 after integer division, and
    // a rare bonus of 3 makes 30.
    percents[0] += battleChara.GetExpeditionRareRateUpPercent();
    return percents;
}

ExpeditionResultType ExpeditionProcessor::RollTier(const std::array<int, 3>& percents, RandomSource& random) {
    // Stays Normal when every roll misses.
    int result = static_cast<int>(ExpeditionResultType::Normal);
    int tier = 1;
    for (int percent : percents) {
        if (random.Range(0, 100) < percent) {
            result = tier;
        } else {
            ++tier;
        }
    }
    return static_cast<ExpeditionResultType>(result);
}

int ExpeditionProcessor::MaxRarity(ExpeditionResultType resultType) {
    switch (resultType) {
        case ExpeditionResultType::GreatSuccess:
            return 5;
        case ExpeditionResultType::Success:
            return 4;
        case ExpeditionResultType::Normal:
            break;
    }
    // Below kRareRarity, so a Normal result yields no rare items at all.
    return 3;
}

ExpeditionResultData ExpeditionProcessor::GetExpeditionResult(int expeditionPlaceId, BattleCharaData& battleChara) {
    return GetExpeditionResult(expeditionPlaceId, battleChara, Runtime::Current().Random());
}

ExpeditionResultData ExpeditionProcessor::GetExpeditionResult(int expeditionPlaceId, BattleCharaData& battleChara,
                                                              RandomSource& random) {
    // Changes the caller's object and must come first, because the tier chances and the quantity
    // bonus are read from it afterwards.
    battleChara.AddOwnBuff();
    ExpeditionResultData result;
    result.ResultType = RollTier(GetTierPercents(expeditionPlaceId, battleChara), random);

    std::vector<const Master::ExpeditionItemMaster::Param*> rows;
    std::vector<const Master::ExpeditionItemMaster::Param*> commonRows;
    for (const auto& row : Master::MasterDataManager::Instance().ExpeditionItemMaster().param) {
        if (row.PlaceId() != expeditionPlaceId) continue;
        rows.push_back(&row);
        if (RarityOf(row.ItemId()) < kRareRarity) commonRows.push_back(&row);
    }

    const int quantityUp = battleChara.GetExpeditionItemUp();
    auto add = [&](const Master::ExpeditionItemMaster::Param& row) {
        // Integer division drops fractions: quantity 3 with a bonus of 50 gives 4, while quantity
        // 1 stays 1.
        result.GottenItemList.emplace_back(row.ItemId(), row.MaxQuantity() * (100 + quantityUp) / 100);
    };

    if (!commonRows.empty()) {
        int weight = 0;
        for (const auto* row : commonRows) weight += row->Percent();
        for (int slot = 0; slot < Define::EXPEDITION_FIXED_ITEM_SLOT_COUNT; ++slot) {
            // Weighted pick: with percents 50, 30 and 20 and r = 60, the running sums are 50 and
            // then 80, so the second row wins. Slots draw independently, so one row can fill both.
            const int r = random.Range(0, weight);
            int sum = 0;
            for (const auto* row : commonRows) {
                sum += row->Percent();
                if (sum > r) {
                    add(*row);
                    break;
                }
            }
        }
    }

    const int maxRarity = MaxRarity(result.ResultType);
    // One pass plus one per revive; without own data there is a single pass.
    const int passes = (battleChara.OwnData() != nullptr ? battleChara.OwnData()->ReviveCount() : 0) + 1;
    for (int pass = 0; pass < passes; ++pass) {
        for (const auto* row : rows) {
            if (RarityOf(row->ItemId()) > maxRarity) continue;
            if (random.Range(0, 100) < row->Percent()) add(*row);
        }
    }
    return result;
}

void ExpeditionProcessor::FinishEndedExpeditions() {
    const DateTime now = Runtime::Current().Now();
    for (auto* chara : CommonLibrary::GameManager::Instance().BattleCharaOwnList()) {
        // Characters already marked finished are skipped, so calling this again does not mark them
        // twice.
        if (chara->IsExpediting() && !chara->IsExpeditionFinished() && chara->ExpeditionEndDateTime() < now) {
            chara->SetExpeditionFinished();
        }
    }
}

}  // namespace Velmora
