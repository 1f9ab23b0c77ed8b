/*
 * Carries out what a product can do by switching on its Type and passing Id to the matching table,
 * picture, pop-up or game-state call. The methods change nothing in the product and do not depend
 * on each other, so they can be called in any order.
 */
#include "meta/Product.h"

#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "presentation/ContentPictures.h"
#include "presentation/PopupManager.h"

namespace Velmora {

using CommonLibrary::CharaType;
using CommonLibrary::ProductType;

// A missing table row leaves the switch and gives an empty string, so callers can get a blank
// name.
std::string Product::Name() const {
    auto& master = Master::MasterDataManager::Instance();
    switch (Type) {
        case ProductType::Item:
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

// Id goes straight to the picture call without a table lookup here.
void Product::ShowIcon(UI::Image& image) const {
    switch (Type) {
        case ProductType::Item:
            return ContentPictures::ItemIcon(image, Id);
        case ProductType::BattleChara:
            return ContentPictures::CharaIcon(image, CharaType::BattleChara, Id);
        case ProductType::SupportChara:
            return ContentPictures::CharaIcon(image, CharaType::SupportChara, Id);
    }
}

void Product::ShowInfo() const {
    auto& popups = PopupManager::Instance();
    switch (Type) {
        case ProductType::Item:
            // The item pop-up is given its texts from the row, so without a row it stays closed.
            // The character pop-up is given only the id and the kind.
            if (const auto* row = Master::MasterDataManager::Instance().GetItemMasterById(Id)) {
                popups.ItemInfoPopupController().SetUp(row->Name(), Id, Quantity, row->Description());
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

// Takes no payment and keeps no record of being called: granting a stack of 10 twice adds 20.
// Callers must see to the price and to calling it once.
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
