/*
 * Sends a reward to the matching game-state call; each known type returns from the switch, so only
 * an unknown number reaches the warning. Quantity counts for items alone: characters and music are
 * given by id.
 */
#include "meta/RewardGrant.h"

#include "core/GameManager.h"
#include "platform/Log.h"

namespace CommonLibrary::RewardGrant {

void Grant(RewardType rewardType, int rewardId, int quantity) {
    auto& game = GameManager::Instance();
    switch (rewardType) {
        case RewardType::Item: game.AddItemOwnData(rewardId, quantity); return;
        case RewardType::BattleChara: game.AddBattleCharaOwnData(rewardId); return;
        case RewardType::SupportChara: game.AddSupportCharaOwnData(rewardId); return;
        case RewardType::Bgm: game.SetUnlocked(rewardId, UnlockDataType::Bgm); return;
    }
    Velmora::Log::Get("core").warn("reward type {} grants nothing (id {})", static_cast<int>(rewardType), rewardId);
}

}  // namespace CommonLibrary::RewardGrant
