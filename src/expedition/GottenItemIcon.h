#pragma once
// An item's square icon in the expedition and suppression pop-ups: a tile in its rarity's colour with
// the item's name, and "x{0}" below it when a quantity is shown. Tapping it runs `onClicked`.
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Button.h"

namespace Velmora {

class GottenItemIcon {
public:
    static constexpr float kSize = 132;

    static UI::Button& Add(UI::Node& parent, std::string name, int itemId, std::optional<int> quantity,
                           std::function<void()> onClicked);
    // The same icon whose tap shows the item's information.
    static UI::Button& AddWithInfo(UI::Node& parent, std::string name, int itemId, std::optional<int> quantity);
    // Lays icons out in rows of `perRow` under `list` (each row a child named "Row{n}").
    static void AddGrid(UI::Node& list, const std::vector<std::pair<int, std::optional<int>>>& items, int perRow);
    // The item's name, how many the player holds and its description.
    static void ShowItemInfo(int itemId);
};

}  // namespace Velmora
