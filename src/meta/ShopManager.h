#pragma once
// The shop ("Shop"), opened from the item screen: ten products drawn from the table's normal ones,
// bought with gold, each at most once until the selection renews, every 15 minutes by the clock or
// at once after a rewarded video.
#include <vector>

#include "core/Enumerations.h"
#include "meta/ShopProductListButtonController.h"
#include "presentation/MenuManagerBase.h"
#include "presentation/MenuScreenFrame.h"

namespace Velmora {

class ShopManager : public MenuManagerBase {
public:
    static constexpr const char* kSceneName = "Shop";
    static constexpr int kNormalShopType = 1;  // ShopType::Normal

    ShopManager();
    void Start() override;

    void Initialize();
    // A fresh selection: the purchases forgotten, the next renewal in 15 minutes, ten normal products
    // in a uniformly random order (all of them when there are fewer).
    static void RefreshNormalShopProductList();
    void UpdateShopProductList(int shopType);
    void CreateProductButton(const Master::ShopProductMaster::Param& shopProduct, std::string productName);
    void UpdateButtons();

private:
    void UpdateRefreshButton();
    void OnProductClicked(int shopProductId);
    void OnRefreshButtonClicked();
    void OnCloseButtonClicked();
    void ClearButtons();

    MenuScreenFrame frame_;
    UI::Node* list_;
    UI::Text* refreshTimeText_;
    UI::Button* refreshButton_ = nullptr;
    std::vector<ShopProductListButtonController*> buttons_;
};

}  // namespace Velmora
