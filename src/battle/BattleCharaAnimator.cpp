/*
 * Asks for the controller on every call and drops the state when there is none.
 */
#include "battle/BattleCharaAnimator.h"

namespace Velmora {

void BattleCharaAnimator::PlayState(std::string_view name) {
    if (BattleCharaController* c = controller_()) c->SetAnimation(std::string(name));
}

}  // namespace Velmora
