#pragma once
// Whether a save's battle characters are ones this game has: every owned battle character is in the
// master data and both characters in the battle's slots are owned. A save that fails would load, and
// then its battle would never fight; a restore or an import refuses it before anything is replaced.
#include <deque>

#include "core/BattleCharaOwnData.h"
#include "core/PlayerInfo.h"
#include "platform/Result.h"

namespace CommonLibrary {

// The reason names the record and the character ("BattleCharaOwnList: battle character 999 is not one
// of this game's").
Velmora::Result<void> CheckBattleCharas(const PlayerInfo& player, const std::deque<BattleCharaOwnData>& owned);

}  // namespace CommonLibrary
