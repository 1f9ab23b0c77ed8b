#pragma once
// The battle screen's look at what the player already has, shortly after it starts: every owned
// battle character's level and skill levels (0.1 s apart), the backup count, then every suppression
// boss's beat count (0.1 s apart). It stops when its owner goes away.
#include "platform/Owner.h"

namespace Velmora::BattleAchievementCheck {

inline constexpr double kStepInterval = 0.1;

void Start(const Owner& owner);

}  // namespace Velmora::BattleAchievementCheck
