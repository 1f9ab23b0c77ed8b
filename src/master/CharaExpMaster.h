#pragma once
// CharaExpMaster: one band of character levels with its level-up cost; stored by ascending maxLv.
#include <string>

#include "master/MasterTable.h"

namespace Velmora::Master {

// clang-format off
#define VELMORA_CHARA_EXP_MASTER_FIELDS(X) \
    X(int, maxLv, MaxLv) \
    X(int, battleCharaAddExp, BattleCharaAddExp) \
    X(int, battleCharaRate, BattleCharaRate) \
    X(int, supportCharaAddExp, SupportCharaAddExp) \
    X(int, supportCharaRate, SupportCharaRate)
// clang-format on

VELMORA_MASTER_TABLE(CharaExpMaster, VELMORA_CHARA_EXP_MASTER_FIELDS);

}  // namespace Velmora::Master
