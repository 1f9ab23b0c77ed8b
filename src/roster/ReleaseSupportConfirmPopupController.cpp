/*
 * Fills the shared growth pop-up for opening one support slot, and turns the yes button off for
 * invalid data, a bad slot or missing items.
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
    // Slot indexes are 0 and 1, while the label adds one: index 1 reads "スロット2". Other indexes
    // never reach the cost lookup.
    if (!charaData.IsDataValid() || slotIndex < 0 || slotIndex > 1) {
        DisableYes();
        return;
    }
    InfoText().SetText(fmt::format("スロット{0}", slotIndex + 1));
    DetailText().SetText("お供キャラをつけられるようになります");
    if (!ShowRequiredItems(charaData.GetReleaseSupportRequiredItemList(slotIndex))) DisableYes();
}

}  // namespace Velmora
