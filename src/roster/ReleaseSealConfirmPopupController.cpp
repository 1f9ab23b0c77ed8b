/*
 * Fills the growth confirmation with a character's seal release count and item cost, taking the
 * callback before any check and disabling Yes when the character's data is incomplete.
 */
#include "roster/ReleaseSealConfirmPopupController.h"

#include <fmt/format.h>

#include "core/Define.h"

namespace Velmora {

using CommonLibrary::Define;

ReleaseSealConfirmPopupController::ReleaseSealConfirmPopupController(std::string name)
    : GrowthConfirmPopupController(std::move(name), {640, 640}) {
    SetTitle("封印解除");
}

void ReleaseSealConfirmPopupController::SetUp(const BattleCharaData& charaData,
                                              std::function<void()> onYesButtonClicked) {
    SetUpYes(std::move(onYesButtonClicked));
    const auto* own = charaData.OwnData();
    const auto* master = charaData.Master();
    // Both pointers are read below, so either one missing ends the set-up here.
    if (own == nullptr || master == nullptr) {
        DisableYes();
        return;
    }
    // Three releases show as "Lv. 3/15"; at the maximum the last argument turns false.
    ShowStep(fmt::format("Lv. {0}/{1}", own->SealReleasedCount(), Define::MAX_RELEASE_SEAL_LV),
             "封印を解くと攻撃力が上がります",
             {CommonLibrary::RequiredItemData(master->ReleaseSealItemId(), charaData.GetNextReleaseSealItemQuantity())},
             !charaData.IsMaxReleaseSealLv());
}

}  // namespace Velmora
