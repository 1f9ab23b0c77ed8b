#pragma once
// A short burst of gold sparkles from the centre of a node, for a reward just received. The
// sparkles remove themselves when they have faded.
#include "platform/ui/Node.h"

namespace Velmora::RewardSparkle {

inline constexpr double kDuration = 0.9;

void Play(UI::Node& parent);

}  // namespace Velmora::RewardSparkle
