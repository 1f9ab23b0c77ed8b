#pragma once
// Hands a reward (type, id, quantity) to the player: items by quantity, characters through the game
// state's add operations (an owned one gets a limit break), music tracks unlocked. Other types give
// nothing.
#include "core/Enumerations.h"

namespace CommonLibrary::RewardGrant {

void Grant(RewardType rewardType, int rewardId, int quantity);

}  // namespace CommonLibrary::RewardGrant
