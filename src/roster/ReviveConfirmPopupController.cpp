/*
 * Fills the growth confirmation for a revival with the character's level, seal count and two item
 * costs, and works out from the character's state whether the step is open.
 */
#include "roster/ReviveConfirmPopupController.h"

#include <fmt/format.h>

#include "core/Define.h"

namespace Velmora {

using CommonLibrary::Define;

ReviveConfirmPopupController::ReviveConfirmPopupController(std::string name)
    : GrowthConfirmPopupController(std::move(name), {640, 680}) {
    SetTitle("転生");
}

void ReviveConfirmPopupController::SetUp(const BattleCharaData& charaData, std::function<void()> onYesButtonClicked) {
    SetUpYes(std::move(onYesButtonClicked));
    const auto* own = charaData.OwnData();
    const auto* master = charaData.Master();
    // The level and the seal item id come through these pointers, so the method leaves before
    // reading them.
    if (own == nullptr || master == nullptr) {
        DisableYes();
        return;
    }
    // The three conditions hold together: level 150 with 14 of 15 seals released still gives
    // false.
    ShowStep(fmt::format("Lv.{0}/{1}  封印解除 {2}/{3}", own->Lv(), Define::REVIVE_REQUIRED_LV,
                         own->SealReleasedCount(), Define::MAX_RELEASE_SEAL_LV),
             "レベル1からやり直し、より強くなります",
             {CommonLibrary::RequiredItemData(Define::REVIVE_ITEM_ID, 1),
              CommonLibrary::RequiredItemData(master->ReleaseSealItemId(), Define::REVIVE_RELEASESEAL_ITEM_COUNT)},
             charaData.IsRevivableLv() && charaData.IsMaxReleaseSealLv() && !charaData.IsMaxReviveCount());
}

}  // namespace Velmora
