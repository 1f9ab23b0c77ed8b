#pragma once
// The watches that run for the whole game from its start: the header's badge on the achievement
// button while a reward waits to be claimed, and the owned character counts reported to the
// achievements whenever they grow (whichever feature added the character).
#include "platform/Owner.h"

namespace Velmora::AchievementWatch {

void Start(const Owner& owner);

}  // namespace Velmora::AchievementWatch
