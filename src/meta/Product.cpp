/*
 * Turns a product's type and id into a name, a picture, an information pop-up or an addition to
 * the player's data. Each method switches on Type by itself and keeps no state. Type may be cast
 * from a raw table number, so a value outside the three cases drops through: no name, texture 0,
 * no pop-up, nothing granted.
 */
#include "meta/Product.h"

#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "presentation/PopupManager.h"
#include "presentation/art/CharaIconArt.h"
#include "presentation/art/ItemIconArt.h"

namespace Velmora {

using CommonLibrary::CharaType;
using CommonLibrary::ProductType;

std::string Product::Name() const {
    auto& master = Master::MasterDataManager::Instance();
    switch (Type) {
        case ProductType::Item:
            // An id missing from its table leaves the switch and gives an empty string.
            if (const auto* row = master.GetItemMasterById(Id)) return row->Name();
            break;
        case ProductType::BattleChara:
            if (const auto* row = master.GetBattleCharaMasterById(Id)) return row->ShortName();
            break;
        case ProductType::SupportChara:
            if (const auto* row = master.GetSupportCharaMasterById(Id)) return row->ShortName();
            break;
    }
    return {};
}

Render::TextureId Product::Icon() const {
    switch (Type) {
        case ProductType::Item:
            return Art::ItemIconArt::Texture(Id);
        case ProductType::BattleChara:
            return Art::CharaIconArt::Texture(CharaType::BattleChara, Id);
        case ProductType::SupportChara:
            return Art::CharaIconArt::Texture(CharaType::SupportChara, Id);
    }
    return 0;
}

void Product::ShowInfo() const {
    auto& popups = PopupManager::Instance();
    switch (Type) {
        case ProductType::Item:
            if (const auto* row = Master::MasterDataManager::Instance().GetItemMasterById(Id)) {
                // The pop-up gets the stack size of this product, not the amount the player owns.
                popups.ItemInfoPopupController().SetUp(row->Name(), Icon(), Quantity, row->Description());
            }
            break;
        case ProductType::BattleChara:
            popups.CharaInfoPopupController().SetUp(Id, CharaType::BattleChara);
            break;
        case ProductType::SupportChara:
            popups.CharaInfoPopupController().SetUp(Id, CharaType::SupportChara);
            break;
    }
}

// Neither payment nor the purchase record is handled here: the caller checks the price, takes the
// gold and refreshes the header.
void Product::Grant() const {
    auto& game = CommonLibrary::GameManager::Instance();
    switch (Type) {
        case ProductType::Item:
            game.AddItemOwnData(Id, Quantity);
            break;
        case ProductType::BattleChara:
            game.AddBattleCharaOwnData(Id);
            break;
        case ProductType::SupportChara:
            game.AddSupportCharaOwnData(Id);
            break;
    }
}

}  // namespace Velmora
