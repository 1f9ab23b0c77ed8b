/*
 * Connects the header's item button to the battle-item pop-up and turns a confirmed use into one
 * item spent and a change to the skill cool-downs in BattleModel.
 */
#include "roster/BattleItemUse.h"

#include "battle/BattleModel.h"
#include "core/Define.h"
#include "core/GameManager.h"
#include "presentation/HeaderManager.h"
#include "presentation/PopupManager.h"
#include "roster/BattleItemSelectPopupController.h"

namespace Velmora {

void BattleItemUse::Install() {
    auto& header = HeaderManager::Instance();
    header.SetButtonAction(header.UseItemButton(), [] {
        PopupManager::Instance().BattleItemSelectPopupController().SetUp([](int itemId) { UseItem(itemId); });
    });
}

void BattleItemUse::UseItem(int itemId) {
    using CommonLibrary::Define;
    auto& game = CommonLibrary::GameManager::Instance();
    // The pop-up offers only held items; a call without one must not give the effect for nothing.
    if (game.GetItemOwnDataById(itemId).Quantity() <= 0) return;
    // With one item held, the check above passes and the count falls to 0 here, so a second call
    // with the same id returns early without an effect.
    game.DecreaseItemQuantity(itemId, 1);
    if (itemId == Define::SKILL_RECOVER_ITEM_ID) {
        BattleModel::Instance().SetAllCooltimeZero();
    } else if (itemId == Define::LOW_SKILL_RECOVER_ITEM_ID) {
        BattleModel::Instance().ReduceAllCooltime(Define::LOW_SKILL_RECOVER_REDUCE_COOLTIME);
    }
}

}  // namespace Velmora
