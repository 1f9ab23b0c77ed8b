/*
 * Fills the growth confirmation for opening one support slot, and leaves Yes disabled when the
 * character's data or the slot index is not valid.
 */
#include "roster/ReleaseSupportConfirmPopupController.h"

#include <fmt/format.h>

namespace Velmora {

ReleaseSupportConfirmPopupController::ReleaseSupportConfirmPopupController(std::string name)
    : GrowthConfirmPopupController(std::move(name), {640, 640}) {
    SetTitle("お供スロット開放");
}

void ReleaseSupportConfirmPopupController::SetUp(const BattleCharaData& charaData, int slotIndex,
                                                 std::function<void()> onYesButtonClicked) {
    SetUpYes(std::move(onYesButtonClicked));
    // Slot indexes are 0 and 1; the caption adds one, so index 0 reads "スロット1".
    if (!charaData.IsDataValid() || slotIndex < 0 || slotIndex > 1) {
        DisableYes();
        return;
    }
    ShowStep(fmt::format("スロット{0}", slotIndex + 1), "お供キャラをつけられるようになります",
             charaData.GetReleaseSupportRequiredItemList(slotIndex), true);
}

}  // namespace Velmora
