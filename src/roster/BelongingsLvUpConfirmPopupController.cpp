/*
 * Fills the shared growth confirmation with a character's belongings level and the single item the
 * next level costs; the name shown and the requirement both come from the master row's
 * BelongingsId.
 */
#include "roster/BelongingsLvUpConfirmPopupController.h"

#include <fmt/format.h>

#include "core/Define.h"
#include "master/MasterDataManager.h"

namespace Velmora {

using CommonLibrary::Define;

BelongingsLvUpConfirmPopupController::BelongingsLvUpConfirmPopupController(std::string name)
    : GrowthConfirmPopupController(std::move(name), {640, 640}) {
    SetTitle("所持品強化");
}

void BelongingsLvUpConfirmPopupController::SetUp(const BattleCharaData& charaData,
                                                 std::function<void()> onYesButtonClicked) {
    SetUpYes(std::move(onYesButtonClicked));
    const auto* own = charaData.OwnData();
    const auto* master = charaData.Master();
    // Without an own record or a master row there is no step to show, so yes is disabled after
    // SetUpYes has stored the action. A missing item row is milder: the name stays empty and the
    // step is still shown.
    if (own == nullptr || master == nullptr) {
        DisableYes();
        return;
    }
    const auto* item = Master::MasterDataManager::Instance().GetItemMasterById(master->BelongingsId());
    ShowStep(fmt::format("lv. {0}/{1}", own->BelongingsLv(), Define::MAX_BELONGINGS_LV),
             item != nullptr ? item->Name() : std::string(),
             {CommonLibrary::RequiredItemData(master->BelongingsId(), charaData.GetNextBelongingsLvUpQuantity())},
             !charaData.IsMaxBelongingsLv());
}

}  // namespace Velmora
