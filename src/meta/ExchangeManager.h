#pragma once
// The exchange ("Exchange"), opened from the item screen: every trade of the table, ordered by the
// product it gives, repeatable while the player holds what it asks for.
#include <vector>

#include "meta/ExchangeProductListButtonController.h"
#include "presentation/MenuManagerBase.h"
#include "presentation/MenuScreenFrame.h"

namespace Velmora {

class ExchangeManager : public MenuManagerBase {
public:
    static constexpr const char* kSceneName = "Exchange";

    ExchangeManager();
    void Start() override;

    void Initialize();
    void UpdateExchangeProductList();
    void CreateProductButton(const Master::ExchangeMaster::Param& exchangeProduct, std::string productName);
    void UpdateButtons();

    // The table's trades by product id; trades for the same product keep their table order.
    static std::vector<const Master::ExchangeMaster::Param*> OrderedTrades();

private:
    void OnProductClicked(int exchangeId);
    void OnCloseButtonClicked();

    MenuScreenFrame frame_;
    UI::Node* list_;
    std::vector<ExchangeProductListButtonController*> buttons_;
};

}  // namespace Velmora
