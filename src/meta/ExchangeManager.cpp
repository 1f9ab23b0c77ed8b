/*
 * Runs the exchange screen, where items are traded for products. Initialize fills the list with
 * one button per trade, and a tap opens a confirmation whose callback does the actual exchange.
 * Stock is checked in that callback, then the product is granted, the cost is taken and the header
 * and buttons are updated.
 */
#include "meta/ExchangeManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "platform/ui/ScrollList.h"
#include "presentation/HeaderManager.h"
#include "presentation/PopupManager.h"
#include "presentation/ScreenInitialization.h"
#include "presentation/sound/SoundEffectManager.h"
#include "roster/ItemListManager.h"

namespace Velmora {

using CommonLibrary::GameManager;

ExchangeManager::ExchangeManager() : MenuManagerBase(kSceneName), frame_(Root(), "交換所", "ExchangeCloseButton") {
    auto& list = frame_.Body().Add<UI::ScrollList>("ExchangeProductList", 12);
    list.Stretch();
    list_ = &list.Content();
    frame_.CloseButton().SetOnClick([this] { OnCloseButtonClicked(); });
}

void ExchangeManager::Start() {
    MenuManagerBase::Start();
    // Filling the list is left to the registered callback instead of being done directly in Start.
    ScreenInitialization::Register(*this, [this] { Initialize(); });
}

void ExchangeManager::Initialize() { UpdateExchangeProductList(); }

std::vector<const Master::ExchangeMaster::Param*> ExchangeManager::OrderedTrades() {
    std::vector<const Master::ExchangeMaster::Param*> trades;
    for (const auto& row : Master::MasterDataManager::Instance().ExchangeMaster().param) trades.push_back(&row);
    // Sorts by product id alone. Trades for products 7, 3, 7 become 3, 7, 7, and the two with 7
    // keep their table order.
    std::stable_sort(trades.begin(), trades.end(),
                     [](const auto* a, const auto* b) { return a->ProductId() < b->ProductId(); });
    return trades;
}

void ExchangeManager::UpdateExchangeProductList() {
    // The buttons are destroyed before the vector is cleared, as it holds the pointers needed to
    // reach them.
    for (auto* button : buttons_) button->Destroy();
    buttons_.clear();
    for (const auto* row : OrderedTrades()) {
        const Product product{static_cast<CommonLibrary::ProductType>(row->ProductType()), row->ProductId(),
                              row->Quantity()};
        CreateProductButton(*row, product.Name());
    }
}

void ExchangeManager::CreateProductButton(const Master::ExchangeMaster::Param& exchangeProduct,
                                          std::string productName) {
    auto& button = list_->Add<ExchangeProductListButtonController>(fmt::format("Exchange{}", exchangeProduct.Id()));
    // The handler keeps the trade's id, and OnProductClicked looks the row up again when tapped.
    const int id = exchangeProduct.Id();
    button.SetUp(exchangeProduct, std::move(productName), [this, id] {
        SoundEffectManager::Instance().PlayOkButtonSound();
        OnProductClicked(id);
    });
    buttons_.push_back(&button);
}

void ExchangeManager::UpdateButtons() {
    // One trade can use up items that other trades need too, so every button is checked again, not
    // just the tapped one.
    for (auto* button : buttons_) button->CheckExchangable();
}

void ExchangeManager::OnProductClicked(int exchangeId) {
    const auto* row = Master::MasterDataManager::Instance().GetExchangeMasterById(exchangeId);
    // An id without a row ends here, before any pop-up opens.
    if (row == nullptr) return;
    const Product product{static_cast<CommonLibrary::ProductType>(row->ProductType()), row->ProductId(),
                          row->Quantity()};
    const int requiredItemId = row->RequiredItemId();
    const int requiredQuantity = row->RequiredQuantity();
    // The callback carries its own copies of the product and the cost, so the trade made is the
    // one named in the question.
    PopupManager::Instance().OKCancelPopupController().SetUp(
        "交換所", fmt::format("{0} を交換しますか？", product.Name()),
        [this, product, requiredItemId, requiredQuantity] {
            // Owned items are read at confirmation, not when the pop-up opened. With a cost of 5,
            // owning 4 ends the trade with nothing granted or taken, while exactly 5 is enough.
            auto& game = GameManager::Instance();
            // Checked when tapped; a trade without the items must not hand out the product anyway.
            if (game.GetItemOwnDataById(requiredItemId).Quantity() < requiredQuantity) return;
            product.Grant();
            game.DecreaseItemQuantity(requiredItemId, requiredQuantity);
            HeaderManager::Instance().Refresh();
            PopupManager::Instance().OKPopupController().SetUp("交換所", "交換しました");
            UpdateButtons();
        });
}

void ExchangeManager::OnCloseButtonClicked() {
    Close();
    SoundEffectManager::Instance().PlayCancelButtonSound();
    // The item list is told only if one is current and has a handler set; otherwise closing ends
    // here.
    if (auto* items = ItemListModel::Current(); items != nullptr && items->OnShopOrExchangeClosed) {
        items->OnShopOrExchangeClosed();
    }
}

}  // namespace Velmora
