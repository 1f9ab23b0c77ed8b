#pragma once
// The battle items at work: the header's item button opens the battle-item pop-up, and a used item
// is spent and takes effect on the fighting pair's skill cool-downs.
namespace Velmora {

class BattleItemUse {
public:
    // Gives the header's item button its action.
    static void Install();
    // Spends one of the item and applies its effect: 401 makes every skill ready, 402 takes 10 s off
    // every cool-down; any other battle item is only spent.
    static void UseItem(int itemId);
};

}  // namespace Velmora
