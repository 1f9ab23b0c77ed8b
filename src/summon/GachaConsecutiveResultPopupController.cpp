/*
 * Fills a pop-up with a grid of numbered cells, one per result of the list and in the list's
 * order. Each cell holds an icon that is handed its own GachaResult, so the icon works out
 * portrait and mark by itself. An empty list leaves the grid empty.
 */
#include "summon/GachaConsecutiveResultPopupController.h"

#include "presentation/IconGrid.h"
#include "summon/GachaResultCharactorIconController.h"

namespace Velmora {

namespace {
constexpr float kIcon = 104;
}

GachaConsecutiveResultPopupController::GachaConsecutiveResultPopupController(std::string name)
    : PopupControllerBase(std::move(name), {680, 620}) {}

void GachaConsecutiveResultPopupController::SetUp(const std::vector<GachaResult>& gachaResultList) {
    SetTitle("召喚結果");
    auto& holder = Content().Add<UI::Node>("Results");
    holder.Stretch(0, 16, 0, 0);
    // Room under each portrait for its mark.
    IconGrid grid(holder, 680 - 72, {kIcon, kIcon + 40}, 12);
    for (size_t i = 0; i < gachaResultList.size(); ++i) {
        auto& cell = grid.Add<UI::Node>("Cell" + std::to_string(i + 1));
        auto& icon = cell.Add<GachaResultCharactorIconController>("Result" + std::to_string(i + 1), kIcon);
        icon.Place({0.5f, 0}, {0, 0}, {kIcon, kIcon});
        icon.SetUp(gachaResultList[i]);
    }
}

}  // namespace Velmora
