#pragma once
// The simulated player's features, in the order it considers them each frame.
#include <memory>
#include <vector>

#include "sim/AutoPlayerFeature.h"

namespace Velmora::Sim {

std::vector<std::unique_ptr<AutoPlayerFeature>> MakeAutoPlayerFeatures();

}  // namespace Velmora::Sim
