/*
 * Turns one evolution step into the shared confirmation's terms. SetUp stores the Yes action,
 * looks up the battle character that the support character's master row evolves to, and hands
 * caption, hint and two costs to ShowStep, which draws them and settles whether Yes stays enabled.
 */
#include "roster/EvolutionConfirmPopupController.h"

#include <fmt/format.h>

#include "core/Define.h"
#include "master/MasterDataManager.h"

namespace Velmora {

using CommonLibrary::Define;

EvolutionConfirmPopupController::EvolutionConfirmPopupController(std::string name)
    : GrowthConfirmPopupController(std::move(name), {640, 680}) {
    SetTitle("進化");
}

void EvolutionConfirmPopupController::SetUp(const SupportCharaData& supportCharaData,
                                            std::function<void()> onYesButtonClicked) {
    SetUpYes(std::move(onYesButtonClicked), true, false);
    const auto* own = supportCharaData.OwnData();
    const auto* master = supportCharaData.Master();
    const auto* target = master != nullptr
                             ? Master::MasterDataManager::Instance().GetBattleCharaMasterById(master->EvolveToCharaId())
                             : nullptr;
    // Without own data or a target row there is no name or seal item to show, so the caption and
    // costs stay unfilled and Yes is disabled.
    if (own == nullptr || target == nullptr) {
        DisableYes();
        return;
    }
    // The hint appears just while the second effect is closed, and that same condition keeps Yes
    // disabled even when both items are held.
    ShowStep(fmt::format("{0}に進化します", target->ShortName()),
             own->IsSecondEffectOpen() ? std::string() : std::string("覚醒すると進化できます"),
             {CommonLibrary::RequiredItemData(Define::EVOLUTION_ITEM_ID, Define::EVOLUTION_REQUIRED_ITEM_COUNT),
              CommonLibrary::RequiredItemData(target->ReleaseSealItemId(), Define::EVOLUTION_RELEASESEAL_ITEM_COUNT)},
             supportCharaData.IsEvolvable() && own->IsSecondEffectOpen());
}

}  // namespace Velmora
