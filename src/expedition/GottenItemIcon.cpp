/*
 * Builds item icons from UI nodes, singly or in centred rows, and shows an item's details when one
 * is tapped. Add draws the icon with whatever click handler it is given; AddWithInfo supplies one
 * that calls ShowItemInfo, and AddGrid places AddWithInfo icons. Names, rarities and descriptions
 * come from the item master table, looked up by id.
 */
#include "expedition/GottenItemIcon.h"

#include <fmt/format.h>

#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "presentation/PopupManager.h"
#include "presentation/UiTheme.h"

namespace Velmora {

namespace {

// Rarity 1 (plain) to 5 (the rarest): slate, green, blue, violet, gold.
Color RarityColor(int rarity) {
    static constexpr Color colors[] = {Color::Rgb(0x8d97b5), Color::Rgb(0x6cbf7a), Color::Rgb(0x5b9be0),
                                       Color::Rgb(0xa772d9), Color::Rgb(0xf2c45a)};
    // Out-of-range rarities are clamped to the ends of the table: 0 gives index 0, 3 gives index 2
    // and 7 gives index 4.
    const int index = rarity < 1 ? 0 : (rarity > 5 ? 4 : rarity - 1);
    return colors[index];
}

}  // namespace

UI::Button& GottenItemIcon::Add(UI::Node& parent, std::string name, int itemId, std::optional<int> quantity,
                                std::function<void()> onClicked) {
    // The lookup can give null for an unknown id; the icon is still built, with the plainest rim
    // and the id itself as its label.
    const auto* item = Master::MasterDataManager::Instance().GetItemMasterById(itemId);
    const Color rim = RarityColor(item != nullptr ? item->Rarity() : 1);
    auto& button = parent.Add<UI::Button>(std::move(name));
    button.Place({0.5f, 0.5f}, {0, 0}, {kSize, kSize});
    // The rim fades to 65% of its own brightness, so one rarity colour is enough for the gradient.
    button.SetGradient(rim, Color{rim.r * 0.65f, rim.g * 0.65f, rim.b * 0.65f, 1});
    button.SetCornerRadius(18);
    auto& tile = button.Add<UI::Image>("Tile");
    // The inset of 5 on each side leaves the button's gradient visible as a coloured border.
    tile.Stretch(5, 5, 5, 5);
    tile.SetGradient(Color::Rgb(0xfffaf0), Color::Rgb(0xe9dcc4));
    tile.SetCornerRadius(14);
    auto& gem = tile.Add<UI::Image>("Gem", rim);
    gem.Place({0.5f, 0}, {0, 12}, {46, 46});
    gem.SetCornerRadius(23);
    auto& label = UiTheme::Label(tile, "NameText", item != nullptr ? item->Name() : std::to_string(itemId), 19,
                                 UiTheme::kInk, UI::HAlign::Center, true);
    // The name moves up from -10 to -28 when there is a quantity, leaving the bottom edge for the
    // count.
    label.Place({0.5f, 1}, {0, quantity ? -28.0f : -10.0f}, {kSize - 14, 52});
    if (quantity) {
        UiTheme::Label(tile, "QuantityText", fmt::format("x{0}", *quantity), 22, UiTheme::kGoldDeep,
                       UI::HAlign::Center, true)
            .Place({0.5f, 1}, {0, -2}, {kSize - 14, 28});
    }
    button.SetOnClick(std::move(onClicked));
    return button;
}

UI::Button& GottenItemIcon::AddWithInfo(UI::Node& parent, std::string name, int itemId, std::optional<int> quantity) {
    // The id is captured by value because the handler runs after this call has returned.
    return Add(parent, std::move(name), itemId, quantity, [itemId] { ShowItemInfo(itemId); });
}

void GottenItemIcon::AddGrid(UI::Node& list, const std::vector<std::pair<int, std::optional<int>>>& items, int perRow) {
    const float gap = 14;
    // Widths of the icons plus the gaps between them: 4 per row gives 4 * 132 + 3 * 14 = 570.
    // perRow must be above zero, since it also divides the index below.
    const float rowWidth = static_cast<float>(perRow) * kSize + static_cast<float>(perRow - 1) * gap;
    UI::Node* row = nullptr;
    for (size_t i = 0; i < items.size(); ++i) {
        const int column = static_cast<int>(i) % perRow;
        // Index 0 is always column 0, so row is set before the first icon uses it.
        if (column == 0) {
            row = &list.Add<UI::Node>(fmt::format("Row{}", i / static_cast<size_t>(perRow)));
            row->SetAnchors({0, 0}, {1, 0});
            row->SetPivot({0.5f, 0});
            row->SetSize({0, kSize});
        }
        auto& icon = AddWithInfo(*row, fmt::format("ItemIcon{}", i), items[i].first, items[i].second);
        // Replaces the centred position Add gave the icon. With 4 per row the centres run from
        // -219 to 219 in steps of 146.
        icon.Place({0.5f, 0.5f}, {-rowWidth / 2 + kSize / 2 + static_cast<float>(column) * (kSize + gap), 0},
                   {kSize, kSize});
    }
}

void GottenItemIcon::ShowItemInfo(int itemId) {
    const auto* item = Master::MasterDataManager::Instance().GetItemMasterById(itemId);
    // An unknown id has no name or description to show, so no pop-up opens.
    if (item == nullptr) return;
    auto& game = CommonLibrary::GameManager::Instance();
    // Gold, pooled experience and crystals are the player's counters, not item stacks.
    const int owned = itemId == 1   ? game.PlayerInfo().Gold()
                      : itemId == 2 ? game.PlayerInfo().Exp()
                      : itemId == 3 ? game.PlayerInfo().CrystalCount()
                                    : game.GetItemOwnDataById(itemId).Quantity();
    PopupManager::Instance().OKPopupController().SetUp(
        item->Name(), fmt::format("所持数：{0}\n{1}", owned, item->Description()));
}

}  // namespace Velmora
