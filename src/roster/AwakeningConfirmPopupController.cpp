/*
 * Fills the shared growth confirmation with the awakening's single step: the second buff and the
 * item it costs.
 */
#include "roster/AwakeningConfirmPopupController.h"

namespace Velmora {

AwakeningConfirmPopupController::AwakeningConfirmPopupController(std::string name)
    : GrowthConfirmPopupController(std::move(name), {640, 640}) {
    SetTitle("覚醒");
}

void AwakeningConfirmPopupController::SetUp(const SupportCharaData& charaData,
                                            std::function<void()> onYesButtonClicked) {
    SetUpYes(std::move(onYesButtonClicked));
    const auto* own = charaData.OwnData();
    const auto* master = charaData.Master();
    // Without both records there is no step to show, so Yes is disabled.
    if (own == nullptr || master == nullptr) {
        DisableYes();
        return;
    }
    // The last argument is true only while the second effect is still closed.
    ShowStep("第二の効果が開放されます", charaData.SecondBuff(),
             {CommonLibrary::RequiredItemData(master->AwakeningItemId(), master->AwakeningItemQuantity())},
             !own->IsSecondEffectOpen());
}

}  // namespace Velmora
