#pragma once
// LoginBonusMaster: one day of the login-bonus calendar; used by position.
#include <string>

#include "master/MasterTable.h"

namespace Velmora::Master {

// clang-format off
#define VELMORA_LOGIN_BONUS_MASTER_FIELDS(X) \
    X(int, id, Id) \
    X(int, totalLoginDays, TotalLoginDays) \
    X(int, bonusType, BonusType) \
    X(int, bonusId, BonusId) \
    X(int, quantity, Quantity)
// clang-format on

VELMORA_MASTER_TABLE(LoginBonusMaster, VELMORA_LOGIN_BONUS_MASTER_FIELDS);

}  // namespace Velmora::Master
