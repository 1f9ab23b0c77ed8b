/*
 * Lists the summonable characters with their chances. SetUp takes the pool from GachaProcessor,
 * gets the total of its weights once and adds a cell per row, with an icon and the row's share of
 * that total.
 */
#include "summon/GachaGettableCharaListPopupController.h"

#include <fmt/format.h>

#include "master/GachaPool.h"
#include "platform/ui/ScrollList.h"
#include "presentation/IconGrid.h"
#include "presentation/UiTheme.h"
#include "summon/CharacterIconController.h"
#include "summon/GachaProcessor.h"

namespace Velmora {

using CommonLibrary::CharaType;

namespace {
constexpr float kIcon = 104;
}

GachaGettableCharaListPopupController::GachaGettableCharaListPopupController(std::string name)
    : PopupControllerBase(std::move(name), {690, 1040}) {}

std::string GachaGettableCharaListPopupController::OddsText(int weight, int64_t totalWeight) {
    // A pool that is empty or has no weight would mean a division by zero, so it gets a dash.
    if (totalWeight <= 0) return "-";
    // A weight of 5 in a total of 145 gives 3.448 and is written 3.45%.
    return fmt::format("{:.2f}%", 100.0 * weight / static_cast<double>(totalWeight));
}

void GachaGettableCharaListPopupController::SetUp() {
    SetTitle("召喚できるキャラ");
    auto& list = Content().Add<UI::ScrollList>("GettableCharaList", 10);
    list.Stretch();
    IconGrid grid(list.Content(), 690 - 72, {kIcon + 12, kIcon + 36}, 6);
    const auto pool = GachaProcessor::GetValidCharaList();
    // The total must come from this same list, or the shares would not add up to about 100.
    const int64_t total = Master::GachaPool::TotalWeight(pool);
    for (const auto* row : pool) {
        const auto type = static_cast<CharaType>(row->CharaType());
        auto& cell = grid.Add<UI::Node>(
            fmt::format("{}{}", type == CharaType::SupportChara ? "PoolSupport" : "PoolBattle", row->CharaId()));
        auto& icon = cell.Add<CharacterIconController>("CharaIcon", kIcon);
        icon.Place({0.5f, 0}, {0, 0}, {kIcon, kIcon});
        icon.SetUp(row->CharaId(), type);
        auto& odds = UiTheme::Label(cell, "OddsText", OddsText(row->Weight(), total), 22, UiTheme::kInk);
        odds.Place({0.5f, 1}, {0, 0}, {kIcon + 12, 32});
    }
}

}  // namespace Velmora
