/*
 * Compares the owned list with the master table first, then the two battle slots with the owned
 * list. It returns at the first mismatch, so an error names one character even when several are
 * wrong.
 */
#include "core/BattleCharaCheck.h"

#include <fmt/format.h>

#include <algorithm>

#include "master/MasterDataManager.h"

namespace CommonLibrary {

Velmora::Result<void> CheckBattleCharas(const PlayerInfo& player, const std::deque<BattleCharaOwnData>& owned) {
    using Velmora::Err;
    // An empty list would fail in the slot loop anyway, but the reason would then blame slot 1
    // instead of the list.
    if (owned.empty()) return Err{std::string("BattleCharaOwnList: no battle characters")};
    const auto& master = Velmora::Master::MasterDataManager::Instance();
    for (const auto& chara : owned) {
        if (master.GetBattleCharaMasterById(chara.Id()) == nullptr) {
            return Err{fmt::format("BattleCharaOwnList: battle character {} is not one of this game's", chara.Id())};
        }
    }
    const int pair[] = {player.BattleCharaId1(), player.BattleCharaId2()};
    for (int slot = 0; slot < 2; ++slot) {
        const int id = pair[slot];
        const bool isOwned =
            std::any_of(owned.begin(), owned.end(), [id](const BattleCharaOwnData& c) { return c.Id() == id; });
        if (!isOwned) {
            return Err{fmt::format("PlayerData: battle slot {} holds character {}, who is not owned", slot + 1, id)};
        }
    }
    return {};
}

}  // namespace CommonLibrary
