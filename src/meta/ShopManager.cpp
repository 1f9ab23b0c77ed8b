/*
 * Builds the shop screen, draws its stock and sells it for gold. The stock, the purchases made
 * from it and the time of the next renewal are kept in the player info, and the screen holds just
 * the buttons built from them. A renewal therefore writes the player info first and rebuilds the
 * list afterwards. A tap on a product leads through a confirmation to the purchase, which rechecks
 * the existing buttons instead of rebuilding them.
 */
#include "meta/ShopManager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/Define.h"
#include "core/GameManager.h"
#include "master/MasterDataManager.h"
#include "meta/AchievementManager.h"
#include "platform/Runtime.h"
#include "platform/ui/ScrollList.h"
#include "presentation/HeaderManager.h"
#include "presentation/PopupManager.h"
#include "presentation/ScreenInitialization.h"
#include "presentation/UiTheme.h"
#include "presentation/sound/SoundEffectManager.h"
#include "roster/ItemListManager.h"
#include "services/AdManager.h"
#include "services/AnalyticsManager.h"

namespace Velmora {

using CommonLibrary::Define;
using CommonLibrary::GameManager;

ShopManager::ShopManager() : MenuManagerBase(kSceneName), frame_(Root(), "ショップ", "ShopCloseButton") {
    auto& body = frame_.Body();
    refreshTimeText_ = &UiTheme::Label(body, "RefreshTimeText", "", 28, UiTheme::kPaper, UI::HAlign::Left, true);
    refreshTimeText_->Place({0, 0}, {8, 10}, {380, 56});
    auto& refresh = UiTheme::SubButton(body, "ShopRefreshButton", "商品更新", {240, 72});
    refreshButton_ = &refresh;
    refresh.Place({1, 0}, {0, 2}, {240, 72});
    refresh.SetOnClick([this] {
        SoundEffectManager::Instance().PlayOkButtonSound();
        OnRefreshButtonClicked();
    });
    auto& list = body.Add<UI::ScrollList>("ShopProductList", 12);
    // The list starts 92 below the top, clear of the refresh button, which ends at 2 + 72 = 74.
    list.Stretch(0, 92, 0, 0);
    list_ = &list.Content();
    frame_.CloseButton().SetOnClick([this] { OnCloseButtonClicked(); });
}

void ShopManager::Start() {
    MenuManagerBase::Start();
    ScreenInitialization::Register(*this, [this] { Initialize(); });
    // The tick changes nothing but the button's visibility. Stock that falls due while the screen
    // is open stays until the player taps refresh or the screen is initialized again.
    Runtime::Current().Frames().EveryWindow(*this, 1.0, [this] { UpdateRefreshButton(); }, TimeKind::Real);
}

void ShopManager::Initialize() {
    const auto& player = GameManager::Instance().PlayerInfo();
    // Renewal has to come before the list is built, because the list reads the drawn ids and the
    // next renewal time from the player info. A time equal to now already counts as due.
    if (player.NextShopRefreshDateTime() <= Runtime::Current().Now()) RefreshNormalShopProductList();
    UpdateShopProductList(kNormalShopType);
}

// Once the stock is due a tap renews it without a video, so the button then shows whatever the ad
// manager answers.
void ShopManager::UpdateRefreshButton() {
    // Before the stock is due the button renews it for a video: hidden while none may be offered.
    const bool due = GameManager::Instance().PlayerInfo().NextShopRefreshDateTime() <= Runtime::Current().Now();
    refreshButton_->SetVisible(due || AdManager::Instance().CanOffer(AdPlacement::ShopRefresh));
}

// Touches the player info alone, so a caller with the screen open must follow it with
// UpdateShopProductList. The purchases are cleared because the new draw may contain a product
// bought from the last one, which would otherwise still count as bought.
void ShopManager::RefreshNormalShopProductList() {
    auto& player = GameManager::Instance().PlayerInfo();
    player.ClearPurchasedProductIdList();
    player.SetShopRefreshTime();
    std::vector<int> ids;
    for (const auto& row : Master::MasterDataManager::Instance().ShopProductMaster().param) {
        if (row.ShopType() == kNormalShopType) ids.push_back(row.Id());
    }
    // A uniformly random order (Fisher–Yates on the game's one random source).
    auto& random = Runtime::Current().Random();
    // Each pass fixes slot i - 1 with one of the first i ids; with four ids, i runs 4, 3, 2. This
    // relies on Range leaving out its upper bound, since j == i would index past the end on the
    // first pass.
    for (size_t i = ids.size(); i > 1; --i) {
        const auto j = static_cast<size_t>(random.Range(0, static_cast<int>(i)));
        std::swap(ids[i - 1], ids[j]);
    }
    // The size check matters because resize also grows a vector: a shorter list would be padded
    // with ids of 0.
    if (ids.size() > static_cast<size_t>(Define::SHOP_PRODUCT_COUNT)) ids.resize(Define::SHOP_PRODUCT_COUNT);
    player.SetPurchasableProductIdList(ids);
}

// The buttons are owned by the list node, so the pointers kept here must be dropped together with
// them, before UpdateButtons walks the vector again.
void ShopManager::ClearButtons() {
    for (auto* button : buttons_) button->Destroy();
    buttons_.clear();
}

void ShopManager::UpdateShopProductList(int shopType) {
    ClearButtons();
    const auto& player = GameManager::Instance().PlayerInfo();
    const auto purchasable = player.PurchasableProductIdList();
    // Table order, whatever order the draw left the ids in.
    for (const auto& row : Master::MasterDataManager::Instance().ShopProductMaster().param) {
        if (row.ShopType() != shopType) continue;
        // An id in the saved selection that the table no longer has simply yields no button.
        if (std::find(purchasable.begin(), purchasable.end(), row.Id()) == purchasable.end()) continue;
        const Product product{static_cast<CommonLibrary::ProductType>(row.ProductType()), row.ProductId(),
                              row.Quantity()};
        CreateProductButton(row, product.Name());
    }
    const DateTime next = player.NextShopRefreshDateTime();
    UpdateRefreshButton();
    refreshTimeText_->SetText(fmt::format("次の更新 {:02}:{:02}", next.Hour(), next.Minute()));
}

void ShopManager::CreateProductButton(const Master::ShopProductMaster::Param& shopProduct, std::string productName) {
    auto& button = list_->Add<ShopProductListButtonController>(fmt::format("Product{}", shopProduct.Id()));
    const int id = shopProduct.Id();
    // The callback keeps the id, not the row, and OnProductClicked looks the row up again.
    button.SetUp(shopProduct, std::move(productName), [this, id] {
        SoundEffectManager::Instance().PlayOkButtonSound();
        OnProductClicked(id);
    });
    buttons_.push_back(&button);
}

// Every button is rechecked after a purchase, not just the one bought, because the gold left may
// no longer cover the others: with 500 gold, buying for 300 leaves 200 and disables a product
// priced 250.
void ShopManager::UpdateButtons() {
    for (auto* button : buttons_) button->CheckPurchassable();
}

void ShopManager::OnProductClicked(int shopProductId) {
    const auto* row = Master::MasterDataManager::Instance().GetShopProductMasterById(shopProductId);
    if (row == nullptr) return;
    const Product product{static_cast<CommonLibrary::ProductType>(row->ProductType()), row->ProductId(),
                          row->Quantity()};
    const int price = row->Price();
    // Product and price are captured by value, so the purchase uses exactly what the question was
    // asked about. Cancelling changes nothing, as the gold is taken only in this callback.
    PopupManager::Instance().OKCancelPopupController().SetUp(
        "ショップ", fmt::format("{0}を買いますか？", product.Name()), [this, product, price, shopProductId] {
            auto& player = GameManager::Instance().PlayerInfo();
            // The button was checked when it was tapped; gold is never spent into debt all the same.
            if (player.IsPurchased(shopProductId) || player.Gold() < price) return;
            product.Grant();
            player.UseGold(price);
            // The id must be recorded before UpdateButtons, which reads it to swap the buy button
            // for the purchased mark.
            player.AddPurchasedProductId(shopProductId);
            HeaderManager::Instance().Refresh();
            UpdateButtons();
            CommonLibrary::AchievementManager::Instance().CheckPurchaseItem();
        });
}

// Due stock is renewed at once; otherwise the player is offered a video, if one can be offered at
// this moment. The due time is tested again here because the button is updated only once a second.
void ShopManager::OnRefreshButtonClicked() {
    const auto& player = GameManager::Instance().PlayerInfo();
    if (player.NextShopRefreshDateTime() <= Runtime::Current().Now()) {
        RefreshNormalShopProductList();
        UpdateShopProductList(kNormalShopType);
        return;
    }
    if (!AdManager::Instance().CanOffer(AdPlacement::ShopRefresh)) {
        UpdateShopProductList(kNormalShopType);  // hides the button
        return;
    }
    AnalyticsManager::SendDisplayShopRefreshEvent();
    PopupManager::Instance().OKCancelPopupController().SetUp(
        "商品更新", "動画を見て今すぐ商品を更新しますか？", [this] {
            // The stock is renewed inside the ad's callback, so agreeing to the question is not
            // enough by itself to change it.
            AdManager::Instance().ShowMovieAd(AdPlacement::ShopRefresh, [this] {
                RefreshNormalShopProductList();
                UpdateShopProductList(kNormalShopType);
                AnalyticsManager::SendShopRefreshMovieCompleted();
            });
        });
}

void ShopManager::OnCloseButtonClicked() {
    Close();
    SoundEffectManager::Instance().PlayCancelButtonSound();
    // The item list is told last, after the close has been requested, and only if a model exists
    // and has set its callback.
    if (auto* items = ItemListModel::Current(); items != nullptr && items->OnShopOrExchangeClosed) {
        items->OnShopOrExchangeClosed();
    }
}

}  // namespace Velmora
